/*
 * Shows the guild ranking one page at a time. Opening the frame fills the header from the player's
 * guild and asks for the current page, and the page buttons ask for a neighbouring one. An answer
 * lands in OnGuildRankingResponse, which clears the grid, takes over the requested page and builds
 * the rows. The grid is state as well: its row count decides whether a next page may be asked for.
 */
#include "game/guild/JQ_GuildRankInnerFrame.h"

#include "engine/core/DateTime.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildRankingDATA.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildRankInnerFrame, FIELD(m_vPanel), FIELD(m_vScrollView), FIELD(m_vGrid),
                FIELD(m_vSymbol), FIELD(m_vLabels), METHOD(DoPrevPage), METHOD(DoNextPage),
                METHOD(OnGuildRankingResponse))

namespace {

void NoticeBox(const char* strKEY)
{
    // With no current UI the notice is dropped.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {},
                        true);
    }
}

} // namespace

void JQ_GuildRankInnerFrame::ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView)
{
    JQ_GuildViewInnerFrameBase::ResetInnerFrame(std::move(vParentView));
    auto vGuild = a_vGUILD();
    // A player without a guild gets neither header nor load.
    if (!m_vParentView || !vGuild) {
        return;
    }
    JQ_UIBase::ResetGuildSymbol(vGuild->a_iSymbolID(), At(m_vSymbol, 0), At(m_vSymbol, 1));
    ResetFormatKEY(GetLabel(JQ_RankingFrameLabel::GuildName), "text_key_ui_format_val",
                   {vGuild->a_strGuildName()});
    // m_iCurrentPage is not reset here, so opening the frame again asks for the page shown last.
    LoadPage(m_iCurrentPage);
}

// The page is remembered as asked and becomes the shown page only with its answer, so
// a failed load leaves the page label and the paging where the list is.
void JQ_GuildRankInnerFrame::LoadPage(int iPage)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // Set before the routine starts, so the answer finds the right page however soon it comes.
    m_iRequestedPage = iPage;
    StartRoutine(vAccount->DoAPI_GUILD_LOAD_RANK(
        iPage,
        ENGINE_CALLBACK(SelfAs<JQ_GuildRankInnerFrame>(), JQ_GuildRankInnerFrame, OnGuildRankingResponse)));
}

void JQ_GuildRankInnerFrame::DoPrevPage()
{
    // Pages count from 0, so index 0 is the first and has nothing before it.
    if (m_iCurrentPage > 0) {
        LoadPage(m_iCurrentPage - 1);
        return;
    }
    NoticeBox("text_key_ui_rank_first_page");
}

void JQ_GuildRankInnerFrame::DoNextPage()
{
    // The rows on show tell whether more may follow: 20 rows allow the next page, 19 mean the last
    // one. With exactly 40 guilds index 1 is full too, so the button still asks for index 2.
    // Without a grid the count is 0 and the notice appears.
    const std::size_t iRows = m_vGrid ? m_vGrid->GetObject()->Children().size() : 0;
    if (iRows >= static_cast<std::size_t>(kPageSize)) {
        LoadPage(m_iCurrentPage + 1);
        return;
    }
    NoticeBox("text_key_ui_rank_last_page");
}

void JQ_GuildRankInnerFrame::OnGuildRankingResponse(std::vector<Shared<JQ_GuildRankingDATA>> vRankDATAs,
                                                    int /*iGuildRank*/, int iGuildHonor, int iMyHonor,
                                                    int iSecond, int /*iMemberCount*/)
{
    ClearList();
    m_iCurrentPage = m_iRequestedPage;
    ResetFormatKEY(GetLabel(JQ_RankingFrameLabel::GuildHonor), "text_key_ui_format_wealth", {iGuildHonor});
    ResetFormatKEY(GetLabel(JQ_RankingFrameLabel::MyHonor), "text_key_ui_format_wealth", {iMyHonor});
    // The label counts from 1: index 0 reads as page 1.
    ResetFormatKEY(GetLabel(JQ_RankingFrameLabel::RankingPage), "text_key_ui_format_val",
                   {m_iCurrentPage + 1});
    // Splits the seconds for the label: 3725 gives 1 hour, 2 minutes and 5 seconds.
    const auto vSpan = engine::TimeSpan::FromSeconds(iSecond);
    ResetFormatKEY(GetLabel(JQ_RankingFrameLabel::RefreshTime), "text_key_ui_ranking_refresh_time_format3",
                   {vSpan.Hours(), vSpan.Minutes(), vSpan.Seconds()});
    for (std::size_t i = 0; i < vRankDATAs.size(); ++i) {
        const auto& vDATA = vRankDATAs[i];
        if (!vDATA) {
            continue;
        }
        // The index is the entry's place in the answer, so a skipped null entry leaves its number
        // unused.
        auto vRow = AddGuildRowCtrl<JQ_GuildListItemCtrl>(JQ_GuildListItemCtrl::m_strListItem, m_vGrid, i);
        if (!vRow) {
            continue;
        }
        // The data goes in before ResetITEM, so the row already has it when it resets.
        vRow->a_vGuildRankingData(vDATA);
        vRow->ResetITEM(JQ_GuildListItemType::GuildRanking, vDATA->a_iGuildNo(), m_vParentView, nullptr);
    }
    ResetGuildListPosition(m_vPanel, m_vScrollView, m_vGrid);
}

void JQ_GuildRankInnerFrame::ClearList()
{
    ClearGuildGrid(m_vGrid);
}

Ref<engine::Label> JQ_GuildRankInnerFrame::GetLabel(JQ_RankingFrameLabel eLabel) const
{
    return At(m_vLabels, eLabel);
}
