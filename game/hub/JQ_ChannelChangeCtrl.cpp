/*
 * Shows the channels of a map as rows and asks the game room host to move the player to another
 * one. ResetChannelCtrl turns the server's answer into rows, and UpdateList marks and centres the
 * current one at the end of the frame. A touch goes from the row through its select delegate back
 * to the list, which moves the mark and remembers the row. A change starts from the list's button
 * for the remembered row, or from a row's own button, in a battlefield by way of a waiting popup;
 * both end in SendChangeGroup.
 */
#include "game/hub/JQ_ChannelChangeCtrl.h"

#include <algorithm>

#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapList.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_ChannelWaitingCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_GAMEROOMLIST_ACK.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ChannelItemCtrl, FIELD(m_vItemLabels), FIELD(m_vSelect), METHOD(OnSelectITEM),
                METHOD(AddWaitingUI), METHOD(OnChangeChannel))
ENGINE_DESCRIBE(JQ_ChannelChangeCtrl, FIELD(m_vScrollView), FIELD(m_vWrapContent), FIELD(m_vCenterOnChild),
                METHOD(OnSelectITEM), METHOD(OnChangeChannel), METHOD(OnDestroyCTRL))

namespace {

// A team-2 count this high means the map has no teams.
constexpr int kHiddenTeamCount = 255;
// Channel ids carry the server in the digits above these.
constexpr int kChannelNumberBase = 100000;

// Null when a link of the chain is missing; SendChangeGroup then sends nothing.
Shared<JQ_Session> GameRoom()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    return vNetworkCtrl ? vNetworkCtrl->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
}

void SendChangeGroup(int iChannelNumber)
{
    auto vHost = GameRoom();
    if (!vHost) {
        return;
    }
    vHost->SendCS_CHANGEGROUP_REQ(iChannelNumber, CurrentStageID(), 0);
}

// Also false when the current UI is not a play UI, so the change is then made without a wait.
bool InBattlefield()
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    return vPlay && vPlay->a_eStageType() == JQ_StageType::battlefield;
}

} // namespace

// ---- One row ----

void JQ_ChannelItemCtrl::ResetITEM(int iChannelNumber, int iTeam1, int iTeam2, bool bCanEnter,
                                   int CurrentChannelID, Shared<Callback> vSelectDelegate)
{
    m_iChannelNumber = iChannelNumber;
    m_iTeam1Count = iTeam1;
    m_iTeam2Count = iTeam2;
    m_bCanEnter = bCanEnter;
    m_iCurrentChannelID = CurrentChannelID;
    m_vOnSelectDelegate = std::move(vSelectDelegate);
    // Draws from the fields stored above, so it has to come last.
    ResetChannelINFO();
}

void JQ_ChannelItemCtrl::ResetChannelINFO()
{
    auto vLabel = GetItemLabel(JQ_ChannelItemLabelType::channel_number);
    if (!vLabel) {
        return;
    }
    // The server digits are cut off for display only: 300012 % 100000 gives 12, while
    // m_iChannelNumber keeps the full id for comparisons and requests.
    ResetFormatKEY(vLabel, "text_key_ui_world_local_format", {m_iChannelNumber % kChannelNumberBase});
    std::string strText = vLabel->Text();
    // Counts of 3 and 5 add " [3:5]"; a team-2 count of 255 or more adds nothing.
    if (m_iTeam2Count < kHiddenTeamCount) {
        strText += " [" + std::to_string(m_iTeam1Count) + ":" + std::to_string(m_iTeam2Count) + "]";
    }
    if (!m_bCanEnter) {
        // The colour tags go on after the counts, so that they enclose the whole text.
        strText = "[FF0000FF]" + strText + "[-]";
    }
    vLabel->SetText(strText);
}

void JQ_ChannelItemCtrl::OnSelectITEM()
{
    if (!m_vOnSelectDelegate) {
        return;
    }
    // The list creates the delegate without arguments. The row puts itself into slot 0, which
    // becomes the parameter of the list's OnSelectITEM, so this must happen before the delegate
    // runs.
    m_vOnSelectDelegate->SetSlot(0, Value(Self().As<JQ_ChannelItemCtrl>()));
    ExecDelegate(m_vOnSelectDelegate);
}

void JQ_ChannelItemCtrl::AddWaitingUI(Ref<JQ_SceneLoader> vSceneLoader)
{
    // The row's own button stops at a channel that cannot be entered; the list's change button
    // leaves that decision to the server.
    if (!m_bCanEnter) {
        return;
    }
    if (!InBattlefield()) {
        OnChangeChannel(vSceneLoader);
        return;
    }
    // Used below without a null check, because InBattlefield has just cast the current UI to a
    // play UI.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vPopup = vUI->AddDynamicUI(JQ_Constant::m_strChannelWaitingPopupUI, vUI->a_vPopupUIs(), {});
    if (!vPopup) {
        return;
    }
    auto vWaiting = vPopup->GetComponent<JQ_ChannelWaitingCtrl>();
    if (!vWaiting) {
        // Without the waiting component nothing could carry the change callback, so the popup is
        // taken down again.
        vUI->DestroyUI(vPopup);
        return;
    }
    vUI->a_vChannelWaitingCTRL(vWaiting);
    // The loader is bound into the callback now, so that OnChangeChannel receives it when the
    // callback runs.
    vWaiting->ResetData("text_key_ui_format_channel_waitting",
                        {CreateEventDelegate(Self(), "OnChangeChannel", {Value(vSceneLoader)})});
}

void JQ_ChannelItemCtrl::OnChangeChannel(Ref<JQ_SceneLoader> vSceneLoader)
{
    // The current channel is the one the row was filled with; choosing it again sends nothing.
    if (!vSceneLoader || m_iCurrentChannelID == m_iChannelNumber) {
        return;
    }
    SendChangeGroup(m_iChannelNumber);
}

void JQ_ChannelItemCtrl::DoSelectITEM(bool isSelect)
{
    if (m_vSelect) {
        m_vSelect->SetActive(isSelect);
    }
}

Ref<engine::Label> JQ_ChannelItemCtrl::GetItemLabel(JQ_ChannelItemLabelType eTYPE)
{
    // A negative value would become a huge index here and fail the size check too.
    const auto iIndex = static_cast<std::size_t>(eTYPE);
    return iIndex < m_vItemLabels.size() ? m_vItemLabels[iIndex] : nullptr;
}

// ---- The list ----

void JQ_ChannelChangeCtrl::ResetChannelCtrl(Shared<CS_GAMEROOMLIST_ACK> vMSG, int iCurrentChannelId)
{
    // Checked before the old rows go, so a null answer leaves the list as it was.
    if (!vMSG || !m_vWrapContent) {
        return;
    }
    // A later answer replaces the list instead of adding a second set of rows.
    m_vSelectChannel = nullptr;
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // GetRows returns its own vector, so destroying the rows does not disturb this loop.
    for (const auto& vRow : GetRows()) {
        if (vUI) {
            vUI->DestroyUI(vRow->GetObject());
        } else {
            engine::Object::Destroy(vRow->GetObject());
        }
    }
    // Set before the rows are added, since AddITEM hands it to each of them.
    m_iCurrentChannelID = iCurrentChannelId;
    // The four lists come from the server; only the channels all of them describe.
    const std::size_t iCount = std::min(
        {vMSG->lstGroup.size(), vMSG->lstTeam1.size(), vMSG->lstTeam2.size(), vMSG->lstCanEnter.size()});
    // With list sizes 5, 5, 4 and 5, only the first four channels get a row.
    for (std::size_t i = 0; i < iCount; ++i) {
        AddITEM(static_cast<int>(i), vMSG->lstGroup[i], vMSG->lstTeam1[i], vMSG->lstTeam2[i],
                vMSG->lstCanEnter[i]);
    }
    m_vWrapContent->SortBasedOnScrollMovement();
    m_vWrapContent->WrapContent();
    // The routine waits for the end of the frame, so no row is selected yet when this method
    // returns.
    StartRoutine(UpdateList(iCurrentChannelId));
}

void JQ_ChannelChangeCtrl::AddITEM(int iIndex, int iChannelID, int iTeam1, int iTeam2, bool bCanEnter)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || !m_vWrapContent) {
        return;
    }
    auto vRowObj = vUI->AddDynamicUI(JQ_Constant::m_strChannelPopupITEM, m_vWrapContent->GetObject(),
                                     std::to_string(iIndex));
    if (!vRowObj) {
        return;
    }
    auto vRow = vRowObj->GetComponent<JQ_ChannelItemCtrl>();
    if (!vRow) {
        // GetRows would skip an object without the row component, and a later refill would then
        // leave it behind.
        vUI->DestroyUI(vRowObj);
        return;
    }
    vRow->ResetITEM(iChannelID, iTeam1, iTeam2, bCanEnter, m_iCurrentChannelID,
                    CreateEventDelegate(Self(), "OnSelectITEM"));
}

// Reads the children of the list anew on each call, so no second record of the rows has to be kept
// in step.
std::vector<Ref<JQ_ChannelItemCtrl>> JQ_ChannelChangeCtrl::GetRows() const
{
    std::vector<Ref<JQ_ChannelItemCtrl>> vRows;
    if (!m_vWrapContent) {
        return vRows;
    }
    for (const auto& vChild : m_vWrapContent->GetObject()->Children()) {
        if (auto vRow = vChild->GetComponent<JQ_ChannelItemCtrl>()) {
            vRows.push_back(vRow);
        }
    }
    return vRows;
}

engine::Routine JQ_ChannelChangeCtrl::UpdateList(int iCurrentChannelID)
{
    // The rows have their places only once the list has wrapped them.
    co_await engine::EndOfFrame();
    for (const auto& vRow : GetRows()) {
        const bool bCurrent = vRow->a_iChannelNumber() == iCurrentChannelID;
        vRow->DoSelectITEM(bCurrent);
        // If no row matches, no row is marked and m_vSelectChannel is not set, which after a
        // refill leaves it null.
        if (bCurrent) {
            m_vSelectChannel = vRow;
            if (m_vCenterOnChild) {
                m_vCenterOnChild->CenterOn(vRow->GetObject());
            }
        }
    }
}

void JQ_ChannelChangeCtrl::OnSelectITEM(Ref<JQ_ChannelItemCtrl> vSelectITEM)
{
    if (!vSelectITEM || vSelectITEM == m_vSelectChannel) {
        return;
    }
    // One pass takes the mark off the old row and puts it on the new one.
    for (const auto& vRow : GetRows()) {
        const bool bSelected = vRow == vSelectITEM;
        vRow->DoSelectITEM(bSelected);
        if (bSelected) {
            m_vSelectChannel = vRow;
        }
    }
}

void JQ_ChannelChangeCtrl::OnChangeChannel(Ref<JQ_SceneLoader> vSceneLoader)
{
    // The selection starts on the current channel, so the button does nothing until another row is
    // chosen.
    if (!vSceneLoader || !m_vSelectChannel || m_vSelectChannel->a_iChannelNumber() == m_iCurrentChannelID) {
        return;
    }
    // Full channels are the server's to refuse.
    SendChangeGroup(m_vSelectChannel->a_iChannelNumber());
}

void JQ_ChannelChangeCtrl::OnDestroyCTRL()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->CloseChannelPopup();
    }
}
