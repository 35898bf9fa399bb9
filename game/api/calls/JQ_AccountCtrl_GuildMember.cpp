// A guild's members and skills, and the one call that changes them: positions,
// removal, leaving, skill upgrades and the skill reset.

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildListLayout.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// Turns typed records into the generic list a callback slot takes; members and skills share it. No
// rows give an empty list.
template <class T> engine::Value RecordList(const std::vector<Shared<T>>& vRows)
{
    auto vList = Shared<engine::Value::List>::Make();
    for (const auto& vRow : vRows) {
        vList->push_back(engine::Value(vRow));
    }
    return vList;
}

// The box of a refused member action; none for success.
const char* SaveMemberErrorKEY(int iResult)
{
    // The codes largely match those of the join actions, but -103 has a text of its own here. Zero
    // and positive codes give null, which the caller reads as success.
    switch (iResult) {
    case -1104:
        return "text_key_ui_guild_error_1104";
    case -1103:
        return "text_key_ui_guild_error_1103";
    case -1102:
        return "text_key_ui_guild_error_1102";
    case -110:
        return "text_key_ui_guild_error_110";
    case -103:
        return "text_key_ui_guild_error_103-2";
    default:
        // A refusal the client does not know is still a refusal.
        return iResult < 0 ? "text_key_ui_guild_error_default" : nullptr;
    }
}

// A member list holds at most the guild's member cap of the guild tables.
std::size_t MemberRowsMAX()
{
    // A cap of zero or less would refuse or wrap around as an unsigned size, so the general list
    // limit takes its place. A cap of 50 gives 50 rows; a cap of 0 gives kListRowsMAX.
    const int iCap = GuildBasicValue(JQ_GuildBasicType::MaxinumMember);
    return iCap > 0 ? static_cast<std::size_t>(iCap) : JQ_APIReply::kListRowsMAX;
}

} // namespace

// Runs up to two requests in turn: the second is not sent until the first await has ended. A null
// vGuildSkillDelegate leaves the skills out, and iGuildHonor is then unused.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_LOAD_MEMBER(int iGuildNo, std::int64_t lAccountNo,
                                                        int iGuildHonor,
                                                        engine::Shared<engine::Callback> vResultDelegate,
                                                        engine::Shared<engine::Callback> vGuildSkillDelegate)
{
    co_await APIUpdate(STEP::API_GUILD_LOAD_MEMBER, nullptr,
                       {a_strGameDB(), iGuildNo, lAccountNo, std::move(vResultDelegate)});
    // The skills follow whatever the member load's outcome.
    if (vGuildSkillDelegate) {
        co_await APIUpdate(STEP::API_GUILD_LOAD_SKILL, nullptr,
                           {a_strGameDB(), iGuildNo, iGuildHonor, std::move(vGuildSkillDelegate)});
    }
}

// One request serves several kinds of change, told apart by btAction. All the fields are sent each
// time, whichever of them the action concerns.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_SAVE_MEMBER(std::uint8_t btAction, int iGuildNo,
                                                        std::int64_t lAccNo, std::uint8_t btGrade,
                                                        int iSkillID,
                                                        engine::Shared<engine::Callback> vResultDelegate)
{
    co_await APIUpdate(
        STEP::API_GUILD_SAVE_MEMBER, nullptr,
        {a_strGameDB(), btAction, iGuildNo, lAccNo, btGrade, iSkillID, std::move(vResultDelegate)});
}

void JQ_AccountCtrl::OnAPI_GUILD_LOAD_MEMBER(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR, int iGuildNo,
                                             engine::Shared<engine::Callback> vResultDelegate)
{
    // The row limit is worked out for each reply from the guild tables, so a change of the member
    // cap there carries over to this check.
    if (!JQ_APIReply::PassesListReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows,
                                      MemberRowsMAX())) {
        return;
    }
    const auto& vTable = (*vRESULT)["table0"];
    // With no rows the callback still runs, but its slot 0 is left as the caller made it, and the
    // members kept from an earlier load stay in place.
    if (!JQ_JSONCtrl::HasRows(vTable)) {
        m_eSTEP = STEP::Completed;
        ExecDelegate(vResultDelegate);
        return;
    }
    std::vector<Shared<JQ_GuildMember>> vMembers;
    for (const auto& vRow : vTable.Items()) {
        auto vMember = Shared<JQ_GuildMember>::Make();
        vMember->FromJSON(vRow);
        vMembers.push_back(std::move(vMember));
    }
    // Only the player's own guild is kept; another guild's list is the caller's.
    if (m_vGuildPersonalInfo && iGuildNo == m_vGuildPersonalInfo->a_iGuildNo()) {
        // GetGuildMember searches this list. The vector is copied but its entries are shared
        // handles, so the kept list and vMembers refer to the same member records.
        m_vGuildMembers = vMembers;
    }
    // Completed before the next request starts, so that the character information load can set its
    // own step. Without a callback that second load is not made.
    m_eSTEP = STEP::Completed;
    if (!vResultDelegate) {
        return;
    }
    // The callback runs from the character information's reply, with complete rows.
    vResultDelegate->SetSlot(0, RecordList(vMembers));
    StartRoutine(DoAPI_GUILD_LOAD_MEMBERINFO(iGuildNo, vResultDelegate));
}

void JQ_AccountCtrl::OnAPI_GUILD_LOAD_SKILL(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR, int iGuildNo, int iHonor,
                                            engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vTable = (*vRESULT)["table0"];
    // An array without rows passes this check and still leads to the callback; anything that is
    // not an array ends the step without it.
    if (!vTable.IsArray()) {
        m_eSTEP = STEP::Completed;
        return;
    }
    std::vector<Shared<JQ_GuildSkill>> vSKILLs;
    int iReadGuildNo = 0;
    for (const auto& vRow : vTable.Items()) {
        auto vSkill = Shared<JQ_GuildSkill>::Make();
        vSkill->FromJSON(vRow);
        // The level is worked out from the honor sent with the request, not from m_vGuild, so
        // skills of a guild other than the player's get their proper levels.
        vSkill->CalcSkillLevel(iHonor);
        // Overwritten on each pass, so the comparison below uses the number in the last row. With
        // no rows it stays 0.
        iReadGuildNo = vSkill->a_iGuildNo();
        vSKILLs.push_back(std::move(vSkill));
    }
    // Rows of another guild than asked are not handed on.
    if (vResultDelegate && iReadGuildNo == iGuildNo) {
        vResultDelegate->SetSlot(0, RecordList(vSKILLs));
    }
    // The callback runs even when slot 0 was not filled above, so its receiver must cope with the
    // value the caller put there.
    m_eSTEP = STEP::Completed;
    ExecDelegate(vResultDelegate);
}

void JQ_AccountCtrl::OnAPI_GUILD_SAVE_MEMBER(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR,
                                             engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vResult = (*vRESULT)["table0"];
    if (!JQ_JSONCtrl::HasRows(vResult)) {
        m_eSTEP = STEP::Completed;
        return;
    }
    // A refusal returns before anything below is touched, so resources and skill points change
    // only after success. OnGuildErrorMessage completes the step.
    if (const char* strKEY = SaveMemberErrorKEY(JQ_JSONCtrl::GetINT(vResult[0], "Result", 0))) {
        OnGuildErrorMessage(strKEY);
        return;
    }
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], bERROR, strERROR, false);
    const auto& vPoints = (*vRESULT)["table2"];
    // The points are written into the guild already held, without loading it again. If the reply
    // has no such row, or no guild is held, this is passed over and the callback still runs.
    if (JQ_JSONCtrl::HasRows(vPoints) && m_vGuild) {
        m_vGuild->a_btSkillPoint(JQ_JSONCtrl::GetBYTE(vPoints[0], "Skill Point", 0));
    }
    // Resources and points are in place before the callback runs, so a screen that redraws from it
    // reads the new values.
    m_eSTEP = STEP::Completed;
    ExecDelegate(vResultDelegate);
}
