/*
 * Draws one ranking record into a list row and asks the server for that character's details on a
 * touch. ResetITEM stores the shared record and fills the widgets from it; OnClickDetailInfo later
 * takes the character's numbers from the same record. The rows of one arena screen share the rule
 * that at most one is marked as waiting for details.
 */
#include "game/pvp/JQ_ArenaRankListItemCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/pvp/JQ_ArenaRankITEMINFO.h"

ENGINE_DESCRIBE(JQ_ArenaRankListItemCtrl, FIELD(m_vItemLabels), FIELD(m_vItemClassIcons),
                FIELD(m_vRankingShowType), METHOD(OnClickDetailInfo))

namespace {

// Ranks below this one show a medal instead of the number.
constexpr int kMedalRanks = 4;

} // namespace

// The enum value is the position in m_vItemLabels, so the labels must be listed in the enum's
// order.
Ref<engine::Label> JQ_ArenaRankListItemCtrl::GetLabel(JQ_AreanRankLabels eLabel) const
{
    return At(m_vItemLabels, eLabel);
}

std::string JQ_ArenaRankListItemCtrl::nickname() const
{
    return m_vInfoDATA ? m_vInfoDATA->a_strNickName() : std::string();
}

// Can be called again on the same row to show another record or newer values. A null record
// returns early: the old texts stay visible, but a touch then does nothing.
void JQ_ArenaRankListItemCtrl::ResetITEM(Shared<JQ_ArenaRankITEMINFO> vInfoDATA)
{
    m_vInfoDATA = std::move(vInfoDATA);
    if (!m_vInfoDATA) {
        return;
    }
    const auto& vInfo = *m_vInfoDATA;
    // Both rank displays are switched off first, as a reused row may change from medal to number.
    for (const auto& vShow : m_vRankingShowType) {
        SetActive(vShow, false);
    }
    // Rank 3 picks the sprite "rank_3", while rank 4 switches to the number label.
    if (vInfo.a_iRank() < kMedalRanks) {
        auto vMedal = At(m_vRankingShowType, JQ_RankingShowType::Top3_over);
        SetActive(vMedal, true);
        if (auto vSprite = vMedal ? vMedal->GetComponent<engine::Sprite>() : nullptr) {
            vSprite->SetSpriteName("rank_" + std::to_string(vInfo.a_iRank()));
        }
    } else {
        SetActive(At(m_vRankingShowType, JQ_RankingShowType::Top3_under), true);
        ResetFormatKEY(GetLabel(JQ_AreanRankLabels::Rank), "text_key_ui_format_val", {vInfo.a_iRank()});
    }
    for (std::size_t i = 0; i < m_vItemClassIcons.size(); ++i) {
        // Icons start at index 0 and class values at 1: class value 2 lights icon 1, and value 0
        // lights none.
        SetActive(m_vItemClassIcons[i], static_cast<std::size_t>(vInfo.a_eClassType()) == i + 1);
    }
    auto vLevel = JQ_LevelData::ExpToLevelData(vInfo.a_lExp());
    // Experience that matches no level row is shown as level 1.
    ResetFormatKEY(GetLabel(JQ_AreanRankLabels::Level), "text_key_ui_format_level",
                   {vLevel ? vLevel->a_iLevel() : 1});
    ResetFormatKEY(GetLabel(JQ_AreanRankLabels::NickName), "text_key_ui_format_val", {vInfo.a_strNickName()});
    const std::string strScore =
        engine::Format(engine::Localization::Get("text_key_format_score"), vInfo.a_iPoint()) + " " +
        engine::Format(engine::Localization::Get("text_key_ui_format_win_lose"), vInfo.a_iWin(),
                       vInfo.a_iLose());
    ResetFormatKEY(GetLabel(JQ_AreanRankLabels::Score), "text_key_ui_format_val", {strScore});
}

void JQ_ArenaRankListItemCtrl::OnClickDetailInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vInfoDATA || !vAccount) {
        return;
    }
    // Only the last row asked is waiting for details: an earlier call that failed
    // must not lend its row's name to this answer. The mark is set before the call
    // goes out, as its answer can come before the call's routine hands back.
    if (auto vScreen = GetObject()->GetComponentInParent<JQ_ArenaPrepareCtrl>()) {
        for (const auto& vRow : vScreen->a_vRankingITEMs()) {
            if (vRow) {
                vRow->isDetailShow(false);
            }
        }
    }
    // Set after the loop, which clears this row's mark as well.
    m_isDetailShow = true;
    vAccount->StartRoutine(vAccount->DoAPI_ARENA_LOAD_CHARPOWERINFO(std::to_string(m_vInfoDATA->a_btGameDB()),
                                                                    m_vInfoDATA->a_lCharNo(), nullptr));
}
