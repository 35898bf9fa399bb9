/*
 * Fills a message box for one button type and decides at its end whether it counts as dismissed.
 * ResetMessageBox stores the type, which GetLastButton and OnDestroy use later to pick the trigger
 * list, so it has to run first; until then the type is Count, which has no triggers. Callbacks sit
 * in the triggers' click lists, which OnExcute can run by hand. When a button closes the box,
 * ResetDestroyFlag has to be called before the destruction, or OnDestroy runs the dismiss list as
 * well.
 */
#include "game/ui/JQ_MessageBoxCtrl.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_ReinforceCostType.h"
#include "game/social/JQ_MailMGR.h"
#include "game/ui/JQ_IndexCtrl.h"

ENGINE_DESCRIBE(JQ_MessageBoxCtrl, FIELD(m_vThreeButtonTriggers), FIELD(m_vTwoButtonTriggers),
                FIELD(m_vOneButtonTriggers), FIELD(m_vThreeButtonKEYs), FIELD(m_vTwoButtonKEYs),
                FIELD(m_vOneButtonKEYs), FIELD(m_vButtonGroup), FIELD(m_vMessageLabel), FIELD(m_vNpcKinds),
                FIELD(m_vDoNotSeeAgain), FIELD(m_vBoardSprite), FIELD(m_vOneButtonChild),
                FIELD(m_vRTDuelTimeLabel), METHOD(SetNPC), METHOD(ActiveOneButton), METHOD(OnExcute),
                METHOD(ResetDestroyFlag), METHOD(EnableDoNotSeeAgain), METHOD(SetArenaDoNotSeeAgain),
                METHOD(SetReinforceDoNotSeeAgain), METHOD(UpdateRTDuelTimeLabel), METHOD(OutLineMessage))

namespace {

// How far the board moves up for each resource of the last mail receipt.
constexpr float kOutLineStep = 50.0f;

} // namespace

// Points at the type's own trigger list, not at a copy. The result is null for NoneButton and
// Count, so it has to be tested before use.
const std::vector<Ref<engine::ClickTrigger>>* JQ_MessageBoxCtrl::TriggersOf(JQ_MBType eType) const
{
    switch (eType) {
    case JQ_MBType::OneButton:
        return &m_vOneButtonTriggers;
    case JQ_MBType::TwoButton:
        return &m_vTwoButtonTriggers;
    case JQ_MBType::ThreeButton:
        return &m_vThreeButtonTriggers;
    default:
        return nullptr;
    }
}

// The caption counterpart of TriggersOf, with the same null result for a type without buttons.
const std::vector<Ref<engine::Localize>>* JQ_MessageBoxCtrl::KeysOf(JQ_MBType eType) const
{
    switch (eType) {
    case JQ_MBType::OneButton:
        return &m_vOneButtonKEYs;
    case JQ_MBType::TwoButton:
        return &m_vTwoButtonKEYs;
    case JQ_MBType::ThreeButton:
        return &m_vThreeButtonKEYs;
    default:
        return nullptr;
    }
}

void JQ_MessageBoxCtrl::ResetMessageBox(JQ_MBType eType, const std::string& strMSG,
                                        const std::vector<std::string>& vKEYs,
                                        const std::vector<std::vector<Shared<Callback>>>& vDelegates)
{
    auto vGroup = GetButtonGROUP(eType);
    m_eType = eType;
    if (m_vMessageLabel) {
        m_vMessageLabel->SetText(strMSG);
    }
    if (vGroup) {
        vGroup->SetActive(true);
    }
    if (const auto* vTriggers = TriggersOf(eType)) {
        // Only the overlap is filled. In a two-button box with three triggers, three delegate
        // entries fill indexes 0, 1 and 2, the last being the dismiss trigger; with two entries
        // the dismiss trigger gets nothing.
        const auto iCount = std::min(vTriggers->size(), vDelegates.size());
        for (std::size_t i = 0; i < iCount; ++i) {
            const auto& vTrigger = (*vTriggers)[i];
            if (!vTrigger) {
                continue;
            }
            // The click list is not cleared first, so callbacks already on the trigger stay and
            // these come in addition.
            for (const auto& vDelegate : vDelegates[i]) {
                vTrigger->Append(vDelegate);
            }
        }
    }
    if (const auto* vCaptions = KeysOf(eType)) {
        const auto iCount = std::min(vCaptions->size(), vKEYs.size());
        for (std::size_t i = 0; i < iCount; ++i) {
            ResetLocalizeKEY((*vCaptions)[i], vKEYs[i]);
        }
    }
}

Ref<engine::Object> JQ_MessageBoxCtrl::GetButtonGROUP(JQ_MBType eType)
{
    // The enum value is the index, so the groups must be stored in the order of JQ_MBType:
    // OneButton at 0, TwoButton at 1, ThreeButton at 2, NoneButton at 3.
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vButtonGroup.size() ? m_vButtonGroup[iIndex] : nullptr;
}

void JQ_MessageBoxCtrl::SetNPC(int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vNpcKinds.size())) {
        return;
    }
    for (int i = 0; i < static_cast<int>(m_vNpcKinds.size()); ++i) {
        if (const auto& vPortrait = m_vNpcKinds[i]) {
            vPortrait->GetObject()->SetActive(i == iIndex);
        }
    }
}

void JQ_MessageBoxCtrl::ActiveOneButton(bool bActive)
{
    if (m_vOneButtonChild) {
        m_vOneButtonChild->SetActive(bActive);
    }
}

void JQ_MessageBoxCtrl::OnExcute(Ref<engine::Object> vButton)
{
    auto vTrigger = vButton ? vButton->GetComponent<engine::ClickTrigger>() : nullptr;
    if (!vTrigger) {
        return;
    }
    // By index: a callback may append to the list or close the box.
    for (std::size_t i = 0; vTrigger && i < vTrigger->OnClickList().size(); ++i) {
        if (auto vDelegate = vTrigger->OnClickList()[i]) {
            vDelegate->Invoke();
        }
    }
}

Ref<engine::Object> JQ_MessageBoxCtrl::GetLastButton() const
{
    // With two buttons the list holds three triggers, so 3 - 2 gives index 1, the second button.
    // Fewer than two triggers means that no button stands before the dismiss trigger.
    const auto* vTriggers = TriggersOf(m_eType);
    if (!vTriggers || vTriggers->size() < 2) {
        return nullptr;
    }
    const auto& vLast = (*vTriggers)[vTriggers->size() - 2];
    return vLast ? vLast->GetObject() : nullptr;
}

void JQ_MessageBoxCtrl::ResetDestroyFlag()
{
    m_bDestroyFlag = true;
}

void JQ_MessageBoxCtrl::EnableDoNotSeeAgain(int iIndex)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_vDoNotSeeAgain.size())) {
        return;
    }
    if (const auto& vCheck = m_vDoNotSeeAgain[iIndex]) {
        vCheck->SetActive(true);
    }
}

void JQ_MessageBoxCtrl::SetArenaDoNotSeeAgain(Ref<engine::Object> vCheck)
{
    if (!vCheck) {
        return;
    }
    // The check's own active flag is the state: a press while it is hidden shows it and saves
    // true.
    const bool bShown = !vCheck->IsActiveSelf();
    vCheck->SetActive(bShown);
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_bArenaDoNotSeeAgain(bShown);
        vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    }
}

void JQ_MessageBoxCtrl::SetReinforceDoNotSeeAgain(Ref<engine::Object> vCheck, Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vCheck || !vCtrl) {
        return;
    }
    const bool bShown = !vCheck->IsActiveSelf();
    vCheck->SetActive(bShown);
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        // The index is cast straight to the cost type, so vCtrl must hold a JQ_ReinforceCostType
        // value. The state is kept as 1 or 0.
        vResMGR->SaveReinforceInfo(static_cast<JQ_ReinforceCostType>(vCtrl->a_iIndex()), bShown ? 1 : 0);
    }
}

void JQ_MessageBoxCtrl::UpdateRTDuelTimeLabel(int iTime)
{
    if (!m_vRTDuelTimeLabel) {
        return;
    }
    auto vObject = m_vRTDuelTimeLabel->GetObject();
    if (!vObject->IsActiveSelf()) {
        vObject->SetActive(true);
    }
    ResetFormatKEY(m_vRTDuelTimeLabel, "text_key_seconds", {iTime});
}

void JQ_MessageBoxCtrl::OutLineMessage()
{
    auto vMailMGR = JQ_MailMGR::a_inst();
    if (!vMailMGR || !m_vBoardSprite) {
        return;
    }
    // Three resources move the board by 150 units. The move starts from the present position, so a
    // second call adds to the first.
    const auto iCount = static_cast<float>(vMailMGR->a_dicResultResources().size());
    auto vPosition = m_vBoardSprite->LocalPosition();
    vPosition.y += iCount * kOutLineStep;
    m_vBoardSprite->SetLocalPosition(vPosition);
}

void JQ_MessageBoxCtrl::OnDestroy()
{
    // The base class runs before the flag is tested, so its own work is done however the box
    // closes.
    JQ_PauseCtrl::OnDestroy();
    if (m_bDestroyFlag) {
        return;
    }
    const auto* vTriggers = TriggersOf(m_eType);
    // The dismiss trigger follows the buttons: its index is the number of buttons,
    // one more than the type's value (one 1, two 2, three 3).
    const auto iDismiss = static_cast<std::size_t>(m_eType) + 1;
    // A template whose list holds just the buttons has no dismiss trigger, and nothing runs.
    if (!vTriggers || iDismiss >= vTriggers->size()) {
        return;
    }
    if (const auto& vDismiss = (*vTriggers)[iDismiss]) {
        ExecDelegates(vDismiss->OnClickList());
    }
}
