// The gain labels of the result window: experience and its share of the level, gold,
// merit, the per-minute gains of open fields and the points of guild battles.
#include "game/hud/JQ_ResultCtrl.h"

#include <cstdint>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Slider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMerit.h"
#include "game/guild/JQ_GuildMethodType.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

using eLabelGroups = JQ_ResultCtrl::eLabelGroups;

// Looks up one guild territory value by its type. A type missing from the table counts as zero, so
// callers can add the result without a check, but must test it before dividing by it.
std::int64_t GetTerritoryBasic(JQ_GuildTerritoryBasicType eType)
{
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto it = dicBasic.find(eType);
    return it != dicBasic.end() ? static_cast<std::int64_t>(it->second) : 0;
}

std::int64_t GetGuildExp(JQ_GuildMethodType eType)
{
    // The lookup uses find so that a missing type gives zero and adds no entry to the shared
    // table.
    const auto& dicMethod = JQ_GuildChartDataMgr::m_dicExpMethodDATA;
    const auto it = dicMethod.find(eType);
    return it != dicMethod.end() ? it->second : 0;
}

// Whole seconds of play on the panel's clock; -1 without a play scene and panel.
std::int64_t GetWholeSeconds(const Ref<JQ_PlayUI>& vPlay)
{
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    // The fraction is dropped, so 59.9 seconds count as 59 and anything under one second counts as
    // 0. Callers that divide by the result have to handle that zero.
    return vPanel ? static_cast<std::int64_t>(vPanel->a_fTimer()) : -1;
}

void SetLabelColor(const Ref<engine::Label>& vLabel, glm::vec4 vColor)
{
    if (vLabel) {
        vLabel->SetColor(vColor);
    }
}

// A label's key changes only through its localization component.
bool SetLocalizeKey(const Ref<engine::Label>& vLabel, const std::string& strKey)
{
    // False means that the title has no localization component, or is missing itself, and its text
    // was not changed. Some callers recolour a title only after true.
    auto vLocalize = vLabel ? vLabel->GetObject()->GetComponent<engine::Localize>() : nullptr;
    if (!vLocalize) {
        return false;
    }
    vLocalize->SetKey(strKey);
    return true;
}

} // namespace

void JQ_ResultCtrl::ResetExpRate(std::int64_t lExp, std::int64_t lTotal)
{
    // Multiplying before dividing keeps the whole percent: 350 of 1,200 gives 35,000 / 1,200 = 29,
    // while 350 / 1,200 alone would be 0. A total of zero or less gives 0 instead of a division by
    // zero.
    const std::int64_t lRate = lTotal > 0 ? lExp * 100 / lTotal : 0;
    if (m_vCurrentExp) {
        // The bar takes a share from 0 to 1 and is fed the rounded percent, so bar and label
        // agree: 29 percent sets it to 0.29.
        m_vCurrentExp->SetValue(static_cast<float>(lRate) / 100.0f);
    }
    ResetFormatKEY(GetLabels(eLabelGroups::currentexp), "text_key_ui_format_val_rate", {lRate});
}

void JQ_ResultCtrl::ResetLevel(int iLevel)
{
    ResetFormatKEY(GetLabels(eLabelGroups::level), "text_key_ui_format_level", {iLevel});
}

void JQ_ResultCtrl::ResetExp(std::int64_t lExp, std::int64_t lBoostExp)
{
    auto vLabel = GetLabels(eLabelGroups::exp);
    if (!vLabel) {
        return;
    }
    ResetWealth(vLabel, lExp);
    // The plain amount is written first and replaced only when there is a boost. The boost stays a
    // second number beside the base and is not added into it.
    if (lBoostExp > 0) {
        ResetFormatKEY(vLabel, "text_key_ui_format_wealth_added", {lExp, lBoostExp});
    }
}

void JQ_ResultCtrl::ResetGold(std::int64_t lGold, std::int64_t lBoostGold)
{
    auto vLabel = GetLabels(eLabelGroups::gold);
    if (!vLabel) {
        return;
    }
    ResetWealth(vLabel, lGold);
    // Works as in ResetExp: a boost of zero or less leaves the plain amount standing.
    if (lBoostGold > 0) {
        ResetFormatKEY(vLabel, "text_key_ui_format_wealth_added", {lGold, lBoostGold});
    }
}

// Reuses the experience and gold labels for guild points. Territory stages show points and waves,
// plunder stages add the score and personal points, and other stages stop after the points and
// titles.
void JQ_ResultCtrl::ResetPlayerPoint(bool bSuccess, std::int64_t lPoint, std::int64_t lPlunderPoint,
                                     std::int64_t lBattlePoint, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    auto vExpTitle = GetLabels(eLabelGroups::exp_title);
    if (SetLocalizeKey(vExpTitle, "text_key_guild_territory_point")) {
        SetLabelColor(vExpTitle, m_vGoldExpLabelFinishColor);
    }
    ResetWealth(GetLabels(eLabelGroups::exp), lPoint);
    auto vGoldTitle = GetLabels(eLabelGroups::gold_title);
    SetLocalizeKey(vGoldTitle, "text_key_ui_get_merit");
    SetLabelColor(vGoldTitle, m_vGoldExpLabelFinishColor);

    const auto eType = GetStageType();
    if (eType == JQ_StageType::territory) {
        // A wave point below one cannot divide: no waves were counted.
        const std::int64_t lWavePoint = GetTerritoryBasic(JQ_GuildTerritoryBasicType::OneWaveClearPoint);
        // The wave count is worked back from the points: 250 points at 100 a wave give 2, and the
        // remainder is dropped.
        ResetWealth(GetLabels(eLabelGroups::gold), lWavePoint >= 1 ? lPoint / lWavePoint : 0);
        return;
    }
    if (eType != JQ_StageType::plunder) {
        return;
    }
    // For plunder the label under the merit title shows the guild value set for that method, and a
    // failed raid shows 0.
    ResetWealth(GetLabels(eLabelGroups::gold), bSuccess ? GetGuildExp(JQ_GuildMethodType::plunder) : 0);
    auto vScore = GetLabels(eLabelGroups::plunder_score_value);
    auto vPersonal = GetLabels(eLabelGroups::personal_terri_point_value);
    SetLabelColor(vScore, m_vGoldExpLabelFinishColor);
    SetLabelColor(vPersonal, m_vGoldExpLabelFinishColor);
    if (bSuccess) {
        ResetWealth(vScore, lPlunderPoint);
        ResetWealth(vPersonal, lBattlePoint);
        return;
    }
    auto vPlay = GetPlayUI();
    if (!vPlay) {
        return;
    }
    // After a failure the score depends on the character alone: it must have hit the crystal and
    // still be alive. A missing character counts as no hit.
    const bool bCrystalHit = vCharCtrl && vCharCtrl->a_isCrystalHit() && !vCharCtrl->IsDead();
    ResetWealth(vScore,
                bCrystalHit ? GetTerritoryBasic(JQ_GuildTerritoryBasicType::DefenderHitBattlePoint) : 0);
    // On failure the play scene's own battle points are added to those passed in. The success
    // branch above shows the passed points alone.
    ResetWealth(vPersonal, lBattlePoint + vPlay->GetBattlePoint(false));
}

// This form takes no result and reads the running totals from the play scene: x goes to the
// experience label, and y, with the team's extra, to the gold label.
void JQ_ResultCtrl::ResetPlayerPoint()
{
    auto vPlay = GetPlayUI();
    if (!vPlay) {
        return;
    }
    auto vExpTitle = GetLabels(eLabelGroups::exp_title);
    if (SetLocalizeKey(vExpTitle, "text_key_guild_area_category_003")) {
        SetLabelColor(vExpTitle, m_vGoldExpLabelFinishColor);
    }
    const glm::vec2 vPoints = vPlay->a_vPlunderPointData();
    ResetWealth(GetLabels(eLabelGroups::exp), static_cast<std::int64_t>(vPoints.x));
    auto vGoldTitle = GetLabels(eLabelGroups::gold_title);
    if (SetLocalizeKey(vGoldTitle, "text_key_ui_personal_terri_point")) {
        SetLabelColor(vGoldTitle, m_vGoldExpLabelFinishColor);
    }
    std::int64_t lPersonal = static_cast<std::int64_t>(vPoints.y);
    const auto& vUnit = vPlay->a_vMainChar();
    // Without a character the team is -1, which matches neither branch, so the personal points are
    // shown with nothing added.
    const int iTeam = vUnit ? vUnit->a_vTeam() : -1;
    // Team 1 gains a fixed value once it has hit the crystal, while team 0 gains the battle points
    // counted by the play scene.
    if (iTeam == 1) {
        lPersonal += vUnit->a_isCrystalHit()
                         ? GetTerritoryBasic(JQ_GuildTerritoryBasicType::DefenderHitBattlePoint)
                         : 0;
    } else if (iTeam == 0) {
        lPersonal += vPlay->GetBattlePoint(false);
    }
    ResetWealth(GetLabels(eLabelGroups::gold), lPersonal);
}

void JQ_ResultCtrl::ResetTimeExp(std::int64_t lExp)
{
    if (auto vLabel = GetLabels(eLabelGroups::exp)) {
        const std::int64_t lSeconds = GetWholeSeconds(GetPlayUI());
        // A negative value means there is no clock to measure by, and the return also skips the
        // level and its bar below. Without the experience label this check is not reached, and the
        // level is still refreshed.
        if (lSeconds < 0) {
            return;
        }
        // The division comes first, so the rate is whole experience per second times 60: 1,000 in
        // 90 seconds gives 11 * 60 = 660. Zero seconds gives a rate of 0 instead of dividing by
        // zero.
        const std::int64_t lRate = lExp != 0 && lSeconds != 0 ? lExp / lSeconds * 60 : 0;
        ResetWealth(vLabel, lExp);
        ResetFormatKEY(GetLabels(eLabelGroups::exp_title), "text_key_ui_format_get_exp", {lRate});
    }
    auto vCharDB = m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
    if (!vCharDB) {
        return;
    }
    ResetExpRate(vCharDB->a_lLevelEXP(), vCharDB->a_lMaxEXP());
    ResetLevel(vCharDB->a_iLevel());
}

void JQ_ResultCtrl::ResetTimeGold(std::int64_t lGold)
{
    const std::int64_t lSeconds = GetWholeSeconds(GetPlayUI());
    // Unlike ResetTimeExp, this leaves both the amount and the title as they were during the first
    // second.
    if (lSeconds <= 0) {
        return;
    }
    ResetWealth(GetLabels(eLabelGroups::gold), lGold);
    // Rounded down per second as well: 500 gold in 120 seconds gives 4 * 60 = 240 a minute.
    ResetFormatKEY(GetLabels(eLabelGroups::gold_title), "text_key_ui_format_get_gold",
                   {lGold / lSeconds * 60});
}

void JQ_ResultCtrl::ResetMerit(std::int64_t lMerit)
{
    if (auto vLabel = GetLabels(eLabelGroups::merit)) {
        vLabel->SetText(std::to_string(lMerit));
    }
}

void JQ_ResultCtrl::ResetDefaultGainLabel(bool bActive)
{
    ShowLabel(GetLabels(eLabelGroups::exp_title), bActive);
    ShowLabel(GetLabels(eLabelGroups::exp), bActive);
    ShowLabel(GetLabels(eLabelGroups::gold_title), bActive);
    ShowLabel(GetLabels(eLabelGroups::gold), bActive);
    // The explanation takes the place of the gains, so it is shown exactly when they are hidden.
    ShowLabel(GetLabels(eLabelGroups::battlefield_explain), !bActive);
}

// Passing true shows the four labels and false hides them. The battlefield explanation is left
// alone, unlike in ResetDefaultGainLabel.
void JQ_ResultCtrl::DisableResourceLabel(bool bActive)
{
    ShowLabel(GetLabels(eLabelGroups::gold), bActive);
    ShowLabel(GetLabels(eLabelGroups::gold_title), bActive);
    ShowLabel(GetLabels(eLabelGroups::exp), bActive);
    ShowLabel(GetLabels(eLabelGroups::exp_title), bActive);
}

// Rewrites the amounts with the boosts held in the selected character's record. Without that
// record nothing changes, merit included.
void JQ_ResultCtrl::UpdateGoldExpEffect(std::int64_t lGold, std::int64_t lExp)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    auto vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    if (!vCharDB) {
        return;
    }
    if (auto vGold = GetLabels(eLabelGroups::gold)) {
        if (vCharDB->a_lBoostGold() > 0) {
            ResetFormatKEY(vGold, "text_key_ui_format_wealth_added", {lGold, vCharDB->a_lBoostGold()});
        } else {
            ResetWealth(vGold, lGold);
        }
    }
    if (auto vExp = GetLabels(eLabelGroups::exp)) {
        if (vCharDB->a_lBoostEXP() > 0) {
            ResetFormatKEY(vExp, "text_key_ui_format_wealth_added", {lExp, vCharDB->a_lBoostEXP()});
        } else {
            ResetWealth(vExp, lExp);
        }
    }
    auto vMeritTitle = GetLabels(eLabelGroups::merit_title);
    auto vMerit = GetLabels(eLabelGroups::merit);
    // Both labels must exist, so that a merit title never appears without its value.
    if (vMeritTitle && vMerit) {
        ShowLabel(vMeritTitle, true);
        // Merit comes with a clear alone, and to a guild member alone: a paused or failed
        // stage, or a player outside a guild, has earned none.
        const bool bCleared = m_eResult == JQ_StageResult::Perfect || m_eResult == JQ_StageResult::Good ||
                              m_eResult == JQ_StageResult::NotBad;
        ResetFormatKEY(vMerit, "text_key_ui_format_wealth",
                       {bCleared ? JQ_GuildMerit::MissionClear() : std::int64_t{0}});
    }
}

void JQ_ResultCtrl::UpdateExpGoldLabelColor(Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vCtrl) {
        return;
    }
    // The index ties a control to its label: 0 is gold, 1 experience and 2 merit. Any other index
    // changes no colour.
    switch (vCtrl->a_iIndex()) {
    case 0:
        SetLabelColor(GetLabels(eLabelGroups::gold), m_vGoldExpLabelFinishColor);
        return;
    case 1:
        SetLabelColor(GetLabels(eLabelGroups::exp), m_vGoldExpLabelFinishColor);
        return;
    case 2:
        SetLabelColor(GetLabels(eLabelGroups::merit), m_vGoldExpLabelFinishColor);
        return;
    default:
        return;
    }
}
