/*
 * Lists the players who ask to join the guild. ResetTabView empties the list and starts
 * LoadRequests, whose reply reaches DoGuildManagement and becomes rows. A load that finds nobody
 * gives no reply, so LoadRequests looks at the grid itself after the call and turns on the empty
 * note.
 */
#include "game/guild/JQ_GuildRequestFrame.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlayerListItemCtrl.h"
#include "game/guild/JQ_GuildPlayerListItemType.h"
#include "game/guild/JQ_GuildSettingMgrCtrl.h"
#include "game/guild/JQ_GuildUserDATA.h"

ENGINE_DESCRIBE(JQ_GuildRequestFrame, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid),
                FIELD(m_vEmptyNote), METHOD(DoGuildManagement))

// The load answers only when the guild has requests, so the old rows go first: a
// guild whose last request was answered elsewhere then shows an empty list.
void JQ_GuildRequestFrame::ResetTabView(Ref<engine::Object> vParent)
{
    JQ_GuildPopupTabView::ResetTabView(std::move(vParent));
    ClearList();
    // The note goes off until the load is over, as a list that is merely still loading must not
    // claim that nobody asked.
    SetActive(m_vEmptyNote, false);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    if (!vAccount || !vInfo) {
        return;
    }
    StartRoutine(LoadRequests(vInfo->a_iGuildNo()));
}

engine::Routine JQ_GuildRequestFrame::LoadRequests(int iGuildNo)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        co_return;
    }
    co_await vAccount->DoAPI_GUILD_LOAD_ASK(
        iGuildNo, ENGINE_CALLBACK(SelfAs<JQ_GuildRequestFrame>(), JQ_GuildRequestFrame, DoGuildManagement));
    // A kept load that listed nobody never calls back: the list is empty.
    const bool bKept = vAccount && vAccount->a_bDBSync() && !vAccount->a_bAPIResultFail();
    // The old rows were cleared before the load, so an empty grid here means that no reply added
    // any. After a failed load the note stays off, since nothing is known about the requests.
    if (bKept && m_vGrid && m_vGrid->GetObject()->Children().empty()) {
        SetActive(m_vEmptyNote, true);
    }
}

void JQ_GuildRequestFrame::DoGuildManagement(std::vector<Shared<JQ_GuildUserDATA>> vUSERs)
{
    // Cleared again although ResetTabView did so: when two loads overlap, the later reply replaces
    // the rows of the earlier one and does not add to them.
    ClearList();
    SetActive(m_vEmptyNote, vUSERs.empty());
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    // Without personal info the rows are still built, with guild number 0.
    const int iGuildNo = vInfo ? vInfo->a_iGuildNo() : 0;
    auto vPopup = m_vParent ? m_vParent->GetComponent<JQ_GuildSettingMgrCtrl>() : nullptr;
    // The right to answer requests comes from the popup on the parent object; without that popup
    // the rows are built with no authority.
    const bool bAuthority = vPopup && vPopup->HasAuthority(JQ_GuildAuthorityType::AccpetOrRefuse);
    for (std::size_t i = 0; i < vUSERs.size(); ++i) {
        if (!vUSERs[i]) {
            continue;
        }
        auto vRow = AddGuildRowCtrl<JQ_GuildPlayerListItemCtrl>(m_strGuildSignupUserItem, m_vGrid, i);
        if (vRow) {
            vRow->ResetITEM(JQ_GuildPlayerListItemType::Request_mgr, iGuildNo, vUSERs[i], bAuthority,
                            nullptr);
        }
    }
    ResetGuildListPosition(m_vPanel, m_vScrollView, m_vGrid);
}

void JQ_GuildRequestFrame::ClearList()
{
    ClearGuildGrid(m_vGrid);
}
