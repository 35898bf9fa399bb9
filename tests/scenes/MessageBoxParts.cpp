/*
 * Show picks a fixed sample by button count, adds the popup to the current screen and gives each
 * box button a callback that carries its own caption into Pressed, which writes it to the status
 * label. If there is no current screen, or the popup has no message box component, Show returns
 * with nothing configured.
 */
#include "tests/scenes/MessageBoxParts.h"

#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(solvane::journeys::MessageBoxShowcase, FIELD(m_status), METHOD(Show), METHOD(Pressed))

namespace solvane::journeys {

namespace {

// vKEYs holds one caption key per button in button order, so its length has to agree with eType.
struct Sample {
    JQ_MBType eType;
    const char* strMessageKEY;
    std::vector<std::string> vKEYs;
};

// Counts outside 1 to 3 still give a sample: 0 gives the one-button box and 7 the three-button
// box.
const Sample& SampleOf(int iButtons)
{
    static const Sample kOne{JQ_MBType::OneButton, "text_key_ui_isyetready", {"text_key_ui_ok"}};
    static const Sample kTwo{
        JQ_MBType::TwoButton, "text_key_ui_quit_game", {"text_key_ui_continue", "text_key_ui_quit"}};
    static const Sample kThree{JQ_MBType::ThreeButton,
                               "text_key_ui_realtime_ask",
                               {"text_key_ui_yes", "text_key_ui_no", "text_key_ui_cancel"}};
    return iButtons <= 1 ? kOne : iButtons == 2 ? kTwo : kThree;
}

} // namespace

void MessageBoxShowcase::Show(int iButtons)
{
    auto vScreen = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vScreen) {
        return;
    }
    auto vUI = vScreen->AddDynamicUI("Prefabs/Base/UI/Common/popup_msgbox", vScreen->a_vPopupUIs(), {});
    auto vBox = vUI ? vUI->GetComponent<JQ_MessageBoxCtrl>() : nullptr;
    if (!vBox) {
        return;
    }
    const auto& vSample = SampleOf(iButtons);
    // Runs parallel to vKEYs: entry i lists the callbacks of button i, here one each.
    std::vector<std::vector<engine::Shared<engine::Callback>>> vDelegates;
    for (std::size_t i = 0; i < vSample.vKEYs.size(); ++i) {
        // The caption is looked up now, so Pressed reports it in the language in use when the box
        // opened.
        vDelegates.push_back({ENGINE_CALLBACK(SelfAs<MessageBoxShowcase>(), MessageBoxShowcase, Pressed,
                                              engine::Localization::Get(vSample.vKEYs[i]))});
    }
    vBox->SetNPC(0);
    vBox->ResetMessageBox(vSample.eType, engine::Localization::Get(vSample.strMessageKEY), vSample.vKEYs,
                          vDelegates);
}

void MessageBoxShowcase::Pressed(std::string strButton)
{
    if (m_status) {
        m_status->SetText("Pressed " + strButton);
    }
}

} // namespace solvane::journeys
