// The friend detail call: another player's current character in full, handed to the
// caller's callback; the account keeps none of it.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_CharacterRows.h"
#include "game/api/core/JQ_AccountCtrl.h"

namespace {

// Worn gear with its growth; the listed skills are the equipped, learned ones, and a
// skill whose chart row is gone is left out.
constexpr JQ_CharacterRowForm kDetailForm{
    .bGearGrowth = true, .bSkillLearned = true, .bSkillEquipped = true, .bSkipUnknownSkill = true};

} // namespace

engine::Routine JQ_AccountCtrl::DoAPI_FRIENDDETAILINFO(std::int64_t lFriendNo, int iGameDB,
                                                       engine::Shared<engine::Callback> onFinish)
{
    // onFinish is the reply's response callback, so it runs only for a good reply.
    co_await LoadStepFromAPI(STEP::API_FRIENDDETAILINFO, nullptr,
                             {engine::ToText(iGameDB), lFriendNo, onFinish});
}

void JQ_AccountCtrl::OnAPI_FRIENDDETAILINFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryLOAD_UI(engine::Localization::Get("text_key_error_connect"), STEP::API_FRIENDDETAILINFO);
        return;
    }
    OnAPI_FRIEND_RESULT(std::move(vRESULT), bERROR, std::move(strERROR), std::move(vResponse));
}

void JQ_AccountCtrl::OnAPI_FRIEND_DETAIL_INFO(const engine::Json& vRESULT,
                                              engine::Shared<engine::Callback> vResponse)
{
    JQ_CharacterRows vRows;
    vRows.ReadHead(vRESULT["table0"][0]);
    vRows.ReadGear(vRESULT["table1"], kDetailForm);
    vRows.ReadSkills(vRESULT["table2"], kDetailForm);
    vRows.ReadCostumes(vRESULT["table3"]);
    vRows.ReadAncients(vRESULT["table4"]);
    if (!vResponse) {
        return;
    }
    vResponse->SetSlot(0, vRows.GearValue());
    vResponse->SetSlot(1, vRows.SkillValue(true));
    vResponse->SetSlot(2, vRows.CostumeValue());
    vResponse->SetSlot(3, vRows.AncientValue());
    vResponse->SetSlot(4, vRows.lExp);
    vResponse->SetSlot(5, static_cast<std::uint8_t>(vRows.eClass));
    vResponse->SetSlot(6, vRows.strGuildName ? engine::Value(*vRows.strGuildName) : engine::Value());
    vResponse->SetSlot(7, vRows.iGuildSymbol);
    vResponse->SetSlot(8, vRows.eGearSet);
    ExecDelegate(vResponse);
}
