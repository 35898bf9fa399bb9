/*
 * Fills the weekly reward window in one of two forms, following the inner frame open on the guild
 * screen. ResetCTRL first lets ResetGroup settle the form and show its group of objects, then sets
 * the title and runs the one filler that belongs to it. The territory form takes its numbers from
 * the selected area and the guild chart tables, the personal form from the bonus table and the
 * constants below. Missing views, rows or labels are skipped, so their previous text stays.
 */
#include "game/guild/JQ_GuildTerritoryRewardMgrCtrl.h"

#include <string>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_GuildTerritoryRewardData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBattleInnerFrame.h"
#include "game/guild/JQ_GuildBonusReinforceData.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"
#include "game/guild/JQ_GuildPersonalRankNoticeItemCtrl.h"
#include "game/guild/JQ_GuildTerritoryAreaItemCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_GuildTerritoryRewardMgrCtrl,
    FIELD(m_vLabels), FIELD(m_vTITLE), FIELD(m_vCutLines), FIELD(m_vGroupByInnerFrame),
    FIELD(m_vPersonalRankRewardNotice), METHOD(ResetCTRL))
// clang-format on

namespace {

constexpr const char* kWealthFormat = "text_key_ui_format_wealth";
constexpr std::size_t kNoticeCount = 3;
// The fixed numbers of the personal ranking reward notices.
constexpr int kNotice001Rank = 10;
constexpr int kNotice003Weeks = 5;
constexpr int kNotice003Rank = 3;

// Gives null when the current screen is not the guild screen, so callers have to check the result.
Ref<JQ_GuildBaseView> CurrentGuildView()
{
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    return vGuildUI ? vGuildUI->a_vCurrView() : nullptr;
}

} // namespace

Ref<engine::Label> JQ_GuildTerritoryRewardMgrCtrl::GetLabel(JQ_GuildRankRewardLabel eLabel) const
{
    return At(m_vLabels, eLabel);
}

void JQ_GuildTerritoryRewardMgrCtrl::ResetCTRL()
{
    // This has to run first, because it updates the m_eCurrFrame that the branch below reads.
    ResetGroup();
    if (m_eCurrFrame == JQ_InnerFrameType::management) {
        ResetLocalizeKEY(m_vTITLE, m_TitleKEYs[1]);
        ResetPersonalRankingRewardNotice();
    } else {
        ResetLocalizeKEY(m_vTITLE, m_TitleKEYs[0]);
        ResetTerriRewardLabel();
    }
}

void JQ_GuildTerritoryRewardMgrCtrl::ResetGroup()
{
    // Without a view the last frame kind and the visible groups both stay as they are.
    auto vView = CurrentGuildView();
    if (!vView) {
        return;
    }
    switch (vView->a_eInnerFrame()) {
    case JQ_GuildInnerFrameKind::Management:
        m_eCurrFrame = JQ_InnerFrameType::management;
        break;
    case JQ_GuildInnerFrameKind::Battle:
        m_eCurrFrame = JQ_InnerFrameType::Battle;
        break;
    // Other frame kinds keep the last form; the loop below then shows that form's group again.
    default:
        break;
    }
    for (std::size_t i = 0; i < m_vGroupByInnerFrame.size(); ++i) {
        // The enum value doubles as the group's index: with management (1), group 1 is shown and
        // group 0 hidden.
        SetActive(m_vGroupByInnerFrame[i], i == static_cast<std::size_t>(m_eCurrFrame));
    }
}

void JQ_GuildTerritoryRewardMgrCtrl::ResetTerriRewardLabel()
{
    if (auto vRank1 = GetLabel(JQ_GuildRankRewardLabel::rank1_value)) {
        // The gold range belongs to the area selected in the battle frame. If any link from the
        // screen down to the area's data is missing, the label keeps its text.
        auto vView = CurrentGuildView();
        auto vBattle = vView ? vView->a_vCurrInnerFrame().As<JQ_GuildBattleInnerFrame>() : nullptr;
        auto vArea = vBattle ? vBattle->a_vCurrSelectedArea() : nullptr;
        if (vArea && vArea->a_vDATA()) {
            const auto& vMap = vArea->a_vDATA();
            vRank1->SetText(InsertComma(std::to_string(vMap->a_iGoldMin())) + " ~ " +
                            InsertComma(std::to_string(vMap->a_iGoldMax())));
        }
    }
    // Row 0 of the reward list is not shown.
    const auto& vRewards = JQ_GuildChartDataMgr::m_vGuildRewardDATA;
    const JQ_GuildRankRewardLabel eRanks[] = {JQ_GuildRankRewardLabel::rank2_value,
                                              JQ_GuildRankRewardLabel::rank3_value,
                                              JQ_GuildRankRewardLabel::rank4_value};
    // The label index is shifted by one against the table: i = 0 puts row 1 into rank2_value, and
    // i = 2 puts row 3 into rank4_value.
    for (std::size_t i = 0; i < std::size(eRanks); ++i) {
        const auto vRow = At(vRewards, i + 1);
        if (vRow) {
            ResetFormatKEY(GetLabel(eRanks[i]), kWealthFormat, {vRow->a_fRewardFame()});
        }
    }
    // An entry absent from the table counts as 0, so the sentence about the remaining ranks is
    // still written.
    const auto BasicValue = [](JQ_GuildTerritoryBasicType eType) {
        const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
        const auto it = dicBasic.find(eType);
        return it == dicBasic.end() ? 0 : static_cast<int>(it->second);
    };
    ResetFormatKEY(GetLabel(JQ_GuildRankRewardLabel::info), "text_key_guild_territory_reward_rank_remainder",
                   {BasicValue(JQ_GuildTerritoryBasicType::UnRankingCutline),
                    BasicValue(JQ_GuildTerritoryBasicType::UnRankingReward)});
}

void JQ_GuildTerritoryRewardMgrCtrl::ResetPersonalRankingRewardNotice()
{
    // A layout without exactly three notices leaves this method before the cut lines too, so those
    // are not updated either.
    if (m_vPersonalRankRewardNotice.size() != kNoticeCount) {
        return;
    }
    const auto& vBonus = JQ_GuildChartDataMgr::m_vGuildBounsReinforceDATA;
    // Bonus rows and labels are paired by index, and only when their counts agree: four rows
    // against five labels write nothing.
    if (vBonus.size() == m_vCutLines.size()) {
        for (std::size_t i = 0; i < m_vCutLines.size(); ++i) {
            if (vBonus[i]) {
                ResetFormatKEY(m_vCutLines[i], "text_key_ui_format_plus_val_percent",
                               {vBonus[i]->a_fBonusValue()});
            }
        }
    }
    if (auto vNotice = At(m_vPersonalRankRewardNotice, JQ_PersonalRankRewardNotice::Notice001)) {
        vNotice->ResetCTRL("text_key_ui_guild_personalrank_reward_notice_001", {kNotice001Rank});
    }
    if (auto vNotice = At(m_vPersonalRankRewardNotice, JQ_PersonalRankRewardNotice::Notice002)) {
        vNotice->ResetCTRL("text_key_ui_guild_personalrank_reward_notice_002");
    }
    if (auto vNotice = At(m_vPersonalRankRewardNotice, JQ_PersonalRankRewardNotice::Notice003)) {
        vNotice->ResetCTRL("text_key_ui_guild_personalrank_reward_notice_003");
        vNotice->AddSubNotice("text_key_ui_guild_personalrank_reward_notice_003_001", {kNotice003Weeks});
        // The arguments go in as rank 3, then 5 weeks, so the placeholders of the localized text
        // must follow that order.
        vNotice->AddSubNotice("text_key_ui_guild_personalrank_reward_notice_003_002",
                              {kNotice003Rank, kNotice003Weeks});
    }
}
