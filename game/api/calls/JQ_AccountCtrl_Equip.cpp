// What a character owns and wears: item sale, equipment, lock, inventory enlargement
// and the gear-set change.

#include <string>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_DetailinfoCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// The readers in this file pass -1 as the fallback for this key, so a row without it counts as a
// failure. The costume modify calls fall back to 0 instead.
constexpr const char* strResultKEY = "Result";
// Entries per request row, which also fixes the row's keys to "v6" up to "v15". The remainder
// taken with a plain 10 in DoAPI_ITEM_SELL depends on the same size, so the two have to change
// together.
constexpr std::size_t iSaleBlock = 10;

} // namespace

void JQ_AccountCtrl::DescribeEquip(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_ITEM_SELL);
    METHOD(OnAPI_ITEM_LOCK);
    METHOD(OnAPI_INVEN_LEVELUP);
    METHOD(OnAPI_GEARSET_CHANGE);
}

// Sells items in rows of ten serial numbers, all sent in one call. The list has to come filled up
// to a multiple of ten, while iMatCount tells how many of its entries are real items.
engine::Routine JQ_AccountCtrl::DoAPI_ITEM_SELL(int iMatCount, std::vector<std::int64_t> vMatSerialNo)
{
    // Whole division: 30 entries make 3 blocks, and 25 would make only 2, leaving the last 5
    // unsent.
    const std::size_t iBlocks = vMatSerialNo.size() / iSaleBlock;
    // Fewer than ten entries make no block. The routine then waits one frame and ends without
    // sending anything.
    if (iBlocks == 0) {
        co_await engine::NextFrame();
        co_return;
    }
    const std::string strDevice = engine::DeviceId::Instance().Get();
    auto vDATA = engine::Json::Array();
    for (std::size_t iBlock = 0; iBlock < iBlocks; ++iBlock) {
        int iCount = static_cast<int>(iSaleBlock);
        // Only the last block can be short. With iMatCount 23 and 30 entries the counts are 10, 10
        // and 3. With iMatCount 20 the remainder is 0, which means a full block, so the count must
        // stay at 10.
        if (iBlock + 1 == iBlocks && iMatCount % 10 != 0) {
            iCount = iMatCount % 10;
        }
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetString(vRow, "v2", strDevice);
        JQ_JSONCtrl::SetString(vRow, "v3", engine::ToText(m_lSerialNO));
        JQ_JSONCtrl::SetString(vRow, "v4", engine::ToText(GetServerDateNow().Ticks()));
        JQ_JSONCtrl::SetString(vRow, "v5", engine::ToText(iCount));
        // All ten keys are written even in a short block; "v5" tells how many of them count. In
        // the second block, entry 2 is list index 12 and goes out as "v8".
        for (std::size_t i = 0; i < iSaleBlock; ++i) {
            JQ_JSONCtrl::SetString(vRow, "v" + std::to_string(6 + i),
                                   engine::ToText(vMatSerialNo[iBlock * iSaleBlock + i]));
        }
        vDATA.Add(std::move(vRow));
    }
    // The step is named both in this callback and in the call below, and the two must agree.
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_ITEM_SELL, engine::Shared<engine::Callback>());
    // The rows travel as one text parameter, so the quotes, braces and commas of the JSON have to
    // be encoded for a URL.
    co_await APIUpdate(STEP::API_ITEM_SELL, std::move(vComplete), {engine::UrlEncode(vDATA.ToText())});
}

// The gear set comes from the character in the selected slot, with set_0 when that slot has none.
engine::Routine JQ_AccountCtrl::DoAPI_ITEM_EQUIP(bool bAllRelease, std::int64_t lEquipSerialNo,
                                                 std::int64_t lReleaseSerialNo)
{
    auto vCHAR = GetCharDB(m_btSlotIndex);
    const auto eGearSet = vCHAR ? vCHAR->a_eGearSetID() : JQ_GearSetType::set_0;
    auto vComplete = ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnAPIUpdateComplete,
                                     STEP::API_ITEM_EQUIP, engine::Shared<engine::Callback>());
    co_await APIUpdate(STEP::API_ITEM_EQUIP, std::move(vComplete),
                       {m_strGameDB, engine::DeviceId::Instance().Get(), m_lSerialNO,
                        GetServerDateNow().Ticks(), eGearSet, bAllRelease, lEquipSerialNo, lReleaseSerialNo});
}

// Uses the same step and the same parameter order as DoAPI_ITEM_EQUIP, so a change to one list
// must be made in both. It differs in three ways: the character comes from GetCharacterDB, the
// release of everything is fixed to false, and the caller's callback takes the place of
// OnAPIUpdateComplete.
engine::Routine JQ_AccountCtrl::DoAPI_SHIFTITEM_EQUIP(std::int64_t lEquipSerialNo,
                                                      std::int64_t lReleaseSerialNo,
                                                      engine::Shared<engine::Callback> vFinish)
{
    auto vCHAR = GetCharacterDB();
    const auto eGearSet = vCHAR ? vCHAR->a_eGearSetID() : JQ_GearSetType::set_0;
    co_await APIUpdate(STEP::API_ITEM_EQUIP, std::move(vFinish),
                       {m_strGameDB, engine::DeviceId::Instance().Get(), m_lSerialNO,
                        GetServerDateNow().Ticks(), eGearSet, false, lEquipSerialNo, lReleaseSerialNo});
}

engine::Routine JQ_AccountCtrl::DoAPI_ITEM_LOCK(engine::Ref<JQ_DetailinfoCtrl> vCtrl,
                                                engine::Ref<engine::Object> vObj,
                                                engine::Shared<JQ_GearItem> vITEM)
{
    // The number is taken before the wait, and a null item is sent as 0.
    const std::int64_t lSerialNo = vITEM ? vITEM->a_lGUID() : 0;
    co_await APIUpdate(STEP::API_ITEM_LOCK, nullptr,
                       {m_strGameDB, engine::DeviceId::Instance().Get(), m_lSerialNO, lSerialNo});
    // The panel may have closed while the call was running, so its reference is locked only now
    // and a lost panel is passed over. The notice goes out only when the data is in sync and the
    // call did not fail.
    if (m_bDBSync && !m_bAPIResultFail) {
        if (auto vTarget = vCtrl.TryLock()) {
            vTarget->OnLockComplete(vObj, vITEM);
        }
    }
}

// onFinish runs after the call whatever its outcome, unlike the gear-set calls, so a receiver must
// not take it as a sign of success.
engine::Routine JQ_AccountCtrl::DoAPI_INVEN_LEVELUP(engine::Shared<engine::Callback> onFinish)
{
    auto vCHAR = GetCharDB(m_btSlotIndex);
    co_await APIUpdate(STEP::API_INVEN_LEVELUP, nullptr,
                       {m_strGameDB, engine::DeviceId::Instance().Get(), m_lSerialNO,
                        vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}});
    ExecDelegate(onFinish);
}

// Changes the gear set of the character at a given index. Without a character, or with serial
// number 0, nothing is sent and onFinish does not run.
engine::Routine JQ_AccountCtrl::DoAPI_GEARSET_CHANGE(std::uint8_t btIndex, std::uint8_t btCostumeCharIndex,
                                                     engine::Shared<engine::Callback> onFinish)
{
    auto vCHAR = GetCharDB(btCostumeCharIndex);
    if (!vCHAR || vCHAR->a_lSerialNO() == 0) {
        co_return;
    }
    co_await APIUpdate(STEP::API_GEARSET_CHANGE, nullptr, {m_strGameDB, vCHAR->a_lSerialNO(), btIndex});
    // OnAPI_GEARSET_CHANGE clears this flag on success, so onFinish runs only for a change that
    // was accepted.
    if (!m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
}

// The same change for the character in the selected slot. An empty slot does not stop it: the call
// then goes out with serial number 0.
engine::Routine JQ_AccountCtrl::DoAPI_GEARSET_CHANGE(std::uint8_t btIndex,
                                                     engine::Shared<engine::Callback> onFinish)
{
    auto vCHAR = GetCharDB(m_btSlotIndex);
    co_await APIUpdate(STEP::API_GEARSET_CHANGE, nullptr,
                       {m_strGameDB, vCHAR ? vCHAR->a_lSerialNO() : std::int64_t{0}, btIndex});
    if (!m_bAPIResultFail) {
        ExecDelegate(onFinish);
    }
}

void JQ_AccountCtrl::OnAPI_ITEM_SELL(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    const auto& vBlocks = (*vRESULT)["DATA"];
    if (!JQ_JSONCtrl::HasRows(vBlocks) || !JQ_JSONCtrl::IsAllData(*vRESULT)) {
        RetryCostumeRows();
        return;
    }
    // The reply carries its own result for each block, so every block is tested before its
    // resources are updated and its sold items removed.
    for (const auto& vBlock : vBlocks.Items()) {
        const auto& vResult = vBlock["table0"];
        if (!JQ_JSONCtrl::HasRows(vResult) || JQ_JSONCtrl::GetINT(vResult[0], strResultKEY, -1) != 0) {
            RetryCostumeRows();
            return;
        }
        OnAPI_RESOURCE_UPDATE(vBlock["table1"], false, {}, false);
        OnAPI_ITEM_DELETE(vBlock["table2"], false, {});
    }
    m_eSTEP = STEP::Next;
}

void JQ_AccountCtrl::OnAPI_ITEM_LOCK(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                     std::int64_t lSerialNo)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    const auto& vRow = (*vRESULT)["table1"][0];
    const std::int64_t lGUID = JQ_JSONCtrl::GetLONG(vRow, "GUID", 0);
    // Only the item the call named may change; the notice then tells its real state.
    if (auto vITEM = lGUID == lSerialNo ? GetItem(lGUID) : nullptr) {
        // Only a LOCK of 1 locks the item; any other value, or a missing one, unlocks it.
        vITEM->a_bLock(JQ_JSONCtrl::GetBYTE(vRow, "LOCK", 0) == 1);
    }
    // The step completes even when the reply names another item. In that case the item simply
    // keeps its state.
    m_eSTEP = STEP::Completed;
}

// Asks only for transport and rows at first, because two refusals need their own message before
// the general result check sees them.
void JQ_AccountCtrl::OnAPI_INVEN_LEVELUP(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vResult = (*vRESULT)["table0"];
    const int iResult =
        JQ_JSONCtrl::HasRows(vResult) ? JQ_JSONCtrl::GetINT(vResult[0], strResultKEY, -1) : -1;
    const auto eResult = JQ_InvenLevelUpResult{iResult};
    // The row test is repeated so that the -1 standing for a missing row is never matched against
    // the two codes.
    if (JQ_JSONCtrl::HasRows(vResult) &&
        (eResult == JQ_InvenLevelUpResult::ZiroShortage || eResult == JQ_InvenLevelUpResult::AtLargest)) {
        const char* strKEY = eResult == JQ_InvenLevelUpResult::ZiroShortage
                                 ? "text_key_error_ziro_shortage"
                                 : "text_key_ui_inven_levelup_error_max";
        // The box's OK, pressed or run by its timer, ends the road without marking the
        // call failed.
        EnableScreenInput();
        auto vScreen = JQ_UIBase::a_vCurrentUI();
        HoldRoadOn(vScreen ? vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY),
                                                 {"text_key_ui_ok"}, {{RoadSkip()}}, true)
                           : nullptr);
        return;
    }
    // Comes after the two special refusals, so it judges only the remaining results.
    if (!OnAPI_UPATE_RESULT_CHECK(vRESULT, bERROR, strERROR)) {
        return;
    }
    OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, {}, false);
    // The current value is the fallback of each field, so one missing from the reply leaves the
    // character's number as it was. Without a character the row is passed over and the step still
    // goes on.
    if (auto vCHAR = GetCharDB(m_btSlotIndex)) {
        const auto& vRow = (*vRESULT)["table2"][0];
        vCHAR->a_iInvenCountMAX(
            JQ_JSONCtrl::GetINT(vRow, JQ_CharacterDB::m_strInvenMAXKEY, vCHAR->a_iInvenCountMAX()));
        vCHAR->a_iInvenNeedZiro(
            JQ_JSONCtrl::GetINT(vRow, JQ_CharacterDB::m_strInvenZiroKEY, vCHAR->a_iInvenNeedZiro()));
        vCHAR->a_iInvenNextCount(
            JQ_JSONCtrl::GetINT(vRow, JQ_CharacterDB::m_strInvenNextCount, vCHAR->a_iInvenNextCount()));
    }
    m_eSTEP = STEP::Next;
}

// The reply names the slot it belongs to, and that slot is used instead of the selected one, since
// the call can be made for another character.
void JQ_AccountCtrl::OnAPI_GEARSET_CHANGE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    const auto& vResult = (*vRESULT)["table0"];
    // Missing rows, incomplete data, a Result other than 0 and an unusable slot or set all fall
    // through to the single retry at the end.
    if (JQ_JSONCtrl::HasRows(vResult) && JQ_JSONCtrl::IsAllData(*vRESULT) &&
        JQ_JSONCtrl::GetINT(vResult[0], strResultKEY, -1) == 0) {
        const std::uint8_t btSetID = JQ_JSONCtrl::GetBYTE(vResult[0], "SetID", 0);
        const std::uint8_t btSlotID = JQ_JSONCtrl::GetBYTE(vResult[0], "SlotID", 0);
        auto vCHAR = GetCharDB(btSlotID);
        // A set or slot out of range is a bad reply, like any other.
        if (vCHAR && btSetID < JQ_CharacterDB::m_iGearSetCount) {
            // The cast to the enum relies on the range test just above, as the set number comes
            // straight from the reply.
            vCHAR->a_eGearSetID(JQ_GearSetType{btSetID});
            m_bAPIResultFail = false;
            m_eSTEP = STEP::Next;
            return;
        }
    }
    RetryCostumeRows();
}
