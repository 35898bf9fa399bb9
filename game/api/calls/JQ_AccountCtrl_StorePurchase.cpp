// Store purchase forwarding of the account controller: a paid store purchase goes to
// the server with its receipt, and is closed once the server has granted it.

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/ClassInfo.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/calls/JQ_StorePayment.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResultCode.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/shop/JQ_ShopUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* kSource = "JQ_AccountCtrl";
constexpr const char* kConnectErrorKEY = "text_key_error_connect";
constexpr const char* kItemIDKEY = "Item ID";

using JQ_APIReply::ReadINT;

// The box of a refused set package, by its "Result"; none for the other codes.
const char* RefusalKEY(int iResult)
{
    // The braces turn the raw number into the enum without a cast, and a number with no enumerator
    // is still a legal value. Unknown codes and success therefore both reach default, and the null
    // return tells OnAPI_SETITEM to go on with its own checks.
    switch (JQ_PurchaseResult{iResult}) {
    case JQ_PurchaseResult::HonorPointShortage:
        return "text_key_ui_honorpoint_shortage";
    case JQ_PurchaseResult::AlreadyPaidByMail:
        return "text_key_ui_purchase_already_receive_mail";
    case JQ_PurchaseResult::ReceiptInvalid:
        return "text_key_ui_purchase_receipt_invalid";
    default:
        return nullptr;
    }
}

// One granted gear row as an item with its options; none when the row names no gear.
Shared<JQ_ItemBase> MakeGrantedItem(const engine::Json& vRow)
{
    // Without the charts no row can be turned into an item, so the caller gets the same null as
    // for an unknown gear ID.
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    // A row without the ID key is looked up as item 0. The null test below covers the case where
    // no item came out of the lookup.
    auto vITEM = JQ_ItemBase::CreateItem<JQ_ItemBase>(
        vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, JQ_JSONCtrl::GetINT(vRow, kItemIDKEY, 0)));
    if (!vITEM) {
        return nullptr;
    }
    vITEM->a_lGUID(JQ_JSONCtrl::GetLONG(vRow, JQ_ItemBase::m_strGUIDKEY, 0));
    vITEM->a_eGrade(static_cast<JQ_ItemGradeType>(JQ_JSONCtrl::GetBYTE(vRow, JQ_ItemBase::m_strGradeKEY, 0)));
    // Each option slot has its own pair of keys, made of a shared prefix and the slot number, so
    // slot 2 reads the option ID prefix followed by "2". A slot whose ID has no chart row is
    // skipped rather than ending the loop, so a gap in slot 0 doesn't hide an option in slot 1.
    for (int i = 0; i < JQ_ItemBase::m_iOptionCount; ++i) {
        const std::string strSlot = std::to_string(i);
        auto vOptionRow =
            vChartMGR->GetOption(JQ_JSONCtrl::GetINT(vRow, JQ_ItemBase::m_strOptionIDKEY + strSlot, 0));
        if (!vOptionRow) {
            continue;
        }
        auto vOption = JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(
            vOptionRow, vITEM->a_vItemData(),
            JQ_JSONCtrl::GetFLOAT(vRow, JQ_ItemBase::m_strOptionRateIDKEY + strSlot, 0.0f));
        vOption->UpdateSTATs();
        // One option a stat, as in every item record: a second of the same stat is dropped.
        vITEM->a_dicItemOptions().try_emplace(vOptionRow->a_eStatType(), vOption);
    }
    // Runs after the loop, so that the options are already in the item when its stats are updated.
    vITEM->UpdateSTATs();
    return vITEM;
}

} // namespace

void JQ_AccountCtrl::DescribeStore(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_SETITEM);
    METHOD(OnLoadLocalReceipt);
}

// The texts are taken by value because the routine is suspended while the server answers;
// references could outlive the caller's strings. The outcome comes back through the members
// m_bDBSync and m_bAPIResultFail, not as a return value. vFinishResponse runs only when the
// purchase was granted.
engine::Routine JQ_AccountCtrl::DoAPI_SHOP_PURCHASE_PLATFORM(std::string strGameDB, std::int64_t lSerialNo,
                                                             std::int64_t lCharNo, int iClassCode,
                                                             int iShopID, int iGroupID, std::string strSKU,
                                                             std::string strAppID, std::string strTXID,
                                                             std::string strReceipt,
                                                             engine::Shared<engine::Callback> vFinishResponse)
{
    // The store's texts may hold "&", "+" or "=": they travel form-encoded.
    co_await APIUpdate(STEP::API_SHOP_PURCHASE_PLATFORM, nullptr,
                       {strGameDB, engine::DeviceId::Instance().Get(), lSerialNo, lCharNo, iClassCode,
                        iShopID, iGroupID, engine::UrlEncode(strSKU), engine::UrlEncode(strTXID),
                        engine::UrlEncode(strReceipt), m_btPlatformID});
    if (!m_bDBSync || m_bAPIResultFail) {
        // Not granted: the pending entry stays for a later resend.
        co_return;
    }
    // A group ID of 1 or more selects the package wording of the success box; 0 selects the plain
    // one.
    CloseStorePurchase(iShopID, strSKU, iGroupID >= 1);
    // The current screen is fetched after the wait, since the player may have changed screens
    // while the request was running.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (vScreen) {
        vScreen->OpenMailPreviewCTRL();
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vShopUI = vScreen.As<JQ_ShopUI>();
    if (vShopUI && vShopMGR) {
        const auto& dicShop = vShopMGR->a_dicShop();
        // The shop list is read through a const reference, so find is used; a shop without a
        // package tab simply has nothing to take off.
        const auto vPackages = dicShop.find(JQ_ShopTabType::package);
        if (vPackages != dicShop.end()) {
            for (const auto& vItem : vPackages->second) {
                if (!vItem || !vItem->a_vShopData() || vItem->a_vShopData()->a_iID() != iShopID) {
                    continue;
                }
                if (vItem->a_vShopData()->a_bOnlyOnece()) {
                    // The package strip belongs to the shop screen, which may not offer it yet.
                    if (vShopUI->GetClass().FindMethods("RemovePackage").empty()) {
                        engine::Log::Warning(kSource, "the shop screen cannot take off a bought package yet");
                    } else if (auto vCall = engine::Callback::Make(vShopUI, "RemovePackage", {vItem})) {
                        vCall->Invoke();
                    }
                }
                // The search ends at the first entry with this shop ID, whether or not it is a
                // one-time offer. Leaving the loop here also means that the list isn't walked any
                // further after RemovePackage has run, which matters if that call changes it.
                break;
            }
        }
    }
    ExecDelegate(vFinishResponse);
}

// Sends a set package with its receipt and closes it when the flags report success. The granted
// items are not handled here: OnAPI_SETITEM reads them from the reply and adds them to the
// character.
engine::Routine JQ_AccountCtrl::DoAPI_SETITEM(std::string strGameDB, std::int64_t lCharNo, int iShopID,
                                              int iSetGroup, std::uint8_t btSetID, std::string strSKU,
                                              std::string strTXID, std::string strReceipt)
{
    co_await APIUpdate(STEP::API_CHEMI_PACKAGE, nullptr,
                       {strGameDB, lCharNo, iShopID, iSetGroup, btSetID, engine::UrlEncode(strSKU),
                        engine::UrlEncode(strTXID), engine::UrlEncode(strReceipt), m_btPlatformID});
    if (!m_bDBSync || m_bAPIResultFail) {
        co_return;
    }
    CloseStorePurchase(iShopID, strSKU, false);
}

// Shared end of both purchase calls, to be run only after a grant. The payment is reported first
// and doesn't depend on a screen; the box, and the receipt loading behind its OK button, need one.
void JQ_AccountCtrl::CloseStorePurchase(int iShopID, const std::string& strSKU, bool bPackage)
{
    ReportStorePayment(iShopID, strSKU);
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        // Input is enabled before the box opens, because the player has to press its button to go
        // on.
        EnableScreenInput();
        const char* strKEY =
            bPackage ? "text_key_uionstore_iap_success_package" : "text_key_uionstore_iap_success";
        vScreen->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"},
                            {{ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, OnLoadLocalReceipt)}},
                            true);
    }
}

// Judges the reply in stages: transport, then the result code, then the completeness of the data.
// Nothing is added to the character until all three have passed.
void JQ_AccountCtrl::OnAPI_SETITEM(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::Transport)) {
        return;
    }
    const auto& vTree = *vRESULT;
    const auto& vTable0 = vTree["table0"];
    // A table without rows answers no more than a missing one.
    const int iResult = JQ_JSONCtrl::HasRows(vTable0)
                            ? ReadINT(vTable0[0], "Result", 0)
                            : static_cast<int>(JQ_PurchaseResult::HonorPointShortage);
    // An empty "table0" counts as HonorPointShortage, so it shows that box and returns with the
    // local receipt kept. A row that lacks "Result" reads as 0 instead and goes on to the data
    // check.
    if (const char* strKEY = RefusalKEY(iResult)) {
        HoldCallBox(JQ_MBType::OneButton, strKEY, {"text_key_ui_ok"}, {{RoadSkip()}}, true);
        if (JQ_PurchaseResult{iResult} != JQ_PurchaseResult::HonorPointShortage) {
            // Paid out by mail already, or refused for good: it is not sent again.
            if (auto vIAP = JQ_IAPPurchaseMGR::a_inst()) {
                vIAP->DeleteLocalReceipt();
            }
        }
        return;
    }
    auto vCHAR = GetCharacterDB();
    // Catches codes without a box of their own, incomplete tables and a missing character before
    // the first item is added, so a retry doesn't start from a half-applied grant.
    if (iResult != 0 || !JQ_JSONCtrl::IsAllData(vTree) || !vCHAR) {
        // An answer that grants nothing known: the purchase stays pending for a resend.
        RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    auto vMissionMGR = JQ_MissionMGR::a_inst();
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
    Shared<JQ_GearItem> vFirstGear;
    for (const auto& vRow : vTree["table1"].Items()) {
        auto vITEM = MakeGrantedItem(vRow);
        if (!vITEM) {
            // The rows before stay added; the purchase still counts as granted.
            m_eSTEP = STEP::Completed;
            return;
        }
        // Keeps the first item that is gear. If row 0 gives another kind of item, the cast leaves
        // this empty and row 1 gets its turn.
        if (!vFirstGear) {
            vFirstGear = vITEM.As<JQ_GearItem>();
        }
        vCHAR->AddITEM(vITEM, true);
        if (vMissionMGR) {
            vMissionMGR->AddMissionValue(vITEM);
        }
        if (vShiftMGR) {
            vShiftMGR->AddShiftITEM(vITEM.As<JQ_GearItem>());
        }
    }
    // Mission progress is worked out once, after the loop has counted all granted items.
    if (vMissionMGR) {
        vMissionMGR->ProgressMission();
    }
    // The collection that sold the package shows what it granted.
    if (auto vAtlas = JQ_UIBase::a_vCurrentUI().As<JQ_ItemAtlasUI>(); vAtlas && vFirstGear) {
        vAtlas->OnAPIComplete(vFirstGear);
    }
    m_eSTEP = STEP::Completed;
}

// Runs from the OK button of the success box, so the local receipt is loaded only after the player
// has confirmed the purchase just closed.
void JQ_AccountCtrl::OnLoadLocalReceipt()
{
    if (auto vIAP = JQ_IAPPurchaseMGR::a_inst()) {
        vIAP->LoadLocalReceipt(false);
    }
}
