// The arena screen's two loads: the player's arena record with both ranking lists, and
// the experience and class of each ranked character.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_ArenaTargets.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/pvp/JQ_ArenaPrepareCtrl.h"
#include "game/pvp/JQ_ArenaRankITEMINFO.h"
#include "game/pvp/JQ_ArenaRewardGradeType.h"

namespace {

// Fetches what the arena screen shows and hands it over in two stages, the record with its
// rankings and the base data of ranked characters. The Do routines send a request and wait for its
// step, while the reply goes through OnAPI_ARENA_RESULT, which picks the handler by m_eSTEP and
// marks the step Completed afterwards. Both handlers parse the whole reply into locals before they
// touch the character or the screen, so a reply that fails half way changes neither.
constexpr const char* kConnectErrorKEY = "text_key_error_connect";

// The player's arena record as the information reply's first row gives it.
struct ArenaRecord {
    JQ_ArenaLeagueType eLeague = JQ_ArenaLeagueType::Bronze;
    int iPoint = 0;
    int iRanking = 0;
    // Fixed order: Win, Loss, Win CR, Win MR. WriteTo copies by index, so a change of order here
    // reaches whoever reads the character's array.
    std::array<int, 4> iRecord{};
    JQ_ArenaRewardGradeType eRewardGrade = JQ_ArenaRewardGradeType::Grade01;
    int iRewardSecond = 0;
    // Not part of the character's data: WriteTo leaves it out, and the information handler passes
    // it to SetRankList instead.
    int iRankSecond = 0;

    // Runs inside ReadRows and fills only this local record, so the character keeps its old values
    // when a field cannot be read.
    void Read(const engine::Json& vRow)
    {
        // The byte is taken as the enum's numeric value, so the enumerators must keep the numbers
        // the server uses; the reward grade below works the same way.
        eLeague = JQ_ArenaLeagueType{JQ_JSONCtrl::GetBYTE(vRow, "League", 0)};
        iPoint = JQ_JSONCtrl::GetINT(vRow, "Point", 0);
        iRanking = JQ_JSONCtrl::GetINT(vRow, "Rank", 0);
        iRecord[0] = JQ_JSONCtrl::GetINT(vRow, "Win", 0);
        iRecord[1] = JQ_JSONCtrl::GetINT(vRow, "Loss", 0);
        iRecord[2] = JQ_JSONCtrl::GetINT(vRow, "Win CR", 0);
        iRecord[3] = JQ_JSONCtrl::GetINT(vRow, "Win MR", 0);
        eRewardGrade = JQ_ArenaRewardGradeType{JQ_JSONCtrl::GetBYTE(vRow, "Reward Grade", 0)};
        iRewardSecond = JQ_JSONCtrl::GetINT(vRow, "Reward Second", 0);
        iRankSecond = JQ_JSONCtrl::GetINT(vRow, "Rank Second", 0);
    }

    // Call it only after the record and both ranking lists have been read, since it overwrites the
    // character's values one by one with no way back.
    void WriteTo(JQ_CharacterDB& vCHAR) const
    {
        vCHAR.a_eArenaleague(eLeague);
        vCHAR.a_iArenaPoint(iPoint);
        vCHAR.a_iArenaRanking(iRanking);
        // The record's own array: the screen may hold on to it.
        auto& vRecord = vCHAR.a_iArenaRecord();
        for (std::size_t i = 0; i < vRecord.size(); ++i) {
            vRecord[i] = iRecord[i];
        }
        vCHAR.a_eArenaRewardGrade(eRewardGrade);
        vCHAR.a_fArenaRewardRemainTime(static_cast<float>(iRewardSecond));
    }
};

// Holds one parsed row until the whole table has been read, so that SetINFO never runs for part of
// a reply.
struct CharBaseRow {
    std::int64_t lAccountNo = 0;
    std::int64_t lCharNo = 0;
    std::int64_t lExp = 0;
    JQ_ClassType eClass = JQ_ClassType::none;
};

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_INFO(std::int64_t lAccNo, std::int64_t lCharNo,
                                                     engine::Shared<engine::Callback> onFinish)
{
    co_await LoadStepFromAPI(STEP::API_1VS1ARENA_INFO, nullptr, {a_strGameDB(), lAccNo, lCharNo});
    // Runs without a look at m_bAPIResultFail, so the callback must not take being called as proof
    // that the record arrived.
    ExecDelegate(onFinish);
}

// The database name comes from the caller rather than from a_strGameDB(), as ranking rows carry a
// GameDB of their own.
engine::Routine JQ_AccountCtrl::DoAPI_ARENA_LOAD_CHARBASE(std::string strGameDB, std::int64_t lCharNo,
                                                          engine::Shared<engine::Callback> onFinish)
{
    co_await LoadStepFromAPI(STEP::API_ARENA_LOAD_CHARBASE, nullptr, {std::move(strGameDB), lCharNo});
    ExecDelegate(onFinish);
}

// Serves both the league list and the overall list. Rows keep the server's order; nothing is
// sorted or dropped here.
std::vector<engine::Shared<JQ_ArenaRankITEMINFO>> JQ_AccountCtrl::ReadRankParser(const engine::Json& vTable)
{
    std::vector<engine::Shared<JQ_ArenaRankITEMINFO>> vRows;
    // A table that is no array counts as a ranking with nobody in it, not as a failed reply.
    if (!vTable.IsArray()) {
        return vRows;
    }
    for (const auto& vRow : vTable.Items()) {
        vRows.push_back(engine::Shared<JQ_ArenaRankITEMINFO>::Make(
            JQ_JSONCtrl::GetINT(vRow, "Rank", 0), JQ_JSONCtrl::GetLONG(vRow, "Account No", 0),
            JQ_JSONCtrl::Get(vRow, "NickName"), JQ_JSONCtrl::GetLONG(vRow, "Char No", 0),
            JQ_JSONCtrl::GetBYTE(vRow, "GameDB", 0), JQ_JSONCtrl::GetINT(vRow, "Point", 0),
            JQ_JSONCtrl::GetINT(vRow, "Win", 0), JQ_JSONCtrl::GetINT(vRow, "Loss", 0)));
    }
    return vRows;
}

void JQ_AccountCtrl::OnAPI_1VS1ARENA_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR)
{
    // On a failed transport the reply is not dereferenced; the empty value stands in for the row,
    // and the Count test below then covers both cases.
    const auto& vRow =
        JQ_APIReply::PassesTransport(vRESULT, bERROR) ? (*vRESULT)["table0"][0] : engine::Json::None();
    auto vCHAR = GetCharacterDB();
    if (vRow.Count() == 0 || !vCHAR) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_1VS1ARENA_INFO);
        return;
    }
    // A reply for a screen the player has closed meanwhile has nobody to show it to.
    auto vArena = JQ_ArenaTargets::ArenaScreen();
    if (!vArena || !vArena->GetObject() || !vArena->GetObject()->IsActiveInHierarchy()) {
        return;
    }
    ArenaRecord vRecord;
    std::vector<engine::Shared<JQ_ArenaRankITEMINFO>> vLeagueRank;
    std::vector<engine::Shared<JQ_ArenaRankITEMINFO>> vAllRank;
    // The three reads succeed or fail together: a bad row in either ranking also discards the
    // player's own record.
    const bool bRead = JQ_APIReply::ReadRows("arena information", [&] {
        vRecord.Read(vRow);
        vLeagueRank = ReadRankParser((*vRESULT)["table1"]);
        vAllRank = ReadRankParser((*vRESULT)["table2"]);
    });
    if (!bRead) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_1VS1ARENA_INFO);
        return;
    }
    // Written before the routine starts, so the character already holds the new record when the
    // lists are set.
    vRecord.WriteTo(*vCHAR);
    // Run by the screen, so that it ends when the screen hides.
    vArena->StartRoutine(vArena->SetRankList(std::move(vLeagueRank), std::move(vAllRank),
                                             static_cast<float>(vRecord.iRankSecond)));
}

void JQ_AccountCtrl::OnAPI_ARENA_LOAD_CHARBASE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || vRESULT->Count() < 1) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_ARENA_LOAD_CHARBASE);
        return;
    }
    auto vArena = JQ_ArenaTargets::ArenaScreen();
    const auto& vTable = (*vRESULT)["table0"];
    // Ends quietly with no retry box: without the screen or the table there is nothing to fill in.
    if (!vArena || !vTable.IsArray()) {
        return;
    }
    std::vector<CharBaseRow> vRows;
    const bool bRead = JQ_APIReply::ReadRows("arena character base", [&] {
        for (const auto& vRow : vTable.Items()) {
            vRows.push_back({JQ_JSONCtrl::GetLONG(vRow, "Account No", 0),
                             JQ_JSONCtrl::GetLONG(vRow, "Char No", 0), JQ_JSONCtrl::GetLONG(vRow, "Exp", 0),
                             JQ_ClassType{JQ_JSONCtrl::GetBYTE(vRow, "Class ID", 0)}});
        }
    });
    if (!bRead) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_ARENA_LOAD_CHARBASE);
        return;
    }
    // The account and character numbers go along with each row, so the screen can tell whose
    // experience and class it gets. An empty table makes no calls.
    for (const auto& vRow : vRows) {
        vArena->SetINFO(vRow.lAccountNo, vRow.lCharNo, vRow.lExp, vRow.eClass);
    }
}
