/*
 * Turns a stage's battlefield data and two kill counts per team into a bonus percent, a gauge fill
 * and label texts. Init fetches the data, and without it both counting and drawing return at once.
 * ResetTeamKillCount changes the numbers of one team and ends in ResetTeamGauge, which works out
 * both teams again from the count arrays. The bonus kept for the main character's team is
 * refreshed only as part of that drawing.
 */
#include "game/pvp/JQ_BattleFieldTeamGaugeCtrl.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_BattleFieldData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_BattleFieldTeamGaugeCtrl, FIELD(m_vLabels), FIELD(m_vTeamGaugeSprite))

namespace {

constexpr int kTeamCount = 2;

// The drawn parts wait hidden in the template until the gauge has numbers for them.
void ShowDrawn(const Ref<engine::Widget>& vWidget)
{
    if (vWidget) {
        vWidget->GetObject()->SetActive(true);
    }
}

} // namespace

// Balance zero gives half the maximum. With a maximum of 50 and a rate of 2.5, a balance of 4
// gives 25 + 10 = 35 percent.
float JQ_BattleFieldTeamGaugeCtrl::CalcPercent(float fMaxBuff, float fRate, int iBalance)
{
    return fMaxBuff * 0.5f + fRate * static_cast<float>(iBalance);
}

// This is twice CalcPercent as a fraction: the same 50, 2.5 and 4 give (50 + 20) / 100 = 0.7.
float JQ_BattleFieldTeamGaugeCtrl::CalcFill(float fMaxBuff, float fRate, int iBalance)
{
    return (fMaxBuff + fRate * static_cast<float>(iBalance) * 2.0f) / 100.0f;
}

// 12.25 becomes 122.5, goes to the even 122 and ends as 12.2, while 12.75 passes through 127.5 to
// 128 and ends as 12.8.
std::string JQ_BattleFieldTeamGaugeCtrl::FormatPercent(float fPercent)
{
    // nearbyint rounds half to even under the default rounding mode.
    const double dRounded = std::nearbyint(static_cast<double>(fPercent) * 10.0) / 10.0;
    return engine::Format("{0}", {dRounded});
}

void JQ_BattleFieldTeamGaugeCtrl::Init()
{
    auto vCharDB = JQ_GlobalChartMGR::CurrentCharacter();
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vStageDB = vCharDB && vResMGR ? vCharDB->GetStageDB(vResMGR->a_iCurrentStageID()) : nullptr;
    if (!vStageDB) {
        return;
    }
    auto vStage = vStageDB->a_vStageData();
    m_vBattleData = vStage ? vStage->a_vStageBattleFieldData() : nullptr;
    // The value for balance zero, which stands until ResetTeamGauge finds a main character. The
    // counts are not cleared here, so counts set earlier are drawn.
    m_fPercent = m_vBattleData ? m_vBattleData->a_fMaxBuff() * 0.5f : 0.0f;
    ResetTeamGauge();
}

void JQ_BattleFieldTeamGaugeCtrl::ResetTeamKillCount(std::uint8_t btTeam, bool bKill)
{
    if (!m_vBattleData || btTeam >= kTeamCount) {
        return;
    }
    const int iMax = m_vBattleData->a_btMaxKill();
    int& iBalance = m_iKillCount[btTeam];
    if (bKill) {
        ++m_iTeamKillCount[btTeam];
        // At the limit a kill still adds to the total but no longer to the balance. The test is
        // for equality, so a balance set from outside has to lie within -iMax to iMax.
        if (iBalance != iMax) {
            ++iBalance;
        }
    } else if (iBalance != -iMax) {
        --iBalance;
    }
    ResetTeamGauge();
}

void JQ_BattleFieldTeamGaugeCtrl::ResetTeamGauge()
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vMainChar = vPlay ? vPlay->a_vMainChar() : nullptr;
    if (!m_vBattleData || !vMainChar) {
        return;
    }
    const float fMaxBuff = m_vBattleData->a_fMaxBuff();
    const float fRate = m_vBattleData->a_fRate();
    for (int t = 0; t < kTeamCount; ++t) {
        const auto iTeam = static_cast<std::size_t>(t);
        if (auto vSprite = At(m_vTeamGaugeSprite, iTeam)) {
            vSprite->SetFillAmount(CalcFill(fMaxBuff, fRate, m_iKillCount[iTeam]));
            ShowDrawn(vSprite);
        }
        const float fPercent = CalcPercent(fMaxBuff, fRate, m_iKillCount[iTeam]);
        ResetFormatKEY(GetLabel(iTeam + 2), "text_key_ui_format_plus_val_percent", {FormatPercent(fPercent)});
        ShowDrawn(GetLabel(iTeam + 2));
        // A main character on neither team leaves the last percent in place.
        if (vMainChar->a_vTeam() == t) {
            m_fPercent = fPercent;
        }
        ResetFormatKEY(GetLabel(iTeam), "text_key_ui_format_kill_count", {m_iTeamKillCount[iTeam]});
        ShowDrawn(GetLabel(iTeam));
    }
}

Ref<engine::Label> JQ_BattleFieldTeamGaugeCtrl::GetLabel(std::size_t iIndex)
{
    return At(m_vLabels, iIndex);
}
