// The costume calls: wear, switch, grow, mix, advance, sell, buy and lock costumes.

#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_StorePayment.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* strResultKEY = "Result";

JQ_GearSetType GearSet(int iGearSet)
{
    return JQ_GearSetType{static_cast<std::uint8_t>(iGearSet)};
}

// On means exactly 1; a missing key or another number reads as off.
bool IsOn(const engine::Json& vRow, const std::string& strKEY)
{
    return JQ_JSONCtrl::GetBYTE(vRow, strKEY, 0) == 1;
}

// Returns a reference into the reply, so the reply must outlive it. Callers check for rows or an
// array before they index the table.
const engine::Json& Table(const engine::Json& vRESULT, const char* strTable)
{
    return vRESULT[strTable];
}

// The "Result" of the first row of a reply's "table0"; none when that table has no rows.
std::optional<int> FirstResult(const engine::Json& vRESULT)
{
    const auto& vResult = Table(vRESULT, "table0");
    if (!JQ_JSONCtrl::HasRows(vResult)) {
        return std::nullopt;
    }
    // A row without the key gives -1. That is a failed result, unlike the empty optional above,
    // which makes the handlers ask for a retry.
    return JQ_JSONCtrl::GetINT(vResult[0], strResultKEY, -1);
}

} // namespace

// The common road of the costume calls. It sends the request, waits, and then reads
// m_bAPIResultFail, which the reply handler has set by that time. With bAlways the callback runs
// after a failure too; without it, only after a success. Calls whose handler runs the callback
// itself pass nullptr here.
engine::Routine JQ_AccountCtrl::RunCostumeCall(STEP eSTEP, ValueList vPARAMs,
                                               engine::Shared<engine::Callback> onFinish, bool bAlways)
{
    co_await APIUpdate(eSTEP, nullptr, std::move(vPARAMs));
    if (m_bAPIResultFail) {
        // The screen switched its input off when it started the call.
        EnableScreenInput();
    }
    if (onFinish && (bAlways || !m_bAPIResultFail)) {
        ExecDelegate(onFinish);
    }
}

// The callback runs after a failed call as well, so it can't take the change of costume for
// granted.
engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_EQUIP(JQ_GearSetType eGearSetType, std::int64_t lEquipSerialNo,
                                                    std::int64_t lReleaseSerialNo, std::uint8_t btSlotIndex,
                                                    engine::Shared<engine::Callback> onFinish)
{
    co_await RunCostumeCall(STEP::API_COSTUME_EQUIP,
                            {m_strGameDB, eGearSetType, 0, lEquipSerialNo, lReleaseSerialNo, btSlotIndex},
                            std::move(onFinish), true);
}

// Like the equip call, it runs the callback whether or not the server accepted the change.
engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_SELECT(std::uint8_t btIndex, std::int64_t lSelectSerialNo,
                                                     std::int64_t lReleaseSerialNo, std::uint8_t btSelectType,
                                                     engine::Shared<engine::Callback> onFinish)
{
    co_await RunCostumeCall(STEP::API_COSTUME_SELECT,
                            {m_strGameDB, btIndex, lSelectSerialNo, lReleaseSerialNo, btSelectType},
                            std::move(onFinish), true);
}

// The callback travels as the last parameter and reaches OnAPI_COSTUME_GROW as its vResponse.
// Handing it to RunCostumeCall too would run it twice on success.
engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_GROW(int iUpgrade, std::int64_t lSerialNo,
                                                   engine::Shared<engine::Callback> vResponse)
{
    // The handler runs vResponse itself; the road leaves it out of the request.
    co_await RunCostumeCall(STEP::API_COSTUME_GROW,
                            {m_strGameDB, m_lSerialNO, iUpgrade, lSerialNo, vResponse}, nullptr, false);
}

engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_MIX(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo,
                                                  engine::Shared<engine::Callback> onFinish)
{
    co_await RunCostumeCall(STEP::API_COSTUME_MIX, {m_strGameDB, m_lSerialNO, lBaseSerialNo, lMatSerialNo},
                            std::move(onFinish), true);
}

// The callback runs only on success; for a refusal OnAPI_COSTUME_ADVANCE shows the player a box
// instead.
engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_ADVANCE(std::int64_t lBaseSerialNo,
                                                      engine::Shared<engine::Callback> onFinish)
{
    co_await RunCostumeCall(STEP::API_COSTUME_ADVANCE, {m_strGameDB, m_lSerialNO, lBaseSerialNo},
                            std::move(onFinish), false);
}

// Sells several costumes with one request, one object per GUID.
engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_SELL(std::vector<std::int64_t> lBaseSerialNo,
                                                   engine::Shared<engine::Callback> onFinish)
{
    // With nothing to sell no request goes out, and onFinish is not run either.
    if (lBaseSerialNo.empty()) {
        co_return;
    }
    // For m_lSerialNO 5 and the GUIDs 7 and 9 the list reads
    // [{"v2":"5","v3":"7"},{"v2":"5","v3":"9"}]. The numbers go in as text.
    auto vDATA = engine::Json::Array();
    for (const auto lGUID : lBaseSerialNo) {
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetString(vRow, "v2", engine::ToText(m_lSerialNO));
        JQ_JSONCtrl::SetString(vRow, "v3", engine::ToText(lGUID));
        vDATA.Add(std::move(vRow));
    }
    // The list holds quotes and brackets, so it is encoded before it joins the request. onFinish
    // goes along for the handler, which fills in the sold GUIDs before running it.
    co_await RunCostumeCall(STEP::API_COSTUME_SELL,
                            {m_strGameDB, engine::UrlEncode(vDATA.ToText()), onFinish}, nullptr, false);
}

engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_PURCHASE(int iShopID, engine::Shared<JQ_CharacterDB> vCharDB,
                                                       engine::Shared<engine::Callback> vPurchaseResponse)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    // An invalid shop id, a missing character or an id the shop doesn't know ends the routine
    // quietly: no request, no callback.
    if (iShopID <= 0 || !vCharDB || !vShopMGR || !vShopMGR->GetShopData(iShopID)) {
        co_return;
    }
    // A character without class data is sent with class code 0.
    const int iClassCode = vCharDB->a_vClassData() ? vCharDB->a_vClassData()->a_iClassCode() : 0;
    co_await RunCostumeCall(
        STEP::API_COSTUME_PURCHASE,
        {m_strGameDB, m_lSerialNO, vCharDB->a_lSerialNO(), iClassCode, iShopID, vPurchaseResponse}, nullptr,
        false);
}

// Sends a purchase already paid through the platform's store. Database, serials and class code
// come from the caller, not from the members. It awaits APIUpdate directly, because what follows a
// success here is a payment report and a box, not a finish callback.
engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_PURCHASE_PLATFORM(std::string strGameDB, std::int64_t lSerialNo,
                                                                std::int64_t lCharNo, int iClassCode,
                                                                int iShopID, int iGroupID, std::string strSKU,
                                                                std::string strAppID, std::string strTXID,
                                                                std::string strReceipt)
{
    // The store's product and transaction ids may hold "&" or "#": encoded like the receipt.
    co_await APIUpdate(STEP::API_COSTUME_PURCHASE_PLATFORM, nullptr,
                       {strGameDB, lSerialNo, lCharNo, iClassCode, iShopID, iGroupID,
                        engine::UrlEncode(strSKU), engine::UrlEncode(strTXID), engine::UrlEncode(strReceipt),
                        m_btPlatformID});
    // Both flags must be good before the payment is reported or success is shown.
    if (!m_bDBSync || m_bAPIResultFail) {
        co_return;
    }
    // Takes the plain product id; the encoded form is meant for the request alone.
    ReportStorePayment(iShopID, strSKU);
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        // A group id of 1 or more picks the package text, 0 or less the text for a single
        // purchase.
        const char* strKEY =
            iGroupID < 1 ? "text_key_uionstore_iap_success" : "text_key_uionstore_iap_success_package";
        // The box's one button calls OnLoadLocalReceipt on this controller. Without a screen there
        // is no box, and this routine doesn't start that step.
        vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"},
                            {{engine::Callback::Make(SelfAs<JQ_AccountCtrl>(), "OnLoadLocalReceipt")}}, true);
    }
}

// Nothing is changed on the costume here: its lock flag is set by OnAPI_COSTUME_LOCK from the
// reply, before vOnFinish runs.
engine::Routine JQ_AccountCtrl::DoAPI_COSTUME_LOCK(std::int64_t lGUID, std::uint8_t btLocked,
                                                   engine::Shared<engine::Callback> vOnFinish)
{
    co_await RunCostumeCall(STEP::API_COSTUME_LOCK, {m_strGameDB, m_lSerialNO, lGUID, btLocked},
                            std::move(vOnFinish), false);
}

// Brings the worn costumes in line with the reply. With release GUID 3 and rows for costumes 3 and
// 7, costume 3 is taken off and costume 7 is put on in the gear sets its row marks.
void JQ_AccountCtrl::OnAPI_COSTUME_EQUIP(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                         std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::ResultAndRows)) {
        return;
    }
    const std::int64_t lRelease = JQ_JSONCtrl::GetLONG(Table(*vRESULT, "table1")[0], m_strReleaseGUIDKEY, 0);
    for (const auto& vRow : Table(*vRESULT, "table2").Items()) {
        auto vCHAR = RowCharacter(vRow);
        auto vCostume =
            vCHAR ? GetCostume(JQ_JSONCtrl::GetLONG(vRow, JQ_CostumeItem::m_strGUIDKEY, 0)) : nullptr;
        // Covers both a row without a known character and a costume that isn't held; the remaining
        // rows still apply.
        if (!vCostume) {
            continue;
        }
        // The flags of all gear sets are set before anything is worn, because the branch below
        // reads them back from the costume.
        for (int iSet = 0; iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
            vCostume->SetGearSet(GearSet(iSet), IsOn(vRow, m_strGearSetKEY + std::to_string(iSet)));
        }
        if (vCostume->a_lGUID() != lRelease) {
            for (int iSet = 0; iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
                if (vCostume->a_bGearSet()[static_cast<std::size_t>(iSet)]) {
                    vCHAR->EquipCOSTUME(vCostume, GearSet(iSet));
                }
            }
        } else if (vCostume->a_vCostumeItemData()) {
            // The part to free comes from the costume's chart data, hence the check above. Only
            // the character's current gear set is changed by this call.
            vCHAR->ReleaseCOSTUME(vCostume->a_vCostumeItemData()->a_eCostumePartID(), vCHAR->a_eGearSetID());
        }
    }
    // Cleared before RunCostumeCall goes on, since a flag left set would count as a failure there.
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Next;
}

// Applies a change of selected costumes (type 0) or of element costumes (type 1). The character
// named by the first row and its current gear set are used for all rows.
void JQ_AccountCtrl::OnAPI_COSTUME_SELECT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                          std::string strERROR)
{
    // Read nothing of a damaged reply, its result neither.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    if (!CheckCostumeSelectResult(Table(*vRESULT, "table0"))) {
        return;
    }
    const auto& vInfo = Table(*vRESULT, "table1");
    const auto& vRows = Table(*vRESULT, "table2");
    // Without its tables, or with a first row naming no character, the reply says
    // nothing to apply: the call fails quietly.
    auto vCHAR = JQ_JSONCtrl::HasRows(vRows) ? RowCharacter(vRows[0]) : nullptr;
    // Checked before the first row of vInfo is read below.
    if (!JQ_JSONCtrl::HasRows(vInfo) || !vCHAR) {
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        return;
    }
    const std::int64_t lSelect = JQ_JSONCtrl::GetLONG(vInfo[0], "Select GUID", 0);
    const std::int64_t lRelease = JQ_JSONCtrl::GetLONG(vInfo[0], m_strReleaseGUIDKEY, 0);
    const std::uint8_t btType = JQ_JSONCtrl::GetBYTE(vInfo[0], "Select Type", 0);
    const JQ_GearSetType eTarget = vCHAR->a_eGearSetID();
    const auto iTarget = static_cast<std::size_t>(eTarget);
    // The gear-set number becomes an index into the selection tables, so a number outside them
    // fails the call before any costume is touched.
    if (iTarget >= vCHAR->a_dicSelectCOSTUMEs().size()) {
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        return;
    }
    // A reference, so the inserts and erases below change the character's own table.
    auto& dicSelect = vCHAR->a_dicSelectCOSTUMEs()[iTarget];
    for (const auto& vRow : vRows.Items()) {
        auto vCostume = GetCostume(JQ_JSONCtrl::GetLONG(vRow, JQ_CostumeItem::m_strGUIDKEY, 0));
        if (!vCostume) {
            continue;
        }
        for (int iSet = 0; iSet < JQ_CharacterDB::m_iGearSetCount; ++iSet) {
            // These keys count from one: gear set 0 reads "Selected1" or "EquipElement1", while
            // the worn keys of the equip reply start at 0.
            const std::string strDigit = std::to_string(iSet + 1);
            if (btType == 0) {
                vCostume->SetSelect(GearSet(iSet), IsOn(vRow, "Selected" + strDigit));
            } else if (btType == 1) {
                vCostume->SetElementEquip(GearSet(iSet), IsOn(vRow, "EquipElement" + strDigit));
            }
        }
        const std::int64_t lGUID = vCostume->a_lGUID();
        // The states asked for here were written from this same row just above, so the loop has to
        // come first. A selection is added only while the table holds fewer than
        // GetCostumeMaxCOUNT() entries and doesn't contain the GUID yet.
        if (lGUID == lSelect) {
            if (btType == 1 && vCostume->GetElementEquipState(eTarget)) {
                vCHAR->EquipElementCOSTUME(vCostume);
            } else if (btType == 0 &&
                       static_cast<int>(dicSelect.size()) < JQ_FormulaData::GetCostumeMaxCOUNT() &&
                       !dicSelect.contains(lGUID) && vCostume->GetSelect(eTarget)) {
                dicSelect.insert_or_assign(lGUID, vCostume);
            }
        }
        // A separate test, not an else: a GUID named both as selected and as released ends up out
        // of the table.
        if (btType == 0 && lGUID == lRelease) {
            dicSelect.erase(lGUID);
        }
    }
    // Done once after the last row, when the selection and the element costume are final.
    vCHAR->UpdateSTATs();
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Next;
}

// Applies a growth: first the resources, then the level, and the callback last.
void JQ_AccountCtrl::OnAPI_COSTUME_GROW(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    // Read nothing of a damaged reply, its result neither.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    // On false the check has already asked for a retry or shown its box, so the handler only
    // leaves.
    if (!CheckCostumeReinforce(Table(*vRESULT, "table0"))) {
        return;
    }
    // The resources are taken over even when table2 has no row for the costume.
    OnAPI_RESOURCE_UPDATE(Table(*vRESULT, "table1"), false, {}, false);
    const auto& vRows = Table(*vRESULT, "table2");
    if (JQ_JSONCtrl::HasRows(vRows)) {
        // "Upgrade" is the levels gained, not the new level.
        if (auto vCostume = GetCostume(JQ_JSONCtrl::GetLONG(vRows[0], JQ_CostumeItem::m_strGUIDKEY, 0))) {
            // A costume at 3 whose row says 2 ends at 5. Applying the same reply twice would
            // therefore count the gain twice.
            vCostume->a_iUpgrade(vCostume->a_iUpgrade() + JQ_JSONCtrl::GetBYTE(vRows[0], "Upgrade", 0));
            // Must follow the new level, from which the stats are to be computed.
            vCostume->UpdateSTATs();
        }
    }
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Next;
    // Run after the flags are set, so the callback already finds the call finished and successful.
    ExecDelegate(vResponse);
}

// Applies an advancement. No result row leads to a retry, a negative result to a box, and
// otherwise the resources and the costume rows are taken over.
void JQ_AccountCtrl::OnAPI_COSTUME_ADVANCE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                           std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto vFirst = FirstResult(*vRESULT);
    if (!vFirst) {
        RetryCostumeRows();
        return;
    }
    const int iResult = *vFirst;
    if (iResult < 0) {
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        // The shortage boxes below don't switch input on themselves, so it is done for all
        // failures here.
        EnableScreenInput();
        auto vScreen = JQ_UIBase::a_vCurrentUI();
        const auto eResult = JQ_CostumeAdvanceResult{iResult};
        // A shortage of stones offers the shop, a shortage of gold only tells the player. The last
        // branch names both codes again, so that a shortage without a screen doesn't fall through
        // to the general error text.
        if (eResult == JQ_CostumeAdvanceResult::UpgradeStoneShortage && vScreen) {
            vScreen->MessageBox(JQ_MBType::TwoButton,
                                engine::Localization::Get("text_key_ui_elemental_shortage"),
                                {"text_key_ui_ok", "text_key_ui_cancel"},
                                {{ENGINE_CALLBACK(vScreen, JQ_UIBase, OpenShopUpgradeStone)}, {}}, true);
        } else if (eResult == JQ_CostumeAdvanceResult::GoldShortage && vScreen) {
            vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_gold_shortage"),
                                {"text_key_ui_ok"}, {{}}, true);
        } else if (eResult != JQ_CostumeAdvanceResult::UpgradeStoneShortage &&
                   eResult != JQ_CostumeAdvanceResult::GoldShortage) {
            OnCostumeAPIErrorMSG(engine::Format("ErrorCode: [{0}]\nCostume-advance", iResult));
        }
        return;
    }
    OnAPI_RESOURCE_UPDATE(Table(*vRESULT, "table1"), false, {}, false);
    // On false the helper has already asked for the retry, and success must not be noted on top of
    // it.
    if (OnAPI_COSTUME_UPDATE(Table(*vRESULT, "table2"), false, {})) {
        m_bAPIResultFail = false;
        m_eSTEP = STEP::Next;
    }
}

// Handles a reply with one element per sale under "DATA", each with its own result, resource and
// delete tables. The callback gets the sold GUIDs only if all elements succeed.
void JQ_AccountCtrl::OnAPI_COSTUME_SELL(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    // Only the transport is checked here, because the result tables sit inside the elements and
    // are examined one by one below.
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    const auto& vDATA = Table(*vRESULT, "DATA");
    if (!JQ_JSONCtrl::HasRows(vDATA) || !JQ_JSONCtrl::IsAllData(*vRESULT)) {
        RetryCostumeRows();
        return;
    }
    auto vSold = engine::Shared<engine::Value::List>::Make();
    for (const auto& vElement : vDATA.Items()) {
        const auto& vResult = vElement["table0"];
        // Only 0 is a success here, unlike the other costume calls, which accept any result from 0
        // up. Elements before a failed one have been applied by then and stay so.
        if (!JQ_JSONCtrl::HasRows(vResult) || JQ_JSONCtrl::GetINT(vResult[0], strResultKEY, -1) != 0) {
            RetryCostumeRows();
            return;
        }
        OnAPI_RESOURCE_UPDATE(vElement["table1"], false, {}, false);
        const auto& vDeletes = vElement["table2"];
        // Nothing more to do on false, since the helper has already asked for a retry.
        if (!OnAPI_COSTUME_DELETE(vDeletes, false, {})) {
            return;
        }
        for (const auto& vRow : vDeletes.Items()) {
            // The GUIDs are read from the reply, as the costumes themselves are no longer in the
            // lists.
            vSold->push_back(JQ_JSONCtrl::GetLONG(vRow, "Delete GUID", 0));
        }
    }
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Completed;
    if (vResponse) {
        // Slot 0 must be filled before the callback runs. The list is set even if it stayed empty.
        vResponse->SetSlot(0, vSold);
        ExecDelegate(vResponse);
    }
}

// Adds a costume bought with in-game means. The resources are updated first, then the costumes are
// built, and the first of them is handed to the callback.
void JQ_AccountCtrl::OnAPI_COSTUME_PURCHASE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR, engine::Shared<engine::Callback> vResponse)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto vFirst = FirstResult(*vRESULT);
    if (!vFirst) {
        RetryCostumeRows();
        return;
    }
    const int iResult = *vFirst;
    if (iResult < 0) {
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        if (iResult == -20) {
            OnCostumeAPIErrorMSG(engine::Format("ErrorCode:[{0}]\nCostume-purchase", iResult));
        } else if (JQ_CostumePurchaseResult{iResult} == JQ_CostumePurchaseResult::ZiroShortage) {
            // Outside the screen check, so input comes back even if no box can be shown.
            EnableScreenInput();
            if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
                vScreen->MessageBox(JQ_MBType::TwoButton,
                                    engine::Localization::Get("text_key_ui_ziro_shortage"),
                                    {"text_key_ui_ok", "text_key_ui_cancel"},
                                    {{ENGINE_CALLBACK(vScreen, JQ_UIBase, OpenShopZiro)}, {}}, true);
            }
        }
        return;
    }
    OnAPI_RESOURCE_UPDATE(Table(*vRESULT, "table1"), false, {}, false);
    const auto vBought = OnAPI_COSTUME_ADD(Table(*vRESULT, "table2"), false, {});
    // Tests the optional, not the list: a reply whose rows gave no costume still counts as a
    // success below.
    if (!vBought) {
        // Its retry box stays, but the purchase was granted: the box only closes.
        m_bAPIResultFail = true;
        m_eSTEP = STEP::Completed;
        return;
    }
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Completed;
    if (vResponse) {
        // front() needs an element. With an empty list slot 0 keeps what the caller put there, and
        // the callback still runs.
        if (!vBought->empty()) {
            vResponse->SetSlot(0, vBought->front());
        }
        ExecDelegate(vResponse);
    }
}

// Sets lock flags from the reply rows, so the costume ends with the state the server reports
// rather than the one that was asked for.
void JQ_AccountCtrl::OnAPI_COSTUME_LOCK(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Result)) {
        return;
    }
    const auto& vRows = Table(*vRESULT, "table1");
    // The check above covers the result only, so the table is examined here before its rows are
    // walked. An empty array passes and changes nothing.
    if (!vRows.IsArray() || !JQ_JSONCtrl::IsAllData(*vRESULT)) {
        RetryCostumeRows();
        return;
    }
    for (const auto& vRow : vRows.Items()) {
        // The character serves as a check of the row alone, since GetCostume searches all
        // characters by GUID. Locks set by earlier rows stay when a later row fails.
        if (!RowCharacter(vRow)) {
            RetryCostumeRows();
            return;
        }
        if (auto vCostume = GetCostume(JQ_JSONCtrl::GetLONG(vRow, JQ_CostumeItem::m_strGUIDKEY, 0))) {
            // A row without the lock key unlocks the costume, because a missing key reads as off.
            vCostume->a_bLock(IsOn(vRow, JQ_CostumeItem::m_strLockKEY));
        }
    }
    m_bAPIResultFail = false;
    m_eSTEP = STEP::Completed;
}
