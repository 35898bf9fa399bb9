// One-against-one arena matching started again from a networked scene: fee check,
// the wait for an opponent, the player match over the socket or a bot, and payment.

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/net/packets/CS_PVP_ACK.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_RelationType.h"

namespace {

// The bot's place is taken from the stage data only when it has exactly this many rows.
constexpr std::size_t kArenaBotRows = 2;
// Used when the stage data gives no bot row.
constexpr float kArenaBotRange = 12.0f;

} // namespace

// Null without a main character. The callers test for it and then skip their request or the
// storing of the serial number.
Shared<JQ_CharacterDB> JQ_UIBaseMMO::MainCharDB() const
{
    return m_vMainChar ? m_vMainChar->a_vCharacterDB() : nullptr;
}

void JQ_UIBaseMMO::RetryArena(Ref<JQ_StageCtrl> vStageCtrl, std::uint8_t btTYPE)
{
    // Kept for the later steps: ArenaStagePayment and ArenaStart do nothing without a stage
    // controller.
    m_vArenaStageCtrl = std::move(vStageCtrl);
    StartRoutine(CheckArenaFee(btTYPE));
}

engine::Routine JQ_UIBaseMMO::CheckArenaFee(std::uint8_t btFeeType)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = MainCharDB();
    if (vAccount && vDB) {
        co_await vAccount->DoAPI_1VS1ARENA_CHECK_FEE(vDB->a_lSerialNO(), btFeeType, 0, nullptr);
    }
    // Stored once the awaited check has ended, and also when there was no account or record to
    // check with. ArenaStagePayment sends it on.
    m_btArenaPayType = btFeeType;
}

// A target number other than 0 is an opponent and is challenged at once; 0 starts the countdown
// that UpdateArenaMatchWait runs.
void JQ_UIBaseMMO::Arena_1vs1_waiting_result(std::int64_t lTargetNo, int iArenaSerialNo)
{
    // The serial number goes into the character's record because ArenaStagePayment reads it from
    // there.
    if (auto vDB = MainCharDB()) {
        vDB->a_iArenaSerialNo(iArenaSerialNo);
    }
    if (lTargetNo != 0) {
        SendPvP(lTargetNo, iArenaSerialNo);
        return;
    }
    // Nobody to fight yet: a bot is asked for when the wait runs out.
    m_fArenaMatchWatingTime = static_cast<float>(JQ_FormulaData::GetArenaMatchWaitTime());
    m_bArenaWaitRetry = true;
}

// Also the way back into the search when SendPvP finds no usable session or ArenaMatchResult gets
// a refusal.
void JQ_UIBaseMMO::RequestArenaMatch()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = MainCharDB();
    if (vAccount && vDB) {
        StartRoutine(vAccount->DoAPI_1VS1ARENA_WAITING(vDB->a_lSerialNO(), nullptr));
    }
}

// The time has three states: above 0 it counts down, at exactly 0 a bot is asked for, and -1 means
// no wait is running.
void JQ_UIBaseMMO::UpdateArenaMatchWait()
{
    if (m_fArenaMatchWatingTime > 0.0f) {
        // The clamp makes the test for exactly 0 below work: with 0.01 left and a frame of 0.016
        // the result is 0, not -0.006, and the bot is asked for in this same frame.
        m_fArenaMatchWatingTime = std::max(0.0f, m_fArenaMatchWatingTime - engine::Time::Delta());
    }
    if (m_fArenaMatchWatingTime > 0.0f) {
        return;
    }
    if (m_fArenaMatchWatingTime == 0.0f) {
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        auto vDB = MainCharDB();
        if (vAccount && vDB) {
            StartRoutine(vAccount->DoAPI_1VS1ARENA_BOT(vAccount->a_lSerialNO(), vDB->a_lSerialNO(), nullptr));
        }
    }
    // Back to idle even if no request could be made, so one wait asks for a bot at most once.
    m_fArenaMatchWatingTime = -1.0f;
}

void JQ_UIBaseMMO::SendPvP(std::int64_t lTargetNo, int iArenaSerialNo)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    if (!vNetworkCtrl) {
        RequestArenaMatch();
        return;
    }
    auto vHost = vNetworkCtrl->GetHost(GROUP_TYPE::GAME_ROOM);
    // The game room is preferred; when it is absent or not ready, the chat channel carries the
    // request instead.
    if (!vHost || !vHost->a_bReady()) {
        vHost = vNetworkCtrl->GetHost(GROUP_TYPE::CHAT_CHANNEL);
        if (!vHost) {
            RequestArenaMatch();
            return;
        }
    }
    // A game-room session gets this far only when ready, so it is the chat channel that can fail
    // here and be reconnected below.
    if (vHost->a_bReady()) {
        vHost->SendCS_PVP_REQ(CurrentStageID(), lTargetNo, iArenaSerialNo);
        return;
    }
    // No ready session: it is brought back and the match is asked for again.
    vNetworkCtrl->ReConnect(vHost->a_eType());
    RequestArenaMatch();
}

void JQ_UIBaseMMO::ArenaMatchResult(Shared<CS_PVP_ACK> vMSG)
{
    // Stopped before the message is looked at, so that even an empty answer ends the wait for a
    // bot.
    m_fArenaMatchWatingTime = -1.0f;
    if (!vMSG) {
        return;
    }
    // Any result but 0 means no match: the search starts again and nothing is paid.
    if (vMSG->btResult != 0) {
        RequestArenaMatch();
        return;
    }
    if (auto vDB = MainCharDB()) {
        vDB->a_iArenaSerialNo(vMSG->iArenaSerialNo);
    }
    StartRoutine(ArenaStagePayment());
}

// The sign of the target number decides: above 0 a player was found after all and is challenged,
// below 0 only the serial number is stored, and 0 means the remaining arguments describe a bot.
void JQ_UIBaseMMO::Arena_1vs1_bot_result(std::int64_t lTargetNo, int iArenaSerialNo, std::string strNickName,
                                         std::int64_t lExp, JQ_GearSetType eGearSet, JQ_ClassType eClassType,
                                         std::string strGuildName, int iGuildSymbolID,
                                         std::vector<Shared<JQ_GearItem>> vITEMs,
                                         std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                         std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                         std::vector<Shared<JQ_AncientForce>> vANCIENT)
{
    if (auto vDB = MainCharDB()) {
        vDB->a_iArenaSerialNo(iArenaSerialNo);
    }
    if (lTargetNo > 0) {
        SendPvP(lTargetNo, iArenaSerialNo);
        return;
    }
    if (lTargetNo < 0) {
        return;
    }
    auto vPlay = a_vCurrentUI().As<JQ_PlayUI>();
    // An empty name stands for no bot. The wait window is closed, and the message appears only
    // where a result window exists.
    if (strNickName.empty()) {
        CancelArenaMatch();
        if (vPlay && vPlay->a_vResultUI()) {
            MessageBox(JQ_MBType::OneButton, "text_key_arena_mismatch", {"text_key_ui_ok"}, {{}}, true);
        }
        return;
    }
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    // Cleared before the new bot is added, so that bots from an earlier fight do not join this
    // one.
    vResMGR->ClearBOTs();
    glm::vec3 vPOS{0.0f};
    glm::vec3 vROT{0.0f};
    auto eRelation = JQ_RelationType::enemy;
    float fRange = kArenaBotRange;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vStage =
        vChartMGR ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, CurrentStageID()) : nullptr;
    // The second row places the bot. With one row, three rows or an empty second entry, it stays
    // an enemy at the origin with a range of 12.
    if (vStage && vStage->a_vStageBotData().size() == kArenaBotRows && vStage->a_vStageBotData()[1]) {
        const auto& vRow = vStage->a_vStageBotData()[1];
        vPOS = vRow->a_vPosition();
        vROT = vRow->a_vRotation();
        eRelation = vRow->a_eRelation();
        fRange = vRow->a_fRange();
    }
    vResMGR->AddBOT(std::move(vITEMs), std::move(vSKILLs), std::move(vCOSTUMEs), std::move(vANCIENT), lExp,
                    eGearSet, eClassType, std::move(strNickName), vPOS, vROT, eRelation, fRange, "", -1);
    StartRoutine(ArenaStagePayment());
}

engine::Routine JQ_UIBaseMMO::ArenaStagePayment()
{
    if (!m_vArenaStageCtrl) {
        co_return;
    }
    co_await engine::EndOfFrame();
    // Looked up after the wait, since the account or the main character may have changed by the
    // end of the frame.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = MainCharDB();
    if (vAccount && vDB) {
        co_await vAccount->DoAPI_1VS1ARENA_START_PAYMENT(vDB->a_lSerialNO(), m_btArenaPayType,
                                                         vDB->a_iArenaSerialNo(), 0);
    }
}

void JQ_UIBaseMMO::ArenaStart()
{
    if (!m_vArenaStageCtrl) {
        return;
    }
    // The stage id is set before the scene load is started, so the load does not begin under the
    // previous id.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_iCurrentStageID(m_vArenaStageCtrl->a_iStageID());
    }
    m_vArenaStageCtrl->LoadScene();
}

void JQ_UIBaseMMO::CancelArenaMatch()
{
    auto vPlay = a_vCurrentUI().As<JQ_PlayUI>();
    // Outside a play scene, or with no result window, there is no wait window to close.
    if (auto vResult = vPlay ? vPlay->a_vResultUI() : nullptr) {
        vResult->DestroyWaitUI();
    }
}
