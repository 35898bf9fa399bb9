// HP changes through the game-room server: defend requests, their acknowledgement, and
// the squad damage table with the reward shares drawn from it.
#include <algorithm>
#include <cstdlib>

#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_Util.h"
#include "game/hud/JQ_DamageCtrl.h"
#include "game/hud/JQ_DamageType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_DEFEND_ACK.h"
#include "game/net/packets/CS_DEFEND_REQ.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_StageExp.h"
#include "game/units/JQ_UnitBase.h"

namespace {

// Must equal the base used when CalcDAMAGE fills the lists, since these codes come back in the
// acknowledgement.
constexpr int kElementCodeBase = 6;

// Returns 0 when there is no account to ask.
std::int64_t OwnSerialNO()
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vCharts ? vCharts->a_vAccountCtrl() : nullptr;
    return vAccount ? vAccount->a_lSerialNO() : 0;
}

// The stages whose hits go into the damage table; GetSquadRewardPlayerList knows the same two.
bool IsSquadStage(JQ_StageType eType)
{
    return eType == JQ_StageType::subjugate || eType == JQ_StageType::battlefield;
}

// A share measured against half the maximum HP; none when that half is below 1.
std::int64_t HalfShare(int iDamage, int iMaxHP)
{
    // Whole-number halving: a maximum of 1001 gives 500, and 125 damage is then a share of 25. A
    // share of 100 means half the maximum HP was dealt, so values can go above 100. The product is
    // formed in 64 bits, as damage times 100 can exceed an int.
    const int iHalf = iMaxHP / 2;
    if (iHalf < 1) {
        return 0;
    }
    return static_cast<std::int64_t>(iDamage) * 100 / iHalf;
}

} // namespace

// Reports a change to this unit, which is the target in the message, whoever caused it. Offline
// the call does nothing.
void JQ_UnitBase::SendCS_DEFEND_REQ(std::uint8_t btAction, std::uint8_t btAttackType,
                                    std::int64_t lAttackHost, int iDamage, bool bDie,
                                    std::optional<std::vector<int>> DamageType,
                                    std::optional<std::vector<int>> DamageValue, bool bSendNOW)
{
    if (!JQ_UIBase::a_bCanUseNET()) {
        return;
    }
    auto vReq = Shared<CS_DEFEND_REQ>::Make();
    vReq->m_btAction = btAction;
    vReq->m_btAttackTYPE = btAttackType;
    vReq->m_lAttackHost = lAttackHost;
    vReq->m_btTargetTYPE = static_cast<std::uint8_t>(m_eUnitTYPE);
    vReq->m_lTargetID = m_lUnitID;
    vReq->m_iDamage = iDamage;
    vReq->m_bDie = bDie;
    // Values given without types are not sent. Types without values go out with an empty list, for
    // which the receiver shows no entries.
    if (DamageType) {
        vReq->m_vDT = std::move(*DamageType);
        vReq->m_vDV = DamageValue ? std::move(*DamageValue) : std::vector<int>{};
    }
    // Checked before the choice of route, so without a current UI even an immediate request is
    // dropped.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    if (!bSendNOW) {
        // The usual route from combat: the UI collects the request, while bSendNOW goes straight
        // to the game-room session.
        vUI->AddCS_DEFEND_REQ(vReq);
        return;
    }
    if (auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM)) {
        vReq->Send(*vSession);
    }
}

// Applies the server's result on this client. The HP changes first, because the death checks, the
// gauge, the captain's credit and the kill reward below all read the new value.
void JQ_UnitBase::OnCS_DEFEND_ACK(Shared<CS_DEFEND_ACK> vMSG, Ref<JQ_CharacterCtrl> vAttack,
                                  Ref<JQ_PlayUI> vUI, Shared<JQ_StageData> vStageData)
{
    if (!vMSG) {
        return;
    }
    Ref<JQ_UnitBase> vAttacker = vAttack;
    const int iDamage = vMSG->m_iDamage;
    // Taken before the HP changes, so the captain's credit can tell a fresh kill from a hit on a
    // unit that was already down.
    const bool bWasAlive = !IsDie();
    // Works for losses and heals: 30 HP with 50 damage stops at 0, and 95 of 100 with -20 stops at
    // 100. The 64-bit difference cannot overflow, and the max keeps the upper bound from dropping
    // below 0, which clamp does not allow.
    m_iHP = static_cast<int>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(m_iHP) - iDamage, 0, std::max(m_iMaxHP, 0)));

    const bool bRecords = vAttacker && vAttacker->m_vUnitBaseDB && m_vUnitBaseDB;
    // The lambda runs only when both pointers are set, so it can use them without a test.
    const bool bBoss = vStageData && m_vSpawnData && [&] {
        const auto& vBoss = vStageData->a_vBossID();
        return std::find(vBoss.begin(), vBoss.end(), m_vSpawnData->a_iID()) != vBoss.end();
    }();
    if (bRecords && bBoss) {
        vAttacker->m_lDmgCrystal += iDamage;
        // With no maximum HP the previous contribution is kept and the division avoided. A total
        // of 250 against 1000 HP gives 0.25.
        if (m_iMaxHP > 0) {
            vAttacker->m_fPlunderContribution =
                static_cast<float>(vAttacker->m_lDmgCrystal) / static_cast<float>(m_iMaxHP);
        }
    }
    auto vCurrentUI = JQ_UIBase::a_vCurrentUI();
    if (vAttacker && vCurrentUI) {
        vCurrentUI->CalcLevelOfContribution(static_cast<int>(vAttacker->m_lDmgCrystal), vAttacker);
    }
    // A monster's hit, or one by a player who has left, has no attacker to credit.
    if (vAttacker && vStageData && IsSquadStage(vStageData->a_eType()) && m_vSpawnData &&
        m_vSpawnData->a_btSquad() == 1) {
        // The table records the size of the change without its sign. The absolute value is taken
        // in 64 bits because the lowest int has no positive counterpart.
        CalcSquadDamage(vAttacker->m_lUnitID, static_cast<int>(std::abs(static_cast<std::int64_t>(iDamage))),
                        vUI);
    }

    if (!vMSG->m_vDT.empty()) {
        if (auto vNumbers = CreateDamageCtrl()) {
            // The lists come from the wire: walk them as far as both go.
            const std::size_t iCount = std::min(vMSG->m_vDT.size(), vMSG->m_vDV.size());
            for (std::size_t i = 0; i < iCount; ++i) {
                const int iType = vMSG->m_vDT[i];
                const int iValue = vMSG->m_vDV[i];
                if (iType < 0) {
                    continue;
                }
                // Same split as in HitRecord::Add. Negative codes and elements beyond Dark are
                // skipped, so no value outside the enums is cast.
                if (iType < kElementCodeBase) {
                    vNumbers->ResetDamage(static_cast<JQ_DamageType>(iType), iValue);
                } else if (iType - kElementCodeBase <= static_cast<int>(JQ_ElementType::Dark)) {
                    vNumbers->ResetElementDamage(static_cast<JQ_ElementType>(iType - kElementCodeBase),
                                                 iValue);
                }
            }
            vNumbers->Exec();
        }
    }
    UpdateGaugeHP();
    // Online a captain's fall is seen here, by every client of the room, whoever struck.
    if (bWasAlive && IsDie()) {
        CreditTerritoryCaptain(vStageData, vUI);
    }

    if (bRecords) {
        Ref<JQ_UnitBase> vGain = vAttacker;
        // PartyShare may also replace vGain: in a real-time raid the gain goes to this client's
        // main character and not to the attacker.
        const float fShare = PartyShare(vAttacker, vGain);
        if (fShare > 0.0f && vGain) {
            // Called for every hit with a share, but it returns at once unless the unit is dead;
            // the experience below is given for each hit.
            ShareKillReward(vAttacker, vGain, fShare, vStageData, bBoss);
            if (m_iMaxHP >= 1 && (!vStageData || StageAwardsHitExp(vStageData->a_eType()))) {
                const auto lEXP =
                    engine::TruncToLong(fShare * static_cast<float>(m_vUnitBaseDB->GetDropEXP()));
                vGain->AddEXP(lEXP, iDamage, m_iMaxHP);
            }
        }
    }

    // Limits the traffic: during a burst of hits one packet goes out, and the next has to wait
    // until m_fHitSyncTIME is back at 0. Units for which CanREV is true send none.
    if (!CanREV() && m_fHitSyncTIME <= 0.0f) {
        m_fHitSyncTIME = m_fHitSyncDELAY;
        SendCC_UNIT(false, true);
    }
    DoSpawnTRAP(JQ_TriggerType::hp);
}

// Gold and the kill mission go to vGain, a dropped item to vAttacker. Must run after the HP
// change, as it checks IsDie itself.
void JQ_UnitBase::ShareKillReward(Ref<JQ_UnitBase> vAttacker, Ref<JQ_UnitBase> vGain, float fShare,
                                  Shared<JQ_StageData> vStageData, bool bBoss)
{
    if (!IsDie()) {
        return;
    }
    vGain->AddGold(engine::TruncToLong(fShare * static_cast<float>(m_vUnitBaseDB->GetDropGold())));
    // Items and missions need an attacker controlled here, so that a kill seen by several clients
    // is rolled and counted by one. In a real-time raid the gold can still come from an ally's
    // kill.
    const bool bLocalAttacker = !vAttacker->CanREV();
    if (bLocalAttacker && JQ_Util::Random(10000) < m_vUnitBaseDB->GetDropRate()) {
        vAttacker->AddDropITEM(m_vUnitBaseDB->GetDropGroup());
    }
    auto vCurrentUI = JQ_UIBase::a_vCurrentUI();
    if (bLocalAttacker && m_eUnitTYPE == JQ_UnitType::None && vCurrentUI) {
        vCurrentUI->AddMissionValue(vGain->m_vUnitBaseDB, JQ_MissionConditionType::mon_kill, 1);
    }
    // Outside real-time raids PartyShare gives 0 for an attacker with CanREV, so in a plunder this
    // request comes from the attacker's own client.
    if (vStageData && vStageData->a_eType() == JQ_StageType::plunder && bBoss) {
        auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM);
        auto vCharts = JQ_GlobalChartMGR::a_inst();
        auto vAccount = vCharts ? vCharts->a_vAccountCtrl() : nullptr;
        if (vSession && vAccount) {
            vSession->SendCS_TERRITORYEND_REQ(
                vSession->a_iGroupID(), static_cast<int>(vAccount->a_lPlunderGuildID()), vAttacker->m_lUnitID,
                m_iID, vAccount->a_btSelectedTerritoryID());
        }
    }
}

// The share is either 0 or 1 and is not divided among party members. Outside a real-time raid
// vGainUnit stays as the caller set it; inside one it may become null, which is why the caller
// tests it again.
float JQ_UnitBase::PartyShare(Ref<JQ_UnitBase> vAttack, Ref<JQ_UnitBase>& vGainUnit)
{
    if (!vAttack) {
        return 0.0f;
    }
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (vPlayUI && vPlayUI->a_eStageType() == JQ_StageType::realtimeraid) {
        if (vAttack->a_eRelationType() != JQ_RelationType::alliance) {
            return 0.0f;
        }
        vGainUnit = vPlayUI->a_vMainChar();
        return 1.0f;
    }
    return vAttack->CanREV() ? 0.0f : 1.0f;
}

void JQ_UnitBase::CalcSquadDamage(std::int64_t lAttackerUnitID, int iDamage, Ref<JQ_PlayUI> vUI)
{
    // The table is created with the first counted hit, so a null table means that nobody has dealt
    // squad damage yet.
    if (!m_dicMonSpawnDamage) {
        m_dicMonSpawnDamage = Shared<DamageTable>::Make();
    }
    auto it = m_dicMonSpawnDamage->find(lAttackerUnitID);
    if (it == m_dicMonSpawnDamage->end()) {
        m_dicMonSpawnDamage->insert_or_assign(lAttackerUnitID, iDamage);
    } else {
        // A running total past the int range wraps around, where a plain signed addition would be
        // undefined.
        it->second = engine::WrapAdd(it->second, iDamage);
    }
    if (vUI && vUI->a_eStageType() == JQ_StageType::battlefield) {
        ResetDamageUI(lAttackerUnitID, vUI);
    }
}

void JQ_UnitBase::ResetDamageUI(std::int64_t lAttackerUnitID, Ref<JQ_PlayUI> vUI)
{
    if (!vUI || !m_dicMonSpawnDamage) {
        return;
    }
    auto vPanel = vUI->a_vGamePanel();
    auto vList = vPanel ? vPanel->a_vBattlefieldPlayerListCtrl() : nullptr;
    auto it = m_dicMonSpawnDamage->find(lAttackerUnitID);
    // An attacker without an entry in the table has no label to refresh.
    if (!vList || it == m_dicMonSpawnDamage->end()) {
        return;
    }
    // The attacker's unit ID is compared with the account's serial number; a match marks the row
    // as this client's own player.
    const auto eType =
        lAttackerUnitID == OwnSerialNO() ? JQ_BattleFieldPlayerType::self : JQ_BattleFieldPlayerType::target;
    vList->ResetCalcDamageLabel(static_cast<float>(HalfShare(it->second, m_iMaxHP)), eType, lAttackerUnitID);
}

// Returns the IDs of those whose share reaches the threshold, the exact value included. A stage
// type other than the two handled below gives an empty list.
std::vector<std::int64_t>
JQ_UnitBase::GetSquadRewardPlayerList(JQ_StageType eType, std::uint8_t btTeam,
                                      const engine::OrderedMap<std::int64_t, Ref<JQ_CharacterCtrl>>& vDic)
{
    std::vector<std::int64_t> vResult;
    if (!m_dicMonSpawnDamage) {
        return vResult;
    }
    const float fThreshold = JQ_FormulaData::GetEnableGainRewardBossHP(eType);
    for (const auto& [lUnitID, iDamage] : *m_dicMonSpawnDamage) {
        if (eType == JQ_StageType::battlefield) {
            // The table may still hold players who have left, so only those found in vDic and on
            // the requested team can qualify.
            const auto it = vDic.find(lUnitID);
            if (it == vDic.end() || !it->second || it->second->a_vTeam() != btTeam) {
                continue;
            }
            // The two stages measure differently. With 1000 maximum HP and 200 damage, the
            // battlefield share is 40, against half the HP, while the subjugate share below is 20,
            // against all of it.
            if (static_cast<float>(HalfShare(iDamage, m_iMaxHP)) >= fThreshold) {
                vResult.push_back(lUnitID);
            }
        } else if (eType == JQ_StageType::subjugate && m_iMaxHP >= 1) {
            // Divides in floating point, so fractions count here, whereas HalfShare drops them.
            // The condition above keeps the divisor at 1 or more.
            if (static_cast<float>(iDamage) * 100.0f / static_cast<float>(m_iMaxHP) >= fThreshold) {
                vResult.push_back(lUnitID);
            }
        }
    }
    return vResult;
}
