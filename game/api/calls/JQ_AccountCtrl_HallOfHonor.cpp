// The hall of honor calls: a category's champions with the player's own standing, and
// an honored character in full for the other player's information.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_CharacterRows.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/social/JQ_HallOfHonorCategoryType.h"
#include "game/social/JQ_HallOfHonorData.h"

namespace {

// Worn gear without its growth; every listed skill is learned.
constexpr JQ_CharacterRowForm kHonorForm{.bSkillLearned = true};

} // namespace

// The callback is not handed over as APIUpdate's completion, which is null, but as the last entry
// of the argument list. OnAPI_LOAD_HALL_OF_HONOR takes a category and a callback of its own and
// runs that callback on success alone, so a caller must not wait for it to learn of a failure.
engine::Routine JQ_AccountCtrl::DoAPI_LOAD_HALL_OF_HONOR(JQ_HallOfHonorCategoryType eTYPE,
                                                         engine::Shared<engine::Callback> vResponse)
{
    // Without a character the request still goes out, with 0 as the character's serial number.
    auto vCHAR = GetCharacterDB();
    co_await APIUpdate(STEP::API_LOAD_HALL_OF_HONOR, nullptr,
                       {a_strGameDB(), a_lSerialNO(), vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0},
                        static_cast<std::uint8_t>(eTYPE), vResponse});
}

// The database name is taken by value and then moved, because a coroutine can outlive the caller's
// string once it suspends.
engine::Routine JQ_AccountCtrl::DoAPI_HALL_OF_HONOR_DETAILINFO(std::string strGameDB, std::int64_t lCharNo,
                                                               engine::Shared<engine::Callback> vResponse)
{
    // TOKEN is the honored player's database, not the account's.
    co_await APIUpdate(STEP::API_HALL_OF_HONOR_DETAILINFO, nullptr,
                       {std::move(strGameDB), lCharNo, vResponse});
}

// Hands over two slots: 0 is the player's own standing from table0, 1 is the list of champions
// from table1 in the order of its rows.
void JQ_AccountCtrl::OnAPI_LOAD_HALL_OF_HONOR(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                              std::string strERROR, JQ_HallOfHonorCategoryType eTYPE,
                                              engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    // Set before the tables are looked at, so a reply with the wrong shape ends the call as failed
    // and does not ask for a retry.
    m_eSTEP = STEP::Completed;
    const auto& vMine = (*vRESULT)["table0"];
    const auto& vRows = (*vRESULT)["table1"];
    // Just the array type is tested. An empty table1 therefore passes and gives the callback an
    // empty list, not a failure.
    if (!vResultDelegate || !vMine.IsArray() || !vRows.IsArray()) {
        // The screen keeps what it showed.
        m_bAPIResultFail = true;
        return;
    }
    auto vMyData = engine::Shared<JQ_HallOfHonorData>::Make();
    // The category comes from the handler's argument, not from the reply, and is the same for the
    // player's row and the champions' rows.
    vMyData->JsonToMyData(vMine[0], eTYPE);
    auto vList = engine::Shared<engine::Value::List>::Make();
    for (const auto& vRow : vRows.Items()) {
        auto vData = engine::Shared<JQ_HallOfHonorData>::Make();
        vData->FromJSON(vRow, eTYPE);
        vList->push_back(vData);
    }
    // Cleared before the callback runs, so code reached from it already sees the call as
    // successful.
    m_bAPIResultFail = false;
    vResultDelegate->SetSlot(0, vMyData);
    vResultDelegate->SetSlot(1, engine::Value(vList));
    ExecDelegate(vResultDelegate);
}

// The slot numbers are the contract with the receiver: gear, skills, costumes, ancients, guild
// name, guild symbol and worn gear set, from 0 to 6.
void JQ_AccountCtrl::OnAPI_HALL_OF_HONOR_DETAILINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                    std::string strERROR,
                                                    engine::Shared<engine::Callback> vResultDelegate)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    m_eSTEP = STEP::Completed;
    const auto& vHead = (*vRESULT)["table0"][0];
    const auto& vGear = (*vRESULT)["table1"];
    const auto& vSkills = (*vRESULT)["table2"];
    // Without the character, its gear table or a skill the call fails quietly.
    if (!vResultDelegate || vHead.Count() == 0 || !vGear.IsArray() || vSkills.Count() == 0) {
        m_bAPIResultFail = true;
        return;
    }
    // One reader collects the five tables, and its values are taken once they have all been read.
    // Gear and skills share kHonorForm, so both are read under the same form.
    JQ_CharacterRows vRows;
    vRows.ReadHead(vHead);
    vRows.ReadGear(vGear, kHonorForm);
    vRows.ReadSkills(vSkills, kHonorForm);
    // Costumes and ancients are not part of the check above, so a reply without these tables still
    // counts as a success.
    vRows.ReadCostumes((*vRESULT)["table3"]);
    vRows.ReadAncients((*vRESULT)["table4"]);
    m_bAPIResultFail = false;
    vResultDelegate->SetSlot(0, vRows.GearValue());
    vResultDelegate->SetSlot(1, vRows.SkillValue(false));
    vResultDelegate->SetSlot(2, vRows.CostumeValue());
    vResultDelegate->SetSlot(3, vRows.AncientValue());
    // The guild name is optional. Slot 4 then holds an empty value, which the receiver has to test
    // before using it as text.
    vResultDelegate->SetSlot(4, vRows.strGuildName ? engine::Value(*vRows.strGuildName) : engine::Value());
    vResultDelegate->SetSlot(5, vRows.iGuildSymbol);
    vResultDelegate->SetSlot(6, vRows.eGearSet);
    ExecDelegate(vResultDelegate);
}
