// The players a guild manager sees: join requests and invitable friends, each completed
// with level and class from the players' own game databases, and one player's
// character in full for the member information view.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_CharacterRows.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildUserDATA.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// Skills of this group are the learned ones.
constexpr int kLearnedSkillGROUP = 10;

// Unknown skills are left out; the learned mark comes from the skill's group.
constexpr JQ_CharacterRowForm kUserInfoForm{.bSkipUnknownSkill = true};

// Builds one record per row in the order of the reply. Level and class are filled in later by
// ApplyGuildUserInfo.
std::vector<Shared<JQ_GuildUserDATA>> ReadUsers(const engine::Json& vTable)
{
    std::vector<Shared<JQ_GuildUserDATA>> vUsers;
    for (const auto& vRow : vTable.Items()) {
        auto vUser = Shared<JQ_GuildUserDATA>::Make();
        vUser->FromJSON(vRow);
        vUsers.push_back(std::move(vUser));
    }
    return vUsers;
}

// Wraps the shared records themselves, not copies. What ApplyGuildUserInfo later writes into a
// player is therefore visible through the callback's slot without setting the slot again.
engine::Value UserList(const std::vector<Shared<JQ_GuildUserDATA>>& vUsers)
{
    auto vList = Shared<engine::Value::List>::Make();
    for (const auto& vUser : vUsers) {
        vList->push_back(engine::Value(vUser));
    }
    return vList;
}

// The players in slot 0 of the callback; none when it holds anything else.
std::optional<std::vector<Shared<JQ_GuildUserDATA>>> SlotUsers(const Shared<engine::Callback>& vDelegate)
{
    // A missing callback and a slot that holds no list are treated alike.
    const auto vList = vDelegate ? vDelegate->Slot(0).AsList() : nullptr;
    if (!vList) {
        return std::nullopt;
    }
    std::vector<Shared<JQ_GuildUserDATA>> vUsers;
    for (const auto& vValue : *vList) {
        auto vUser = vValue.AsAnyRecord().As<JQ_GuildUserDATA>();
        // One foreign or empty element rejects the whole list, so callers can use the returned
        // pointers without testing them.
        if (!vUser) {
            return std::nullopt;
        }
        vUsers.push_back(std::move(vUser));
    }
    return vUsers;
}

} // namespace

// First of two stages: this loads the join requests of a guild, and OnAPI_GUILD_LOAD_ASK then
// starts DoAPI_GUILD_LOAD_REQUESTUSERINFO for level and class. The same callback is handed through
// both stages.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_LOAD_ASK(int iGuildNo,
                                                     engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_LOAD_ASK, nullptr,
                       {a_strGameDB(), iGuildNo, std::move(vResultDelegate)});
}

// Second stage for join requests. Slot 0 of the callback must already hold the players, because
// LoadGuildUserInfo takes them from there.
engine::Routine
JQ_AccountCtrl::DoAPI_GUILD_LOAD_REQUESTUSERINFO(std::uint8_t btType,
                                                 engine::Shared<engine::Callback> vResultDelegate)
{
    co_await LoadGuildUserInfo(STEP::API_GUILD_LOAD_REQUESTUSERINFO, std::move(vResultDelegate));
}

// First stage for invitable friends, asked for by the player's own serial number.
// OnAPI_GUILD_LOAD_INVITE_FRIEND continues with the second stage.
engine::Routine
JQ_AccountCtrl::DoAPI_GUILD_LOAD_INVITE_FRIEND(engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_LOAD_INVITE_FRIEND, nullptr,
                       {a_strGameDB(), a_lSerialNO(), std::move(vResultDelegate)});
}

engine::Routine
JQ_AccountCtrl::DoAPI_GUILD_LOAD_INVITE_FIRENDINFO(engine::Shared<engine::Callback> vResultDelegate)
{
    co_await LoadGuildUserInfo(STEP::API_GUILD_LOAD_INVITE_FRIENDINFO, std::move(vResultDelegate));
}

// Addresses the game database of the player being looked at, given as a number and sent as text,
// instead of the own a_strGameDB() that the list requests use.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_LOAD_USERINFO(std::uint8_t btGameDB, std::int64_t lAccNo,
                                                          engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_LOAD_USERINFO, nullptr,
                       {engine::ToText(static_cast<int>(btGameDB)), lAccNo, std::move(vResultDelegate)});
}

// Completes the players in slot 0 with one request per game database, one after the other, and
// runs the callback once at the end. The reply handlers write into the same shared records and
// leave the callback alone, so the screen is not called after each database. When slot 0 is not a
// list of players, nothing is sent and the callback is not run.
engine::Routine JQ_AccountCtrl::LoadGuildUserInfo(STEP eSTEP,
                                                  engine::Shared<engine::Callback> vResultDelegate)
{
    const auto vUsers = SlotUsers(vResultDelegate);
    if (!vUsers) {
        co_return;
    }
    // Each player's level and class live in that player's own game database.
    std::vector<int> vGameDBs;
    // Collects the distinct databases in order of first appearance: players in databases 2, 1, 2
    // and 3 give 2, 1, 3, so three requests instead of four.
    for (const auto& vUser : *vUsers) {
        const int iGameDB = vUser->a_btGameDB();
        if (std::find(vGameDBs.begin(), vGameDBs.end(), iGameDB) == vGameDBs.end()) {
            vGameDBs.push_back(iGameDB);
        }
    }
    // Without personal guild information the guild number goes out as 0.
    const int iGuildNo = m_vGuildPersonalInfo ? m_vGuildPersonalInfo->a_iGuildNo() : 0;
    for (const int iGameDB : vGameDBs) {
        // Join requests are looked up by guild number, friends by the player's serial number; the
        // byte after it differs as well. The callback is passed as a copy, not moved, because the
        // next round and the final ExecDelegate still need it.
        if (eSTEP == STEP::API_GUILD_LOAD_REQUESTUSERINFO) {
            co_await APIUpdate(eSTEP, nullptr,
                               {engine::ToText(iGameDB), iGuildNo, std::uint8_t{1}, vResultDelegate});
        } else {
            co_await APIUpdate(eSTEP, nullptr,
                               {engine::ToText(iGameDB), a_lSerialNO(), std::uint8_t{0}, vResultDelegate});
        }
    }
    // A failed last request leaves the rows incomplete: the list is not shown.
    if (m_bDBSync && !m_bAPIResultFail) {
        ExecDelegate(vResultDelegate);
    }
}

// Merges one database's reply into the players in slot 0. strIdKEY names the column with the
// player's number, as the two requests call it differently: "Member ID" for join requests, "Friend
// No" for friends. Nothing is returned or stored, since the change is made in the shared records.
void JQ_AccountCtrl::ApplyGuildUserInfo(const engine::Json& vRESULT, const char* strIdKEY,
                                        const engine::Shared<engine::Callback>& vResultDelegate)
{
    const auto& vTable = vRESULT["table0"];
    const auto vUsers = SlotUsers(vResultDelegate);
    if (!JQ_JSONCtrl::HasRows(vTable) || !vUsers || vUsers->empty()) {
        return;
    }
    for (const auto& vRow : vTable.Items()) {
        const std::int64_t lID = JQ_JSONCtrl::GetLONG(vRow, strIdKEY, 0);
        const auto vFound = std::find_if(vUsers->begin(), vUsers->end(),
                                         [&](const auto& vUser) { return vUser->a_lUserNo() == lID; });
        // A row that matches no listed player is skipped, and a player without a row keeps the
        // present values. So the reply of one database leaves the players of the others as they
        // are.
        if (vFound == vUsers->end()) {
            continue;
        }
        (*vFound)->a_lExp(JQ_JSONCtrl::GetLONG(vRow, "Exp", 0));
        (*vFound)->a_eClassType(JQ_ClassType{JQ_JSONCtrl::GetBYTE(vRow, "Class ID", 0)});
    }
}

// Puts the join requests into slot 0 and starts the second stage, which runs the callback. With no
// requests in the reply the step is completed and the callback is not run.
void JQ_AccountCtrl::OnAPI_GUILD_LOAD_ASK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR,
                                          engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto vUsers = ReadUsers((*vRESULT)["table0"]);
    m_eSTEP = STEP::Completed;
    if (!vResultDelegate || vUsers.empty()) {
        return;
    }
    // The slot has to be filled before the routine starts, because LoadGuildUserInfo reads its
    // players from it.
    vResultDelegate->SetSlot(0, UserList(vUsers));
    StartRoutine(DoAPI_GUILD_LOAD_REQUESTUSERINFO(0, vResultDelegate));
}

void JQ_AccountCtrl::OnAPI_GUILD_LOAD_REQUESTUSERINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                      std::string strERROR,
                                                      engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    // Merges only. The callback is run by LoadGuildUserInfo after its last database.
    ApplyGuildUserInfo(*vRESULT, "Member ID", vResultDelegate);
    m_eSTEP = STEP::Completed;
}

void JQ_AccountCtrl::OnAPI_GUILD_LOAD_INVITE_FRIEND(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                    std::string strERROR,
                                                    engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto vUsers = ReadUsers((*vRESULT)["table0"]);
    m_eSTEP = STEP::Completed;
    if (!vResultDelegate) {
        return;
    }
    // An empty friend list still runs the callback, with slot 0 cleared, so a list left there
    // earlier is not taken for the new one. The second stage is skipped, as there is nobody to
    // complete.
    if (vUsers.empty()) {
        vResultDelegate->SetSlot(0, nullptr);
        ExecDelegate(vResultDelegate);
        return;
    }
    vResultDelegate->SetSlot(0, UserList(vUsers));
    StartRoutine(DoAPI_GUILD_LOAD_INVITE_FIRENDINFO(vResultDelegate));
}

void JQ_AccountCtrl::OnAPI_GUILD_LOAD_INVITE_FRIENDINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                        std::string strERROR,
                                                        engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    ApplyGuildUserInfo(*vRESULT, "Friend No", vResultDelegate);
    m_eSTEP = STEP::Completed;
}

// Reads a player's character from five tables: head, gear, skills, costumes and ancients. The
// results go into the callback's slots 0 to 6, and that order is a contract with the receiver:
// moving a value to another slot breaks whoever reads it there.
void JQ_AccountCtrl::OnAPI_GUILD_LOAD_USERINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR,
                                               engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    JQ_CharacterRows vRows;
    vRows.ReadHead((*vRESULT)["table0"][0]);
    // A gear row naming no item keeps its empty slot, so the list stays in row order.
    vRows.ReadGear((*vRESULT)["table1"], kUserInfoForm);
    vRows.ReadSkills((*vRESULT)["table2"], kUserInfoForm);
    for (const auto& vSkill : vRows.vSKILLs) {
        // Both the skill and its chart data may be missing, so each is tested before the group is
        // read.
        auto vData = vSkill ? vSkill->a_vCharSkillData() : nullptr;
        if (vData && static_cast<int>(vData->a_eGroup()) == kLearnedSkillGROUP) {
            // The mark is set before UpdateSTATs, so the values are worked out with the skill
            // already counted as learned.
            vSkill->a_IsLearning(true);
            vSkill->UpdateSTATs();
        }
    }
    vRows.ReadCostumes((*vRESULT)["table3"]);
    vRows.ReadAncients((*vRESULT)["table4"]);
    // Completed ahead of the callback test, so the request also ends when nobody waits for the
    // result.
    m_eSTEP = STEP::Completed;
    if (!vResultDelegate) {
        return;
    }
    vResultDelegate->SetSlot(0, vRows.lExp);
    // The class goes out as a plain byte, not as the enum, so the receiver has to read slot 1 as a
    // byte.
    vResultDelegate->SetSlot(1, static_cast<std::uint8_t>(vRows.eClass));
    vResultDelegate->SetSlot(2, vRows.GearValue());
    vResultDelegate->SetSlot(3, vRows.SkillValue(false));
    vResultDelegate->SetSlot(4, vRows.CostumeValue());
    vResultDelegate->SetSlot(5, vRows.AncientValue());
    vResultDelegate->SetSlot(6, vRows.eGearSet);
    ExecDelegate(vResultDelegate);
}
