// HP, regeneration, experience, level-ups and rewards of a unit.
#include <algorithm>

#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_StatType.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_TriggerUnitType.h"
#include "game/units/JQ_UnitBase.h"

namespace {

// These codes go out as the first argument of SendCS_DEFEND_REQ. The meaning of the fourth
// argument follows the code: negated HP gain, maximum HP, or number of levels.
constexpr std::uint8_t kActionHP = 0;
constexpr std::uint8_t kActionRefill = 1;
constexpr std::uint8_t kActionLevelUp = 4;

// Without a time manager the delta is 0, so the recovery timer in UpdateHP stands still.
float FrameDelta()
{
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    return vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
}

void BoastLevel(int iLevel)
{
    JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Char, SHOW_KIND::Level, SHOW_ACTION_TYPE::None, iLevel, {});
}

} // namespace

// ---- HP ----

void JQ_UnitBase::ResetSTATs()
{
    if (!m_vUnitBaseDB) {
        return;
    }
    m_iMaxHP = m_vUnitBaseDB->GetMaxHP();
    m_iHP = m_iMaxHP;
    // m_iHP is taken before the doubling: a database maximum of 100 gives HP 100 of 200. Both
    // values are read afresh on each call, so repeated resets don't double twice.
    if (m_eTwoWayGaugeType == JQ_TwoWayGaugeType::Normal) {
        // A two-way gauge starts in its middle.
        m_iMaxHP *= 2;
    }
    m_iRecoverHP = m_vUnitBaseDB->GetSTAT(JQ_StatType::Recover);
    m_fRecoverTime = m_vUnitBaseDB->GetRecoverDelay();
}

// The value is stored as given and then limited by ShowHP, which UpdateGaugeHP calls: 150 with a
// maximum of 100 ends as 100.
void JQ_UnitBase::SetHP(int iHP)
{
    m_iHP = iHP;
    UpdateGaugeHP();
}

void JQ_UnitBase::RecoveryHP(int iRecoveryAmount)
{
    if (iRecoveryAmount < 0) {
        return;
    }
    if (m_iMaxHP >= 0) {
        // The sum is formed in 64 bits so that a huge amount is cut to the maximum instead of
        // overflowing: 90 + 30 with a maximum of 100 gives 100.
        m_iHP = static_cast<int>(
            std::min<std::int64_t>(m_iMaxHP, static_cast<std::int64_t>(m_iHP) + iRecoveryAmount));
        UpdateGaugeHP();
    }
}

void JQ_UnitBase::ResetRecoverTime()
{
    if (m_vUnitBaseDB) {
        m_fRecoverTime = m_vUnitBaseDB->GetRecoverDelay();
    }
}

// Advances the recovery timer by one frame, so it has to run once per frame. The gain is applied
// here or requested from the server, depending on network and unit type.
void JQ_UnitBase::UpdateHP()
{
    const bool bTwoWay = m_eTwoWayGaugeType != JQ_TwoWayGaugeType::None;
    // An ordinary unit at full HP has nothing to regain. A two-way gauge goes on, because it can
    // also drift down to its middle.
    if (!m_vUnitBaseDB || !JQ_UIBase::a_bCanPlay() || (!bTwoWay && m_iHP >= m_iMaxHP)) {
        return;
    }
    int iHP = m_iHP;
    // While the unit counts as dead, HP is put back to m_iDeadHP before the check below, so a
    // change made in between has no effect on it.
    if (IsDead()) {
        m_iHP = m_iDeadHP;
        iHP = m_iHP;
    }
    if (IsDie(iHP, 0)) {
        // A dead unit cannot be controlled, so the dying routine starts only once.
        if (CanControl()) {
            StartRoutine(OnDIE());
        }
        return;
    }
    const bool bNet = JQ_UIBase::a_bCanUseNET();
    const bool bChar = m_eUnitTYPE == JQ_UnitType::Char;
    // In a network game a character driven by another client is not regenerated here.
    if (bNet && bChar && CanREV()) {
        return;
    }
    const float fDelay = m_vUnitBaseDB->GetRecoverDelay();
    // A delay of zero must not get past this point: the catch-up loop below adds the delay until
    // the timer is positive and would never end.
    if (fDelay <= 0.0f || m_iRecoverHP < 1) {
        return;
    }
    if (a_vActiveSkill()) {
        // Regeneration waits a full delay after the skill ends.
        m_fRecoverTime = std::max(m_fRecoverTime, fDelay);
        return;
    }
    m_fRecoverTime -= FrameDelta();
    if (m_fRecoverTime > 0.0f) {
        return;
    }
    int iAmount = 0;
    // A long frame can cover several ticks. With a delay of 1.0 and a timer of -2.5, the loop runs
    // three times and leaves 0.5; at 5 HP per tick the amount is 15.
    while (m_fRecoverTime <= 0.0f) {
        m_fRecoverTime += fDelay;
        iAmount += m_iRecoverHP;
    }
    // Reaching the maximum restarts the full delay, so time left over from this tick doesn't speed
    // up the next recovery.
    if (static_cast<std::int64_t>(m_iHP) + iAmount >= m_iMaxHP) {
        m_fRecoverTime = fDelay;
    }
    // The gain always points to the middle and stops there. With a maximum of 200, HP 130 and 15
    // to regain, HP drops to 115; from 105 it would pass 100, so the amount becomes -5.
    if (bTwoWay) {
        const int iMid = m_iMaxHP / 2;
        if (m_iHP == iMid) {
            return;
        }
        if (m_iHP > iMid) {
            iAmount = -iAmount;
        }
        const bool bPasses = iAmount > 0 ? m_iHP + iAmount > iMid : m_iHP + iAmount < iMid;
        if (bPasses) {
            iAmount = iMid - m_iHP;
        }
    }
    if (!bNet || !bChar) {
        m_iHP = static_cast<int>(
            std::clamp<std::int64_t>(static_cast<std::int64_t>(m_iHP) + iAmount, 0, std::max(m_iMaxHP, 0)));
        UpdateGaugeHP();
        return;
    }
    // A gain is sent negated, 15 HP as -15, and m_iHP is not touched here.
    SendCS_DEFEND_REQ(kActionHP, 0, 0, -iAmount, false, std::nullopt, std::nullopt, false);
}

// ---- Gains ----

void JQ_UnitBase::AddGold(std::int64_t lGold)
{
    if (lGold <= 0 || !m_vUnitBaseDB) {
        return;
    }
    // The amount passes PickRANGE first and CheckBOUND second. The result can end at zero or
    // below, and is then dropped.
    const std::int64_t lValue = JQ_FormulaData::CheckBOUND(
        JQ_StatType::DropGoldB, JQ_FormulaData::PickRANGE(JQ_StatType::DropGoldI, lGold));
    if (lValue <= 0) {
        return;
    }
    m_vUnitBaseDB->AddGold(lValue);
    m_vUnitBaseDB->EventGold(static_cast<float>(lValue));
}

// Grants the share of lEXP that matches the damage dealt: 200 EXP for 30 damage on a unit with 120
// HP gives 50 before the formula steps. Units driven elsewhere are skipped, as their EXP follows
// the snapshots.
void JQ_UnitBase::AddEXP(std::int64_t lEXP, int iDamage, int iMaxHP)
{
    if (iMaxHP < 1 || iDamage < 1 || lEXP <= 0 || !m_vUnitBaseDB || IsDie() || CanREV()) {
        return;
    }
    const float fScaled = static_cast<float>(lEXP) * static_cast<float>(iDamage) / static_cast<float>(iMaxHP);
    const float fEXP = JQ_FormulaData::CheckBOUND(JQ_StatType::DropExpB,
                                                  JQ_FormulaData::PickRANGE(JQ_StatType::DropExpI, fScaled));
    if (fEXP <= 0.0f) {
        return;
    }
    if (JQ_UIBase::a_bCanUseNET()) {
        // When the gain would raise the level online, nothing is added here; the request carries
        // the present EXP and the number of levels.
        const int iLevels = m_vUnitBaseDB->CanLevelup(fEXP);
        if (iLevels > 0) {
            // The level-up comes back with the server's answer.
            SendCS_DEFEND_REQ(kActionLevelUp, 0, m_vUnitBaseDB->a_lEXP(), iLevels, false, std::nullopt,
                              std::nullopt, false);
            return;
        }
    }
    if (!m_vUnitBaseDB->AddEXP(fEXP, m_vUnitBaseDB->EventEXP(fEXP))) {
        UpdateGaugeEXP();
        return;
    }
    // The stats are reset before the snapshot is sent, so it already carries the refilled HP.
    OnUnitLevelUP(true);
    SendCC_UNIT(false, true);
    if (JQ_UIBase::a_vCurrentUI()) {
        JQ_UIBase::BeginLevelupLabelUI();
    }
    if (!CanREV()) {
        BoastLevel(m_vUnitBaseDB->a_iLevel());
    }
}

// Points are passed on unchanged, without the formula steps that gold and EXP go through.
void JQ_UnitBase::AddPoint(std::int64_t lPoint)
{
    if (lPoint > 0 && m_vUnitBaseDB) {
        m_vUnitBaseDB->AddPoint(lPoint);
    }
}

void JQ_UnitBase::AddPlunderPoint(std::int64_t lPoint)
{
    if (lPoint > 0 && m_vUnitBaseDB) {
        m_vUnitBaseDB->AddPlunderPoint(lPoint);
    }
}

void JQ_UnitBase::AddBattlePoint(std::int64_t lPoint)
{
    if (lPoint > 0 && m_vUnitBaseDB) {
        m_vUnitBaseDB->AddBattlePoint(lPoint);
    }
}

void JQ_UnitBase::AddDropITEM(Shared<JQ_ItemGroupData> vDropGroup)
{
    if (vDropGroup && m_vUnitBaseDB) {
        m_vUnitBaseDB->AddDropITEM(vDropGroup, 0);
    }
}

void JQ_UnitBase::RewardGold(std::int64_t lGold)
{
    if (lGold <= 0 || !m_vUnitBaseDB) {
        return;
    }
    const std::int64_t lValue = JQ_FormulaData::CheckBOUND(
        JQ_StatType::RewardGoldB, JQ_FormulaData::PickRANGE(JQ_StatType::RewardGoldI, lGold));
    if (lValue > 0) {
        m_vUnitBaseDB->RewardGold(lValue);
    }
}

// Unlike AddEXP, this neither scales by damage nor asks the server, even in a network game.
void JQ_UnitBase::RewardEXP(std::int64_t lEXP)
{
    if (lEXP <= 0 || !m_vUnitBaseDB || CanREV()) {
        return;
    }
    const std::int64_t lValue = JQ_FormulaData::CheckBOUND(
        JQ_StatType::RewardExpB, JQ_FormulaData::PickRANGE(JQ_StatType::RewardExpI, lEXP));
    if (lValue <= 0) {
        return;
    }
    if (!m_vUnitBaseDB->RewardEXP(lValue)) {
        UpdateGaugeEXP();
        return;
    }
    // The same refresh as in OnUnitLevelUP, without the effects.
    ResetSTATs();
    InitGaugeEXP();
    InitGaugeHP();
    ResetLevelUI();
    SendCC_UNIT(false, true);
}

// ---- Level-up ----

void JQ_UnitBase::OnUnitLevelUP(bool bExecFX)
{
    // The stats come first because the gauges are drawn from m_iHP and m_iMaxHP. A level-up
    // therefore also restores HP.
    ResetSTATs();
    InitGaugeEXP();
    InitGaugeHP();
    ResetLevelUI();
    if (!bExecFX) {
        return;
    }
    // A main unit can play both effects, its own and the common one.
    if (m_eTriggerUnitTYPE == JQ_TriggerUnitType::Main && m_vMainLevelUpFX) {
        InvokeFX(m_vMainLevelUpFX);
    }
    if (m_vLevelUpFX) {
        InvokeFX(m_vLevelUpFX);
    }
}

void JQ_UnitBase::DoLevelUp(std::int64_t lExp, std::int64_t lAddExp)
{
    if (!m_vUnitBaseDB) {
        return;
    }
    // EXP is only ever raised to the given base. With 900 here, a base of 1000 and a gain of 250,
    // AddEXP starts from 1000; with 1100 here it starts from 1100.
    if (m_vUnitBaseDB->a_lEXP() < lExp) {
        m_vUnitBaseDB->a_lEXP(lExp);
    }
    if (!m_vUnitBaseDB->AddEXP(static_cast<float>(lAddExp), 0.0f)) {
        return;
    }
    OnUnitLevelUP(true);
    // Clients that merely follow the unit stop after the effects, which leaves the label, the
    // boast and the refill request to the one driving it.
    if (CanREV() || !JQ_UIBase::a_vCurrentUI()) {
        return;
    }
    JQ_UIBase::BeginLevelupLabelUI();
    BoastLevel(m_vUnitBaseDB->a_iLevel());
    // The server refills HP too.
    SendCS_DEFEND_REQ(kActionRefill, 0, 0, m_iMaxHP, false, std::nullopt, std::nullopt, false);
}
