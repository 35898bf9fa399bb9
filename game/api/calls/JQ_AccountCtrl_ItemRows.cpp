// The item rows of replies: rewriting, creating and removing the items of the account's
// characters, and the shared handler of the item calls that answer alike.

#include <string>

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_MixItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/ui/JQ_DirectShowType.h"
#include "game/ui/JQ_DirectValueData.h"
#include "game/ui/JQ_UIBase.h"

namespace {

// Row keys are matched as written, so the space in this one belongs to it.
constexpr const char* strDeleteGUIDKEY = "Delete GUID";
constexpr const char* strResultKEY = "Result";

// The key is the shared prefix followed by the set's index, so set 2 reads the prefix plus "2". A
// row without that key reads 0, which means not worn.
bool IsWornInSet(const engine::Json& vRow, int iGearSet)
{
    return JQ_JSONCtrl::GetBYTE(vRow, JQ_AccountCtrl::m_strGearSetKEY + std::to_string(iGearSet), 0) == 1;
}

JQ_GearSetType GearSet(int iGearSet)
{
    return JQ_GearSetType{static_cast<std::uint8_t>(iGearSet)};
}

// Puts the item into every gear set whose key of the row reads 1.
void WearByRow(JQ_CharacterDB& vCHAR, const Shared<JQ_ItemBase>& vITEM, const engine::Json& vRow)
{
    // The cast gives null for an item that is not gear, and then no set is touched. The loop just
    // puts on: a key that reads 0 takes nothing off, which is why OnAPI_ITEM_UPDATE does its
    // releases separately.
    auto vGEAR = vITEM.As<JQ_GearItem>();
    for (int iSet = 0; iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
        if (vGEAR && IsWornInSet(vRow, iSet)) {
            vCHAR.EquipGEAR(vGEAR, GearSet(iSet));
        }
    }
}

// A level condition by the item's tab; sub-weapons and other tabs count as `count`.
JQ_MissionConditionType GrowCondition(const JQ_ItemBase& vITEM)
{
    const auto& vData = vITEM.a_vItemData();
    // An item without chart data is treated as tab `count` and so ends in the default branch.
    switch (vData ? vData->a_eTabType() : JQ_ItemTabType::count) {
    case JQ_ItemTabType::weapon:
        return JQ_MissionConditionType::weapon_lv;
    case JQ_ItemTabType::armor:
        return JQ_MissionConditionType::armor_lv;
    case JQ_ItemTabType::accessory:
        return JQ_MissionConditionType::accessory_lv;
    default:
        return JQ_MissionConditionType::count;
    }
}

} // namespace

// Registers the reply handlers under their names as text. A renamed handler needs its string
// changed too, since the compiler does not check that the two agree.
void JQ_AccountCtrl::DescribeItemRows(engine::ClassInfo& info)
{
    engine::AddMethod<JQ_AccountCtrl>(info, "OnAPI_ITEM_RESULT", &JQ_AccountCtrl::OnAPI_ITEM_RESULT);
    engine::AddMethod<JQ_AccountCtrl>(info, "OnAPI_ITEM_GROW", &JQ_AccountCtrl::OnAPI_ITEM_GROW);
    engine::AddMethod<JQ_AccountCtrl>(info, "OnAPI_ITEM_MIX", &JQ_AccountCtrl::OnAPI_ITEM_MIX);
    engine::AddMethod<JQ_AccountCtrl>(info, "OnAPI_ITEM_ADVANCE", &JQ_AccountCtrl::OnAPI_ITEM_ADVANCE);
    engine::AddMethod<JQ_AccountCtrl>(info, "OnAPI_ITEM_TRANS", &JQ_AccountCtrl::OnAPI_ITEM_TRANS);
    engine::AddMethod<JQ_AccountCtrl>(info, "OnAPI_ITEM_EQUIP", &JQ_AccountCtrl::OnAPI_ITEM_EQUIP);
}

// Searches the character in the selected slot and no other. Null means either that the slot has no
// character or that none of its items has this GUID, so callers cannot tell the two apart.
Shared<JQ_ItemBase> JQ_AccountCtrl::GetItem(std::int64_t lGUID) const
{
    auto vCHAR = GetCharDB(m_btSlotIndex);
    if (!vCHAR) {
        return nullptr;
    }
    for (const auto& vITEM : vCHAR->a_vITEMs()) {
        if (vITEM && vITEM->a_lGUID() == lGUID) {
            return vITEM;
        }
    }
    return nullptr;
}

// Uses the same selected slot as GetItem, so the item found and the list it leaves belong to one
// character.
void JQ_AccountCtrl::DeleteItem(std::int64_t lGUID)
{
    if (auto vCHAR = GetCharDB(m_btSlotIndex)) {
        // Only out of the list: gear sets, marks and stats stay as they are.
        vCHAR->RemoveITEM(GetItem(lGUID));
    }
}

// Common retry for item rows that could not be applied. Callers return false right after it and
// must leave m_eSTEP alone, since the choice of the step to repeat is made from it here.
void JQ_AccountCtrl::RetryItemRows()
{
    // The new item growth runs on the load road, so its retry sends that call again.
    const STEP eRetry = m_eSTEP == STEP::API_ITEM_GROW_NEW ? STEP::API_ITEM_GROW_NEW : STEP::API_BEGIN_UPDATE;
    RetryUPDATE(engine::Localization::Get("text_key_error_connect"), eRetry, nullptr);
}

// Rewrites items the character already holds. False means that a retry has already been requested,
// so the caller just stops; it must neither ask for another nor move to the next step.
bool JQ_AccountCtrl::OnAPI_ITEM_UPDATE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR,
                                       bool bAllRelease, std::int64_t lReleaseGUID)
{
    if (!JQ_JSONCtrl::HasRows(vRESULT)) {
        RetryItemRows();
        return false;
    }
    const auto& vRows = vRESULT.Items();
    Shared<JQ_CharacterDB> vLastCHAR;
    for (std::size_t i = 0; i < vRows.size(); ++i) {
        const auto& vRow = vRows[i];
        auto vCHAR = RowCharacter(vRow);
        // A row for an unknown character stops the whole reply, while a row for an unknown item,
        // below, is passed over and the rest still apply.
        if (!vCHAR) {
            RetryItemRows();
            return false;
        }
        vLastCHAR = vCHAR;
        auto vITEM = GetItem(JQ_JSONCtrl::GetLONG(vRow, JQ_ItemBase::m_strGUIDKEY, 0));
        if (!vITEM) {
            continue;
        }
        // Comes first for each item, because the part, the gear sets, the skill and the stats
        // below are all worked out from the item after its row has been read.
        vITEM->FromJSON(vRow);
        if (m_eSTEP == STEP::API_ITEM_EQUIP && vITEM->a_vItemData()) {
            const JQ_EquipPart ePart = vITEM->a_vItemData()->a_eEquipPartID();
            const JQ_GearSetType eCurrent = vCHAR->a_eGearSetID();
            auto vWorn = vCHAR->GetGearItem(ePart, eCurrent);
            // The current set lets go of the part when two things agree: the part holds the item
            // named by lReleaseGUID, and the row reads 0 for that set. With lReleaseGUID 500, a
            // part holding 500 is released and one holding 501 stays.
            if (vWorn && vWorn->a_lGUID() == lReleaseGUID &&
                JQ_JSONCtrl::GetBYTE(vRow, m_strGearSetKEY + std::to_string(static_cast<int>(eCurrent)), 0) ==
                    0) {
                vCHAR->ReleaseGEAR(ePart, eCurrent);
            }
            // bAllRelease sits in the loop condition, so false means no pass at all. When true,
            // each set whose part holds lReleaseGUID releases it, whatever the row's keys say
            // about that set.
            for (int iSet = 0; bAllRelease && iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
                auto vInSet = vCHAR->GetGearItem(ePart, GearSet(iSet));
                if (vInSet && vInSet->a_lGUID() == lReleaseGUID) {
                    vCHAR->ReleaseGEAR(ePart, GearSet(iSet));
                }
            }
        }
        // Has to follow the releases. If the row put its item on first, a release aimed at that
        // same item would take it off again.
        WearByRow(*vCHAR, vITEM, vRow);
        // The skill and the stats are rebuilt after the row is read and the item is worn, so they
        // match the new values.
        vITEM->CreateItemSkill();
        vITEM->UpdateSTATs();
        // The flag is true for the final row of the reply, for example at i = 2 of three rows.
        // Rows skipped above do not reach this report.
        ReportItemRow(vITEM, i + 1 == vRows.size());
    }
    // Runs once after the loop, on the character of the last row, and not once per item.
    vLastCHAR->AncientActiveCheck(vLastCHAR);
    return true;
}

// Decides by m_eSTEP what the row means. This works because OnAPI_ITEM_RESULT moves on to Next
// after the rows are applied, so the item step is still in place here.
void JQ_AccountCtrl::ReportItemRow(const Shared<JQ_ItemBase>& vITEM, bool bLastRow)
{
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    if (m_eSTEP == STEP::API_ITEM_GROW && vMissionMGR) {
        // Reports the level the item has reached, not the number of levels gained. An item raised
        // from 4 to 7 reports 7.
        vMissionMGR->AddMissionValue(GrowCondition(*vITEM), vITEM->a_iUpgrade());
    } else if (m_eSTEP == STEP::API_ITEM_ADVANCE && vMissionMGR) {
        // Both conditions go to the mission manager in one call: one piece of gear earned, and the
        // grade of the advanced item as a number.
        engine::OrderedMap<JQ_MissionConditionType, int> vSet;
        vSet.insert_or_assign(JQ_MissionConditionType::earn_gear, 1);
        vSet.insert_or_assign(JQ_MissionConditionType::condition_itemgrade,
                              static_cast<int>(vITEM->a_eGrade()));
        vMissionMGR->AddMissionValue(vSet);
    } else if (m_eSTEP == STEP::API_ITEM_EQUIP && bLastRow) {
        // The change of the first stat the item shows, once per reply.
        auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
        const auto& vData = vITEM->a_vItemData();
        auto vCHAR = GetCharDB(m_btSlotIndex);
        if (!vUI || !vData || vData->a_vUseSTATs().empty() || !vCHAR) {
            return;
        }
        // The whole stat pass, as the bag and the offer count it.
        vCHAR->UpdateSTATs();
        // Read after the stat pass above, because reading it earlier would show the value from
        // before the change of gear.
        if (const auto& vValue = vUI->a_vDirectValueData()) {
            vValue->a_lAfterValue(vCHAR->GetShownSTAT(vData->a_vUseSTATs().front()));
        }
        vUI->AddDirectValueCtrl(JQ_DirectShowType::count);
    }
}

// Creates items the character does not hold yet. As with OnAPI_ITEM_UPDATE, false means the retry
// has already been requested. Mail and mission rewards also use it, under steps of their own.
bool JQ_AccountCtrl::OnAPI_ITEM_ADD(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR)
{
    if (!JQ_JSONCtrl::HasRows(vRESULT)) {
        RetryItemRows();
        return false;
    }
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
    // Emptied once per reply and not per row, since the rows below add their gear to it one after
    // another.
    if (vShiftMGR) {
        vShiftMGR->ClearCache();
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    for (const auto& vRow : vRESULT.Items()) {
        auto vCHAR = RowCharacter(vRow);
        if (!vCHAR) {
            RetryItemRows();
            return false;
        }
        auto vChartMGR = JQ_GlobalChartMGR::a_inst();
        const int iItemID = JQ_JSONCtrl::GetINT(vRow, m_strItemIDKEY, 0);
        // A null item, for instance when there is no chart manager to look the id up in, skips the
        // row. The reply as a whole still counts as good.
        auto vITEM = JQ_ItemBase::CreateItem<JQ_ItemBase>(
            vChartMGR ? vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, iItemID) : nullptr);
        if (!vITEM) {
            continue;
        }
        // The item joins the character before its row is read, so the character already holds it
        // when the gear sets are filled.
        vCHAR->AddITEM(vITEM, true);
        vITEM->FromJSON(vRow);
        WearByRow(*vCHAR, vITEM, vRow);
        vITEM->CreateItemSkill();
        vITEM->UpdateSTATs();
        // Comes after the row, skill and stats are in place, so the missions are given a finished
        // item and not an empty one.
        if (vMissionMGR) {
            vMissionMGR->AddMissionValue(vITEM);
        }
        if (vShiftMGR) {
            vShiftMGR->AddShiftITEM(vITEM.As<JQ_GearItem>());
        }
    }
    return true;
}

// Returns true in each case. An empty table runs no pass, so calls that delete nothing can use it
// without a check.
bool JQ_AccountCtrl::OnAPI_ITEM_DELETE(const engine::Json& vRESULT, bool bERROR, const std::string& strERROR)
{
    for (const auto& vRow : vRESULT.Items()) {
        const std::int64_t lGUID = JQ_JSONCtrl::GetLONG(vRow, strDeleteGUIDKEY, 0);
        DeleteItem(lGUID);
        // Just a sale has a list of chosen items to tidy up; after other steps the row is done
        // once the item is deleted.
        if (m_eSTEP != STEP::API_ITEM_SELL) {
            continue;
        }
        // The list is updated when the inventory is still the current screen. If the player has
        // moved on, there is no list to correct.
        if (auto vInventory = JQ_UIBase::a_vCurrentUI().As<JQ_InventoryUI>()) {
            vInventory->RemoveSellItemList(lGUID);
        }
    }
    return true;
}

// Applies the reply's tables in a fixed order: resources from table1, items from table2, then
// table3, whose meaning depends on the step. Each failing part has requested its own retry, so the
// early returns leave m_eSTEP as it is.
void JQ_AccountCtrl::OnAPI_ITEM_RESULT(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Result)) {
        return;
    }
    // The whole reply is checked before the first table is applied, so a reply that fails here
    // changes neither resources nor items.
    if (!vRESULT || !JQ_JSONCtrl::IsAllData(*vRESULT)) {
        RetryItemRows();
        return;
    }
    const auto& vREPLY = *vRESULT;
    const auto& vResources = vREPLY["table1"];
    const auto& vItems = vREPLY["table2"];
    const auto& vDeletes = vREPLY["table3"];
    switch (m_eSTEP) {
    case STEP::API_ITEM_GROW:
    case STEP::API_ITEM_TRANS:
        OnAPI_RESOURCE_UPDATE(vResources, false, {}, false);
        if (!OnAPI_ITEM_UPDATE(vItems, false, {}, false, 0)) {
            return;
        }
        // Deletes come after the updates. An item named in both tables would otherwise be gone
        // when its row looks it up.
        OnAPI_ITEM_DELETE(vDeletes, false, {});
        break;
    case STEP::API_ITEM_MIX:
        OnAPI_RESOURCE_UPDATE(vResources, false, {}, false);
        if (!OnAPI_ITEM_ADD(vItems, false, {})) {
            return;
        }
        OnAPI_ITEM_DELETE(vDeletes, false, {});
        // Remembers the GUID of the first created item as the result of the mix. It is set after
        // OnAPI_ITEM_ADD has succeeded, so a failed reply does not announce a new item.
        JQ_MixItemCtrl::a_lResultNewSerialNo(JQ_JSONCtrl::GetLONG(vItems[0], JQ_ItemBase::m_strGUIDKEY, 0));
        break;
    case STEP::API_ITEM_ADVANCE:
        OnAPI_RESOURCE_UPDATE(vResources, false, {}, false);
        if (!OnAPI_ITEM_UPDATE(vItems, false, {}, false, 0)) {
            return;
        }
        break;
    case STEP::API_ITEM_EQUIP: {
        // For equipping, table3 holds no deletes. Its first row says what to take off: "Result" 1
        // asks for a release from all gear sets, and the release key names the item.
        const auto& vEquipRow = vDeletes[0];
        const bool bAllRelease = JQ_JSONCtrl::GetBYTE(vEquipRow, strResultKEY, 0) == 1;
        const std::int64_t lReleaseGUID = JQ_JSONCtrl::GetLONG(vEquipRow, m_strReleaseGUIDKEY, 0);
        OnAPI_RESOURCE_UPDATE(vResources, false, {}, false);
        if (!OnAPI_ITEM_UPDATE(vItems, false, {}, bAllRelease, lReleaseGUID)) {
            return;
        }
        break;
    }
    // Other steps apply none of the tables but still move on to Next below.
    default:
        break;
    }
    m_eSTEP = STEP::Next;
}

// This handler and the four after it differ in name alone. The branch taken in OnAPI_ITEM_RESULT
// depends on m_eSTEP, not on which of them was called.
void JQ_AccountCtrl::OnAPI_ITEM_GROW(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    OnAPI_ITEM_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}

void JQ_AccountCtrl::OnAPI_ITEM_MIX(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    OnAPI_ITEM_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}

void JQ_AccountCtrl::OnAPI_ITEM_ADVANCE(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    OnAPI_ITEM_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}

void JQ_AccountCtrl::OnAPI_ITEM_TRANS(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    OnAPI_ITEM_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}

// The release flag and GUID are not parameters here, since OnAPI_ITEM_RESULT reads them out of the
// reply itself.
void JQ_AccountCtrl::OnAPI_ITEM_EQUIP(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    OnAPI_ITEM_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}
