/*
 * Carries a potion use from the request through its completion to the timers that follow it.
 * ResetCTRL has to run first, since OnFrame does nothing without stage data and a main character.
 * DoUsingPotion fixes the amount and raises the pending flag; in local play it completes the use
 * at once through UsingPotionResponse and heals, while in networked play it sends a defend request
 * and the flag stays up until UsingPotionResponse or CancelUsing lowers it. The number of potions
 * held lives in the account, and m_btCanUsePotion counts the uses the stage still allows.
 */
#include "game/hud/JQ_PotionCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_PotionCtrl, FIELD(m_vAutoPotionBTNs), FIELD(m_vPotionSTATEs),
                FIELD(m_vAvailablePotionQuantity), FIELD(m_vTimeCountLabel), FIELD(m_vChargeGauge),
                FIELD(m_vAutoPotionLabels), FIELD(m_vHoldingValue), FIELD(m_vFontCOLORs),
                METHOD(DoUsingPotion), METHOD(ResetAutoPotionLimitLabel))

namespace {

// The potion action of a defend request.
constexpr std::uint8_t kPotionAction = 3;

void SetColor(const Ref<engine::Label>& vLabel, const glm::vec4& vColor)
{
    if (vLabel) {
        vLabel->SetColor(vColor);
    }
}

} // namespace

Ref<JQ_ResMGR> JQ_PotionCtrl::a_vResMGR()
{
    return JQ_ResMGR::a_inst();
}

int JQ_PotionCtrl::a_iHavePotion() const
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->a_iHPPotion() : 0;
}

void JQ_PotionCtrl::a_iHavePotion(int iValue)
{
    // Without a current account the write is dropped, and the getter then answers 0, so the button
    // behaves as if no potion were held.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->a_iHPPotion(iValue);
    }
}

bool JQ_PotionCtrl::IsSubjugateOrBattlefield() const
{
    return m_eStageType == JQ_StageType::subjugate || m_eStageType == JQ_StageType::battlefield;
}

bool JQ_PotionCtrl::IsTimerRunning() const
{
    // UsingPotionResponse starts at most one of the two timers, so they can share one time label.
    return m_fCoolTime > 0.0f || m_fChargeTime > 0.0f;
}

double JQ_PotionCtrl::a_dAutoUseLimitHP() const
{
    auto vResMGR = a_vResMGR();
    if (!vResMGR) {
        return 0.0;
    }
    if (m_eStageType == JQ_StageType::subjugate) {
        return vResMGR->a_SubjugateAutoUsePotion();
    }
    if (m_eStageType == JQ_StageType::battlefield) {
        return vResMGR->a_BattleFieldAutoUsePotion();
    }
    // 0 stands for no threshold: OnFrame asks for a limit above 0, so other stage types get no
    // automatic use.
    return 0.0;
}

void JQ_PotionCtrl::ResetCTRL(Shared<JQ_StageData> vStageData, Ref<JQ_CharacterCtrl> vMainChar)
{
    if (!vStageData || !vMainChar) {
        GetObject()->SetActive(false);
        return;
    }
    m_vStageDATA = vStageData;
    m_vMainChar = vMainChar;
    m_eStageType = vStageData->a_eType();
    if (m_eStageType >= JQ_StageType::count || vStageData->a_btServiceablePotion() == 0) {
        GetObject()->SetActive(false);
        return;
    }
    const std::uint8_t btServiceable = vStageData->a_btServiceablePotion();
    // kNoLimit is kept as a marker and not reduced to the potions held. Otherwise the smaller
    // number counts: a stage that allows 5 uses with 3 potions held starts at 3.
    m_btCanUsePotion =
        btServiceable == kNoLimit
            ? kNoLimit
            : static_cast<std::uint8_t>(std::min<int>(btServiceable, std::max(0, a_iHavePotion())));
    SetAutoPotionButtons();
    CalcAvailablePotion();
    ResetAutoPotionLimitLabel();
}

void JQ_PotionCtrl::SetAutoPotionButtons()
{
    SetActive(At(m_vAutoPotionBTNs, 0), false);
    SetActive(At(m_vAutoPotionBTNs, 1), false);
    auto vResMGR = a_vResMGR();
    if (!vResMGR || !IsSubjugateOrBattlefield()) {
        return;
    }
    const int iState = m_eStageType == JQ_StageType::subjugate ? vResMGR->a_iSubjugateAutoUsePotionState()
                                                               : vResMGR->a_iBattleFieldAutoUsePotionState();
    // State 1 shows button 0, any other state button 1. OnFrame takes button 0 being active as the
    // switch for automatic use, so this choice is more than a picture.
    SetActive(At(m_vAutoPotionBTNs, iState == 1 ? 0 : 1), true);
}

void JQ_PotionCtrl::ResetAutoPotionLimitLabel()
{
    if (!IsSubjugateOrBattlefield()) {
        return;
    }
    const int iLimit = static_cast<int>(a_dAutoUseLimitHP());
    for (const auto& vLabel : m_vAutoPotionLabels) {
        ResetFormatKEY(vLabel, "text_key_auto_potion_on", {iLimit});
    }
}

int JQ_PotionCtrl::NeededPotions() const
{
    if (!m_vMainChar) {
        return 0;
    }
    const float fPerPotion = JQ_FormulaData::GetRecoveryAmountPerPotion();
    const int iMissing = std::max(0, m_vMainChar->a_iMaxHP() - m_vMainChar->a_iHP());
    // Rounds up so that the last potion may overfill: 250 HP missing at 100 per potion needs 3,
    // and with 2 held the answer is 2. An amount per potion of zero or less gives 0 instead of a
    // division by zero.
    const int iNeeded =
        fPerPotion > 0.0f ? static_cast<int>(std::ceil(static_cast<float>(iMissing) / fPerPotion)) : 0;
    return std::min(iNeeded, std::max(0, a_iHavePotion()));
}

void JQ_PotionCtrl::CalcAvailablePotion()
{
    const int iHave = a_iHavePotion();
    bool bUnavailable = IsTimerRunning() || iHave <= 0;
    const bool bUsesLeft =
        (m_vStageDATA && m_vStageDATA->a_btServiceablePotion() == kNoLimit) || m_btCanUsePotion > 0;
    if (bUsesLeft) {
        const int iCount = NeededPotions();
        ResetFormatKEY(m_vAvailablePotionQuantity, "text_key_ui_potion_consum_format", {iCount});
        // At full HP the count is 0, which gives the texts the unavailable colour although potions
        // and uses are left.
        bUnavailable = bUnavailable || iCount == 0;
    } else {
        ResetFormatKEY(m_vAvailablePotionQuantity, "text_key_ui_format_val",
                       {engine::Localization::Get("text_key_ui_potion_consum_limit")});
        bUnavailable = true;
    }
    // Font colour 0 marks the unavailable state and 1 the available one.
    const auto vColor = At(m_vFontCOLORs, bUnavailable ? 0 : 1);
    SetColor(m_vAvailablePotionQuantity, vColor);
    SetColor(m_vHoldingValue, vColor);
    ResetFormatKEY(m_vHoldingValue, "text_key_ui_format_wealth", {iHave});
}

void JQ_PotionCtrl::DisablePotionBTN(bool bDisable)
{
    SetActive(At(m_vPotionSTATEs, 0), !bDisable);
    SetActive(At(m_vPotionSTATEs, 1), bDisable);
}

void JQ_PotionCtrl::CancelUsing()
{
    m_bUsingFlag = false;
}

void JQ_PotionCtrl::OnFrame()
{
    if (!m_vStageDATA || !m_vMainChar) {
        return;
    }
    // An answer never comes for a dead character or through a room that is not ready, so a
    // pending use there would block every later one.
    if (m_bUsingFlag) {
        auto vResMGR = a_vResMGR();
        auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
        if (m_vMainChar->IsDie() || !vNetwork || !vNetwork->IsReady()) {
            CancelUsing();
        }
    }
    if (At(m_vAutoPotionBTNs, 0) && At(m_vAutoPotionBTNs, 0)->IsActiveSelf()) {
        const double dLimit = a_dAutoUseLimitHP();
        const int iMaxHP = m_vMainChar->a_iMaxHP();
        // Multiplying by 100.0 keeps the fraction: 305 of 1000 HP is 30.5 percent, so a limit of
        // 31 triggers a use and a limit of 30 does not. A maximum below 1 counts as 0 percent to
        // avoid dividing by zero.
        const double dPercent = iMaxHP < 1 ? 0.0 : static_cast<double>(m_vMainChar->a_iHP()) * 100.0 / iMaxHP;
        // The exact comparisons with 0 hold because TickTimer sets an expired timer to exactly 0.
        if (dLimit > 0.0 && dLimit > dPercent && m_fCoolTime == 0.0f && m_fChargeTime == 0.0f &&
            !m_bUsingFlag) {
            DoUsingPotion();
        }
    }
    // The timers run after the automatic use, so one that expires in this frame permits the next
    // automatic use a frame later. The texts and the button state come last and show the new
    // values.
    TickTimer(m_fCoolTime, false);
    TickTimer(m_fChargeTime, true);
    CalcAvailablePotion();
    DisablePotionBTN(IsTimerRunning() || a_iHavePotion() <= 0 || m_btCanUsePotion == 0);
}

// Works directly on the member passed by reference and leaves it at exactly 0 when it expires. The
// label shows the time before this frame's step is taken off.
void JQ_PotionCtrl::TickTimer(float& fTime, bool bRecharge)
{
    if (fTime <= 0.0f) {
        return;
    }
    SetActive(m_vTimeCountLabel ? m_vTimeCountLabel->GetObject() : nullptr, true);
    ResetFormatKEY(m_vTimeCountLabel, "text_key_ui_format_val_float", {fTime});
    fTime -= engine::Time::Delta();
    if (bRecharge && m_vChargeGauge && m_vStageDATA->a_fRechargePotionTime() > 0.0f) {
        // The gauge shows the share still to wait: 3 of 12 seconds left fills it to 0.25. The last
        // step can go below zero, hence the clamp.
        m_vChargeGauge->SetFillAmount(std::max(0.0f, fTime) / m_vStageDATA->a_fRechargePotionTime());
    }
    if (fTime > 0.0f) {
        return;
    }
    fTime = 0.0f;
    SetActive(m_vTimeCountLabel ? m_vTimeCountLabel->GetObject() : nullptr, false);
    if (bRecharge) {
        // A finished recharge gives back the stage's whole allowance, not a single use. The
        // potions held are checked separately wherever a use is started.
        m_btCanUsePotion = m_vStageDATA->a_btServiceablePotion();
    }
}

void JQ_PotionCtrl::DoUsingPotion()
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (!vPlay || !m_vMainChar || m_vMainChar->IsDie() || IsTimerRunning() || m_btCanUsePotion == 0 ||
        a_iHavePotion() < 1) {
        return;
    }
    // One use at a time: a second press before the room answers would heal twice.
    if (m_bUsingFlag || m_vMainChar->a_iHP() >= m_vMainChar->a_iMaxHP()) {
        return;
    }
    m_bUsingFlag = true;
    // The amount has to be fixed before the use completes, because UsingPotionResponse takes it
    // from this member and HP may have changed by then.
    m_iUsingAmount = NeededPotions();
    if (vPlay->a_bUseNET()) {
        const int iPerPotion = static_cast<int>(JQ_FormulaData::GetRecoveryAmountPerPotion());
        m_vMainChar->SendCS_DEFEND_REQ(kPotionAction, 0, 0, m_iUsingAmount * iPerPotion, false, std::nullopt,
                                       std::nullopt, false);
        return;
    }
    const int iRecovery = UsingPotionResponse();
    if (iRecovery > 0) {
        m_vMainChar->RecoveryHP(iRecovery);
    }
}

int JQ_PotionCtrl::UsingPotionResponse()
{
    // Cleared before the early returns, so that a use that turns out impossible does not block the
    // next one.
    m_bUsingFlag = false;
    int iHave = a_iHavePotion();
    if (iHave <= 0) {
        return 0;
    }
    if (m_btCanUsePotion != kNoLimit) {
        if (m_btCanUsePotion == 0) {
            return 0;
        }
        // The allowance counts uses and not potions: a use that drinks 3 potions takes 1 from here
        // and 3 from the account.
        --m_btCanUsePotion;
    }
    // Fewer potions may be held now than at the request. The use then shrinks to what is left, and
    // the account ends at 0 rather than below it.
    if (iHave < m_iUsingAmount) {
        m_iUsingAmount = iHave;
        iHave = 0;
    } else {
        iHave -= m_iUsingAmount;
    }
    a_iHavePotion(iHave);
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        vAccount->a_iUsePotionCount(vAccount->a_iUsePotionCount() + m_iUsingAmount);
    }
    if (m_vStageDATA) {
        const std::uint8_t btServiceable = m_vStageDATA->a_btServiceablePotion();
        const float fRecharge = m_vStageDATA->a_fRechargePotionTime();
        const float fBasic = JQ_FormulaData::GetPotionBasicCoolTime();
        // Read after the decrement, so it tells whether another use remains once this one is paid
        // for.
        const bool bUsesLeft = m_btCanUsePotion != 0;
        // Without a limit, each use is followed by the recharge time, or by the basic cool time if
        // the stage has none. With a limit of 2 and a recharge of 30 seconds, the first use starts
        // the basic cool time and the second the 30 seconds, after which TickTimer restores 2.
        // With a limit and no recharge time, the last use starts no timer and the button stays
        // disabled because the allowance is 0.
        if (btServiceable == kNoLimit) {
            m_fChargeTime = fRecharge > 0.0f ? fRecharge : 0.0f;
            m_fCoolTime = fRecharge > 0.0f ? 0.0f : fBasic;
        } else if (fRecharge > 0.0f) {
            m_fCoolTime = bUsesLeft ? fBasic : 0.0f;
            m_fChargeTime = bUsesLeft ? 0.0f : fRecharge;
        } else {
            m_fChargeTime = 0.0f;
            m_fCoolTime = bUsesLeft ? fBasic : 0.0f;
        }
    }
    const int iRecovery =
        static_cast<int>(static_cast<float>(m_iUsingAmount) * JQ_FormulaData::GetRecoveryAmountPerPotion());
    if (iRecovery > 0) {
        CalcAvailablePotion();
    }
    return iRecovery;
}
