// Skill calls of the account controller: learning, equipping and raising a skill, and
// the skill rows of replies.

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_LinkedSkillSLOT.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/skills/JQ_SkillUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// Sends the learn, equip and stat-raise requests for a skill and applies the replies to the
// characters' skills. Each DoAPI routine gathers its parameters, price included, and hands them
// with its step to APIUpdate. The reply handlers all meet in OnAPI_SKILL_RESULT, which reads
// m_eSTEP to know which request was answered. A refusal is held in a box whose buttons also call
// back into the skill screen; a good reply passes its resource table on first and then its skill
// rows to ApplySkillRows. The step moves to Next only once those rows are applied.
constexpr const char* kCharNoKEY = "CharNO";
constexpr const char* kSkillIDKEY = "SkillID";
constexpr const char* kIsEquipKEY = "isEquip";
constexpr const char* kIsLearnKEY = "isLearn";
// The blank belongs to the key. Another spelling would find nothing and read as the default 0,
// which is itself a valid stat index, so the wrong stat would be raised without an error.
constexpr const char* kStatIndexKEY = "iStat Index";

using JQ_APIReply::ReadINT;

// The slot a skill group is equipped in; neither for the groups without one.
struct SkillSlot {
    // At most one of the two fields differs from none, and ApplySkillRows tests the active one
    // first.
    JQ_SkillSLOT eActive = JQ_SkillSLOT::none;
    JQ_LinkedSkillSLOT eLinked = JQ_LinkedSkillSLOT::none;
};

// Linked groups leave the active slot at none and fill the second field: Linked_Stun gives {none,
// Linkedskill_Stun}, while Stun gives {skill_Stun, none}. A group that is not listed gives none
// twice, and equipping it then changes no slot.
SkillSlot SlotOf(JQ_SkillGroup eGroup)
{
    switch (eGroup) {
    case JQ_SkillGroup::TakeDown:
        return {JQ_SkillSLOT::skill_TakeDown};
    case JQ_SkillGroup::AirBorne:
        return {JQ_SkillSLOT::skill_AirBorne};
    case JQ_SkillGroup::Stun:
        return {JQ_SkillSLOT::skill_Stun};
    case JQ_SkillGroup::Linked_TakeDown:
        return {JQ_SkillSLOT::none, JQ_LinkedSkillSLOT::Linkedskill_Takedown};
    case JQ_SkillGroup::Linked_AirBorne:
        return {JQ_SkillSLOT::none, JQ_LinkedSkillSLOT::Linkedskill_Airborne};
    case JQ_SkillGroup::Linked_Stun:
        return {JQ_SkillSLOT::none, JQ_LinkedSkillSLOT::Linkedskill_Stun};
    default:
        return {};
    }
}

// The skill screen's own answer to a box button; none on another screen.
engine::Shared<engine::Callback> SkillScreenCall(const Ref<JQ_SkillUI>& vSkillUI,
                                                 const std::string& strMethod)
{
    // The method is looked up by name, so it is checked first; a screen that does not offer it
    // gives null, as does having no skill screen.
    if (!vSkillUI || vSkillUI->GetClass().FindMethods(strMethod).empty()) {
        return nullptr;
    }
    return engine::Callback::Make(vSkillUI, strMethod);
}

} // namespace

// Registers the handlers under their names. OnAPI_SKILL_RESULT is absent because these three call
// it directly; a new skill request needs its own entry here.
void JQ_AccountCtrl::DescribeSkills(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_SKILL_EQUIP);
    METHOD(OnAPI_SKILL_LEARN);
    METHOD(OnAPI_SKILL_STATUP);
}

engine::Routine JQ_AccountCtrl::DoAPI_SKILL_LEARN(engine::Shared<JQ_CharSkillBase> vSkillBase,
                                                  std::uint8_t btUseCost)
{
    // A missing skill or chart row does not stop the request: it goes out with skill ID 0 and cost
    // 0, and the answer is left to the server.
    const auto vData = vSkillBase ? vSkillBase->a_vCharSkillData() : nullptr;
    // Any btUseCost other than 0 selects the Ziro price, and 0 the gold price. The same value is
    // sent beside the cost, so the two must stay in agreement.
    const std::int64_t lCost = !vData           ? 0
                               : btUseCost != 0 ? vData->a_iUseZiroLearn()
                                                : vData->a_iUseGoldLearn();
    auto vCHAR = GetCharacterDB();
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_SKILL_LEARN, engine::Shared<engine::Callback>());
    // The parameters are a positional list; their order and number are part of the request.
    co_await APIUpdate(STEP::API_SKILL_LEARN, std::move(vComplete),
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(),
                        vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}, vData ? vData->a_iID() : 0, btUseCost,
                        lCost});
}

// Carries no price. The skill's group goes along with the ID, and the direction is sent as 1 for
// equip and 0 for unequip.
engine::Routine JQ_AccountCtrl::DoAPI_SKILL_EQUIP(engine::Shared<JQ_CharSkillBase> vSkillBase, bool isEquip)
{
    const auto vData = vSkillBase ? vSkillBase->a_vCharSkillData() : nullptr;
    auto vCHAR = GetCharacterDB();
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_SKILL_EQUIP, engine::Shared<engine::Callback>());
    co_await APIUpdate(STEP::API_SKILL_EQUIP, std::move(vComplete),
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(),
                        vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}, vData ? vData->a_iID() : 0,
                        isEquip ? 1 : 0, static_cast<int>(vData ? vData->a_eGroup() : JQ_SkillGroup::None)});
}

engine::Routine JQ_AccountCtrl::DoAPI_SKILL_STATUP(engine::Shared<JQ_CharSkillBase> vSkillBase,
                                                   std::uint8_t btStatIndex, std::uint8_t btCostType,
                                                   bool bTutorial)
{
    const auto vData = vSkillBase ? vSkillBase->a_vCharSkillData() : nullptr;
    // A stat the skill does not have has no level, and so no price.
    int iLevel = 0;
    // The index is checked against the skill's own level list, so index 2 on a skill with two
    // levels leaves iLevel at 0 instead of reading past the end.
    if (vSkillBase && btStatIndex < vSkillBase->a_iSkillLevel().size()) {
        iLevel = vSkillBase->a_iSkillLevel()[btStatIndex];
    }
    // The price is that of the level held now, before the raise: with levels {3, 5}, index 1 and
    // cost type 0 it is getCostGold(5). In the tutorial, or with a cost type other than 0 and 1,
    // the cost sent stays 0.
    std::int64_t lCost = 0;
    if (vData && !bTutorial && btCostType == 1) {
        lCost = vData->getCostZiro(iLevel);
    } else if (vData && !bTutorial && btCostType == 0) {
        lCost = vData->getCostGold(iLevel);
    }
    auto vCHAR = GetCharacterDB();
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_SKILL_STATUP, engine::Shared<engine::Callback>());
    co_await APIUpdate(STEP::API_SKILL_STATUP, std::move(vComplete),
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(),
                        vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}, vData ? vData->a_iID() : 0,
                        static_cast<int>(btStatIndex), btCostType, lCost});
}

// This handler and the next two exist so that each request has a name to bind; the shared code
// tells them apart by m_eSTEP and not by which of them was called.
void JQ_AccountCtrl::OnAPI_SKILL_EQUIP(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    OnAPI_SKILL_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}

void JQ_AccountCtrl::OnAPI_SKILL_LEARN(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    OnAPI_SKILL_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}

void JQ_AccountCtrl::OnAPI_SKILL_STATUP(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    OnAPI_SKILL_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}

// Works in three stages: a reply that did not arrive properly, a reply that refuses, and a reply
// to apply. The first two end in a box, and nothing of the account is touched before the third.
void JQ_AccountCtrl::OnAPI_SKILL_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    const auto vSkillUI = JQ_UIBase::a_vCurrentUI().As<JQ_SkillUI>();
    // Builds a new callback at each use. It holds the screen by reference, so it must not outlive
    // this call.
    auto fFailed = [&vSkillUI] { return SkillScreenCall(vSkillUI, "OnAPI_SKILL_UPDATE_FAILED"); };
    const auto& vTable0 = vRESULT ? (*vRESULT)["table0"] : engine::Json::None();
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || vTable0.IsEmpty()) {
        // Marks the account out of step: the next update first offers the sync prompt.
        HoldCallBox(JQ_MBType::OneButton, "text_key_error_connect_instability", {"text_key_ui_ok"},
                    {{RoadSTEP(STEP::Completed), fFailed()}}, true);
        return;
    }
    // A row without a result reads as -1 and so is handled as a refusal, never as a success.
    const int iResult = ReadINT(vTable0[0], "Result", -1);
    if (iResult < 0) {
        // The refusals end the road failed but in step with the server.
        switch (JQ_SkillResult{iResult}) {
        case JQ_SkillResult::MaxLevel:
            HoldCallBox(JQ_MBType::OneButton, "text_key_ui_max_level_info", {"text_key_ui_ok"},
                        {{RoadSkip(), fFailed()}}, true);
            break;
        case JQ_SkillResult::GoldShortage:
            HoldCallBox(JQ_MBType::OneButton, "text_key_ui_gold_shortage", {"text_key_ui_ok"},
                        {{RoadSkip(), fFailed()}}, true);
            break;
        case JQ_SkillResult::ZiroShortage:
            // The one refusal with a choice: the first button ends the road and calls BuyZiro on
            // the skill screen, the second ends it and reports the failure there. Both skip the
            // road, since the request itself is over either way.
            HoldCallBox(JQ_MBType::TwoButton, "text_key_ui_ziro_shortage",
                        {"text_key_ui_ok", "text_key_ui_cancel"},
                        {{RoadSkip(), SkillScreenCall(vSkillUI, "BuyZiro")}, {RoadSkip(), fFailed()}}, false);
            break;
        default:
            // An unlisted code is treated like a broken reply: the buttons use the Completed step
            // here, not RoadSkip as the known refusals do.
            HoldCallBox(JQ_MBType::OneButton, "text_key_error_connect_instability", {"text_key_ui_ok"},
                        {{RoadSTEP(STEP::Completed), fFailed()}}, true);
            break;
        }
        return;
    }
    const auto& vREPLY = *vRESULT;
    bool bApplied = false;
    try {
        // The step still names the request being answered. Learning and raising cost something, so
        // their resources come in table1 and the skill rows in table2; equipping costs nothing and
        // has its rows in table1. Any other step applies nothing and leaves bApplied false.
        switch (m_eSTEP) {
        case STEP::API_SKILL_STATUP:
            // The resources go first because their damaged values throw: the catch below is then
            // reached before any level has been raised.
            OnAPI_RESOURCE_UPDATE(vREPLY["table1"], false, {}, false);
            bApplied = OnAPI_SKILL_STATUP_UPDATE(vREPLY["table2"], false, {});
            break;
        case STEP::API_SKILL_LEARN:
            OnAPI_RESOURCE_UPDATE(vREPLY["table1"], false, {}, false);
            bApplied = OnAPI_SKILL_LEARN_UPDATE(vREPLY["table2"], false, {});
            break;
        case STEP::API_SKILL_EQUIP:
            bApplied = OnAPI_SKILL_EQUIP_UPDATE(vREPLY["table1"], false, {});
            break;
        default:
            break;
        }
    } catch (const std::exception& vError) {
        // Damaged resource values: nothing of them was applied.
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    // When the rows failed, ApplySkillRows has already asked for the retry, so the step must not
    // be overwritten here.
    if (bApplied) {
        m_eSTEP = STEP::Next;
    }
}

bool JQ_AccountCtrl::OnAPI_SKILL_EQUIP_UPDATE(const engine::Json& vRESULT, bool bERROR,
                                              const std::string& strERROR)
{
    return ApplySkillRows(vRESULT, SkillRowKind::Equip);
}

bool JQ_AccountCtrl::OnAPI_SKILL_LEARN_UPDATE(const engine::Json& vRESULT, bool bERROR,
                                              const std::string& strERROR)
{
    return ApplySkillRows(vRESULT, SkillRowKind::Learn);
}

bool JQ_AccountCtrl::OnAPI_SKILL_STATUP_UPDATE(const engine::Json& vRESULT, bool bERROR,
                                               const std::string& strERROR)
{
    return ApplySkillRows(vRESULT, SkillRowKind::StatUp);
}

// Applies the rows one by one and stops at the first bad one, whose predecessors are already in
// effect. Whatever the cause, a failure leads to a single RetryUPDATE at the end, and the caller
// learns of it from the false result.
bool JQ_AccountCtrl::ApplySkillRows(const engine::Json& vRows, SkillRowKind eKind)
{
    // A reply without rows counts as failed, since each of these requests must change at least one
    // skill. The flag also guards the loop, so a value that is no array is never indexed.
    bool bGood = vRows.IsArray() && vRows.Count() > 0;
    try {
        for (std::size_t i = 0; bGood && i < vRows.Count(); ++i) {
            const auto& vRow = vRows[i];
            auto vCHAR = RowCharacter(vRow);
            // The row's character number must match the character found for it; a missing number
            // reads as 0.
            if (!vCHAR || JQ_JSONCtrl::GetLONG(vRow, kCharNoKEY, 0) != vCHAR->a_lSerialNO()) {
                bGood = false;
                break;
            }
            // A learn row has to confirm the learning with exactly 1; a missing flag reads as 0
            // and fails the reply.
            if (eKind == SkillRowKind::Learn && JQ_JSONCtrl::GetBYTE(vRow, kIsLearnKEY, 0) != 1) {
                bGood = false;
                break;
            }
            auto vSkill = vCHAR->FindSKILL(JQ_JSONCtrl::GetINT(vRow, kSkillIDKEY, 0)).As<JQ_CharSkillBase>();
            if (!vSkill) {
                bGood = false;
                break;
            }
            switch (eKind) {
            case SkillRowKind::Equip: {
                const bool bEquip = JQ_JSONCtrl::GetBYTE(vRow, kIsEquipKEY, 0) != 0;
                const auto vData = vSkill->a_vCharSkillData();
                const SkillSlot vSlot = SlotOf(vData ? vData->a_eGroup() : JQ_SkillGroup::None);
                if (vSlot.eActive != JQ_SkillSLOT::none) {
                    // Unequipping empties the slot of the skill's group by passing null, whatever
                    // skill the slot held.
                    vCHAR->EquipSkill(bEquip ? vSkill : nullptr, vSlot.eActive);
                } else if (vSlot.eLinked != JQ_LinkedSkillSLOT::none) {
                    vCHAR->EquipLinkedSkill(bEquip ? vSkill : nullptr, vSlot.eLinked);
                }
                break;
            }
            case SkillRowKind::Learn:
                vSkill->a_IsLearning(true);
                break;
            case SkillRowKind::StatUp: {
                // One level per row; a stat the skill does not have fails the row.
                const int iStat = JQ_JSONCtrl::GetINT(vRow, kStatIndexKEY, 0);
                // This is a copy: the raised level takes effect only when the list is handed back
                // through the setter.
                auto vLevels = vSkill->a_iSkillLevel();
                if (iStat < 0 || static_cast<std::size_t>(iStat) >= vLevels.size()) {
                    // The break leaves only the switch; the loop ends because its condition tests
                    // bGood.
                    bGood = false;
                    break;
                }
                // The row names the stat but the new level is counted here: levels {3, 5} with
                // index 1 become {3, 6}. Applying the same row twice would raise it twice.
                vLevels[static_cast<std::size_t>(iStat)] += 1;
                vSkill->a_iSkillLevel(std::move(vLevels));
                vSkill->UpdateSTATs();
                vCHAR->UpdateSTATs();
                break;
            }
            }
        }
    } catch (const std::exception& vError) {
        // A value that cannot be read throws and ends up on the same retry path as a bad row.
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        bGood = false;
    }
    if (!bGood) {
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
    }
    return bGood;
}
