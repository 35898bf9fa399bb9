// Whether a collider touch counts, and the damage of a counted hit.
#include <algorithm>
#include <cstdlib>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/hud/JQ_BuffMGR.h"
#include "game/hud/JQ_DamageCtrl.h"
#include "game/hud/JQ_DamageType.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_StageExp.h"
#include "game/units/JQ_UnitBase.h"

namespace {

// Codes of the hit record: the damage-number kinds, then 6 + element.
constexpr int kElementCodeBase = 6;
// Action byte of a plain HP change, sent by CalcDAMAGE and HealByBlood. The sign of the damage
// then decides between loss and gain.
constexpr std::uint8_t kActionHP = 0;

// The parts of one hit: shown at once offline, sent with the defend request online.
struct HitRecord {
    bool bNet = false;
    Ref<JQ_DamageCtrl> vNumbers;
    // The two lists grow together in Add, so the value at an index belongs to the code at the same
    // index. The receiver pairs them that way.
    std::vector<int> vDT;
    std::vector<int> vDV;

    // One code space carries both kinds of number. Codes 0 to 5 are cast to JQ_DamageType, and
    // from 6 on the element is the code minus 6, so code 8 stands for element value 2.
    void Add(int iCode, int iValue)
    {
        if (bNet) {
            vDT.push_back(iCode);
            vDV.push_back(iValue);
            return;
        }
        // Without a number control only the display of this part is lost, since the caller keeps
        // the damage total itself.
        if (!vNumbers) {
            return;
        }
        if (iCode < kElementCodeBase) {
            vNumbers->ResetDamage(static_cast<JQ_DamageType>(iCode), iValue);
        } else {
            vNumbers->ResetElementDamage(static_cast<JQ_ElementType>(iCode - kElementCodeBase), iValue);
        }
    }
};

// rate x value, cut to a whole number as every part of the formula is.
std::int64_t Scaled(float fRate, int iValue)
{
    // A rate of 1.5 on 7 gives 10.5 and returns 10. A negative value, from a defence above the
    // attack, passes through unclamped.
    return engine::TruncToInt(fRate * static_cast<float>(iValue));
}

// Last step of each damage part. It runs after CheckBOUND, so the bound limits the value before
// overforce and not the final one: 100 at a rate of 1.5 leaves as 150.
int Overforced(std::int64_t lValue, float fOverforce)
{
    return engine::TruncToInt(static_cast<float>(lValue) * fOverforce);
}

Shared<JQ_StageData> CurrentStageData()
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vCharts || !vResMGR) {
        return nullptr;
    }
    return vCharts->GetData<JQ_StageData>(JQ_ChartType::Stage, vResMGR->a_iCurrentStageID());
}

// A boss is recognised by its spawn ID being in the stage's boss list. Without a stage or spawn
// data the answer is no.
bool IsBoss(const Shared<JQ_StageData>& vStage, const Shared<JQ_SpawnData>& vSpawn)
{
    if (!vStage || !vSpawn) {
        return false;
    }
    const auto& vBoss = vStage->a_vBossID();
    return std::find(vBoss.begin(), vBoss.end(), vSpawn->a_iID()) != vBoss.end();
}

// For a control that was created but will not be run with Exec; it would otherwise stay in the
// scene.
void DestroyNumbers(const Ref<JQ_DamageCtrl>& vNumbers)
{
    if (vNumbers) {
        engine::Object::Destroy(vNumbers->GetObject());
    }
}

} // namespace

// The results of a daily dungeon, a tower floor, a raid, a territory battle and a plunder
// report no experience to the server: their hits award none.
bool StageAwardsHitExp(JQ_StageType eType)
{
    switch (eType) {
    case JQ_StageType::daily:
    case JQ_StageType::kaya:
    case JQ_StageType::raid:
    case JQ_StageType::territory:
    case JQ_StageType::plunder:
        return false;
    // A stage type not listed above awards hit experience, so a new type has to be added there to
    // be excluded. ApplyLocalHit and OnCS_DEFEND_ACK both ask this function.
    default:
        return true;
    }
}

// Decides only whether the touch counts and changes no HP. A Pass from any of the checks leaves
// the hit table untouched, so a later touch of the same swing can still count.
JQ_HitResult JQ_UnitBase::OnHIT(Ref<JQ_ColliderCtrl> vAttack)
{
    if (!JQ_UIBase::a_bCanPlay() || !vAttack) {
        return JQ_HitResult::Pass;
    }
    auto vHost = vAttack->a_vColliderHost();
    if (!vHost || !vHost->a_vHostUnit()) {
        return JQ_HitResult::Pass;
    }
    auto vAttackSkill = vHost->a_vActiveSkill();
    // An attack without an active skill counts as not ancient.
    const bool bAncient = vAttackSkill && vAttackSkill->a_bAncient();
    if (!CanDefend(bAncient)) {
        return JQ_HitResult::Pass;
    }
    if (auto vOwnSkill = a_vActiveSkill()) {
        // An ancient skill of this unit's own stops every attack, while an immortal one stops all
        // but ancient attacks.
        if (vOwnSkill->a_bAncient() || (!bAncient && vOwnSkill->a_bImmortal())) {
            return JQ_HitResult::Pass;
        }
    }
    // One swing strikes a unit once; switching weapons clears the table.
    auto dicHIT = vHost->a_dicHIT();
    // With no table there is no limit per swing, and each touch that got this far counts.
    if (dicHIT) {
        if (dicHIT->contains(m_iID)) {
            return JQ_HitResult::Pass;
        }
        dicHIT->insert_or_assign(m_iID, SelfAs<JQ_UnitBase>());
    }
    ResetRecoverTime();
    return JQ_HitResult::Hit;
}

// Builds the damage in a fixed order: main, critical, elements, pierce, blood. All parts draw from
// the sequence seeded below, so a draw added, removed or moved shifts the results of the ones
// after it and clients no longer agree.
JQ_UnitBase::DamageResult JQ_UnitBase::CalcDAMAGE(Ref<JQ_ColliderCtrl> vAttack)
{
    auto vHost = vAttack ? vAttack->a_vColliderHost() : nullptr;
    Ref<JQ_UnitBase> vAttacker = vHost ? vHost->a_vHostUnit() : nullptr;
    auto A = vAttacker ? vAttacker->m_vUnitBaseDB : nullptr;
    auto D = m_vUnitBaseDB;
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    const int iHitAnim = vAttack ? vAttack->a_iHitAnimState() : -1;

    // Every client that computes this hit draws the same numbers from here on.
    ApplyNetSEED();
    // A is read only through the host and the attacker, so past this check vHost and vAttacker are
    // known to be non-null and are used below without a test.
    if (!A || !D) {
        return DamageResult::Miss;
    }
    const bool bNet = JQ_UIBase::a_bCanUseNET();
    auto S = vHost->a_vActiveSkill();
    // Attack 120 + 30 against defence 80 + 10 gives 60; a skill with 20 AP makes it 80. The result
    // may be negative, as nothing is clamped here.
    int iBase = A->GetSTAT(JQ_StatType::AP) + A->GetSTAT(JQ_StatType::ExtraAP) - D->GetSTAT(JQ_StatType::DP) -
                D->GetSTAT(JQ_StatType::ExtraDP);
    HitRecord vRecord;
    vRecord.bNet = bNet;
    // Created before the hit check so that a miss can be shown too. From here each way out has to
    // either run the control with Exec or destroy it.
    vRecord.vNumbers = CreateDamageCtrl();
    float fRate = 1.0f;
    if (S) {
        iBase += S->GetSTAT(JQ_StatType::AP) + S->GetSTAT(JQ_StatType::ExtraAP);
        fRate = S->GetBlendRate();
    }
    const float fDR = JQ_UIBase::a_fActionDR();

    // An ancient skill cannot miss, nor can any attack on a unit whose DL is below 1. In both
    // cases no hit draw is made.
    if ((!S || !S->a_bAncient()) && D->GetSTAT(JQ_StatType::DL) >= 1) {
        const bool bHit = JQ_FormulaData::CheckRATE(JQ_StatType::HR, A->GetSTAT(JQ_StatType::AL),
                                                    A->GetBASIC(JQ_StatType::AL), D->GetSTAT(JQ_StatType::DL),
                                                    D->GetBASIC(JQ_StatType::DL));
        if (!bHit) {
            // A miss is shown on the spot even online, and no defend request is sent for it.
            if (vRecord.vNumbers) {
                vRecord.vNumbers->ResetDamage(JQ_DamageType::miss, 1);
                vRecord.vNumbers->Exec();
            }
            return CheckAnimHit(iHitAnim, DamageResult::Miss);
        }
    }
    if (bNet && vAttacker->CanREV()) {
        // The attacker's own client computes and reports this hit.
        DestroyNumbers(vRecord.vNumbers);
        // Success lets the hit reaction play here, while HP stays as it is until OnCS_DEFEND_ACK
        // changes it.
        return CheckAnimHit(iHitAnim, DamageResult::Success);
    }

    const auto eAttackerKind = vAttacker->m_eUnitTYPE;
    // Only the main part reads iBase, so the pve and pvp stats do not affect critical, elements,
    // pierce or blood. Pairings of unit types not named here keep the base as it is.
    if (eAttackerKind == JQ_UnitType::Char) {
        if (m_eUnitTYPE == JQ_UnitType::None) {
            iBase += A->GetSTAT(JQ_StatType::pveAP);
        } else if (m_eUnitTYPE == JQ_UnitType::Char) {
            iBase += A->GetSTAT(JQ_StatType::pvpAP) - D->GetSTAT(JQ_StatType::pvpDP);
        }
    } else if (eAttackerKind == JQ_UnitType::None && m_eUnitTYPE == JQ_UnitType::Char) {
        iBase -= D->GetSTAT(JQ_StatType::pveDP);
    }
    // Folded into the rate once, so it scales every part below. A blend rate of 1.5 with a factor
    // of 0.8 gives 1.2, and a base of 80 becomes 96.
    fRate *= fDR;
    const float fOverforce = vAttacker->m_fActiveOverforceRate;

    // Each part takes the same route with its own pair of stat types: scale, draw from the range,
    // bound, then overforce.
    const std::int64_t lMain = JQ_FormulaData::CheckBOUND(
        JQ_StatType::DB, JQ_FormulaData::PickRANGE(JQ_StatType::DI, Scaled(fRate, iBase)));
    int iDamage = Overforced(lMain, fOverforce);
    // The damage buff is for this client's main character only. It covers the main part alone,
    // because the other parts are added afterwards.
    if (vPlayUI && vPlayUI->a_vGamePanel() && vPlayUI->a_vMainChar() &&
        vPlayUI->a_vMainChar()->a_lUnitID() == vAttacker->m_lUnitID) {
        if (auto vBuffs = JQ_BuffMGR::a_inst()) {
            iDamage = vBuffs->CalcDamageBuff(iDamage);
        }
    }

    const bool bCritical = JQ_FormulaData::CheckRATE(
        JQ_StatType::CriticalHR, A->GetSTAT(JQ_StatType::CriticalAL), A->GetBASIC(JQ_StatType::CriticalAL),
        D->GetSTAT(JQ_StatType::CriticalDL), D->GetBASIC(JQ_StatType::CriticalDL));
    if (bCritical) {
        int iCritical = A->GetSTAT(JQ_StatType::CriticalAP) - D->GetSTAT(JQ_StatType::CriticalDP);
        if (S) {
            iCritical += S->GetSTAT(JQ_StatType::CriticalAP);
        }
        const std::int64_t lCritical = JQ_FormulaData::CheckBOUND(
            JQ_StatType::CriticalDB,
            JQ_FormulaData::PickRANGE(JQ_StatType::CriticalDI, Scaled(fRate, iCritical)));
        // The critical part is added to the main one and does not replace it: 150 main and 60
        // critical give a single entry of 210.
        iDamage += Overforced(lCritical, fOverforce);
        // The critical number carries the whole damage, main part included.
        vRecord.Add(static_cast<int>(JQ_DamageType::critical), iDamage);
    } else {
        vRecord.Add(static_cast<int>(JQ_DamageType::normal), iDamage);
    }

    // The loop relies on the elements from Fire to Dark having consecutive values.
    for (int iElement = static_cast<int>(JQ_ElementType::Fire);
         iElement <= static_cast<int>(JQ_ElementType::Dark); ++iElement) {
        const auto eElement = static_cast<JQ_ElementType>(iElement);
        int iValue = A->GetElementAP(eElement);
        // Tested on the attacker's own element attack, before defence and skill. A skill with 50
        // ElementAP adds nothing to an element the attacker has at 1, while 10 against a defence
        // of 4 with a skill of 5 gives 11.
        if (iValue < 2) {
            continue;
        }
        iValue -= D->GetElementDP(eElement);
        if (S) {
            iValue += S->GetSTAT(JQ_StatType::ElementAP);
        }
        const std::int64_t lElement = JQ_FormulaData::CheckBOUND(
            JQ_StatType::ElementDB, JQ_FormulaData::PickRANGE(JQ_StatType::ElementDI, Scaled(fRate, iValue)));
        const int iPart = Overforced(lElement, fOverforce);
        iDamage += iPart;
        vRecord.Add(kElementCodeBase + iElement, iPart);
    }

    int iPierce = A->GetSTAT(JQ_StatType::PierceAP) + (S ? S->GetSTAT(JQ_StatType::PierceAP) : 0);
    // Here the skill does count towards the threshold: 1 from the attacker and 4 from the skill
    // pass as 5, and a defence of 3 then leaves 2.
    if (iPierce >= 2) {
        const std::int64_t lPierce = JQ_FormulaData::CheckBOUND(
            JQ_StatType::PierceDB,
            JQ_FormulaData::PickRANGE(JQ_StatType::PierceDI,
                                      Scaled(fRate, iPierce - D->GetSTAT(JQ_StatType::PierceDP))));
        const int iPart = Overforced(lPierce, fOverforce);
        vRecord.Add(static_cast<int>(JQ_DamageType::pierce), iPart);
        iDamage += iPart;
    }

    int iBlood = A->GetSTAT(JQ_StatType::BloodAP) + (S ? S->GetSTAT(JQ_StatType::BloodAP) : 0);
    if (iBlood >= 2) {
        // Drawn for every attacker, so that the draws after it stay in step.
        const std::int64_t lBlood = JQ_FormulaData::CheckBOUND(
            JQ_StatType::BloodDB,
            JQ_FormulaData::PickRANGE(JQ_StatType::BloodDI,
                                      Scaled(fRate, iBlood - D->GetSTAT(JQ_StatType::BloodDP))));
        // From here iBlood holds the amount to heal. It is not added to iDamage: blood restores a
        // character attacker and takes nothing more from the target.
        iBlood = Overforced(lBlood, fOverforce);
        if (eAttackerKind == JQ_UnitType::Char) {
            vAttacker->HealByBlood(iBlood, bNet);
        }
    }

    int iApplied = 0;
    if (m_eTwoWayGaugeType == JQ_TwoWayGaugeType::None || vAttacker->m_btTEAM != 0) {
        // Capped at the HP left, so a hit of 50 on 30 HP applies 30.
        iApplied = std::min(iDamage, m_iHP);
    } else if (std::abs(static_cast<std::int64_t>(iDamage)) < static_cast<std::int64_t>(m_iMaxHP) - m_iHP) {
        // A negative amount raises HP, because iApplied is subtracted later. With 70 of 100 HP, a
        // hit of 20 gives -20 and ends at 90, while 40 takes the other branch, gives -30 and stops
        // at 100. The comparison is done in 64 bits so that neither the absolute value nor the
        // difference can overflow.
        iApplied = -iDamage;
    } else {
        // Team 0 pushes the gauge up, stopping at its top.
        iApplied = m_iHP - m_iMaxHP;
    }

    if (bNet) {
        auto vStage = CurrentStageData();
        if (vStage && vStage->a_eType() == JQ_StageType::plunder) {
            if (vAttacker->m_btTEAM == 1) {
                if (m_eUnitTYPE == JQ_UnitType::None && IsBoss(vStage, m_vSpawnData)) {
                    // A boss hit sets this flag and m_isHITOBJ as well; a hit on another None or
                    // Char unit sets only the latter.
                    vAttacker->m_isCrystalHit = true;
                }
                if (m_eUnitTYPE == JQ_UnitType::None || m_eUnitTYPE == JQ_UnitType::Char) {
                    vAttacker->m_isHITOBJ = true;
                }
            } else if (vAttacker->m_btTEAM == 0 && m_eUnitTYPE == JQ_UnitType::Char && vPlayUI) {
                vPlayUI->UpdateIntruder(m_lUnitID, true, IsDie(iApplied));
            }
        }
        // Online the HP is not changed here. The request is queued with the current UI, and
        // OnCS_DEFEND_ACK subtracts the amount.
        SendCS_DEFEND_REQ(kActionHP, static_cast<std::uint8_t>(eAttackerKind), vAttacker->m_lHostID, iApplied,
                          false, vRecord.vDT, vRecord.vDV, false);
        // The acknowledgement builds a control of its own from the lists that were sent.
        DestroyNumbers(vRecord.vNumbers);
    } else {
        ApplyLocalHit(vAttacker, iApplied, vPlayUI);
        if (vRecord.vNumbers) {
            vRecord.vNumbers->Exec();
        }
        DoSpawnTRAP(JQ_TriggerType::hp);
    }

    // Asked before IsDie, so a unit that can fall reports Success even when this hit has killed
    // it.
    if (CanFall()) {
        return DamageResult::Success;
    }
    if (IsDie()) {
        return DamageResult::DamageOnly;
    }
    return CheckAnimHit(iHitAnim, DamageResult::Success);
}

// Runs on the attacker, not on the unit that was hit. Online the heal travels as negative damage:
// 20 blood is sent as -20, and subtracting that raises HP by 20.
void JQ_UnitBase::HealByBlood(int iBlood, bool bNet)
{
    if (bNet) {
        SendCS_DEFEND_REQ(kActionHP, 0, 0, -iBlood, false,
                          std::vector<int>{static_cast<int>(JQ_DamageType::reflect)},
                          std::vector<int>{iBlood}, false);
        return;
    }
    // Added in 64 bits and capped at the maximum: 95 of 100 HP with 20 blood ends at 100, though
    // the number shown is still 20.
    m_iHP = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(m_iHP) + iBlood, m_iMaxHP));
    auto vNumbers = CreateDamageCtrl();
    if (vNumbers) {
        vNumbers->ResetDamage(JQ_DamageType::reflect, iBlood);
    }
    UpdateGaugeHP();
    if (vNumbers) {
        vNumbers->Exec();
    }
}

// Rewards come first and the HP is subtracted last, since the death tests need the HP from before
// the hit. The caller has to make sure that both units have their data row.
void JQ_UnitBase::ApplyLocalHit(Ref<JQ_UnitBase> vAttacker, int iApplied, Ref<JQ_PlayUI> vPlayUI)
{
    auto D = m_vUnitBaseDB;
    auto vUI = JQ_UIBase::a_vCurrentUI();
    const bool bWasAlive = !IsDie();
    if (IsDie(m_iHP, iApplied)) {
        vAttacker->AddGold(D->GetDropGold());
        // The drop rate counts in ten-thousandths: a rate of 2500 passes about one time in four.
        if (JQ_Util::Random(10000) < D->GetDropRate()) {
            vAttacker->AddDropITEM(D->GetDropGroup());
        }
        if (m_eUnitTYPE == JQ_UnitType::None && vUI) {
            vUI->AddMissionValue(vAttacker->m_vUnitBaseDB, JQ_MissionConditionType::mon_kill, 1);
        }
        // Limits the captain's credit to the hit that takes the unit from alive to dead.
        if (bWasAlive) {
            CreditTerritoryCaptain(CurrentStageData(), vPlayUI);
        }
    }
    const auto vStage = CurrentStageData();
    // Experience is awarded for each hit and not only for the kill. The absolute value lets team
    // 0's negative gauge pushes count too, and an unknown stage is treated as one that awards.
    if (m_iMaxHP > 0 && (!vStage || StageAwardsHitExp(vStage->a_eType()))) {
        vAttacker->AddEXP(D->GetDropEXP(), std::abs(iApplied), m_iMaxHP);
    }
    if (vAttacker->m_eUnitTYPE == JQ_UnitType::Char && vUI) {
        vUI->CalcLevelOfContribution(iApplied, vAttacker);
    }
    m_iHP -= iApplied;
    UpdateGaugeHP();
}

// Does not test for death itself. The caller must call it once per fall, as each call adds points
// and moves the territory stage on by one.
void JQ_UnitBase::CreditTerritoryCaptain(const Shared<JQ_StageData>& vStage, Ref<JQ_PlayUI> vPlayUI)
{
    if (!vPlayUI || !vStage || vStage->a_eType() != JQ_StageType::territory ||
        !IsBoss(vStage, m_vSpawnData)) {
        return;
    }
    const auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    const auto it = dicBasic.find(JQ_GuildTerritoryBasicType::OneWaveClearPoint);
    // Without a chart entry the captain is worth 0 points, but the stage still advances.
    const float fPoint = it != dicBasic.end() ? it->second : 0.0f;
    if (auto vMain = vPlayUI->a_vMainChar()) {
        vMain->AddPoint(engine::TruncToInt(fPoint));
    }
    vPlayUI->a_iTerritoryStage(vPlayUI->a_iTerritoryStage() + 1);
}
