#pragma once

// The part of the message box test scene: its buttons open the message box template
// with one, two or three buttons, configured as the screen's message box entry does,
// and a status line tells which box button was pressed. Not shipped; the playtest tool
// and the journey packer link it.

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
} // namespace engine

namespace solvane::journeys {

class MessageBoxShowcase : public engine::Component {
    ENGINE_CLASS(MessageBoxShowcase, engine::Component)
public:
    void Show(int iButtons);
    void Pressed(std::string strButton);

private:
    engine::Ref<engine::Label> m_status;
};

} // namespace solvane::journeys
