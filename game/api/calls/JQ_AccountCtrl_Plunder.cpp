// The plunder war: entering and reporting a plunder battle, the plunder standings and
// battle reads, and the exchange of the member's plunder points.

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlunderBattleInfoData.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildPlunderDailyTeamInfoData.h"
#include "game/guild/JQ_GuildPlunderRankData.h"
#include "game/guild/JQ_GuildTerriPlunderResultData.h"
#include "game/shop/JQ_ShopGoodsType.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// These two codes go to OnGuildWarPaymentMessage instead of the general result check. The start of
// a battle answers to both, while the battle report looks for kNeedKeyRESULT alone.
constexpr int kNeedOdinRESULT = -101;
constexpr int kNeedKeyRESULT = -102;

// Reads "Result" from the first row of "table0". A first row without the field gives -1, and a
// table without rows gives iFallback. The plunder handlers pass 0 as the fallback, so a reply
// without rows is not mistaken for a payment code and goes on to the stricter check.
int FirstResult(const engine::Json& vRESULT, int iFallback)
{
    const auto& vTable = vRESULT["table0"];
    return JQ_JSONCtrl::HasRows(vTable) ? JQ_APIReply::ReadINT(vTable[0], "Result", -1) : iFallback;
}

// Turns each row of a table into a record of type T by way of its FromJSON, keeping the order of
// the reply. T therefore needs a default construction and a FromJSON that takes one row. A table
// with no items gives an empty vector.
template <class T> std::vector<Shared<T>> ReadRecords(const engine::Json& vTable)
{
    std::vector<Shared<T>> vRows;
    for (const auto& vRow : vTable.Items()) {
        auto vRecord = Shared<T>::Make();
        vRecord->FromJSON(vRow);
        vRows.push_back(std::move(vRecord));
    }
    return vRows;
}

// The rows as a callback value; none for no rows.
template <class T> engine::Value RecordList(const std::vector<Shared<T>>& vRows)
{
    // An empty vector gives the same empty value that HandPlunderRows hands out for a missing
    // table, so a receiver has one case to test for "nothing to show" and never gets a list of
    // length zero.
    if (vRows.empty()) {
        return {};
    }
    auto vList = Shared<engine::Value::List>::Make();
    for (const auto& vRow : vRows) {
        vList->push_back(engine::Value(vRow));
    }
    return vList;
}

} // namespace

// Asks the server to open a plunder battle on a stage and runs onFinish when the start was
// accepted. The reply is handled by OnAPI_GUILD_PLUNDER_START, and the outcome is read from
// m_bDBSync and m_bAPIResultFail once the wait is over.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_PLUNDER_START(int iStageID, bool bZiro, bool bAttack,
                                                          engine::Shared<engine::Callback> onFinish)
{
    auto vCHAR = GetCharacterDB();
    if (vCHAR) {
        // The reply handler appends to this map and does not empty it. Without the clear before
        // sending, the rewards of an earlier battle would stay in the lists beside the new ones.
        vCHAR->a_vStageAddRewards().clear();
    }
    const std::int64_t lCharNo = vCHAR ? vCHAR->a_lSerialNO() : 0;
    co_await APIUpdate(STEP::API_GUILD_PLUNDER_START, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lCharNo, iStageID,
                        bZiro ? 1 : 0, bAttack ? 1 : 0});
    if (!m_bDBSync || m_bAPIResultFail) {
        // A battle that could not start sends the player back to the town.
        if (auto vResMGR = JQ_ResMGR::a_inst()) {
            vResMGR->LoadScene(JQ_Constant::m_strSceneTown, "", "", glm::vec3(0.0f), glm::vec3(0.0f));
        }
        // onFinish is left out on this path: the scene change takes its place, so a caller must
        // not count on the callback to learn of a refused start.
        co_return;
    }
    ExecDelegate(onFinish);
}

// Reports the end of a battle with its outcome, the three point figures and the potions used. The
// stage, the plundered guild and the territory come from the account's own state, so they must
// still be those of the battle being reported when this is called.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_PLUNDER_RESULT(bool bSuccess, std::int64_t lTerritoryPoint,
                                                           std::int64_t lPlunderPoint,
                                                           std::int64_t lBattlePoint,
                                                           engine::Shared<engine::Callback> onFinish)
{
    // Once the plunder is over its battles count no more.
    if (a_eWarState() != JQ_GuildWarState::Plunder) {
        co_return;
    }
    auto vCHAR = GetCharacterDB();
    // Without a current character the number goes out as 0, and the request is still sent.
    const std::int64_t lCharNo = vCHAR ? vCHAR->a_lSerialNO() : 0;
    co_await APIUpdate(STEP::API_GUILD_PLUNDER_RESULT, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lCharNo,
                        CurrentStageID(), m_lPlunderGuildID, m_btSelectedTerritoryID, bSuccess ? 1 : 0,
                        lTerritoryPoint, m_iUsePotionCount, lPlunderPoint, lBattlePoint});
    // The callback runs when the database sync holds and no failure was flagged. A failed report
    // ends here without telling the caller.
    if (onFinish && m_bDBSync && !m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
}

engine::Routine
JQ_AccountCtrl::DoAPI_GUILD_LOAD_PLUNDERRESULT(std::uint8_t btTerritoryID,
                                               engine::Shared<engine::Callback> vResultDelegate)
{
    // A member without guild information asks with guild number 0. The number is read before the
    // wait, so it is the guild at the moment of the call.
    const int iGuildNo = m_vGuildPersonalInfo ? m_vGuildPersonalInfo->a_iGuildNo() : 0;
    co_await APIUpdate(STEP::API_GUILD_LOAD_PLUNDERRESULT, nullptr,
                       {a_strGameDB(), btTerritoryID, iGuildNo, std::move(vResultDelegate)});
}

// The callback travels as the last value of the request list, and OnAPI_DAILY_PLUNDER_RANK takes
// it as its last argument. The other standings reads work the same way, which is why these
// routines do nothing after the wait.
engine::Routine JQ_AccountCtrl::DoAPI_DAILY_PLUNDER_RANK(engine::Shared<engine::Callback> vResponse)
{
    co_await APIUpdate(STEP::API_DAILY_PLUNDER_RANK, nullptr, {a_strGameDB(), std::move(vResponse)});
}

// Unlike the other standings reads, this one answers with two values: the rank rows and a map id.
// Its similar name is easily confused with DoAPI_DAILY_PLUNDER_RANK, which uses another step and
// another record type.
engine::Routine JQ_AccountCtrl::DoAPI_PLUNDER_DAILY_RANK(std::int64_t lSerialNO, std::uint8_t btType,
                                                         engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_PLUNDER_DAILY_RANK, nullptr,
                       {a_strGameDB(), lSerialNO, btType, std::move(vResultDelegate)});
}

engine::Routine
JQ_AccountCtrl::DoAPI_PLUNDER_DAILY_TEAM_INFO(int iTeam, engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_PLUNDER_DAILY_TEAM_INFO, nullptr,
                       {a_strGameDB(), iTeam, std::move(vResultDelegate)});
}

engine::Routine JQ_AccountCtrl::DoAPI_PLUNDER_BATTLE_INFO(int iGuildNo,
                                                          engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_PLUNDER_BATTLE_INFO, nullptr,
                       {a_strGameDB(), iGuildNo, std::move(vResultDelegate)});
}

// Sends no amount: the request names just the game database and the account, and the new point
// total comes back in the reply.
engine::Routine JQ_AccountCtrl::DoAPI_PLUNDERPOINT_EXCHANGE(engine::Shared<engine::Callback> vResponse)
{
    co_await APIUpdate(STEP::API_PLUNDERPOINT_EXCHANGE, nullptr,
                       {a_strGameDB(), a_lSerialNO(), std::move(vResponse)});
}

// Checks the reply in two passes. The first looks at transport alone, so that the two payment
// codes can be picked out before the second pass judges the result and the rows. With the strict
// check first, those codes would be judged there and might not reach their own message.
void JQ_AccountCtrl::OnAPI_GUILD_PLUNDER_START(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    const int iResult = FirstResult(*vRESULT, 0);
    if (iResult == kNeedKeyRESULT || iResult == kNeedOdinRESULT) {
        OnGuildWarPaymentMessage(iResult);
        // The handler leaves without setting m_eSTEP itself, so the flow after this point is in
        // the hands of OnGuildWarPaymentMessage.
        return;
    }
    // A refused start says nothing about the guild's standing.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    const auto& vRow = (*vRESULT)["table0"][0];
    // The standing is stored when a guild is loaded; without one the resources and rewards below
    // are still taken over. A missing field counts as 0.
    if (m_vGuild) {
        m_vGuild->a_iPlunderRank(JQ_JSONCtrl::GetINT(vRow, "PlunderRank", 0));
        m_vGuild->a_iPlunderPoint(JQ_JSONCtrl::GetINT(vRow, "GuildPlunderPoint", 0));
    }
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], bERROR, strERROR, false);
    if (auto vCHAR = GetCharacterDB()) {
        // Rewards are grouped by goods type and kept as separate counts, not summed. Two rows of
        // type 3 with counts 5 and 7 leave the list 5, 7 under key 3. Without a current character
        // the rows are dropped.
        for (const auto& vReward : (*vRESULT)["table2"].Items()) {
            const JQ_ShopGoodsType eGoods{JQ_JSONCtrl::GetBYTE(vReward, "GoodsType", 0)};
            vCHAR->a_vStageAddRewards()[eGoods].push_back(JQ_JSONCtrl::GetINT(vReward, "Count", 0));
        }
    }
    m_eSTEP = STEP::Completed;
}

// Follows the same two passes as the start handler, with one payment code to pick out in between.
// Then it takes over the resources from "table1" and closes the call.
void JQ_AccountCtrl::OnAPI_GUILD_PLUNDER_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    if (FirstResult(*vRESULT, 0) == kNeedKeyRESULT) {
        OnGuildWarPaymentMessage(kNeedKeyRESULT);
        return;
    }
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], bERROR, strERROR, false);
    // The count was sent with this report, so it starts again from 0 for the next battle. It is
    // cleared after both checks have passed, so a refused report keeps its figure.
    m_iUsePotionCount = 0;
    m_eSTEP = STEP::Completed;
}

// Merges two tables of results into one list for the callback. The rows of "table0" come first and
// those of "table1" follow, told apart by their type.
void JQ_AccountCtrl::OnAPI_GUILD_LOAD_PLUNDERRESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                    std::string strERROR,
                                                    engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesListReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows,
                                      JQ_APIReply::kListRowsMAX)) {
        return;
    }
    // No array in "table0" is not treated as a failure. The callback still runs, but its slots are
    // left as the caller set them.
    if (!(*vRESULT)["table0"].IsArray()) {
        m_eSTEP = STEP::Completed;
        ExecDelegate(vResultDelegate);
        return;
    }
    auto vRows = ReadRecords<JQ_GuildTerriPlunderResultData>((*vRESULT)["table0"]);
    auto vOthers = ReadRecords<JQ_GuildTerriPlunderResultData>((*vRESULT)["table1"]);
    for (auto& vRow : vOthers) {
        // Set after FromJSON has run, so the mark holds whatever the row itself said. With two
        // rows in "table0" and three in "table1", the merged list has five, and those at index 2
        // to 4 carry type 1.
        vRow->a_btType(1);
        vRows.push_back(std::move(vRow));
    }
    // The step is closed before the delegate is looked at, so a call without a callback still
    // ends, and a callback that runs finds the account already at Completed.
    m_eSTEP = STEP::Completed;
    if (!vResultDelegate) {
        return;
    }
    vResultDelegate->SetSlot(0, RecordList(vRows));
    ExecDelegate(vResultDelegate);
}

// The three standings reads share one shape: rows, or none and the call failed.
template <class T>
static void HandPlunderRows(JQ_AccountCtrl& vAccount, const engine::Json& vRESULT,
                            const engine::Shared<engine::Callback>& vDelegate)
{
    const auto& vTable = vRESULT["table0"];
    const bool bRows = JQ_JSONCtrl::HasRows(vTable);
    // Written on both outcomes, so a good reply also clears a failure left by an earlier call.
    // This is a free function, hence the public setters.
    vAccount.a_bAPIResultFail(!bRows);
    vAccount.a_eSTEP(STEP::Completed);
    if (!vDelegate) {
        return;
    }
    // The callback runs without rows too, with an empty value in slot 0. A receiver that waits for
    // its answer is thus told about an empty standing as well as a full one.
    vDelegate->SetSlot(0, bRows ? RecordList(ReadRecords<T>(vTable)) : engine::Value());
    vAccount.ExecDelegate(vDelegate);
}

// The reply check comes first, because HandPlunderRows dereferences the result and does no
// transport check of its own. The team and battle handlers below keep the same order and differ in
// the record type they read.
void JQ_AccountCtrl::OnAPI_DAILY_PLUNDER_RANK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                              std::string strERROR,
                                              engine::Shared<engine::Callback> vResponse)
{
    if (!JQ_APIReply::PassesListReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows,
                                      JQ_APIReply::kListRowsMAX)) {
        return;
    }
    HandPlunderRows<JQ_GuildPlunderRankData>(*this, *vRESULT, vResponse);
}

void JQ_AccountCtrl::OnAPI_PLUNDER_DAILY_TEAM_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                   std::string strERROR,
                                                   engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesListReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows,
                                      JQ_APIReply::kListRowsMAX)) {
        return;
    }
    HandPlunderRows<JQ_GuildPlunderDailyTeamInfoData>(*this, *vRESULT, vResultDelegate);
}

void JQ_AccountCtrl::OnAPI_PLUNDER_BATTLE_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR,
                                               engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesListReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows,
                                      JQ_APIReply::kListRowsMAX)) {
        return;
    }
    HandPlunderRows<JQ_GuildPlunderBattleInfoData>(*this, *vRESULT, vResultDelegate);
}

// Does the work of HandPlunderRows by hand, because its answer has a second value beside the rows:
// the map id from "table1".
void JQ_AccountCtrl::OnAPI_PLUNDER_DAILY_RANK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                              std::string strERROR,
                                              engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesListReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows,
                                      JQ_APIReply::kListRowsMAX)) {
        return;
    }
    const auto& vTable = (*vRESULT)["table0"];
    if (!JQ_JSONCtrl::HasRows(vTable)) {
        // An empty standing counts as a failed call, as in HandPlunderRows. The flag and the step
        // are set before the callback, so they can be read from inside it.
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        if (vResultDelegate) {
            vResultDelegate->SetSlot(0, engine::Value());
            if (vResultDelegate->SlotCount() > 1) {
                vResultDelegate->SetSlot(1, 0);
            }
            ExecDelegate(vResultDelegate);
        }
        return;
    }
    const auto vRows = ReadRecords<JQ_GuildPlunderDailyRankData>(vTable);
    const auto& vMap = (*vRESULT)["table1"];
    // The map id is optional: rows without a "table1" are still a good reply, and the id is then
    // 0.
    const int iMapID = JQ_JSONCtrl::HasRows(vMap) ? JQ_JSONCtrl::GetINT(vMap[0], "MapID", 0) : 0;
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Completed;
    if (!vResultDelegate || vResultDelegate->SlotCount() == 0) {
        return;
    }
    vResultDelegate->SetSlot(0, RecordList(vRows));
    vResultDelegate->SetSlot(1, iMapID);
    ExecDelegate(vResultDelegate);
}

// Takes the result code from "table0", the member's new points from "table1" and the resources
// from "table2". The code and the points are checked before anything is written, so a refused
// exchange changes neither points nor resources.
void JQ_AccountCtrl::OnAPI_PLUNDERPOINT_EXCHANGE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                 std::string strERROR,
                                                 engine::Shared<engine::Callback> vResponse)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vResult = (*vRESULT)["table0"];
    // A missing row or a missing field reads as 0 and passes, since just a negative code refuses
    // the exchange. The points row below is what must be there.
    const int iResult = JQ_JSONCtrl::HasRows(vResult) ? JQ_JSONCtrl::GetINT(vResult[0], "Result", 0) : 0;
    const auto& vPoints = (*vRESULT)["table1"];
    // The first row has to be an object with at least one field. An empty object would otherwise
    // pass as a row and set the points to the fallback of 0.
    const bool bPoints = JQ_JSONCtrl::HasRows(vPoints) && vPoints[0].IsObject() && vPoints[0].Count() > 0;
    if (iResult < 0 || !bPoints) {
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        // vResponse is not run for a refused exchange; the caller sees the outcome in
        // m_bAPIResultFail.
        return;
    }
    if (m_vGuildPersonalInfo) {
        // The figure in the reply is passed on as it stands, as the member's total and not as a
        // difference to add.
        m_vGuildPersonalInfo->a_iPlunderPoint(JQ_JSONCtrl::GetINT(vPoints[0], "PlunderPoint", 0));
    }
    // Points and resources are both in place before the callback runs, so a screen that redraws
    // from it shows the new values.
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table2"], bERROR, strERROR, false);
    m_eSTEP = STEP::Completed;
    ExecDelegate(vResponse);
}
