/*
 * Fills the three labels of a raid invitation panel. Creation sets only the key count, so the
 * inviter's message and the difficulty appear once the owner calls their update methods, in any
 * order. UpdateKeyCount does not run by itself again after OnCreate and must be called when the
 * held keys change.
 */
#include "game/pvp/JQ_InviteRaidScreenCtrl.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/pvp/JQ_RaidStageDifficulty.h"

namespace {

// The keys a raid costs.
constexpr int kRaidKeyCost = 1;
// Indexed by the numeric value of JQ_RaidStageDifficulty, so the order here must follow the enum.
constexpr std::array<const char*, 5> kDifficultyKEYs{"text_key_stage_very_easy", "text_key_stage_easy",
                                                     "text_key_stage_normal", "text_key_stage_difficult",
                                                     "text_key_stage_very_difficult"};

} // namespace

void JQ_InviteRaidScreenCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    UpdateKeyCount();
}

void JQ_InviteRaidScreenCtrl::UpdateKeyCount()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vLabel = m_vKeyCountLabel.TryLock();
    // A missing account, character or label leaves the old text standing.
    if (!vAccount || !vAccount->GetCharacterDB() || !vLabel) {
        return;
    }
    vLabel->SetText(engine::Format(engine::Localization::Get("text_key_ui_format_key_count"),
                                   {kRaidKeyCost, vAccount->GetResources(JQ_ResourceType::raid_key)}));
}

void JQ_InviteRaidScreenCtrl::UpdateMsg(const std::string& strName)
{
    if (auto vLabel = m_vMsgLabel.TryLock()) {
        vLabel->SetText(
            engine::Format(engine::Localization::Get("text_key_format_participation_raid_req"), {strName}));
    }
}

void JQ_InviteRaidScreenCtrl::UpdateStageLevel(JQ_RaidStageDifficulty eDifficulty)
{
    const auto iDifficulty = static_cast<std::int32_t>(eDifficulty);
    auto vLabel = m_vStageLevelLabel.TryLock();
    // The range is tested while the value is still signed: 4 picks the last key, 5 and -1 return,
    // and -1 never reaches the unsigned cast.
    if (!vLabel || iDifficulty < 0 || iDifficulty >= static_cast<std::int32_t>(kDifficultyKEYs.size())) {
        return;
    }
    vLabel->SetText(engine::Localization::Get(kDifficultyKEYs[static_cast<std::size_t>(iDifficulty)]));
}
