// Socket message hooks: what every screen does with the packets handed to it.

#include <algorithm>
#include <array>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_BattleSchedule.h"
#include "game/hub/JQ_BattleScheduleType.h"
#include "game/hub/JQ_ChannelChangeCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_SubjugateBossAppear.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_CHAT.h"
#include "game/net/packets/CC_PROTOCOL.h"
#include "game/net/packets/CS_ADVERTISEMENT_ACK.h"
#include "game/net/packets/CS_BATTLEFIELDSTATUS_ACK.h"
#include "game/net/packets/CS_BOSSSPAWN_ACK.h"
#include "game/net/packets/CS_BROADCASTING.h"
#include "game/net/packets/CS_GAMEROOMLIST_ACK.h"
#include "game/net/packets/CS_TERRITORY_ACK.h"
#include "game/social/JQ_ChatInfo.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_BMInfoMessageCtrl.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// The channel number a player sees.
constexpr int kChannelModulo = 100000;
// At most this many counts are copied from a status message. It is used as an index limit for
// m_iBattleFieldBossCount, so it must not exceed that array's size.
constexpr std::size_t kBossCountSlots = 3;
// The length required of both lists in OnBattleSchedule and the number of m_vBattleSCHEDULEs slots
// filled, so that array must be at least this long.
constexpr std::size_t kScheduleCount = 2;

// Notice texts by boss action: removed 0, spawned 1.
constexpr std::array<const char*, 2> kBossNoticeKEYs = {"text_key_ui_subjugate_boss_remove_notice",
                                                        "text_key_ui_subjugate_boss_spawn_notice"};
// Difficulty names by difficulty; each one step easier than its difficulty's own name.
constexpr std::array<const char*, 3> kDifficultyKEYs = {"text_key_stage_very_easy", "text_key_stage_easy",
                                                        "text_key_stage_normal"};
// Battlefield status lines by status: normal 0, ready 1, start 2.
constexpr std::array<const char*, 3> kBattleStatusKEYs = {
    "text_key_ui_battle_status_msg0", "text_key_ui_battle_status_msg1", "text_key_ui_battle_status_msg2"};

// Chat lines are stamped with the server's clock and not the device's, so they stay in step
// between players. Without an account the result is a default DateTime.
engine::DateTime ServerNow()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->GetServerDateNow() : engine::DateTime();
}

// A line shown in every chat tab, in the language of the moment.
Shared<JQ_ChatInfo> SystemLine(JQ_ChatText vText)
{
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(GROUP_TYPE::COUNT);
    vChat->a_vWriteTime(ServerNow());
    vChat->a_strMSG(std::move(vText));
    return vChat;
}

// Without a chat manager the line is dropped, not queued.
void AddChatLog(Shared<JQ_ChatInfo> vChat)
{
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->AddChatLog(std::move(vChat));
    }
}

// Hours, minutes and seconds of a duration; whole days are not shown.
JQ_ChatText DurationText(int iSecond)
{
    const auto vSpan = engine::TimeSpan::FromSeconds(iSecond);
    const int iHours = vSpan.Hours();
    const int iMinutes = vSpan.Minutes();
    const int iSeconds = vSpan.Seconds();
    auto Part = [](const char* strKEY, int iValue) {
        return JQ_ChatText::Key(strKEY, {JQ_ChatText::Value(iValue)});
    };
    // A larger unit brings the smaller ones with it even at zero: 3600 seconds give 1 hour, 0
    // minutes, 0 seconds, 125 give 2 minutes, 5 seconds, and 45 give seconds alone.
    if (iHours > 0) {
        return JQ_ChatText::Joined({Part("text_key_hours", iHours), Part("text_key_minutes", iMinutes),
                                    Part("text_key_seconds", iSeconds)});
    }
    if (iMinutes > 0) {
        return JQ_ChatText::Joined({Part("text_key_minutes", iMinutes), Part("text_key_seconds", iSeconds)});
    }
    return Part("text_key_seconds", iSeconds);
}

} // namespace

void JQ_UIBase::OnOBJACTION_MSG(Shared<CS_OBJACTION> vMSG, CC_PROTOCOL eMSG, JQ_NetOBJType eNetObjTYPE,
                                std::int64_t lNetObjID)
{
}

// Two tests guard the chat path: the protocol number and the class of the body. The number alone
// would not prove that the cast fits.
void JQ_UIBase::OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG)
{
    if (eMSG != CC_PROTOCOL::CC_CHAT || !vMSG) {
        return;
    }
    // A relayed body of another class, or none, is not a chat line.
    if (auto vChat = vMSG->sub.As<CC_CHAT>()) {
        OnCC_CHAT(vChat);
    }
}

void JQ_UIBase::OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG) {}

void JQ_UIBase::OnCS_OBJACT_LIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_OBJACT_LIST_ACK> vMSG) {}

void JQ_UIBase::OnCS_DEFEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFEND_ACK> vMSG) {}

// The arrival of the message is enough; its body is not read, so a null one starts the maintenance
// exit too.
void JQ_UIBase::OnCS_MAINTAIN_ACK(Shared<JQ_Session> vHOST, Shared<CS_MAINTAIN_ACK> vMSG)
{
    BeginAutoUpdate(JQ_AutoExitType::Maintenance);
}

void JQ_UIBase::OnCS_MONITEMDROP_ACK(Shared<CS_MONITEMDROP_ACK> vMSG) {}

void JQ_UIBase::OnCS_MONSPAWN_ACK(Shared<CS_MONSPAWN_ACK> vMSG) {}

void JQ_UIBase::OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG)
{
    // Only removal 0 and appearance 1 are known; another action names no notice.
    if (!vMSG || vMSG->btAction >= kBossNoticeKEYs.size()) {
        return;
    }
    // The boss record belongs to JQ_GameMGR and not to the screen, so it survives a change of
    // screen and a removal can still name the place of the last spawn.
    auto vBoss = JQ_GameMGR::a_vSubjugateBossAppear();
    if (!vBoss) {
        vBoss = Shared<JQ_SubjugateBossAppear>::Make();
        JQ_GameMGR::a_vSubjugateBossAppear(vBoss);
    }
    // The same action twice in a row is one event, so a repeated message adds no second chat line.
    if (vMSG->btAction == vBoss->m_btAction) {
        return;
    }
    // A spawn writes its place into the record and a removal reads it back. The removal fills in
    // the message itself, so other holders of that message see the place too.
    if (vMSG->btAction == 1) {
        vBoss->m_iMapID = vMSG->iMapID;
        vBoss->m_iChannel = vMSG->iChannel;
    } else {
        // A removal names no place of its own: it is the last spawn's.
        vMSG->iMapID = vBoss->m_iMapID;
        vMSG->iChannel = vBoss->m_iChannel;
    }
    // Stored before the chart lookup, so an action whose stage has no row still counts as handled.
    vBoss->m_btAction = vMSG->btAction;

    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vStage = vChartMGR ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, vMSG->iMapID) : nullptr;
    if (!vStage) {
        return;
    }
    vBoss->m_strMapNameKey = vStage->a_strNameKey();
    vBoss->m_eDifficultyLevel = vStage->a_eDifficulty();
    // The cast to an unsigned type turns a negative difficulty into a huge index, so the single
    // test below covers both ends of the table.
    const auto iDifficulty = static_cast<std::size_t>(vBoss->m_eDifficultyLevel);
    if (iDifficulty >= kDifficultyKEYs.size()) {
        return;
    }
    // The line carries keys and not finished text, which leaves the translation to the moment of
    // display. A channel of 300012 appears as 12.
    AddChatLog(SystemLine(JQ_ChatText::Key(kBossNoticeKEYs[vMSG->btAction],
                                           {JQ_ChatText::Key(vBoss->m_strMapNameKey),
                                            JQ_ChatText::Key(kDifficultyKEYs[iDifficulty]),
                                            JQ_ChatText::Value(vMSG->iChannel % kChannelModulo)})));
}

void JQ_UIBase::OnCS_GAMEROOMLIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_GAMEROOMLIST_ACK> vMSG)
{
    // Only a list that came over the game room session belongs to the channel window. The group ID
    // of that session is passed along with it.
    if (m_vChannelCTRL && vHOST && vHOST->a_eType() == GROUP_TYPE::GAME_ROOM) {
        m_vChannelCTRL->ResetChannelCtrl(vMSG, vHOST->a_iGroupID());
    }
}

void JQ_UIBase::OnCC_CHAT(Shared<CC_CHAT> vMSG)
{
    if (!vMSG) {
        return;
    }
    auto vChat = Shared<JQ_ChatInfo>::Make();
    vChat->a_eType(vMSG->m_eTYPE);
    vChat->a_eShowType(vMSG->m_eShowType);
    vChat->a_strMSG(vMSG->m_strMSG);
    vChat->a_strWritter(vMSG->m_strNAME);
    // This is the time of arrival here, since no time is taken from the message.
    vChat->a_vWriteTime(ServerNow());
    vChat->a_lUnitID(vMSG->m_lUnitID);
    vChat->a_eShowKind(vMSG->m_eShowKind);
    // Logged before the help test, so a call for help also appears as an ordinary chat line.
    AddChatLog(vChat);
    if (vMSG->m_eShowKind != SHOW_KIND::Guild_Help || vMSG->m_eShowType != SHOW_TYPE::Guild) {
        return;
    }
    // A guildmate asks for help with a plunder: the plunder mark lights up.
    if (auto vSquare = m_vCurrentUI.As<JQ_SquareUI>()) {
        vSquare->OnPlunderOutlune(true);
    } else if (auto vPlay = m_vCurrentUI.As<JQ_PlayUI>()) {
        if (auto vPanel = vPlay->a_vGamePanel()) {
            vPanel->OnPlunderOutlune(true);
        }
    }
}

void JQ_UIBase::CheckServerADMessage()
{
    if (m_vBMInfoCtrl) {
        m_vBMInfoCtrl->ResetMessageBox();
    }
}

void JQ_UIBase::RealTimeRaidStartREQ() {}

void JQ_UIBase::RealTimeRaidStartACK() {}

void JQ_UIBase::RealTimeRaidHostACK(Shared<CS_RAIDHOST_ACK> vMSG) {}

void JQ_UIBase::ResetBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG)
{
    OnChangeBattleFieldStatus(vMSG);
}

void JQ_UIBase::OnChangeBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG)
{
    if (!vMSG) {
        return;
    }
    // The counts are cleared before any early return. A repeated start status thus refreshes them
    // without adding a chat line, and any other status leaves them at zero.
    m_iBattleFieldBossCount = {};
    const auto eStatus = static_cast<JQ_BattleStatusType>(vMSG->btStatus);
    if (eStatus == JQ_BattleStatusType::start) {
        const auto iCount = std::min(kBossCountSlots, vMSG->lstBossCount.size());
        for (std::size_t i = 0; i < iCount; ++i) {
            m_iBattleFieldBossCount[i] = vMSG->lstBossCount[i];
        }
    }
    // A status outside the known three has no line and does not become the account's.
    if (vMSG->btStatus >= kBattleStatusKEYs.size() || eStatus == JQ_AccountCtrl::a_eBattleStatus()) {
        return;
    }
    auto vText = JQ_ChatText::Key(kBattleStatusKEYs[vMSG->btStatus]);
    // Ready and start have a time to show, so their text gets one argument; the normal line gets
    // none.
    if (eStatus != JQ_BattleStatusType::normal) {
        vText.vArgs.push_back(DurationText(vMSG->iSecond));
    }
    // The status is shared by all screens, so the next message with the same status stays silent
    // even after a change of screen.
    JQ_AccountCtrl::a_eBattleStatus(eStatus);
    AddChatLog(SystemLine(std::move(vText)));
}

void JQ_UIBase::AddCS_DEFEND_REQ(Shared<CS_DEFEND_REQ> vDefend) {}

void JQ_UIBase::AddCS_OBJACTION(Shared<CS_OBJACTION> vObjAction) {}

void JQ_UIBase::OnRealTimeInviteAgree(int nGroupID, int nMapID, std::int64_t lTargetID)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    // If the manager, the network controller or the game room session is missing, the agreement is
    // not sent and the caller is not told.
    if (auto vHost = vNetworkCtrl ? vNetworkCtrl->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr) {
        vHost->SendCS_CHANGEGROUP_REQ(nGroupID, nMapID, lTargetID);
    }
}

void JQ_UIBase::OnBattleSchedule(std::vector<int> iStart, std::vector<int> iDuration)
{
    // Both lists carry an entry for each schedule; shorter ones are refused whole.
    if (iStart.size() < kScheduleCount || iDuration.size() < kScheduleCount) {
        return;
    }
    for (std::size_t i = 0; i < kScheduleCount; ++i) {
        // An existing schedule object is updated in place, so whoever already holds it sees the
        // new times.
        auto& vSchedule = m_vBattleSCHEDULEs[i];
        if (!vSchedule) {
            vSchedule = Shared<JQ_BattleSchedule>::Make();
        }
        vSchedule->m_iStart = iStart[i];
        vSchedule->m_iDuration = iDuration[i];
    }
}

// Null means either a type outside the array or a schedule that has not arrived yet; callers must
// test for it.
Shared<JQ_BattleSchedule> JQ_UIBase::GetBattleScheduleByType(JQ_BattleScheduleType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vBattleSCHEDULEs.size() ? m_vBattleSCHEDULEs[iIndex] : nullptr;
}

// One request may be open at a time, and m_OnPlunderReq is the mark of it. OnPlunderReq clears it
// when the answer comes, DropPlunderReq clears it for the guild chat session, and this method
// clears a stale one itself.
void JQ_UIBase::PlunderReq(int nMapID, int nTerriGuildID, Shared<Callback> onPlunderReq)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vHost = vNetworkCtrl ? vNetworkCtrl->GetHost(GROUP_TYPE::CHAT_GUILD) : nullptr;
    if (m_OnPlunderReq) {
        // The answer comes on the session the request went out on; once that has
        // closed it never comes, and the request must not block the next one.
        if (vHost && vHost->a_bReady()) {
            return;
        }
        m_OnPlunderReq = nullptr;
    }
    if (!vHost) {
        return;
    }
    if (vHost->a_bReady()) {
        // The callback is stored before sending, so that it is in place whenever the answer
        // arrives.
        m_OnPlunderReq = std::move(onPlunderReq);
        vHost->SendCS_PLUNDER_REQ(nMapID, nTerriGuildID);
    } else if (vHost->a_iGroupID() > 0) {
        vNetworkCtrl->ReConnect(GROUP_TYPE::CHAT_GUILD);
    }
}

void JQ_UIBase::OnPlunderReq(std::uint8_t btResult)
{
    // The member is emptied before the callback runs, so the callback may start a new plunder
    // request without being blocked or having its own callback wiped.
    auto vDelegate = std::move(m_OnPlunderReq);
    m_OnPlunderReq = nullptr;
    // Only result 0 runs the callback; with another result it is dropped without a word to the
    // requester.
    if (btResult == 0) {
        ExecDelegate(vDelegate);
    }
}

void JQ_UIBase::DropPlunderReq(const Shared<JQ_Session>& vHOST)
{
    // Other sessions do not carry the plunder answer, so their loss must not cancel a request that
    // is still open.
    if (vHOST && vHOST->a_eType() == GROUP_TYPE::CHAT_GUILD) {
        m_OnPlunderReq = nullptr;
    }
}

void JQ_UIBase::OnReceiveBMInfoMessage(Shared<CS_ADVERTISEMENT_ACK> vMSG)
{
    auto vChatMGR = JQ_ChattingMGR::a_inst();
    if (!vMSG || !vChatMGR) {
        return;
    }
    // References, because the manager's own lists are edited here; copies would lose the change.
    auto& vInfoLog = vChatMGR->a_vBMInfoLog();
    auto& vDeleteLog = vChatMGR->a_vBMDeleteLog();
    if (vMSG->strAD.empty()) {
        // No notice at all: the lines the player deleted are forgotten too.
        vDeleteLog.clear();
    }
    vInfoLog.clear();
    std::size_t iBegin = 0;
    // The text is split at backslashes and empty pieces are skipped, so A\B\\C gives A, B and C.
    // The test allows iBegin to equal the size, where substr returns an empty piece; the step
    // after it ends the loop.
    while (iBegin <= vMSG->strAD.size()) {
        auto iEnd = vMSG->strAD.find('\\', iBegin);
        if (iEnd == std::string::npos) {
            iEnd = vMSG->strAD.size();
        }
        auto strLine = vMSG->strAD.substr(iBegin, iEnd - iBegin);
        if (!strLine.empty() &&
            std::find(vDeleteLog.begin(), vDeleteLog.end(), strLine) == vDeleteLog.end()) {
            vInfoLog.push_back(std::move(strLine));
        }
        iBegin = iEnd + 1;
    }
    if (m_vBMInfoCtrl) {
        m_vBMInfoCtrl->ResetMessageBox();
    }
}

void JQ_UIBase::UpdatePlunderShortCut(Shared<CS_TERRITORY_ACK> vMSG)
{
    if (auto vSquare = m_vCurrentUI.As<JQ_SquareUI>()) {
        vSquare->UpdatePlunderShortCut();
    } else if (auto vPlay = m_vCurrentUI.As<JQ_PlayUI>()) {
        if (auto vPanel = vPlay->a_vGamePanel()) {
            vPanel->UpdatePlunderShortCut();
            // The settle time is refreshed only when the play screen has its game panel. The
            // message itself is not read in either branch.
            vPlay->OnPlunderSettleTime();
        }
    }
}
