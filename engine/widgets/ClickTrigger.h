#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TouchHandler.h"

namespace engine {

class Callback;

// Runs an ordered list of named-method callbacks when its object is clicked.
class ClickTrigger : public Component, public TouchHandler {
    ENGINE_CLASS(ClickTrigger, Component)
public:
    // The list, in order; templates may fill it, code appends.
    const std::vector<Shared<Callback>>& OnClickList() const { return m_onClick; }
    void Append(Shared<Callback> callback);
    void Clear() { m_onClick.clear(); }
    // Runs the list now, as a click would (on a copy, so it may change itself).
    void Run();

    void OnClick() override;

private:
    std::vector<Shared<Callback>> m_onClick;
};

} // namespace engine
