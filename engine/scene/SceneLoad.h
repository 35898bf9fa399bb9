#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Operation.h"

namespace engine {

class Bundle;

// How many scene and bundle reads run on worker threads now. A stepped clock (the
// journey player) keeps frames at real time while any runs, as it does while a network
// answer is due: frames that outran the thread would spend a wait's length before the
// read had its turn of the machine. Thread-safe.
class LoadActivity {
public:
    // Counts one read from its making, on the thread that starts the read, to its end,
    // wherever it is destroyed.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    static int InFlight();
};

// A scene being loaded in the background: its data is read on a worker thread, then,
// in the loading phase of a frame, its roots are built and made the current scene.
// The operation reads done only after that, so a routine that waits for it resumes
// with the new scene current, its creation hooks and OnSceneLoaded having run.
class SceneLoad : public Operation {
public:
    bool IsDone() const override;
    float Progress() const override;

    const std::string& SceneName() const { return m_name; }
    // Whether the scene was found, read and made current.
    bool Succeeded() const { return m_succeeded; }

private:
    friend class SceneManager;
    struct Work;

    std::string m_name;
    std::shared_ptr<Work> m_work;
    Shared<Bundle> m_bundle;
    bool m_done = false;
    bool m_succeeded = false;
    int m_hook = 0;
};

class SceneManager {
public:
    // Loads the scene from `bundle` when it holds the scene, else from the package's
    // built-in scenes. A name found in neither finishes at once with a warning and
    // leaves the current scene as it is; so does a scene whose data is damaged (with
    // an error naming the bundle and the scene).
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, Shared<Bundle> bundle = nullptr);
};

} // namespace engine
