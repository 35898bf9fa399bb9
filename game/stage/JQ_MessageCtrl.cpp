/*
 * Shows a message group as a panel the player steps through. InitMessage turns the group's rows
 * into numbered pages, and DoNext moves along them until the last page closes the panel and runs
 * the ending events. GroupRows is the common gate for loading a group and for asking whether it
 * can be shown. The page map and the current and total counters belong together and are reset
 * together.
 */
#include "game/stage/JQ_MessageCtrl.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_MessageData.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_MessageCtrl, FIELD(m_eType), FIELD(m_vGameObjCtrl), FIELD(m_lblTitle),
                FIELD(m_lblExplanation), FIELD(m_vNPCs), FIELD(m_vPrefabParent), METHOD(DoNext))

JQ_TutorialStageSTEPs::JQ_TutorialStageSTEPs(std::string strTitle, std::string strExplanation, int iNpc,
                                             Ref<engine::Object> vExplanationOBJ)
    : m_strTitle(std::move(strTitle)), m_strExplanation(std::move(strExplanation)), m_iNpc(iNpc),
      m_vExplanationOBJ(std::move(vExplanationOBJ))
{
}

namespace {

const std::vector<Shared<JQ_MessageData>>* GroupRows(int iMessageGroupID)
{
    const auto& dicMessages = JQ_MessageData::a_dicMessageDATA();
    const auto vFound = dicMessages.find(iMessageGroupID);
    // The first row carries the settings of the whole group, so a group without one counts as
    // missing. Callers can therefore use front() without a null check of their own.
    if (vFound == dicMessages.end() || vFound->second.empty() || !vFound->second.front()) {
        return nullptr;
    }
    return &vFound->second;
}

} // namespace

void JQ_MessageCtrl::InitMessage(int iMessageGroupID)
{
    if (!LoadGroup(iMessageGroupID)) {
        DestroyPanel();
        return;
    }
    // Not null here: LoadGroup returns true only after finding this same group.
    const auto& vRows = *GroupRows(iMessageGroupID);
    m_iExplantionCurrentSTEP = 0;
    m_iExplantionTotalSTEP = 0;
    // Objects made for an earlier group stay where they are; only the pages go.
    m_vSTEPs.clear();
    auto vUI = JQ_UIBase::a_vCurrentUI();
    int iPage = 0;
    for (const auto& vRow : vRows) {
        if (!vRow) {
            continue;
        }
        Ref<engine::Object> vOBJ;
        if (vUI && !vRow->a_strPrefab().empty()) {
            vOBJ = vUI->AddDynamicUI(vRow->a_strPrefab(), m_vPrefabParent, {});
        }
        // The page number grows only for rows that exist: a row, a null and another row give pages
        // 0 and 1 and a total of 2. DoNext relies on this numbering having no gaps.
        m_vSTEPs[iPage] = JQ_TutorialStageSTEPs(vRow->a_strTitleKEY(), vRow->a_strExplanationKEY(),
                                                vRow->a_iNpcIndex(), vOBJ);
        ++iPage;
    }
    m_iExplantionTotalSTEP = static_cast<int>(m_vSTEPs.size());
    // The objects of all pages have been made by now; this call leaves only the first page's
    // object active.
    ShowPage(0);
}

// Asks the same question as LoadGroup but records nothing, so it can be called without preparing a
// panel.
bool JQ_MessageCtrl::CanShowGroup(int iMessageGroupID)
{
    const auto* vRows = GroupRows(iMessageGroupID);
    return vRows && (vRows->front()->a_strConfigKEY().empty() || vRows->front()->a_iReuse() != 1);
}

bool JQ_MessageCtrl::LoadGroup(int iMessageGroupID)
{
    const auto* vRows = GroupRows(iMessageGroupID);
    if (!vRows) {
        return false;
    }
    const auto& vFirst = vRows->front();
    // A group without a config key is accepted before m_iCurrentMessageID is set, so its id is not
    // noted for saving.
    if (vFirst->a_strConfigKEY().empty()) {
        return true;
    }
    if (vFirst->a_iReuse() == 1) {
        // The refusal makes InitMessage close the panel at once, without running the ending
        // events.
        return false;
    }
    m_iCurrentMessageID = iMessageGroupID;
    return true;
}

void JQ_MessageCtrl::EntryEndingEvents(const std::vector<Shared<Callback>>& vEndingEvents)
{
    // An empty list leaves the events entered earlier in place; it does not clear them.
    if (vEndingEvents.empty()) {
        return;
    }
    m_vEndingEvents = vEndingEvents;
}

void JQ_MessageCtrl::ShowPage(int iPage)
{
    const auto vPage = m_vSTEPs.find(iPage);
    if (vPage == m_vSTEPs.end()) {
        return;
    }
    const auto& vStep = vPage->second;
    // The format key wraps the localized text, so the title and text show words, not keys.
    ResetFormatKEY(m_lblTitle, "text_key_ui_format_val", {engine::Localization::Get(vStep.m_strTitle)});
    ResetFormatKEY(m_lblExplanation, "text_key_ui_format_val",
                   {engine::Localization::Get(vStep.m_strExplanation)});

    const int iCount = static_cast<int>(m_vNPCs.size());
    // The upper bound is the count itself, not the last index, so a large value hides every
    // figure. With 3 figures, 5 becomes 3 and matches none, while -2 becomes 0 and shows the
    // first.
    const int iShown = std::clamp(vStep.m_iNpc, 0, iCount);
    for (int i = 0; i < iCount; ++i) {
        if (m_vNPCs[i]) {
            m_vNPCs[i]->SetActive(i == iShown);
        }
    }
    // Everything is hidden first, then the current page's object is shown, so it makes no
    // difference which page was open before.
    for (auto& [iIndex, vOther] : m_vSTEPs) {
        if (vOther.m_vExplanationOBJ) {
            vOther.m_vExplanationOBJ->SetActive(false);
        }
    }
    if (vStep.m_vExplanationOBJ) {
        vStep.m_vExplanationOBJ->SetActive(true);
    }
}

void JQ_MessageCtrl::DoNext()
{
    // With 3 pages, calls on pages 0 and 1 move on and the call on page 2 ends the panel. With no
    // pages, 0 < -1 is false and the first call ends it.
    if (m_iExplantionCurrentSTEP < m_iExplantionTotalSTEP - 1) {
        ++m_iExplantionCurrentSTEP;
        ShowPage(m_iExplantionCurrentSTEP);
        return;
    }
    // A negative id means there is no group to record as seen.
    if (m_iCurrentMessageID >= 0) {
        if (auto vResMGR = JQ_ResMGR::a_inst()) {
            vResMGR->SaveMessageReuse(m_iCurrentMessageID);
        }
    }
    // Taken before the panel goes: the events may open the next panel on this screen.
    const auto vEvents = m_vEndingEvents;
    // Copied for the same reason as the events: both are used after DestroyPanel.
    const auto vJoyStick = m_vJoyStickCtrl;
    const bool bMove = m_eType == JQ_TutorialStageType::Tutorial_move;
    DestroyPanel();
    if (bMove && vJoyStick) {
        vJoyStick->MoveHand();
    }
    ExecDelegates(vEvents);
}

void JQ_MessageCtrl::DestroyPanel()
{
    // The object control does the closing when one is set; otherwise the current screen removes
    // this control's own object. With neither, the panel stays.
    if (m_vGameObjCtrl) {
        m_vGameObjCtrl->DestroyUI();
    } else if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DestroyUI(GetObject());
    }
}
