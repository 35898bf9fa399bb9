#pragma once

// A small described component for the sample content and the content tests: it has
// a field of every kind that templates fill, and it counts its hooks.

#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"

namespace solvane::sample {

class SampleBlock : public engine::Component {
    ENGINE_CLASS(SampleBlock, engine::Component)
public:
    void Press();
    void Note(std::string text);
    void Add(int amount);
    void Point(int amount, engine::Ref<engine::Object> where);

    std::string caption;
    int count = 0;
    engine::Ref<engine::Object> target;
    engine::Ref<SampleBlock> partner;
    engine::Shared<engine::Callback> onPress;
    std::vector<engine::Shared<engine::Callback>> onDone;

    // What the hooks of every block saw, as "object:hook" (or "object:note:text").
    static std::vector<std::string>& Events();

protected:
    void OnCreate() override;
    void OnSceneLoaded(const std::string& sceneName) override;
};

} // namespace solvane::sample
