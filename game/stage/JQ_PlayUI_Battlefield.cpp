/*
 * Runs the battlefield side of the stage screen: the timed rise of the damage rate, the removal of
 * a withdrawn boss, contribution totals, kill messages and the kick-vote countdown.
 * ResetBattleFieldStatus finds the current phase from the second count in the server's message,
 * and BattleFieldFury then carries the remaining steps forward locally. The two work together
 * through m_fDR and m_fBattleFieldBossGenTime. Countdown handles are kept in members so that a new
 * start can stop the previous run.
 */
#include "game/stage/JQ_PlayUI.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_BattleFieldDefine.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"
#include "game/guild/JQ_BattleStatusType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CS_BATTLEFIELDSTATUS_ACK.h"
#include "game/net/packets/CS_BOSSSPAWN_ACK.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/pvp/JQ_KickVoteCtrl.h"
#include "game/social/JQ_ChatCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_UnitBase.h"

namespace {

constexpr float kKickVoteSeconds = 10.0f;

} // namespace

void JQ_PlayUI::ResetBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG)
{
    // The base class gets the message before any check here, so it runs even when the checks below
    // return early.
    JQ_UIBaseMMO::ResetBattleFieldStatus(vMSG);
    if (!vMSG || JQ_AccountCtrl::a_eBattleStatus() != JQ_BattleStatusType::start ||
        !m_vBattleFieldDefineDATA || !m_bCanCoroutine) {
        return;
    }
    const auto& iTimes = m_vBattleFieldDefineDATA->a_iDmgIncreaseTIMEs();
    const auto& fRates = m_vBattleFieldDefineDATA->a_fDmgIncreaseRATEs();
    // With the last rate in force no step is left, so a repeated status neither shows the popup
    // again nor starts a countdown.
    if (m_fDR == fRates[1]) {
        return;
    }
    // Two live countdowns would both subtract from m_fBattleFieldBossGenTime and reach the next
    // step too soon, so the old one stops before the time is rewritten.
    if (m_vBattleFieldFuryCoroutine) {
        StopRoutine(m_vBattleFieldFuryCoroutine);
    }
    const int iGen = vMSG->iGenSecond;
    // With marks at 200 and 500, for example, a count of 150 leaves 50 seconds to the first rate,
    // 320 applies the first rate at once and leaves 180 to the second, and 500 applies the second
    // rate with no countdown.
    if (iGen < iTimes[0]) {
        m_fBattleFieldBossGenTime = static_cast<float>(iTimes[0] - iGen);
    } else if (iGen < iTimes[1]) {
        if (m_bOBJReady) {
            AddDynamicUI(JQ_Constant::m_strBattleField200Call, m_vPopupUIs, {});
        }
        m_fDR = fRates[0];
        m_fBattleFieldBossGenTime = static_cast<float>(iTimes[1] - iGen);
    } else {
        if (m_bOBJReady) {
            AddDynamicUI(JQ_Constant::m_strBattleField500Call, m_vPopupUIs, {});
        }
        m_fDR = fRates[1];
        m_fBattleFieldBossGenTime = 0.0f;
        return;
    }
    if (m_fBattleFieldBossGenTime > 0.0f) {
        m_vBattleFieldFuryCoroutine = StartRoutine(BattleFieldFury());
    }
}

engine::Routine JQ_PlayUI::BattleFieldFury()
{
    if (!m_vBattleFieldDefineDATA) {
        co_return;
    }
    // Copies rather than references: they live in the coroutine frame and stay valid across the
    // waits, even if the chart row is replaced meanwhile.
    const auto iTimes = m_vBattleFieldDefineDATA->a_iDmgIncreaseTIMEs();
    const auto fRates = m_vBattleFieldDefineDATA->a_fDmgIncreaseRATEs();
    // Started in the middle phase, this loop counts to the second mark instead. m_fDR then already
    // equals fRates[0], so unless that rate is 1.0 the first step is skipped, the second loop has
    // nothing left to wait for, and the last step follows.
    while (m_fBattleFieldBossGenTime > 0.0f) {
        co_await engine::WaitSeconds{1.0f};
        m_fBattleFieldBossGenTime -= 1.0f;
    }
    // Exact comparisons: a rate set by a stage action takes neither step.
    if (m_fDR == 1.0f) {
        if (m_bOBJReady) {
            AddDynamicUI(JQ_Constant::m_strBattleField200Call, m_vPopupUIs, {});
        }
        m_fDR = fRates[0];
        // The first mark has just been reached, so only the gap between the marks remains: 500 -
        // 200 = 300 seconds with the marks above.
        m_fBattleFieldBossGenTime = static_cast<float>(iTimes[1] - iTimes[0]);
    }
    while (m_fBattleFieldBossGenTime > 0.0f) {
        co_await engine::WaitSeconds{1.0f};
        m_fBattleFieldBossGenTime -= 1.0f;
    }
    if (m_fDR == fRates[0]) {
        if (m_bOBJReady) {
            AddDynamicUI(JQ_Constant::m_strBattleField500Call, m_vPopupUIs, {});
        }
        m_fDR = fRates[1];
    }
}

void JQ_PlayUI::OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG)
{
    JQ_UIBaseMMO::OnCS_BOSSSPAWN_ACK(vMSG);
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vRoom = vNetwork ? vNetwork->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
    // Only action 0 for this very stage and this room's channel is handled; a message for another
    // channel of the same map must not remove units here.
    if (!vMSG || !vRoom || vMSG->iMapID != vResMGR->a_iCurrentStageID() || vMSG->btAction != 0 ||
        vMSG->iChannel != vRoom->a_iGroupID()) {
        return;
    }
    auto vGameMGR = JQ_GameMGR::a_inst();
    auto vGroup =
        vGameMGR ? vGameMGR->GetData<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, vMSG->nSpawnID) : nullptr;
    if (!vGroup) {
        return;
    }
    // Every row of the group goes, not a random pick: the server withdrew the boss.
    for (const auto& vSpawn : vGroup->a_vSpawnData()) {
        if (!vSpawn) {
            continue;
        }
        // A spawned unit's ID is the base for its unit type plus the spawn row's ID, so the chart
        // row alone is enough to find it. Rows with no such unit present are passed over.
        const std::int64_t lUnitID = JQ_Util::GetUnitBaseID(JQ_UnitType::None) + vSpawn->a_iID();
        if (auto vUnit = FindUNIT<JQ_UnitBase>(JQ_UnitType::None, lUnitID)) {
            vUnit->StartRoutine(vUnit->OnDIE());
        }
    }
}

void JQ_PlayUI::CalcLevelOfContribution(int iDamage, Ref<JQ_UnitBase> vATTACKER)
{
    if (!vATTACKER) {
        return;
    }
    const auto eType = a_eStageType();
    if (eType != JQ_StageType::realtimeraid && eType != JQ_StageType::raid) {
        return;
    }
    // In a raid the total is built up here, hit by hit. In a realtimeraid iDamage is not added;
    // the panel shows the total already held in a_lDmgCrystal.
    if (eType == JQ_StageType::raid) {
        vATTACKER->a_lDAMAGE(vATTACKER->a_lDAMAGE() + iDamage);
    }
    if (m_vGamePanel) {
        const std::int64_t lTotal =
            eType == JQ_StageType::raid ? vATTACKER->a_lDAMAGE() : vATTACKER->a_lDmgCrystal();
        m_vGamePanel->UpdateDamageUI(lTotal, vATTACKER->a_lUnitID());
    }
}

void JQ_PlayUI::AddKillMessage(Ref<JQ_CharacterCtrl> vChar)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vStageRow = vChartMGR && vResMGR
                         ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, vResMGR->a_iCurrentStageID())
                         : nullptr;
    if (!vChar || !vStageRow) {
        return;
    }
    const float fThreshold = JQ_FormulaData::GetBattleFieldMessageKillCount(1);
    const int iKill = vChar->a_iKILL();
    std::string strChat;
    // With a threshold of 10, kill 9 sends the plain text to GAME_ROOM, kill 10 sends the text
    // with the stage name to COUNT, and kill 11 sends the plain text to COUNT. The match is exact,
    // so a fractional threshold would never select the stage-name text.
    if (static_cast<float>(iKill) == fThreshold) {
        strChat =
            engine::Format(engine::Localization::Get("text_key_ui_battle_message_kill1"), iKill,
                           vChar->a_strNickName(), engine::Localization::Get(vStageRow->a_strNameKey()));
    } else {
        strChat = engine::Format(engine::Localization::Get("text_key_ui_battle_message_kill0"), iKill,
                                 vChar->a_strNickName());
    }
    const GROUP_TYPE eGroup =
        static_cast<float>(iKill) < fThreshold ? GROUP_TYPE::GAME_ROOM : GROUP_TYPE::COUNT;
    JQ_ChatCtrl::SendChat(eGroup, strChat, SHOW_TYPE::None, 0, SHOW_KIND::Count);
}

Ref<JQ_CharacterCtrl> JQ_PlayUI::GetArenaReadyChar(std::int64_t lMyID)
{
    // Without the network the opponent is the first bot that was actually created, and lMyID plays
    // no part. Online it is the first character met with another unit ID. Callers must expect null
    // when there is none.
    if (!a_bUseNET()) {
        for (const auto& vBot : m_vCharacterBOTs) {
            if (vBot) {
                return vBot;
            }
        }
        return nullptr;
    }
    for (const auto& [lUnitID, vChar] : m_dicCHARs) {
        if (vChar && vChar->a_lUnitID() != lMyID) {
            return vChar;
        }
    }
    return nullptr;
}

void JQ_PlayUI::StartKickVote()
{
    // One default answer per vote: a new vote replaces the countdown of the last.
    if (m_vKickVoteCoroutine) {
        StopRoutine(m_vKickVoteCoroutine);
    }
    m_vKickVoteCoroutine = StartRoutine(CountingKickVote());
}

engine::Routine JQ_PlayUI::CountingKickVote()
{
    co_await engine::WaitSeconds{kKickVoteSeconds};
    // The panel is looked up after the wait, since it may have gone or changed during those ten
    // seconds.
    auto vKickVote = m_vGamePanel ? m_vGamePanel->a_vKickVoteCtrl() : nullptr;
    // A player who answered, or whose vote the popup already timed out, votes no more.
    if (vKickVote && vKickVote->GetObject()->IsActiveSelf() && vKickVote->a_bTimerCheck()) {
        vKickVote->OnClickButton(nullptr);
    }
}

void JQ_PlayUI::DoUpdateChannelLabel()
{
    if (m_vGamePanel) {
        m_vGamePanel->InitChannelDisplay(a_eStageType());
    }
}
