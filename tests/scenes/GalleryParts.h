#pragma once

// The part of the widget gallery test scene: it writes what the player did to the
// gallery's status line, so a journey can read it, and switches the language.

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
} // namespace engine

namespace solvane::journeys {

class GalleryProbe : public engine::Component {
    ENGINE_CLASS(GalleryProbe, engine::Component)
public:
    void Clicked(std::string name);
    // Goes to the next language of the table.
    void SwitchLanguage();
    void ToggleChanged();
    void SliderChanged();
    void NicknameChanged();

private:
    void Show(const std::string& text);

    engine::Ref<engine::Label> m_status;
    int m_clicks = 0;
};

} // namespace solvane::journeys
