/*
 * Turns each widget event into one line of text on the status label, where the newest line
 * replaces the last. The change handlers take no argument and ask the widget class for its current
 * instance instead; without one they leave the label as it was.
 */
#include "tests/scenes/GalleryParts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

ENGINE_DESCRIBE(solvane::journeys::GalleryProbe, FIELD(m_status), METHOD(Clicked), METHOD(SwitchLanguage),
                METHOD(ToggleChanged), METHOD(SliderChanged), METHOD(NicknameChanged))

namespace solvane::journeys {

void GalleryProbe::Clicked(std::string name)
{
    // One counter serves all names: a click on A and then one on B show "A x1" and "B x2".
    ++m_clicks;
    Show(fmt::format("{} x{}", name, m_clicks));
}

void GalleryProbe::SwitchLanguage()
{
    const auto& languages = engine::Localization::Languages();
    if (languages.empty()) {
        return;
    }
    const auto current = std::find(languages.begin(), languages.end(), engine::Localization::Language());
    // Wraps from the last language to the first, and also starts at the first when the current
    // language is not in the table.
    const auto next =
        current == languages.end() || current + 1 == languages.end() ? languages.begin() : current + 1;
    engine::Localization::SetLanguage(*next);
    Show("Language " + *next);
}

void GalleryProbe::ToggleChanged()
{
    if (auto toggle = engine::Toggle::Current()) {
        Show(toggle->Value() ? "Auto battle on" : "Auto battle off");
    }
}

void GalleryProbe::SliderChanged()
{
    if (auto slider = engine::ProgressBar::Current()) {
        // Rounds to the nearest percent: 0.666 shows 67, where a plain cast would show 66.
        Show(fmt::format("Music {}%", static_cast<int>(std::lround(slider->Value() * 100.0f))));
    }
}

void GalleryProbe::NicknameChanged()
{
    if (auto input = engine::TextInput::Current()) {
        Show("Nickname " + input->Value());
    }
}

void GalleryProbe::Show(const std::string& text)
{
    if (m_status) {
        m_status->SetText(text);
    }
}

} // namespace solvane::journeys
