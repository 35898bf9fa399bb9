/*
 * Lists the friends who can be invited to the player's guild and keeps the empty note in step with
 * the rows. ResetCTRL requests the list, and OnUserResponse replaces the rows and hands each one a
 * callback for its invitation. When that callback runs, ShowRowsLeft waits a frame, then lays out
 * the remaining rows and decides about the note from what the grid still holds.
 */
#include "game/guild/JQ_GuildInviteMgrCtrl.h"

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
#include "game/guild/JQ_GuildUserDATA.h"

ENGINE_DESCRIBE(JQ_GuildInviteMgrCtrl, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid),
                FIELD(m_vEmptyNote), METHOD(OnUserResponse), METHOD(OnFriendInviteResult))

void JQ_GuildInviteMgrCtrl::ResetCTRL()
{
    // Nothing is known to be empty before the load answers.
    SetActive(m_vEmptyNote, false);
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        StartRoutine(vAccount->DoAPI_GUILD_LOAD_INVITE_FRIEND(
            ENGINE_CALLBACK(SelfAs<JQ_GuildInviteMgrCtrl>(), JQ_GuildInviteMgrCtrl, OnUserResponse)));
    }
}

void JQ_GuildInviteMgrCtrl::OnUserResponse(std::vector<Shared<JQ_GuildUserDATA>> vUSERs)
{
    // The reply is a full list, so earlier rows are removed before new ones are added; otherwise a
    // second load would show friends twice.
    ClearGuildGrid(m_vGrid);
    SetActive(m_vEmptyNote, vUSERs.empty());
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    // The guild number is passed to each row for its invitation; it is 0 when the account or its
    // guild information is missing.
    const int iGuildNo = vInfo ? vInfo->a_iGuildNo() : 0;
    for (std::size_t i = 0; i < vUSERs.size(); ++i) {
        if (!vUSERs[i]) {
            continue;
        }
        auto vRow = AddGuildRowCtrl<JQ_GuildPlayerListItemCtrl>(m_strInviteFirendITEM, m_vGrid, i);
        if (vRow) {
            vRow->ResetITEM(JQ_GuildPlayerListItemType::Invite, iGuildNo, vUSERs[i], false,
                            ENGINE_CALLBACK(SelfAs<JQ_GuildInviteMgrCtrl>(), JQ_GuildInviteMgrCtrl,
                                            OnFriendInviteResult));
        }
    }
    ResetGuildListPosition(m_vPanel, m_vScrollView, m_vGrid);
}

// Only starts the routine, because the row is still a child of the grid at this point and would be
// counted.
void JQ_GuildInviteMgrCtrl::OnFriendInviteResult()
{
    StartRoutine(ShowRowsLeft());
}

engine::Routine JQ_GuildInviteMgrCtrl::ShowRowsLeft()
{
    // The invited row is destroyed at the end of the frame that answered.
    co_await engine::NextFrame();
    ResetGuildListPosition(m_vPanel, m_vScrollView, m_vGrid);
    auto vGrid = m_vGrid.TryLock();
    // Counts the grid's children rather than the last reply, which still included invited friends.
    // With two rows and one invited, one child remains and the note stays hidden; inviting the
    // second brings it up. A missing grid counts as empty.
    const bool bEmpty = !vGrid || vGrid->GetObject()->Children().empty();
    SetActive(m_vEmptyNote, bEmpty);
}
