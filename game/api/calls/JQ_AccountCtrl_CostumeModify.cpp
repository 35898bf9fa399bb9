// Costume modify and rollback calls of the account controller: re-rolling a costume's
// applied parts or stat types for odin, and restoring the previous ones.

#include <array>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Value.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeModifyType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// "ModifyType" of the rows.
constexpr auto kModifyPart = static_cast<std::uint8_t>(JQ_CostumeModifyType::Part);
constexpr auto kModifyStat = static_cast<std::uint8_t>(JQ_CostumeModifyType::Stat);
constexpr std::size_t kValueCount = JQ_CostumeItem::m_iCOSTUME_STAT_COUNT;

// Stat types travel as the type plus 1; 0 and below read as the first type.
JQ_StatType StatOfWire(int iValue)
{
    // Wire value 5 gives type 4, while 1 and 0 both give type 0, so those two cannot be told apart
    // once converted.
    return static_cast<JQ_StatType>(iValue > 0 ? iValue - 1 : 0);
}

// The key followed by the digit n.
std::string Key(const char* strKEY, std::size_t n)
{
    return strKEY + std::to_string(n);
}

using JQ_APIReply::ReadINT;

// Each slot gets its type before that type is updated, and UpdateSTATs runs once at the end, when
// every slot holds its new type. Keep that order, or the last update would work from a mix of old
// and new slots.
void SetStats(JQ_CostumeItem& vCostume, const std::array<int, kValueCount>& vValues)
{
    for (std::size_t n = 0; n < kValueCount; ++n) {
        const JQ_StatType eType = StatOfWire(vValues[n]);
        vCostume.SetUseSTAT(static_cast<int>(n), eType);
        vCostume.UpdateSTAT(eType);
    }
    vCostume.UpdateSTATs();
}

// Part values are cast as they arrive; the plus 1 shift of StatOfWire applies to stat types only.
void SetParts(JQ_CostumeItem& vCostume, const std::array<int, kValueCount>& vValues)
{
    for (std::size_t n = 0; n < kValueCount; ++n) {
        vCostume.SetApplyPart(static_cast<int>(n), static_cast<JQ_EquipPart>(vValues[n]));
    }
}

// The slot number completes the key, so "New StatID" is read as "New StatID0", "New StatID1" and
// so on up to kValueCount. A value falls back to 0, which SetStats takes as the first stat type.
std::array<int, kValueCount> ReadValues(const engine::Json& vRow, const char* strKEY)
{
    std::array<int, kValueCount> vValues{};
    for (std::size_t n = 0; n < kValueCount; ++n) {
        vValues[n] = JQ_JSONCtrl::GetINT(vRow, Key(strKEY, n), 0);
    }
    return vValues;
}

} // namespace

void JQ_AccountCtrl::DescribeCostumeModify(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_COSTUME_MODIFY);
    METHOD(OnAPI_COSTUME_MODIFY_ROLLBACK);
}

// The reply handler of this step takes a vResponse as well, and puts the three new values in its
// slot 0 before running it.
engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_MODIFY(std::int64_t lTargetID, std::uint8_t btModifyType,
                                                     engine::Shared<engine::Callback> vResponse)
{
    co_await APIUpdate(STEP::API_COSTUME_MODIFY, nullptr,
                       {a_strGameDB(), a_lSerialNO(), lTargetID, btModifyType, vResponse});
}

// Sends the three earlier values the costume should return to. The vector is taken by value
// because a coroutine keeps such parameters in its own frame, where they outlive a suspension.
engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_MODIFY_ROLLBACK(std::int64_t lTargetID,
                                                              std::uint8_t btModifyType,
                                                              std::vector<int> iIDs,
                                                              engine::Shared<engine::Callback> vResponse)
{
    // The size must match exactly, as elements 0 to 2 are indexed below without another test.
    if (iIDs.size() != kValueCount) {
        // Nothing is sent, and the popup reads a failed outcome.
        co_await RefuseRoad();
        co_return;
    }
    co_await APIUpdate(
        STEP::API_COSTUME_MODIFY_ROLLBACK, nullptr,
        {a_strGameDB(), a_lSerialNO(), lTargetID, btModifyType, iIDs[0], iIDs[1], iIDs[2], vResponse});
}

// Ends the step as failed without offering a retry. Both handlers use it for a refusal that
// sending the call again would not be expected to change, and input is given back so the player
// can go on.
void JQ_AccountCtrl::CostumeModifyFail()
{
    m_bAPIResultFail = true;
    m_eSTEP = STEP::Completed;
    EnableScreenInput();
}

// Shared gate of both handlers. True means that "table1" has rows to apply. For a negative Result
// or an empty "table1" the outcome of the step is already set here, so the caller only has to
// return.
bool JQ_AccountCtrl::CostumeModifyCheck(const engine::Shared<engine::Json>& vRESULT, bool bERROR,
                                        const std::string& strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return false;
    }
    // A reply without "table0" counts as success.
    const int iResult = ReadINT((*vRESULT)["table0"][0], "Result", 0);
    // Every negative Result fails the step, and only a ziro shortage adds a message. The failure
    // comes first, so the step has ended even when no screen is there to show the box.
    if (iResult < 0) {
        CostumeModifyFail();
        if (JQ_CostumeModifyResult{iResult} == JQ_CostumeModifyResult::ZiroShortage) {
            if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
                // Labels and callbacks pair up by position: OK opens the ziro shop, and the empty
                // second entry leaves cancel without an action.
                vScreen->MessageBox(JQ_MBType::TwoButton,
                                    engine::Localization::Get("text_key_ui_ziro_shortage"),
                                    {"text_key_ui_ok", "text_key_ui_cancel"},
                                    {{ENGINE_CALLBACK(vScreen, JQ_UIBase, OpenShopZiro)}, {}}, false);
            }
        }
        return false;
    }
    // This catches what the lenient Result default lets through: a reply with neither table reads
    // as Result 0, then stops here and becomes a retry instead of a success with nothing changed.
    if ((*vRESULT)["table1"].IsEmpty()) {
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
        return false;
    }
    return true;
}

void JQ_AccountCtrl::OnAPI_COSTUME_MODIFY(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    if (!CostumeModifyCheck(vRESULT, bERROR, strERROR)) {
        return;
    }
    // Declared outside the try block because the response needs it after the rows are done. With
    // several applied rows the last one wins, and with none applied it stays at three zeros.
    std::array<int, kValueCount> vNew{};
    try {
        for (const auto& vRow : (*vRESULT)["table1"].Items()) {
            if (!RowCharacter(vRow)) {
                RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE,
                            nullptr);
                return;
            }
            auto vCostume = GetCostume(JQ_JSONCtrl::GetLONG(vRow, "GUID", 0));
            const auto btType = JQ_JSONCtrl::GetBYTE(vRow, "ModifyType",
                                                     static_cast<std::uint8_t>(JQ_CostumeModifyType::None));
            // The type is tested before the costume, so an unknown type fails the call even on a
            // row that would be skipped. A row without "ModifyType" falls back to None and ends
            // here too.
            if (btType != kModifyPart && btType != kModifyStat) {
                CostumeModifyFail();
                return;
            }
            if (!vCostume) {
                // Another account's costume, or one no longer held: skipped.
                continue;
            }
            // The old values come along, but only the new ones are kept.
            if (btType == kModifyStat) {
                vNew = ReadValues(vRow, "New StatID");
                SetStats(*vCostume, vNew);
            } else {
                vNew = ReadValues(vRow, "New PartID");
                SetParts(*vCostume, vNew);
            }
        }
        // Runs inside the try block, so an exception from the resource rows leads to the same
        // retry as one from the costume rows.
        OnAPI_RESOURCE_UPDATE((*vRESULT)["table2"], false, {}, false);
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    // The outcome is set before the callback runs, so whatever the callback starts or reads finds
    // this step finished.
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Completed;
    if (vResponse) {
        // The list carries the values as received, not as applied: a stat sent as 5 is set on the
        // costume as type 4 but handed over as 5. A receiver has to make the same shift for stats,
        // and none for parts.
        vResponse->SetSlot(
            0, engine::Shared<engine::Value::List>::Make(engine::Value::List{vNew[0], vNew[1], vNew[2]}));
        ExecDelegate(vResponse);
    }
}

// Works like the modify handler with two differences: the restored values come under "PartID" and
// "StatID" without the "New" prefix, and nothing is written to the response before it runs.
void JQ_AccountCtrl::OnAPI_COSTUME_MODIFY_ROLLBACK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                   std::string strERROR,
                                                   engine::Shared<engine::Callback> vResponse)
{
    if (!CostumeModifyCheck(vRESULT, bERROR, strERROR)) {
        return;
    }
    try {
        for (const auto& vRow : (*vRESULT)["table1"].Items()) {
            if (!RowCharacter(vRow)) {
                RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE,
                            nullptr);
                return;
            }
            auto vCostume = GetCostume(JQ_JSONCtrl::GetLONG(vRow, "GUID", 0));
            const auto btType = JQ_JSONCtrl::GetBYTE(vRow, "ModifyType",
                                                     static_cast<std::uint8_t>(JQ_CostumeModifyType::None));
            // Stricter than the modify handler, which skips a row whose costume is not held. Here
            // a missing costume fails the call, just as an unknown type does.
            if (!vCostume || (btType != kModifyPart && btType != kModifyStat)) {
                CostumeModifyFail();
                return;
            }
            if (btType == kModifyPart) {
                SetParts(*vCostume, ReadValues(vRow, "PartID"));
            } else {
                SetStats(*vCostume, ReadValues(vRow, "StatID"));
            }
        }
        OnAPI_RESOURCE_UPDATE((*vRESULT)["table2"], false, {}, false);
    } catch (const std::exception& vError) {
        engine::Log::Warning("JQ_AccountCtrl", vError.what());
        RetryUPDATE(engine::Localization::Get("text_key_error_connect"), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Completed;
    ExecDelegate(vResponse);
}
