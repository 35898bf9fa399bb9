/*
 * Runs the skill screen: start-up prepares the tabs and shows the initial one, and from then on
 * the current tab receives the outcome of the equip, learn and stat-up calls. OnTabSelect switches
 * the tabs; ResetTab clears the current tab first so that the initial one is filled again. The
 * notice box's widgets are copied into static references on creation, which lets ShowMsgBox work
 * without an instance. The back key is answered in a fixed order, from the tutorial through the
 * open popups to leaving the scene.
 */
#include "game/skills/JQ_SkillUI.h"

#include <vector>

#include "engine/device/Input.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"
#include "game/skills/JQ_SkillMsgType.h"
#include "game/skills/JQ_SkillTabCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/stage/JQ_MessageCtrl.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_CurrnetSceneMark.h"
#include "game/ui/JQ_TopMenuCtrl.h"

ENGINE_DESCRIBE(JQ_SkillUI, FIELD(m_vInitalizeTab), FIELD(m_vTabCtrls), FIELD(m_vMsgBox), FIELD(m_vMSG),
                FIELD(m_vMsgIcon), METHOD(OnTabSelect), METHOD(OnAPI_SKILL_EQUIP_COMPLETE),
                METHOD(OnAPI_SKILL_LEARN_COMPLETE), METHOD(OnAPI_SKILL_STATUP_COMPLETE),
                METHOD(OnAPI_SKILL_UPDATE_FAILED), METHOD(BuyZiro), METHOD(HideMenu),
                METHOD(OnActiveSkillMessage), METHOD(OnLinkedSkillMessage), METHOD(OnPassiveSkillMessage),
                METHOD(SaveSkillInformation))

namespace {

// The message groups of the three tabs.
constexpr int kActiveSkillMessageGroup = 3;
constexpr int kLinkedSkillMessageGroup = 4;
constexpr int kPassiveSkillMessageGroup = 5;

} // namespace

JQ_SkillUI::JQ_SkillUI() : m_vSkillMsgDelegate(static_cast<std::size_t>(JQ_SkillMsgType::Count)) {}

void JQ_SkillUI::OnCreate()
{
    JQ_UIBase::OnCreate();
    // A widget that is not bound does not overwrite its static reference, which then keeps its
    // former value.
    if (m_vMsgBox) {
        m_vMsgBoxCtrl = m_vMsgBox;
    }
    if (m_vMSG) {
        m_vMSGCtrl = m_vMSG;
    }
    if (m_vMsgIcon) {
        m_vMsgIconCtrl = m_vMsgIcon;
    }
}

void JQ_SkillUI::OnStart()
{
    JQ_UIBase::OnStart();
    // The tabs get the top menu before ResetTab selects one of them and refills its content.
    for (const auto& vTabRef : m_vTabCtrls) {
        if (auto vTab = vTabRef.TryLock()) {
            vTab->InitSkillData(m_vTopMenu);
        }
    }
    if (m_vTopMenu) {
        m_vTopMenu->SwitchCurrSceneMark(JQ_CurrnetSceneMark::Skill);
        m_vTopMenu->SwitchShortCutButton(JQ_CurrnetSceneMark::Skill);
    }
    ResetTab();

    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vChar = vAccount ? vAccount->GetCharacterDB() : nullptr;
    auto vResMGR = JQ_ResMGR::a_inst();
    // Stores the character's present level under the account's slot and saves the table. A slot
    // number past the table's end is skipped; the table does not grow.
    if (vAccount && vChar && vResMGR) {
        auto& vClassLevels = vResMGR->a_iClassLevel();
        const auto iSlot = static_cast<std::size_t>(vAccount->a_btSlotIndex());
        if (iSlot < vClassLevels.size()) {
            vClassLevels[iSlot] = vChar->a_iLevel();
            vResMGR->SaveClassLevel();
        }
    }
    m_bNewSkillCheckAtOnce = false;
    if (auto vTutorialMGR = JQ_TutorialMGR::a_inst()) {
        vTutorialMGR->StartTutorial();
    }
}

void JQ_SkillUI::ResetTab()
{
    if (m_vTabCtrls.empty()) {
        return;
    }
    // OnTabSelect ignores the tab on show, so without this line a reset on the initial tab would
    // not refill its content.
    m_vCurrentTab = nullptr;
    OnTabSelect(m_vInitalizeTab);
    for (const auto& vTabRef : m_vTabCtrls) {
        if (auto vTab = vTabRef.TryLock()) {
            vTab->UpdateTotalLearning();
        }
    }
}

void JQ_SkillUI::OnTabSelect(Ref<JQ_SkillTabCtrl> vSelectTab)
{
    auto vTab = vSelectTab.TryLock();
    // An unset or dead reference changes nothing either: with no initial tab there is no current
    // tab, and the call outcomes below reach nobody.
    if (!vTab || vSelectTab == m_vCurrentTab) {
        return;
    }
    // The whole list is switched off before the chosen tab goes on, so the chosen one ends up
    // active even though it is in the list too.
    for (const auto& vOtherRef : m_vTabCtrls) {
        if (auto vOther = vOtherRef.TryLock()) {
            vOther->a_TabActive(false);
        }
    }
    vTab->a_TabActive(true);
    vTab->ResetComponent();
    // Set last: while ResetComponent runs, a_vCurrentTab() still returns the former tab, or null
    // during ResetTab.
    m_vCurrentTab = vSelectTab;
}

void JQ_SkillUI::CheckNewSkillMark()
{
    // This method can only lower the flag. While it is down the character is not asked, and
    // without a character it stays as it is.
    if (!m_bHasNewSKILL) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vChar = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (vChar && !vChar->CheckNewSkill()) {
        m_bHasNewSKILL = false;
    }
}

void JQ_SkillUI::OnAPI_SKILL_EQUIP_COMPLETE()
{
    if (auto vTab = m_vCurrentTab.TryLock()) {
        vTab->OnAPI_SKILL_EQUIP_COMPLETE();
    }
}

void JQ_SkillUI::OnAPI_SKILL_LEARN_COMPLETE()
{
    if (auto vTab = m_vCurrentTab.TryLock()) {
        // The tab takes the result first, then the flag is checked, as the skill just learned may
        // have been the last new one.
        vTab->OnAPI_SKILL_LEARN_COMPLETE();
        CheckNewSkillMark();
    }
}

void JQ_SkillUI::OnAPI_SKILL_STATUP_COMPLETE()
{
    if (auto vTab = m_vCurrentTab.TryLock()) {
        vTab->OnAPI_SKILL_STATUP_COMPLETE();
        CheckNewSkillMark();
    }
}

void JQ_SkillUI::OnAPI_SKILL_UPDATE_FAILED()
{
    if (auto vTab = m_vCurrentTab.TryLock()) {
        vTab->OnAPI_SKILL_UPDATE_FAILED();
    }
}

void JQ_SkillUI::BuyZiro()
{
    if (m_vTopMenu) {
        m_vTopMenu->OnOpenShopZiro();
    }
}

void JQ_SkillUI::HideMenu(bool bActive)
{
    for (const auto& vMenu : m_vHideMenu) {
        SetActive(vMenu, !bActive);
    }
    // The mission window and the letter box are locked at the time of the call, so one that is not
    // open is passed over.
    if (auto vMission = m_vMissionCTRL.TryLock()) {
        vMission->GetObject()->SetActive(!bActive);
    }
    if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
        vLetterBox->GetObject()->SetActive(!bActive);
    }
}

void JQ_SkillUI::ShowMessageGroup(int iGroup)
{
    // A panel keeps the pictures of every group it has shown, so the guide another tab
    // left open goes first; what was to run after it runs after the new one.
    std::vector<Shared<Callback>> vEndingEvents;
    if (auto vOpen = m_vMsgCTRL.TryLock()) {
        // Copied before the close, because the events are read from the popup that is about to go.
        vEndingEvents = vOpen->a_vEndingEvents();
        CloseFeaturePopup(m_vMsgCTRL);
    }
    if (auto vMessage = CheckMsgCtrl()) {
        // The carried events are entered before the group starts; if no guide was open, the list
        // is empty.
        vMessage->EntryEndingEvents(vEndingEvents);
        vMessage->InitMessage(iGroup);
    }
}

void JQ_SkillUI::OnActiveSkillMessage()
{
    ShowMessageGroup(kActiveSkillMessageGroup);
}

void JQ_SkillUI::OnLinkedSkillMessage()
{
    ShowMessageGroup(kLinkedSkillMessageGroup);
}

void JQ_SkillUI::OnPassiveSkillMessage()
{
    ShowMessageGroup(kPassiveSkillMessageGroup);
}

void JQ_SkillUI::SaveSkillInformation()
{
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->SaveToLocal();
    }
}

void JQ_SkillUI::Gotoshop(Ref<JQ_SceneLoader> vLoader)
{
    if (vLoader) {
        vLoader->LoadScene();
    }
}

void JQ_SkillUI::ShowMsgBox(std::string strKey, int iIconTyp)
{
    if (m_vMsgBoxCtrl) {
        m_vMsgBoxCtrl->Enable();
    }
    if (m_vMSGCtrl) {
        m_vMSGCtrl->SetText(engine::Localization::Get(strKey));
    }
    // An icon type other than 0 or 1 leaves the sprite of the previous call in place.
    if (!m_vMsgIconCtrl) {
        return;
    }
    if (iIconTyp == 1) {
        m_vMsgIconCtrl->SetSpriteName("icon_ziro");
    } else if (iIconTyp == 0) {
        m_vMsgIconCtrl->SetSpriteName("icon_gold");
    }
}

void JQ_SkillUI::OnTouchBackButton()
{
    if (!engine::Input::BackPressed() || !m_vBackLoader) {
        return;
    }
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    // While the tutorial has a control up, it takes the key, and neither a popup nor the scene
    // changes.
    if (vTutorialMGR && vTutorialMGR->a_vTutorialCTRL()) {
        vTutorialMGR->DenyBackButton(nullptr);
        return;
    }
    if (auto vShopResult = m_vShopResultCtrl.TryLock()) {
        vShopResult->CheckShowPopup();
        return;
    }
    // The first popup in this order that answers takes the key. If children exist but none of the
    // tests below matches, the key still leaves the scene.
    if (auto vPopups = m_vPopupUIs.TryLock(); vPopups && !vPopups->Children().empty()) {
        if (auto vSelector = m_vUpgradeStoneSelectorCTRL.TryLock()) {
            // The selector takes the key even while its flag keeps it open, so the return stands
            // outside this test.
            if (vSelector->a_bBackButtonFlag()) {
                CloseUpgradeStoneSelector();
            }
            return;
        }
        for (const auto& vChild : vPopups->Children()) {
            if (AnswerBoxOnBack(vChild)) {
                // A box closed by the back key counts as a call not made, so the current tab must
                // re-arm its buttons.
                OnAPI_SKILL_UPDATE_FAILED();
                return;
            }
        }
        if (m_vMissionCTRL) {
            OnCloseAttendPopup();
            return;
        }
        if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
            vLetterBox->CloseLetterbox();
            return;
        }
        if (m_vArchiveCTRL) {
            OnCloseArchive();
            return;
        }
    }
    m_vBackLoader->GoBACK();
}
