/*
 * Applies the room's reports about hits, kills, raid steps and drops to the units and the screen.
 * OnCS_DEFEND_ACK finds the target and sorts the message by action; plain hits go to OnDefendHit,
 * which updates the damage total, lets the target apply the hit and passes a fresh death to
 * OnCharacterKilled or OnMonsterKilled. A monster's death can then earn a raid title, request a
 * squad drop or end a battlefield. Raid progress lives in m_eCurrRealTimeRaidStep and
 * m_eRealTimeRaidRewardType, fed by kills, spawns and the steps of peers.
 */
#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/hud/JQ_BuffState.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/hud/JQ_SendResourceType.h"
#include "game/inventory/JQ_ReinforceGainListCtrl.h"
#include "game/inventory/JQ_ReinforceMaterialData.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_RealTimeRaidRewardType.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_DEFEND_ACK.h"
#include "game/net/packets/CS_MONITEMDROP_ACK.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/pvp/JQ_BattleFieldTeamGaugeCtrl.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// What the hit report asks of its target.
enum class DefendAction : std::uint8_t { Hit = 0, SetHP = 1, Revival = 2, Potion = 3, Exp = 4 };

// Kill notices of the area chat.
constexpr std::uint8_t kNoticeKilled = 3;
constexpr std::uint8_t kNoticeDied = 4;

// One row of the real-time raid reward table, by the boss's unit id.
struct RaidBossRow {
    int iUnitID;
    // The step the room enters when this boss appears.
    JQ_RealTimeRaidStep eSpawnStep;
    // The title held as the boss appears. In the table it equals the kill reward of the boss
    // before: 5002 spawns with Title1, which killing 5003 gives.
    JQ_RealTimeRaidRewardType eSpawnReward;
    JQ_BuffType eSpawnBuff;
    JQ_RealTimeRaidRewardType eKillReward;
    JQ_BuffType eKillBuff;
};

// Rows follow the raid's order, not the order of the ids. Each row's spawn reward and buff must
// repeat the previous row's kill reward and buff, otherwise a spawn would overwrite what the kill
// has just granted.
constexpr RaidBossRow kRaidBosses[] = {
    {5003, JQ_RealTimeRaidStep::step1, JQ_RealTimeRaidRewardType::none, JQ_BuffType::None,
     JQ_RealTimeRaidRewardType::Title1, JQ_BuffType::RTRaidRewardBuff1},
    {5002, JQ_RealTimeRaidStep::step2, JQ_RealTimeRaidRewardType::Title1, JQ_BuffType::RTRaidRewardBuff1,
     JQ_RealTimeRaidRewardType::Title2, JQ_BuffType::RTRaidRewardBuff2},
    {5001, JQ_RealTimeRaidStep::step3, JQ_RealTimeRaidRewardType::Title2, JQ_BuffType::RTRaidRewardBuff2,
     JQ_RealTimeRaidRewardType::Title3, JQ_BuffType::RTRaidRewardBuff3},
    {10001, JQ_RealTimeRaidStep::step4, JQ_RealTimeRaidRewardType::Title3, JQ_BuffType::RTRaidRewardBuff3,
     JQ_RealTimeRaidRewardType::Title4, JQ_BuffType::RTRaidRewardBuff4},
};

// The reward and buff that a peer's raid step stands for, steps 0 to 3.
struct RaidEntryRow {
    JQ_RealTimeRaidRewardType eReward;
    JQ_BuffType eBuff;
};

// The step number is the index, so the order of the rows is part of their meaning. Step 2, for
// example, stands for Title2 with RTRaidRewardBuff2.
constexpr RaidEntryRow kRaidEntrySteps[] = {
    {JQ_RealTimeRaidRewardType::none, JQ_BuffType::None},
    {JQ_RealTimeRaidRewardType::Title1, JQ_BuffType::RTRaidRewardBuff1},
    {JQ_RealTimeRaidRewardType::Title2, JQ_BuffType::RTRaidRewardBuff2},
    {JQ_RealTimeRaidRewardType::Title3, JQ_BuffType::RTRaidRewardBuff3},
};

// A null result is the normal answer for a unit that is no raid boss, and callers then do nothing.
const RaidBossRow* FindRaidBoss(std::int64_t lUnitID)
{
    for (const auto& vRow : kRaidBosses) {
        if (vRow.iUnitID == lUnitID) {
            return &vRow;
        }
    }
    return nullptr;
}

// Starts the save of a reward buff for the reset time of the reward's shop row.
void SaveRaidBuff(JQ_RealTimeRaidRewardType eReward, JQ_BuffType eBuff)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vShop = vShopMGR ? vShopMGR->GetShopData(static_cast<int>(eReward)) : nullptr;
    // The first raid step has no buff, and a reward without a shop row has no duration to save, so
    // both end here.
    if (eBuff == JQ_BuffType::None || !vShop) {
        return;
    }
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // The row's reset time is multiplied by 60 for the call: 30 is sent as 1800. The save runs
        // as a routine on the account, so this function returns without waiting for it.
        vAccount->StartRoutine(
            vAccount->DoAPI_SAVE_BUFF(JQ_BuffState::Entry, eBuff, vShop->a_iResetTime() * 60, nullptr));
    }
}

} // namespace

// The meaning of the packet's fields depends on its action. m_iDamage is a new HP value for SetHP,
// an amount to restore for Potion and damage for a hit; m_lAttackHost is the attacker for a hit
// but the revival count for Revival.
void JQ_PlayUI::OnCS_DEFEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFEND_ACK> vMSG)
{
    if (!vMSG) {
        return;
    }
    auto vTarget = FindUNIT<JQ_UnitBase>(static_cast<JQ_UnitType>(vMSG->m_btTargetTYPE), vMSG->m_lTargetID);
    if (!vTarget) {
        return;
    }
    const auto eAction = static_cast<DefendAction>(vMSG->m_bAction);
    // Revival must be handled before the next test, which drops messages for dead targets. It also
    // works without a game panel.
    if (eAction == DefendAction::Revival && vTarget->IsDie()) {
        // The 64-bit field carries a count here, and the casts keep its low 32 bits.
        vTarget->Revival(static_cast<int>(static_cast<std::uint32_t>(vMSG->m_lAttackHost)), nullptr);
        vTarget->EnableImmotal();
        return;
    }
    if (vTarget->IsDie() || !m_vGamePanel) {
        return;
    }
    switch (eAction) {
    case DefendAction::SetHP:
        vTarget->a_iHP(vMSG->m_iDamage);
        return;
    // Reached by a target that is still alive, for which a revival has nothing to do. Without this
    // case it would fall to the default and count as a hit.
    case DefendAction::Revival:
        return;
    case DefendAction::Potion:
        // The potion response belongs to this client's own panel, so it is given for the main
        // character alone, while the HP recovery applies to any target.
        if (m_vMainChar && m_vMainChar->a_lUnitID() == vMSG->m_lTargetID) {
            m_vGamePanel->UsingPotionResponse();
        }
        vTarget->RecoveryHP(vMSG->m_iDamage);
        return;
    case DefendAction::Exp:
        vTarget->DoLevelUp(vMSG->m_lAttackHost, vMSG->m_iDamage);
        NotifyList(JQ_NotifyType::Update, vTarget->a_lUnitID());
        return;
    default:
        // Hit arrives here, and so does any action value the enum does not name.
        OnDefendHit(vHOST, vMSG, vTarget);
        return;
    }
}

void JQ_PlayUI::OnDefendHit(const Shared<JQ_Session>& vHOST, const Shared<CS_DEFEND_ACK>& vPacket,
                            Ref<JQ_UnitBase> vTarget)
{
    const CS_DEFEND_ACK& vMSG = *vPacket;
    const bool bTargetIsChar = static_cast<JQ_UnitType>(vMSG.m_btTargetTYPE) == JQ_UnitType::Char;
    const bool bByChar = static_cast<JQ_UnitType>(vMSG.m_btAttackTYPE) == JQ_UnitType::Char;
    // Stays null when a monster struck or when the attacking character is not in this scene, so
    // all later uses have to allow for it.
    auto vAttacker = bByChar ? FindCHAR(vMSG.m_lAttackHost) : nullptr;
    if (vAttacker) {
        // The total takes the damage as reported: 500 dealt to a target with 100 HP left adds 500.
        vAttacker->a_lDAMAGE(vAttacker->a_lDAMAGE() + static_cast<std::int64_t>(vMSG.m_iDamage));
        NotifyList(JQ_NotifyType::Update, vAttacker->a_lUnitID());
    }
    if (bTargetIsChar) {
        NotifyList(JQ_NotifyType::Update, vTarget->a_lUnitID());
    }
    vTarget->OnCS_DEFEND_ACK(vPacket, vAttacker, SelfAs<JQ_PlayUI>(), StageRow());
    // Dead targets were turned away before this call, so a target found dead here died from this
    // very hit. That keeps one death from being counted twice.
    if (!vTarget->IsDie()) {
        return;
    }
    if (bTargetIsChar) {
        OnCharacterKilled(vTarget, vAttacker, bByChar);
    } else if (vAttacker) {
        OnMonsterKilled(vHOST, vTarget, vAttacker);
    }
}

// Kill and death are counted separately. An attacker who is not found gets no kill, yet bByChar
// still adds the death; a character killed by a monster gets neither a death nor a kick death.
void JQ_PlayUI::OnCharacterKilled(Ref<JQ_UnitBase> vDead, Ref<JQ_CharacterCtrl> vAttacker, bool bByChar)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const std::int64_t lMe = vAccount ? vAccount->a_lSerialNO() : 0;
    auto vTeamGauge = m_vGamePanel ? m_vGamePanel->a_vBattleFieldTeamGaugeCtrl() : nullptr;
    if (vAttacker) {
        vAttacker->a_iKILL(vAttacker->a_iKILL() + 1);
        NotifyList(JQ_NotifyType::Update, vAttacker->a_lUnitID());
        if (vTeamGauge) {
            vTeamGauge->ResetTeamKillCount(vAttacker->a_vTeam(), true);
        }
        // Notices concern this client's player: one for being killed by somebody else, one for
        // killing. Fights between others stay silent.
        if (vAttacker->a_lUnitID() != lMe && vDead->a_lUnitID() == lMe) {
            JQ_ChatCtrl::PlayNotice(kNoticeDied, vAttacker->a_strNickName());
        } else if (vAttacker->a_lUnitID() == lMe) {
            JQ_ChatCtrl::PlayNotice(kNoticeKilled, vDead->a_strNickName());
        }
        if (vAttacker->a_lUnitID() == lMe) {
            auto vRow = StageRow();
            // The kill count was raised above, so the new total is passed on.
            JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Char, SHOW_KIND::MMO, SHOW_ACTION_TYPE::None,
                                      vAttacker->a_iKILL(), vRow ? vRow->a_strNameKey() : std::string());
        }
    }
    if (!bByChar) {
        return;
    }
    vDead->a_iDEATH(vDead->a_iDEATH() + 1);
    NotifyList(JQ_NotifyType::Update, vDead->a_lUnitID());
    if (vTeamGauge) {
        vTeamGauge->ResetTeamKillCount(vDead->a_vTeam(), false);
    }
    if (a_eStageType() == JQ_StageType::battlefield) {
        // Kick deaths are a second counter, raised in battlefields alone and next to the ordinary
        // death count.
        vDead->a_iKICKDEATH(vDead->a_iKICKDEATH() + 1);
    }
}

void JQ_PlayUI::OnMonsterKilled(const Shared<JQ_Session>& vHOST, Ref<JQ_UnitBase> vDead,
                                Ref<JQ_CharacterCtrl> vAttacker)
{
    // The attacker is used without a test; OnDefendHit calls this method with a found character
    // only.
    vAttacker->a_iMonsterKILL(vAttacker->a_iMonsterKILL() + 1);
    auto vSpawn = vDead->a_vSpawnData();
    const JQ_StageType eType = a_eStageType();
    if (eType == JQ_StageType::realtimeraid) {
        // A monster without spawn data passes 0, which matches no boss row and so grants nothing.
        CalcRealTimeRaidReward(vSpawn ? vSpawn->a_iUnitID() : 0);
    }
    if (eType != JQ_StageType::subjugate && eType != JQ_StageType::battlefield) {
        return;
    }
    const bool bSquad = vSpawn && vSpawn->a_btSquad() == 1;
    // Only the killer's client asks the room for the squad's drop.
    if (bSquad && vAttacker == m_vMainChar && vHOST) {
        // The reward list is asked for before the monster's damage record is cleared further down;
        // keep that order.
        vHOST->SendCS_MONITEMDROP_REQ(
            vSpawn->a_iID(), vDead->GetSquadRewardPlayerList(eType, vAttacker->a_vTeam(), m_dicCHARs));
    }
    // Every client that sees the squad fall resets its damage label, not just the killer's.
    if (bSquad && m_vGamePanel) {
        if (auto vList = m_vGamePanel->a_vBattlefieldPlayerListCtrl()) {
            vList->ResetCalcDamageLabel();
        }
    }
    if (auto dicDamage = vDead->a_dicMonSpawnDamage()) {
        dicDamage->clear();
    }
    auto vRow = StageRow();
    if (eType == JQ_StageType::battlefield && vSpawn && vRow &&
        std::ranges::find(vRow->a_vBossID(), vSpawn->a_iID()) != vRow->a_vBossID().end()) {
        // The team is recorded before the exit starts, because CheckMainCharDeath reads it to hold
        // back the death view and IsBattleFieldLost compares it with the player's team.
        m_btBattleFieldBossTeam = vAttacker->a_vTeam();
        // The boss's fall ends the battle for both teams at once, whoever struck it and
        // whatever state each player is in: a death or pause view still up goes, since
        // nothing is to be revived or resumed after the end.
        RemoveResultWindow();
        // ExitMission sets m_bLockAction, so an exit already under way is not started a second
        // time.
        if (!m_bLockAction) {
            StartRoutine(ExitMission(nullptr, nullptr));
        }
    }
    // A monster killed while the frenzy runs freezes the frenzy steps for good.
    if (eType == JQ_StageType::battlefield && m_vBattleFieldFuryCoroutine) {
        m_bCanCoroutine = false;
        StopRoutine(m_vBattleFieldFuryCoroutine);
        // An empty handle marks the frenzy as no longer running, and later kills skip this block.
        m_vBattleFieldFuryCoroutine = {};
    }
}

// Before the boss falls the team is unset and the answer is false. The test asks whether a team is
// recorded, not what its number is, so team 0 is a valid winner.
bool JQ_PlayUI::IsBattleFieldLost()
{
    return a_eStageType() == JQ_StageType::battlefield && m_btBattleFieldBossTeam && m_vMainChar &&
           *m_btBattleFieldBossTeam != m_vMainChar->a_vTeam();
}

// The argument is the unit id from the spawn row. Killing 5002, for example, sets Title2, saves
// RTRaidRewardBuff2 and then sends the reward packet. The title is set before the packet goes out.
void JQ_PlayUI::CalcRealTimeRaidReward(std::int64_t lDefenderNo)
{
    const auto* pRow = FindRaidBoss(lDefenderNo);
    if (!pRow) {
        return;
    }
    m_eRealTimeRaidRewardType = pRow->eKillReward;
    SaveRaidBuff(pRow->eKillReward, pRow->eKillBuff);
    if (m_vGamePanel) {
        m_vGamePanel->SendPacket_Reward(JQ_SendResourceType::Resource, 0);
    }
}

// The appearance of 5001 moves the room to step3 with Title2 and its buff; other units change
// nothing.
void JQ_PlayUI::ApplyRealTimeRaidSpawn(int iUnitID)
{
    if (const auto* pRow = FindRaidBoss(iUnitID)) {
        ApplyRealTimeRaidStep(pRow->eSpawnStep, pRow->eSpawnReward, pRow->eSpawnBuff);
    }
}

// Accepts steps 0 to 3, the size of the table, and returns false for others without touching any
// state.
bool JQ_PlayUI::ApplyRealTimeRaidEntryStep(int iStep)
{
    if (iStep < 0 || static_cast<std::size_t>(iStep) >= std::size(kRaidEntrySteps)) {
        return false;
    }
    const auto& vRow = kRaidEntrySteps[iStep];
    // A late peer's snapshot never takes back a title the room has already earned.
    const auto eReward = std::max(vRow.eReward, m_eRealTimeRaidRewardType);
    ApplyRealTimeRaidStep(static_cast<JQ_RealTimeRaidStep>(iStep), eReward, vRow.eBuff);
    return true;
}

void JQ_PlayUI::ApplyRealTimeRaidStep(JQ_RealTimeRaidStep eStep, JQ_RealTimeRaidRewardType eReward,
                                      JQ_BuffType eBuff)
{
    // The reward is stored before the step test, so a repeated or older step still overwrites it.
    // That is why the entry path picks the higher title before calling.
    m_eRealTimeRaidRewardType = eReward;
    // Steps move forward only. A step that is already reached ends here, which also keeps its buff
    // from being saved again.
    if (m_eCurrRealTimeRaidStep >= eStep) {
        return;
    }
    m_eCurrRealTimeRaidStep = eStep;
    SaveRaidBuff(eReward, eBuff);
}

// The lists are read on from a_iReceiveIndex, the number of entries already handled. With an index
// of 2 and five whole entries, 2, 3 and 4 are processed and the index becomes 5; receiving the
// same lists again then adds nothing.
void JQ_PlayUI::OnCS_MONITEMDROP_ACK(Shared<CS_MONITEMDROP_ACK> vMSG)
{
    if (!m_vReinforceMaterialData || !vMSG) {
        return;
    }
    // The four lists are parallel; entries past the shortest one are not whole.
    const std::size_t nCount = std::min(
        {vMSG->lstType.size(), vMSG->lstCount.size(), vMSG->lstJackPot.size(), vMSG->lstGain.size()});
    bool bJackpot = false;
    for (std::size_t i = static_cast<std::size_t>(std::max(0, m_vReinforceMaterialData->a_iReceiveIndex()));
         i < nCount; ++i) {
        const int iType = vMSG->lstType[i];
        // A gain below 1 yields a caution line in the chat instead of material, and its jackpot
        // flag is not looked at.
        if (vMSG->lstGain[i] < 1) {
            AddGainCautionLine(static_cast<JQ_ResourceType>(iType));
            continue;
        }
        const bool bEntryJackpot = vMSG->lstJackPot[i];
        m_vReinforceMaterialData->ResetData(iType, vMSG->lstGain[i], bEntryJackpot);
        bJackpot = bJackpot || bEntryJackpot;
    }
    // Stored before the jackpot test, so ordinary drops are marked as handled too.
    m_vReinforceMaterialData->a_iReceiveIndex(static_cast<int>(nCount));
    if (!bJackpot) {
        return;
    }
    if (m_vGamePanel) {
        m_vGamePanel->ResetReinforceChest(0, true);
        m_vGamePanel->ResetReinforceChest(1, true);
    }
    // The gain list may be closed; it is refreshed only if it is open.
    if (m_vReinforceGainListCtrl) {
        m_vReinforceGainListCtrl->ResetDATA();
    }
}

// Writes a local chat line saying the resource's gain is used up, with the resource's localized
// name put into the message. An unknown resource or a missing chat manager drops the line; a
// missing account merely leaves the write time unset.
void JQ_PlayUI::AddGainCautionLine(JQ_ResourceType eType)
{
    auto vResource = JQ_ResourceData::GetData(eType);
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vResource || !vChatMGR) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(GROUP_TYPE::COUNT);
    vChat->a_eShowType(SHOW_TYPE::Item);
    vChat->a_eShowKind(SHOW_KIND::MMO);
    if (vAccount) {
        vChat->a_vWriteTime(vAccount->GetServerDateNow());
    }
    vChat->a_strMSG(engine::Format(engine::Localization::Get("text_key_enough_gain_caution"),
                                   engine::Localization::Get(vResource->a_strNameKey())));
    vChatMGR->AddChatLog(vChat);
}
