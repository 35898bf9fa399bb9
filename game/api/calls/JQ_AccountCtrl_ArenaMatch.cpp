// The arena match calls: the fee check that asks for an opponent, the wait for the next
// one, the bot the server offers, the cancel, and the payment that starts the fight.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_ArenaTargets.h"
#include "game/api/calls/JQ_CharacterRows.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using JQ_ArenaTargets::Matching;

// Takes a one-on-one match from the fee check to the paid fight. The fee check, waiting and bot
// replies can each name an opponent, which goes to the arena screen or the play screen, whichever
// FindMatching returns. The character's arena serial number is the shared state: once it is above
// 0 the match is fixed, and later waiting, bot and cancel replies are dropped. The payment has no
// case in OnAPI_ARENA_RESULT, so its handler sets m_eSTEP itself.
constexpr const char* kConnectErrorKEY = "text_key_error_connect";
constexpr const char* kInstabilityKEY = "text_key_error_connect_instability";

// Refusal codes of the fee check and the payment.
constexpr int kNoZiro = -18;
// Other negative results have no text of their own: the fee check shows the instability message
// for them, and the payment offers a retry.
constexpr int kNoKey = -19;

std::string ConnectError()
{
    return engine::Localization::Get(kConnectErrorKEY);
}

// The opponent a matching reply names.
struct MatchRow {
    std::int64_t lTargetNo = 0;
    int iSerialNo = 0;
};

// Does not check that the row exists; callers test HasFirstRow first and run this inside ReadRows.
MatchRow ReadMatch(const engine::Json& vRow)
{
    return {JQ_JSONCtrl::GetLONG(vRow, "Target No", 0), JQ_JSONCtrl::GetINT(vRow, "Serial No", 0)};
}

// The arena screen comes first and the play screen second, so only one of them gets the opponent.
// With neither, the result is dropped.
void HandWaitingResult(const Matching& vTarget, const MatchRow& vMatch)
{
    if (vTarget.vArena) {
        vTarget.vArena->Arena_1vs1_waiting_result(vMatch.lTargetNo, vMatch.iSerialNo);
    } else if (vTarget.vPlay) {
        vTarget.vPlay->Arena_1vs1_waiting_result(vMatch.lTargetNo, vMatch.iSerialNo);
    }
}

// The twelve values handed to a matching target's bot callback.
struct BotOffer {
    std::int64_t lTargetNo = 0;
    int iSerialNo = 0;
    std::string strNickName;
    JQ_CharacterRows vRows;
};

// Follows the same order of targets as HandWaitingResult. A default BotOffer is valid input and
// tells the target that there is no opponent.
void HandBotResult(const Matching& vTarget, const BotOffer& vOffer)
{
    const auto& vRows = vOffer.vRows;
    // Tables that were not read become empty lists. These are local copies, so they can be moved
    // although the offer is const, and only one branch below runs, so each is moved at most once.
    auto vCOSTUMEs = vRows.vCOSTUMEs.value_or(std::vector<Shared<JQ_CostumeItem>>());
    auto vANCIENTs = vRows.vANCIENTs.value_or(std::vector<Shared<JQ_AncientForce>>());
    const std::string strGuildName = vRows.strGuildName.value_or(std::string());
    if (vTarget.vArena) {
        vTarget.vArena->Arena_1vs1_bot_result(vOffer.lTargetNo, vOffer.iSerialNo, vOffer.strNickName,
                                              vRows.lExp, vRows.eGearSet, vRows.eClass, strGuildName,
                                              vRows.iGuildSymbol, vRows.vGEARs, vRows.vSKILLs,
                                              std::move(vCOSTUMEs), std::move(vANCIENTs));
    } else if (vTarget.vPlay) {
        vTarget.vPlay->Arena_1vs1_bot_result(vOffer.lTargetNo, vOffer.iSerialNo, vOffer.strNickName,
                                             vRows.lExp, vRows.eGearSet, vRows.eClass, strGuildName,
                                             vRows.iGuildSymbol, vRows.vGEARs, vRows.vSKILLs,
                                             std::move(vCOSTUMEs), std::move(vANCIENTs));
    }
}

// A match is fixed for the selected character: later matching replies are stale.
bool IsMatchFixed(const Shared<JQ_CharacterDB>& vCHAR)
{
    // Without a selected character nothing counts as fixed, so the callers carry on.
    return vCHAR && vCHAR->a_iArenaSerialNo() > 0;
}

// Dereferences the reply, so PassesTransport must have succeeded first; the conditions below rely
// on the short circuit of || for that order.
bool HasFirstRow(const engine::Shared<engine::Json>& vRESULT, const char* strTable)
{
    return (*vRESULT)[strTable][0].Count() > 0;
}

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_CHECK_FEE(std::int64_t lCharNo, std::uint8_t btPayType,
                                                          std::uint8_t btTutorial,
                                                          engine::Shared<engine::Callback> onFinish)
{
    co_await LoadStepFromAPI(
        STEP::API_1VS1ARENA_CHECK_FEE, nullptr,
        {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lCharNo, btPayType, btTutorial});
    ExecDelegate(onFinish);
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_WAITING(std::int64_t lCharNo,
                                                        engine::Shared<engine::Callback> onFinish)
{
    if (auto vCHAR = GetCharacterDB()) {
        // A serial left from an earlier match would make IsMatchFixed true. With 57 still stored,
        // for example, the reply to this request would be dropped and no opponent handed over.
        vCHAR->a_iArenaSerialNo(0);
    }
    co_await LoadStepFromAPI(STEP::API_1VS1ARENA_WAITING, nullptr, {a_strGameDB(), a_lSerialNO(), lCharNo});
    ExecDelegate(onFinish);
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_BOT(std::int64_t lAccNo, std::int64_t lCharNo,
                                                    engine::Shared<engine::Callback> onFinish)
{
    if (IsMatchFixed(GetCharacterDB())) {
        // Leaves without running onFinish, so a caller cannot count on the callback to learn that
        // the call is over.
        co_return;
    }
    co_await LoadStepFromAPI(STEP::API_1VS1ARENA_BOT, nullptr, {a_strGameDB(), lAccNo, lCharNo});
    ExecDelegate(onFinish);
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_CANCEL(engine::Shared<engine::Callback> onFinish)
{
    // A fixed match is no longer the player's to withdraw.
    if (IsMatchFixed(GetCharacterDB())) {
        // As with the bot call, onFinish is not run on this path.
        co_return;
    }
    co_await LoadStepFromAPI(STEP::API_1VS1ARENA_CANCEL, nullptr, {a_strGameDB(), a_lSerialNO()});
    ExecDelegate(onFinish);
}

// Goes through APIUpdate rather than LoadStepFromAPI and takes no callback: the outcome shows in
// m_eSTEP and in the ArenaStart calls of the reply handler.
engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_START_PAYMENT(std::int64_t lCharNo, std::uint8_t btPayType,
                                                              int iArenaSerialNo, std::uint8_t btTutorial)
{
    co_await APIUpdate(STEP::API_1VS1ARENA_START_PAYMENT, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lCharNo, btPayType,
                        iArenaSerialNo, btTutorial});
}

// The reply has two parts: table0 holds the result code and table1 the opponent. The code is
// judged first, so a refusal needs no opponent row.
void JQ_AccountCtrl::OnAPI_1VS1ARENA_CHECK_FEE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || vRESULT->Count() < 1) {
        RetryLOAD_UI(ConnectError(), STEP::API_1VS1ARENA_CHECK_FEE);
        return;
    }
    if (!(*vRESULT)["table0"].IsArray()) {
        // The server may have taken the request: the account is out of step until the
        // next update reloads it.
        m_bDBSync = false;
        ShowArenaRefusal(kInstabilityKEY);
        return;
    }
    // The fallback is -1, so a result that cannot be read is treated as a refusal and not as a
    // paid fee.
    const int iResult = JQ_APIReply::ReadINT((*vRESULT)["table0"][0], "Result", -1);
    if (iResult < 0) {
        // On the play screen the wait display belongs to the result UI and is removed before the
        // box opens. On other screens both pointers stay null and this step does nothing.
        auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
        if (auto vResult = vPlay ? vPlay->a_vResultUI() : nullptr) {
            vResult->DestroyWaitUI();
        }
        // A result of -18 asks for ziro and -19 for a key, while -1 or another negative code gives
        // the instability text.
        ShowArenaRefusal(iResult == kNoZiro  ? "text_key_ui_warning_need_ziro"
                         : iResult == kNoKey ? "text_key_ui_warning_need_key"
                                             : kInstabilityKEY);
        return;
    }
    const Matching vTarget = JQ_ArenaTargets::FindMatching();
    if (JQ_ArenaTargets::IsExactly<JQ_SquareUI>(JQ_UIBase::a_vCurrentUI())) {
        // On the hub the opponent can only go to the arena screen, so the reply ends here if that
        // screen is gone.
        if (!vTarget.vArena) {
            return;
        }
        // Comes before HandWaitingResult, so the screen enters its matching request before it is
        // given the opponent.
        vTarget.vArena->RequestArenaMatch();
    }
    MatchRow vMatch;
    if (!HasFirstRow(vRESULT, "table1") ||
        !JQ_APIReply::ReadRows("arena fee check", [&] { vMatch = ReadMatch((*vRESULT)["table1"][0]); })) {
        RetryLOAD_UI(ConnectError(), STEP::API_1VS1ARENA_CHECK_FEE);
        return;
    }
    HandWaitingResult(vTarget, vMatch);
}

void JQ_AccountCtrl::OnAPI_1VS1ARENA_WAITING(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR)
{
    MatchRow vMatch;
    // A missing reply, an empty table and an unreadable row all end in the same retry box; the
    // order matters, since each test relies on the one before it.
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || !HasFirstRow(vRESULT, "table0") ||
        !JQ_APIReply::ReadRows("arena waiting", [&] { vMatch = ReadMatch((*vRESULT)["table0"][0]); })) {
        RetryLOAD_UI(ConnectError(), STEP::API_1VS1ARENA_WAITING);
        return;
    }
    // Another reply may have fixed the match while this one was under way. The fixed match stays,
    // and this opponent is ignored.
    if (IsMatchFixed(GetCharacterDB())) {
        return;
    }
    // The target is looked up when the reply arrives, not when the request was sent, because the
    // player may have changed screens in between.
    HandWaitingResult(JQ_ArenaTargets::FindMatching(), vMatch);
}

void JQ_AccountCtrl::OnAPI_1VS1ARENA_CANCEL(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || !HasFirstRow(vRESULT, "table0")) {
        RetryLOAD_UI(ConnectError(), STEP::API_1VS1ARENA_CANCEL);
        return;
    }
    // Here the fallback is 0, so a first row without a readable result counts as an accepted
    // cancel. Any other value leaves the matching display as it is.
    const int iResult = JQ_APIReply::ReadINT((*vRESULT)["table0"][0], "Result", 0);
    if (IsMatchFixed(GetCharacterDB()) || iResult != 0) {
        return;
    }
    CancelArena();
}

// Only resets the display and sends nothing to the server. It serves both an accepted cancel and a
// failed payment, where it is also bound to the Ignore button and so takes no arguments.
void JQ_AccountCtrl::CancelArena()
{
    const auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (vScreen.As<JQ_SquareUI>()) {
        if (auto vArena = JQ_ArenaTargets::ArenaScreen()) {
            vArena->ResetArenaMatchingUI();
        }
        // The hub never falls through to the play screen's part, even when its arena screen is
        // closed.
        return;
    }
    auto vPlay = vScreen.As<JQ_PlayUI>();
    if (auto vResult = vPlay ? vPlay->a_vResultUI() : nullptr) {
        vResult->DestroyWaitUI();
        // The waiting time is reset together with the wait display; without a result UI neither is
        // touched.
        vPlay->a_fArenaMatchWatingTime(-1.0f);
    }
}

void JQ_AccountCtrl::OnAPI_1VS1ARENA_BOT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || vRESULT->Count() < 1) {
        RetryLOAD_UI(ConnectError(), STEP::API_1VS1ARENA_BOT);
        return;
    }
    if (IsMatchFixed(GetCharacterDB())) {
        return;
    }
    const Matching vTarget = JQ_ArenaTargets::FindMatching();
    // A known screen with no target ends here. On any other screen the reply is still parsed, and
    // HandBotResult does nothing if neither target is set.
    if (vTarget.bKnownScreen && !vTarget.Has()) {
        return;
    }
    BotOffer vOffer;
    std::optional<std::string> strNickName;
    if (!HasFirstRow(vRESULT, "table0") || !JQ_APIReply::ReadRows("arena bot", [&] {
            const auto& vRow = (*vRESULT)["table0"][0];
            vOffer.lTargetNo = JQ_JSONCtrl::GetLONG(vRow, "Target No", 0);
            vOffer.iSerialNo = JQ_JSONCtrl::GetINT(vRow, "Serial No", 0);
            strNickName = JQ_JSONCtrl::Get(vRow, "NickName");
        })) {
        RetryLOAD_UI(ConnectError(), STEP::API_1VS1ARENA_BOT);
        return;
    }
    // A missing name becomes an empty one, which the test below reads as half of the sign that
    // there is no opponent.
    vOffer.strNickName = strNickName.value_or(std::string());
    // Both signs are needed: serial 0 with an empty name means no opponent, but serial 12 with an
    // empty name, or serial 0 with a name, goes on as an offer.
    if (vOffer.iSerialNo == 0 && vOffer.strNickName.empty()) {
        // Nobody to fight: the target leaves its matching state.
        HandBotResult(vTarget, BotOffer{});
        return;
    }
    // Only a target number of 0 or less brings the opponent's character in this reply, in table1
    // to table5. With a target such as 345 those tables are not read, and the target gets the
    // numbers and the name with default character data.
    if (vOffer.lTargetNo <= 0) {
        // Only table1 must have a first row. A failure part way leaves vOffer half filled, but the
        // handler returns below and never hands it over.
        const bool bRead = HasFirstRow(vRESULT, "table1") && JQ_APIReply::ReadRows("arena bot rows", [&] {
                               vOffer.vRows.ReadHead((*vRESULT)["table1"][0]);
                               vOffer.vRows.ReadGear((*vRESULT)["table2"], {});
                               vOffer.vRows.ReadSkills((*vRESULT)["table3"], {});
                               vOffer.vRows.ReadCostumes((*vRESULT)["table4"]);
                               vOffer.vRows.ReadAncients((*vRESULT)["table5"]);
                           });
        if (!bRead) {
            RetryLOAD_UI(ConnectError(), STEP::API_1VS1ARENA_BOT);
            return;
        }
    }
    HandBotResult(vTarget, vOffer);
}

void JQ_AccountCtrl::OnAPI_1VS1ARENA_START_PAYMENT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                   std::string strERROR)
{
    // Ignoring a failed payment takes the matching display back to idle.
    const auto vIgnore = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, CancelArena);
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || vRESULT->Count() < 1 ||
        !(*vRESULT)["table0"].IsArray()) {
        // Retry starts the update road over, so that the payment is sent again.
        RetryUPDATE(ConnectError(), STEP::API_BEGIN_UPDATE, vIgnore);
        return;
    }
    // A missing result reads as -1 and takes the refusal path, so no fight starts without a
    // confirmed payment.
    const int iResult = JQ_APIReply::ReadINT((*vRESULT)["table0"][0], "Result", -1);
    if (iResult < 0) {
        // Set before a box opens, so that it cannot overwrite a step the box sets for itself.
        m_eSTEP = STEP::Wait;
        // The display goes back to idle before the player answers. That is why the retry below
        // passes no ignore callback, while the transport failure above passes vIgnore.
        CancelArena();
        if (iResult == kNoKey) {
            ShowArenaRefusal("text_key_ui_warning_need_key");
        } else if (iResult == kNoZiro) {
            ShowArenaRefusal("text_key_error_ziro_shortage");
        } else {
            RetryUPDATE(ConnectError(), STEP::API_BEGIN_UPDATE, nullptr);
        }
        return;
    }
    // Failing to read the new amounts does not stop the fight: the payment was accepted, so the
    // mission count and the start below still follow.
    if (!JQ_APIReply::ReadRows(
            "arena payment", [&] { OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, strERROR, false); })) {
        // Paid, but the new amounts are unknown: the next update call reloads them.
        m_bDBSync = false;
    }
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        // Counted only once the payment has been accepted, so refused and failed payments add no
        // try; the retry paths have returned by now.
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::arena_try, 1);
        vMissionMGR->ProgressMission();
    }
    const auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (JQ_ArenaTargets::IsExactly<JQ_PlayUI>(vScreen)) {
        // The play screen starts the fight itself, with no need for the arena screen.
        vScreen.As<JQ_UIBaseMMO>()->ArenaStart();
        m_eSTEP = STEP::Next;
    } else if (JQ_ArenaTargets::IsExactly<JQ_SquareUI>(vScreen)) {
        auto vArena = JQ_ArenaTargets::ArenaScreen();
        if (vArena) {
            vArena->ArenaStart();
        }
        // With the arena screen closed nothing was started, so the road ends as Completed; Next is
        // set only after ArenaStart has been called.
        m_eSTEP = vArena ? STEP::Next : STEP::Completed;
    } else {
        // Any other screen gets no start call, yet the road still moves on to Next.
        m_eSTEP = STEP::Next;
    }
}
