#pragma once

#include <string>

namespace engine {

class Component;
class Object;

// Delivers the hooks of components and objects. Every call is guarded: a failure is
// logged with the class and the hook, and the frame goes on.
class SceneHooks {
public:
    // Creation and enable hooks of a tree that has become live or active, parents
    // first; inactive parts wait for their activation.
    static void ActivateTree(Object& root);
    // Disable hooks and the end of routines for a tree that became inactive.
    static void DeactivateTree(Object& root);
    // Marks a tree destroyed and ends its routines; hooks follow in DestroyTree.
    static void MarkDestroyed(Object& root);
    // Disable and destruction hooks of a destroyed tree.
    static void DestroyTree(Object& root);
    // Disable and destruction hooks of one component, which then leaves its object.
    static void DestroyComponent(Component& component);

    static void CreateAndEnable(Component& component);
    static void SetEnabled(Component& component, bool enabled);
    static void Start(Component& component);
    static void FixedStep(Component& component);
    static void Frame(Component& component);
    static void LateFrame(Component& component);
    static void Quit(Component& component);
    static void Pause(Component& component, bool paused);
    static void SceneLoaded(Component& component, const std::string& sceneName);
};

} // namespace engine
