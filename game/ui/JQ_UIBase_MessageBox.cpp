// Message boxes.

#include <algorithm>
#include <limits>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_SimpleMessageBoxCtrl.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/ui/JQ_EditBoxCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// A timed box closes by its timer in place of its button. While the game is paused
// the timer would never run out, so the button stays.
void StartBoxTimer(const UIObject& vUI, const Ref<JQ_MessageBoxCtrl>& vBox)
{
    if (engine::Time::Scale() <= 0.0f) {
        return;
    }
    if (auto vTimer = vUI->GetComponent<JQ_TimerCtrl>()) {
        vTimer->SetEnabled(true);
    }
    vBox->ActiveOneButton(false);
}

// A box waits on the player's answer, so it stands above every window already shown on
// its screen, and takes the taps there, whatever depth those windows' panels were given:
// a web page, a result window with a shade of its own, or the popups drawn by a popup
// root's panel would otherwise hide the box or catch the taps meant for its buttons.
void RaiseAboveOpenWindows(const UIObject& vUI)
{
    auto vScreen = vUI->Parent();
    if (!vScreen) {
        return;
    }
    while (auto vUp = vScreen->Parent()) {
        vScreen = vUp;
    }
    const auto vOwn = vUI->GetComponentsInChildren<engine::Panel>(true);
    if (vOwn.empty()) {
        return;
    }
    int iHighest = std::numeric_limits<int>::min();
    for (const auto& vPanel : vScreen->GetComponentsInChildren<engine::Panel>()) {
        // Panels of the 3D world draw under their own cameras.
        if (vPanel->GetObject()->Layer() != vUI->Layer() ||
            std::find(vOwn.begin(), vOwn.end(), vPanel) != vOwn.end()) {
            continue;
        }
        iHighest = std::max(iHighest, vPanel->Depth());
    }
    int iLowest = std::numeric_limits<int>::max();
    for (const auto& vPanel : vOwn) {
        iLowest = std::min(iLowest, vPanel->Depth());
    }
    if (iHighest == std::numeric_limits<int>::min() || iLowest > iHighest) {
        return;
    }
    // The box's own panels keep their order among themselves.
    const int iLift = iHighest + 1 - iLowest;
    for (const auto& vPanel : vOwn) {
        vPanel->SetDepth(vPanel->Depth() + iLift);
    }
}

} // namespace

UIObject JQ_UIBase::IsYetReady()
{
    auto vSelf = SelfAs<JQ_UIBase>();
    m_vIsYetReadyMSG =
        MessageBox_IsyetReady(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_isyetready"),
                              {"text_key_ui_ok"}, {{ENGINE_CALLBACK(vSelf, JQ_UIBase, CloseIsYetReady)}});
    return m_vIsYetReadyMSG;
}

void JQ_UIBase::CloseIsYetReady()
{
    m_vIsYetReadyMSG = nullptr;
}

UIObject JQ_UIBase::MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                               std::vector<CallbackList> vDelegates, bool bTimer)
{
    auto vUI = AddDynamicUI(JQ_Constant::m_strMessageBoxPopupUI, PopupParent(), {});
    if (!vUI) {
        return nullptr;
    }
    RaiseAboveOpenWindows(vUI);
    auto vBox = vUI->GetComponent<JQ_MessageBoxCtrl>();
    if (!vBox) {
        return vUI;
    }
    vBox->SetNPC(0);
    vBox->ResetMessageBox(eType, strMSG, vKEYs, vDelegates);
    if (eType == JQ_MBType::OneButton && bTimer) {
        StartBoxTimer(vUI, vBox);
    }
    return vUI;
}

void JQ_UIBase::SimpleMessageBox(const std::string& strMSG)
{
    auto vUI = AddDynamicUI(JQ_Constant::m_strSimpleMessageBoxUI, PopupParent(), {});
    if (!vUI) {
        return;
    }
    RaiseAboveOpenWindows(vUI);
    auto vBox = vUI->GetComponent<JQ_SimpleMessageBoxCtrl>();
    if (!vBox) {
        DestroyUI(vUI);
        return;
    }
    vBox->ResetMessageBox(strMSG);
}

UIObject JQ_UIBase::MessageBox_IsyetReady(JQ_MBType eType, const std::string& strMSG,
                                          std::vector<std::string> vKEYs,
                                          std::vector<CallbackList> vDelegates)
{
    auto vUI = AddDynamicUI(JQ_Constant::m_strMessageBoxPopupUI_IsYetReady, PopupParent(), {});
    if (!vUI) {
        return nullptr;
    }
    RaiseAboveOpenWindows(vUI);
    auto vBox = vUI->GetComponent<JQ_MessageBoxCtrl>();
    if (!vBox) {
        return vUI;
    }
    vBox->SetNPC(3);
    vBox->ResetMessageBox(eType, strMSG, vKEYs, vDelegates);
    // This box always goes by its timer when it has only one button.
    if (eType == JQ_MBType::OneButton) {
        StartBoxTimer(vUI, vBox);
    }
    return vUI;
}

UIObject JQ_UIBase::EditBox(const std::string& strMSG, const std::string& strKEY, Shared<Callback> vEventOK)
{
    auto vUI = AddDynamicUI(JQ_Constant::m_strEditBoxPopupUI, PopupParent(), {});
    if (!vUI) {
        return nullptr;
    }
    if (auto vEditBox = vUI->GetComponent<JQ_EditBoxCtrl>()) {
        vEditBox->ResetEditBox(strMSG, strKEY, std::move(vEventOK),
                               ENGINE_CALLBACK(SelfAs<JQ_UIBase>(), JQ_UIBase, CloseEditBox, vUI));
    }
    return vUI;
}
