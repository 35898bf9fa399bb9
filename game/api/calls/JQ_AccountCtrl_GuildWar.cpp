// The guild-war reads of the territory screens: the territory overview, a territory's
// guild ranking, the member ranking of the player's guild, and the save of the guild's
// two target territories.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Value.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "game/guild/JQ_GuildTerritoryOccupyDATA.h"
#include "game/guild/JQ_GuildTerritoryRankingDATA.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* kConnectErrorKEY = "text_key_error_connect";
// Column with the territory's number, read from both "table1" and "table3" of the overview reply.
constexpr const char* kTerritoryKEY = "Territory";
constexpr const char* kWeeklyTimeKEY = "iSecond";
// A ranking page holds at most this many guilds.
constexpr std::size_t kRankPageMAX = 20;

// The territory of that id; none when the chart has no such row.
Shared<JQ_GuildTerritoryMapData> FindTerritory(int iTerritoryID)
{
    // Searches the shared chart from the front and passes over empty entries. The row returned is
    // the chart's own, so what a handler sets on it stays there for later readers of the chart.
    for (const auto& vRow : JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA) {
        if (vRow && vRow->a_iID() == iTerritoryID) {
            return vRow;
        }
    }
    return nullptr;
}

// Turns typed records into the value list a callback slot takes, keeping their order. The list
// shares the records with the vector, which lets OnAPI_GUILD_LOAD_CHARINFO complete them in place
// later.
template <class T> engine::Value RecordList(const std::vector<Shared<T>>& vRows)
{
    auto vList = Shared<engine::Value::List>::Make();
    for (const auto& vRow : vRows) {
        vList->push_back(engine::Value(vRow));
    }
    return vList;
}

// The seconds until the weekly reward, from the first row of "table2"; 0 without one.
int WeeklyTime(const engine::Json& vRESULT)
{
    return JQ_JSONCtrl::GetINT(vRESULT["table2"][0], kWeeklyTimeKEY, 0);
}

} // namespace

// Registers the reply handlers of this group with the class information. Nothing else in the body
// uses the Self alias, so it is there for the METHOD macro and has to stay in scope above these
// lines.
void JQ_AccountCtrl::DescribeGuildWar(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_GUILD_LOAD_TERRITORYINFO);
    METHOD(OnAPI_GUILD_LOAD_TERRITORYRANK);
    METHOD(OnAPI_GUILD_LOAD_TERRIMEMBERRANK);
    METHOD(OnAPI_GUILD_SAVE_RECOMMANDTERRITORY);
    METHOD(OnAPI_GUILD_LOAD_CHARINFO);
}

// Requests the territory overview; its handler writes the result into the shared territory chart
// and hands the enabled territories to the callback.
engine::Routine
JQ_AccountCtrl::DoAPI_GUILD_LOAD_TERRITORYINFO(engine::Shared<engine::Callback> vResultDelegate,
                                               std::uint8_t btType)
{
    co_await APIUpdate(STEP::API_GUILD_LOAD_TERRITORYINFO, nullptr,
                       {a_strGameDB(), a_lSerialNO(), btType, std::move(vResultDelegate)});
}

// Requests one page of a territory's guild ranking. The handler gives the callback the page number
// found in the reply, not iPage.
engine::Routine
JQ_AccountCtrl::DoAPI_GUILD_LOAD_TERRITORYRANK(std::uint8_t btTerritoryID, int iPage,
                                               engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_LOAD_TERRITORYRANK, nullptr,
                       {a_strGameDB(), a_lSerialNO(), btTerritoryID, iPage, std::move(vResultDelegate)});
}

engine::Routine
JQ_AccountCtrl::DoAPI_GUILD_LOAD_TERRIMEMBERRANK(std::uint8_t btTerritoryID,
                                                 engine::Shared<engine::Callback> vResultDelegate)
{
    // The number falls back to 0 when no personal guild information is loaded, and the request is
    // sent all the same.
    const int iGuildNo = m_vGuildPersonalInfo ? m_vGuildPersonalInfo->a_iGuildNo() : 0;
    co_await APIUpdate(STEP::API_GUILD_LOAD_TERRIMEMBERRANK, nullptr,
                       {a_strGameDB(), btTerritoryID, iGuildNo, std::move(vResultDelegate)});
}

engine::Routine
JQ_AccountCtrl::DoAPI_GUILD_SAVE_RECOMMANDTERRITORY(int iTerri1, int iTerri2,
                                                    engine::Shared<engine::Callback> vResponse)
{
    // The load road entered directly takes the gate, so this never moves another road.
    co_await LoadFromAPI(STEP::API_GUILD_SAVE_RECOMMANDTERRITORY, nullptr,
                         {a_strGameDB(), a_lSerialNO(), iTerri1, iTerri2, std::move(vResponse)});
}

// Fetches character information for the rows already in slot 0 of the callback;
// OnAPI_GUILD_LOAD_CHARINFO matches and completes them. It calls ExecAPI directly instead of going
// through APIUpdate, so it can run inside a road that is already under way.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_LOAD_MEMBERINFO(int iGuildNo,
                                                            engine::Shared<engine::Callback> vResultDelegate)
{
    // Started by a handler of a running update road: the step holds that road until
    // this reply has completed the rows, so the screen's callback runs once. Outside a
    // road the step is left alone.
    const int iRoadID = m_bAPIProcess ? m_iRoadID : 0;
    // The step is set before the request goes out, because the handler recognises a held road by
    // this very step.
    if (iRoadID != 0) {
        m_eSTEP = STEP::API_GUILD_LOAD_CHARINFO;
    }
    // The three empty values keep the places of the reply, the error flag and the error text,
    // which are the handler's first three parameters. The callback and the road number follow; the
    // number travels along so that the handler can tell whether the same road is still running
    // when the reply arrives.
    auto vHandler =
        ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPI_GUILD_LOAD_CHARINFO, engine::Value(),
                        engine::Value(), engine::Value(), std::move(vResultDelegate), iRoadID);
    co_await JQ_APICtrl::ExecAPI(JQ_API::jq_guild_load_charinfo, vHandler,
                                 {a_strGameDB(), iGuildNo, std::uint8_t{0}});
}

// Spreads one reply over the territory chart: holders from "table0", the own guild's standing from
// "table1", the weekly time from "table2" and the enabled marks from "table3". The callback then
// gets the enabled territories in slot 0.
void JQ_AccountCtrl::OnAPI_GUILD_LOAD_TERRITORYINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                    std::string strERROR,
                                                    engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    // Without a callback the step is completed and the chart stays untouched.
    if (!vResultDelegate) {
        m_eSTEP = STEP::Completed;
        return;
    }
    // Checked before the first write to the chart, so a reply that does not read leaves the
    // earlier state whole. The retry starts again from API_BEGIN_UPDATE.
    if (!JQ_JSONCtrl::IsAllData(*vRESULT)) {
        RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    // A territory the reply names no holder for has none.
    for (const auto& vRow : JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA) {
        // Holders are cleared first and set from the reply afterwards; in the reverse order the
        // new holders would be wiped out.
        if (vRow) {
            vRow->a_vOccupyDATA(nullptr);
        }
    }
    for (const auto& vRow : (*vRESULT)["table0"].Items()) {
        auto vOccupy = Shared<JQ_GuildTerritoryOccupyDATA>::Make();
        vOccupy->FromJSON(vRow);
        // A holder for a territory the chart does not know is dropped.
        if (auto vTerritory = FindTerritory(vOccupy->a_btTerritoryID())) {
            vTerritory->a_vOccupyDATA(std::move(vOccupy));
        }
    }
    // Where the player's guild stands, and how far the guild one rank above is.
    for (const auto& vRow : (*vRESULT)["table1"].Items()) {
        const int iTerritoryID = JQ_JSONCtrl::GetBYTE(vRow, kTerritoryKEY, 0);
        const int iPoint = JQ_JSONCtrl::GetINT(vRow, "Point", 0);
        const int iRank = JQ_JSONCtrl::GetINT(vRow, "Rank", 0);
        int iUpperRank = -1;
        std::int64_t lUpperPoint = -1;
        // Only rank 2 and below has a guild above it. Rank 3 with 1200 points and an UpperPoint of
        // 1500 gives upper rank 2 and a distance of 300; rank 1, or a row without a rank, keeps -1
        // for both, which marks that there is no such guild.
        if (iRank >= 2) {
            const int iUpper = JQ_JSONCtrl::GetINT(vRow, "UpperPoint", 0);
            iUpperRank = iRank - 1;
            // One operand is widened before the subtraction, so it runs in 64 bits: 2000000000
            // against -2000000000 gives 4000000000, which an int could not hold.
            lUpperPoint = std::llabs(static_cast<std::int64_t>(iUpper) - iPoint);
        }
        if (auto vTerritory = FindTerritory(iTerritoryID)) {
            vTerritory->a_lMyGuildTerritoryPoint(iPoint);
            vTerritory->a_iMyGuildPosition(iRank);
            vTerritory->a_lUpperTerritoryPoint(lUpperPoint);
            vTerritory->a_iUpperPosition(iUpperRank);
        }
    }
    m_iTerritoryWeeklyTime = WeeklyTime(*vRESULT);
    std::vector<Shared<JQ_GuildTerritoryMapData>> vEnabled;
    for (const auto& vRow : (*vRESULT)["table3"].Items()) {
        auto vTerritory = FindTerritory(JQ_JSONCtrl::GetBYTE(vRow, kTerritoryKEY, 0));
        if (!vTerritory) {
            continue;
        }
        // Any non-zero byte counts as enabled. The list for the callback follows the row order of
        // "table3", not that of the chart.
        vTerritory->a_bEnable(JQ_JSONCtrl::GetBYTE(vRow, "Enable", 0) != 0);
        if (vTerritory->a_bEnable()) {
            vEnabled.push_back(vTerritory);
        }
    }
    m_eSTEP = STEP::Completed;
    // With no enabled territory in the reply the callback is not run, though the chart and the
    // weekly time have been updated by then.
    if (vEnabled.empty()) {
        return;
    }
    vResultDelegate->SetSlot(0, RecordList(vEnabled));
    ExecDelegate(vResultDelegate);
}

void JQ_AccountCtrl::OnAPI_GUILD_LOAD_TERRITORYRANK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                    std::string strERROR,
                                                    engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    // This reference points into the reply, which the vRESULT parameter keeps alive until the
    // handler returns.
    const auto& vHeader = (*vRESULT)["table0"];
    // A missing callback or an empty header ends the request quietly: the step is completed
    // without a retry and without running the callback.
    if (!vResultDelegate || !JQ_JSONCtrl::HasRows(vHeader)) {
        m_eSTEP = STEP::Completed;
        return;
    }
    if (!JQ_JSONCtrl::IsAllData(*vRESULT)) {
        RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    // The page shown comes from the header row, with 0 when the row has no "Page".
    const int iPage = JQ_JSONCtrl::GetINT(vHeader[0], "Page", 0);
    // A page of 20 guilds is accepted and one of 21 is not; an empty guild table or an empty
    // "table2" is turned away as well. None of these cases touches the stored weekly time.
    const auto& vGuildRows = (*vRESULT)["table1"];
    // A page the screen cannot show: the callback runs with its slots as they were.
    if (!JQ_JSONCtrl::HasRows(vGuildRows) || vGuildRows.Count() > kRankPageMAX ||
        !JQ_JSONCtrl::HasRows((*vRESULT)["table2"])) {
        m_eSTEP = STEP::Completed;
        ExecDelegate(vResultDelegate);
        return;
    }
    std::vector<Shared<JQ_GuildTerritoryRankingDATA>> vRanks;
    for (const auto& vRow : vGuildRows.Items()) {
        auto vRank = Shared<JQ_GuildTerritoryRankingDATA>::Make();
        vRank->FromJSON(vRow);
        vRanks.push_back(std::move(vRank));
    }
    // Stored in the member and also handed over in slot 2, so the callback and later readers of
    // the member get the same number.
    m_iTerritoryWeeklyTime = WeeklyTime(*vRESULT);
    m_eSTEP = STEP::Completed;
    vResultDelegate->SetSlot(0, RecordList(vRanks));
    vResultDelegate->SetSlot(1, iPage);
    vResultDelegate->SetSlot(2, m_iTerritoryWeeklyTime);
    ExecDelegate(vResultDelegate);
}

// Builds the member ranking, then fetches character information before the screen is called. Two
// requests therefore lie behind one run of the callback.
void JQ_AccountCtrl::OnAPI_GUILD_LOAD_TERRIMEMBERRANK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                      std::string strERROR,
                                                      engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vMemberRows = (*vRESULT)["table0"];
    // An empty ranking has nothing to complete, so the second request is left out and the callback
    // runs with its slots as they were.
    if (!JQ_JSONCtrl::HasRows(vMemberRows)) {
        m_eSTEP = STEP::Completed;
        ExecDelegate(vResultDelegate);
        return;
    }
    std::vector<Shared<JQ_GuildTerriRankMemberData>> vMembers;
    for (const auto& vRow : vMemberRows.Items()) {
        auto vMember = Shared<JQ_GuildTerriRankMemberData>::Make();
        vMember->FromJSON(vRow);
        vMembers.push_back(std::move(vMember));
    }
    // Has to come before the follow-up starts: within a running road DoAPI_GUILD_LOAD_MEMBERINFO
    // sets the step to API_GUILD_LOAD_CHARINFO, and completing it afterwards would let go of that
    // hold.
    m_eSTEP = STEP::Completed;
    if (!vResultDelegate) {
        return;
    }
    // Filled before the follow-up, because the handler of the character information looks for its
    // rows in slot 0.
    vResultDelegate->SetSlot(0, RecordList(vMembers));
    // The callback runs from the character information's reply, with complete rows.
    const int iGuildNo = m_vGuildPersonalInfo ? m_vGuildPersonalInfo->a_iGuildNo() : 0;
    StartRoutine(DoAPI_GUILD_LOAD_MEMBERINFO(iGuildNo, vResultDelegate));
}

void JQ_AccountCtrl::OnAPI_GUILD_LOAD_CHARINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR,
                                               engine::Shared<engine::Callback> vResultDelegate, int iRoadID)
{
    // The reply may act on the step only if it was sent from a road, that road is still the
    // current one and the step still waits for it. Sent from road 7 while road 8 is running, it
    // still completes its rows and runs the callback, but leaves the step of road 8 alone.
    const bool bHeld = iRoadID != 0 && iRoadID == m_iRoadID && m_eSTEP == STEP::API_GUILD_LOAD_CHARINFO;
    // PassesTransport must stay on the left, since the right side dereferences the reply.
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || !JQ_JSONCtrl::IsAllData(*vRESULT)) {
        // The retry box starts the held road over, which asks for the rows again.
        if (bHeld) {
            RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
        }
        // After a failure the callback is not run from here, whether or not a road was held.
        return;
    }
    // The hold is released before the tests below, so a reply without rows or without a callback
    // still lets the road finish.
    if (bHeld) {
        m_eSTEP = STEP::Completed;
    }
    const auto& vInfoRows = (*vRESULT)["table0"];
    if (!vResultDelegate || !JQ_JSONCtrl::HasRows(vInfoRows)) {
        return;
    }
    std::vector<Shared<JQ_GuildCharInfo>> vInfos;
    for (const auto& vRow : vInfoRows.Items()) {
        auto vInfo = Shared<JQ_GuildCharInfo>::Make();
        vInfo->FromJSON(vRow);
        vInfos.push_back(std::move(vInfo));
    }
    // Returns the first information record for a member number, or null, in which case the row
    // concerned keeps what it has.
    auto fFind = [&vInfos](std::int64_t lMemberID) -> Shared<JQ_GuildCharInfo> {
        for (const auto& vInfo : vInfos) {
            if (vInfo->a_lMemberID() == lMemberID) {
                return vInfo;
            }
        }
        return nullptr;
    };
    // Slot 0 holds the caller's rows: guild members or territory member-ranking rows.
    if (const auto vRows = vResultDelegate->Slot(0).AsList()) {
        for (const auto& vValue : *vRows) {
            const auto vRecord = vValue.AsAnyRecord();
            // Each record is tried as a guild member and then as a ranking row; any other kind is
            // passed over. The records are changed in place, so slot 0 does not have to be set
            // again.
            if (auto vMember = vRecord.As<JQ_GuildMember>()) {
                if (auto vInfo = fFind(vMember->a_lMemberID())) {
                    vMember->a_vCharInfo(std::move(vInfo));
                }
            } else if (auto vRank = vRecord.As<JQ_GuildTerriRankMemberData>()) {
                // A ranking row carries the member's number as its account number, and that is
                // compared with the member number of the information records.
                if (auto vInfo = fFind(vRank->a_lAccNo())) {
                    vRank->a_vCharInfo(std::move(vInfo));
                }
            }
        }
    }
    // Runs even when some rows found no information, so the receiver must be ready for rows
    // without it.
    ExecDelegate(vResultDelegate);
}

// Takes over the target territories as the reply states them, not the two numbers that were sent,
// and runs the callback only on success.
void JQ_AccountCtrl::OnAPI_GUILD_SAVE_RECOMMANDTERRITORY(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                         std::string strERROR,
                                                         engine::Shared<engine::Callback> vResponse)
{
    // A failed or unreadable reply offers to repeat this same save; the guild's targets are
    // unchanged up to here.
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || !JQ_JSONCtrl::IsAllData(*vRESULT)) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_GUILD_SAVE_RECOMMANDTERRITORY);
        return;
    }
    const auto& vResult = (*vRESULT)["table0"];
    // A first row without "Result" counts as success.
    if (m_vGuild && JQ_JSONCtrl::HasRows(vResult) && JQ_JSONCtrl::GetINT(vResult[0], "Result", 0) == 0) {
        // The guild is updated before the callback runs, so a screen that redraws from it sees the
        // new targets.
        m_vGuild->ParseTargetTerritory(vResult[0]);
        m_eSTEP = STEP::Completed;
        ExecDelegate(vResponse);
        return;
    }
    // Reached without a guild, with an empty "table0" or with a non-zero "Result". The targets
    // stay as they were, vResponse is not run, and the raised flag is what reports the failure.
    m_bAPIResultFail = true;
    m_eSTEP = STEP::Completed;
}
