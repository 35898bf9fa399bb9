/*
 * Sorts a reward kind's shop rows by difficulty, shows the row for the current one and reports
 * touches through a callback. InitRaidReward must run first, since it supplies the rows and
 * callback that the other methods rely on. The selection is not stored: DoSelectReward switches a
 * mark object and IsSelect reads it back.
 */
#include "game/pvp/JQ_RaidRewardSlotCtrl.h"

#include <utility>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/shop/JQ_ShopData.h"

ENGINE_DESCRIBE(JQ_RaidRewardSlotCtrl, FIELD(m_vTITLE), FIELD(m_vLABELs), FIELD(m_vICON),
                FIELD(m_vSelectTween), METHOD(TrySelectReward))

void JQ_RaidRewardSlotCtrl::InitRaidReward(JQ_RaidRewardKindType eKind, JQ_RaidStageDifficulty eDifficulty,
                                           Shared<Callback> vResponse,
                                           const std::vector<Shared<JQ_ShopData>>& vRows)
{
    if (vRows.size() != static_cast<std::size_t>(kRowCount)) {
        return;
    }
    for (int iDifficulty = 0; iDifficulty < kRowCount; ++iDifficulty) {
        for (const auto& vRow : vRows) {
            // Rows are placed by their own difficulty value, not by their position: a row with
            // difficulty 3 lands in entry 3 even if it comes first. The first match wins.
            if (vRow && vRow->a_btDifficult() == iDifficulty) {
                m_vDifficultyByReward[static_cast<std::size_t>(iDifficulty)] = vRow;
                break;
            }
        }
    }
    m_vResponse = std::move(vResponse);
    m_eSlotType = eKind;
    m_vDifficulty = eDifficulty;
    const auto iKind = static_cast<std::size_t>(eKind);
    // The kind count (4) fails this test, so it never indexes the four titles and icons.
    if (iKind < kREWARDTITLEs.size()) {
        ResetLocalizeKEY(m_vTITLE, kREWARDTITLEs[iKind]);
        if (m_vICON) {
            m_vICON->SetSpriteName(kICONs[iKind]);
        }
    }
    ResetRewardINFO(eDifficulty);
}

void JQ_RaidRewardSlotCtrl::ResetRewardINFO(JQ_RaidStageDifficulty eDifficulty)
{
    m_vDifficulty = eDifficulty;
    const auto iDifficulty = static_cast<std::size_t>(eDifficulty);
    // An empty slot, or a difficulty the kind has no row for, keeps what it shows.
    const auto& vRow =
        iDifficulty < m_vDifficultyByReward.size() ? m_vDifficultyByReward[iDifficulty] : nullptr;
    if (!vRow) {
        return;
    }
    ResetFormatKEY(At(m_vLABELs, JQ_RaidRewardLabel::rating), vRow->a_strContents(), {});
    ResetFormatKEY(At(m_vLABELs, JQ_RaidRewardLabel::quantity), "text_key_ui_format_magnification_val",
                   {vRow->a_iRank()});
}

bool JQ_RaidRewardSlotCtrl::DoSelectReward(JQ_RaidRewardKindType eKind)
{
    const bool bOwn = eKind == m_eSlotType;
    SetActive(m_vSelectTween, bOwn);
    return bOwn;
}

void JQ_RaidRewardSlotCtrl::TrySelectReward()
{
    // A slot already marked ignores the touch, so the callback is not repeated for the same
    // choice.
    if (IsSelect() || !m_vResponse) {
        return;
    }
    // Only argument 1 is written here; the others stay as the callback's maker set them.
    m_vResponse->SetSlot(1, m_eSlotType);
    ExecDelegate(m_vResponse);
}

bool JQ_RaidRewardSlotCtrl::IsSelect() const
{
    return m_vSelectTween && m_vSelectTween->IsActiveSelf();
}

int JQ_RaidRewardSlotCtrl::a_iGambleGroupID() const
{
    const auto iDifficulty = static_cast<std::size_t>(m_vDifficulty);
    const auto& vRow =
        iDifficulty < m_vDifficultyByReward.size() ? m_vDifficultyByReward[iDifficulty] : nullptr;
    // Difficulty count (5) or an unfilled entry gives group 0.
    return vRow ? vRow->a_iGambleGroupID() : 0;
}
