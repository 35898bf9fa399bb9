/*
 * Fills a tab page with the day's plunder ranking in two steps. Opening the page clears the grid
 * and starts the account request as a routine; the reply handler later adds a list row for each
 * usable entry and then resets the list position. The handler only appends, so the clearing has to
 * come first.
 */
#include "game/guild/JQ_GuildPlunderResultFrame.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"

ENGINE_DESCRIBE(JQ_GuildPlunderResultFrame, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid),
                METHOD(OnPlunderDailyRank))

void JQ_GuildPlunderResultFrame::ResetTabView(Ref<engine::Object> vParent)
{
    JQ_GuildPopupTabView::ResetTabView(std::move(vParent));
    // Done before the account check, so without an account the page is empty instead of showing
    // old rows.
    ClearGuildGrid(m_vGrid);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // All guilds: the ranking is asked for without the player's number.
    StartRoutine(
        vAccount->DoAPI_PLUNDER_DAILY_RANK(0, 1,
                                           ENGINE_CALLBACK(SelfAs<JQ_GuildPlunderResultFrame>(),
                                                           JQ_GuildPlunderResultFrame, OnPlunderDailyRank)));
}

void JQ_GuildPlunderResultFrame::OnPlunderDailyRank(std::vector<Shared<JQ_GuildPlunderDailyRankData>> vDATAs,
                                                    int /*iMapID*/)
{
    if (vDATAs.empty()) {
        return;
    }
    // The index counts reply entries, not rows made: if entry 1 of three is null, the rows are
    // added with 0 and 2.
    for (std::size_t i = 0; i < vDATAs.size(); ++i) {
        const auto& vDATA = vDATAs[i];
        if (!vDATA) {
            continue;
        }
        auto vRow = AddGuildRowCtrl<JQ_GuildListItemCtrl>(JQ_GuildListItemCtrl::m_strListItem, m_vGrid, i);
        if (!vRow) {
            continue;
        }
        // The entry is handed over before ResetITEM, whose arguments carry only the row type and
        // the guild number.
        vRow->a_vGuildPlunderDailyRankData(vDATA);
        vRow->ResetITEM(JQ_GuildListItemType::PlunderRanking, vDATA->a_iGuildNo(), nullptr, nullptr);
    }
    // Runs once after the loop, when the grid holds all its rows.
    ResetGuildListPosition(m_vPanel, m_vScrollView, m_vGrid);
}
