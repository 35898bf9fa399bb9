/*
 * Takes a real-money purchase from the tapped row to the server call and keeps paid orders on disk
 * for resending. Purchase fills the member fields through PrepareReceipt and asks the store, which
 * answers in ProcessPurchase or OnPurchaseFailed. ProcessPurchase writes the file entry first,
 * then OnPaymentSuccess sends from the same fields. LoadLocalReceipt refills those fields from
 * disk, so they describe one purchase at a time. The file is used from its end: entries are
 * appended, offered and removed there.
 */
#include "game/shop/JQ_IAPPurchaseMGR.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_ChemiPackgeData.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/shop/JQ_ReceiptFile.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// The retry button names InitMGR through the text in m_strRetryFN, so renaming the method means
// changing that text too.
ENGINE_DESCRIBE(JQ_IAPPurchaseMGR, METHOD(InitMGR), METHOD(OnProcessReceipt))

namespace {

constexpr const char* kSource = "JQ_IAPPurchaseMGR";

// The tabs whose store products are registered, in this order.
constexpr JQ_ShopTabType kStoreTabs[] = {
    JQ_ShopTabType::gear,      JQ_ShopTabType::upgrade_stone, JQ_ShopTabType::advpoint,
    JQ_ShopTabType::suppboost, JQ_ShopTabType::boost,         JQ_ShopTabType::package,
    JQ_ShopTabType::jewel,     JQ_ShopTabType::chemi_package,
};

JQ_ReceiptFile ReceiptFile()
{
    // The manager sets the data folder that the path starts with.
    (void)JQ_ResMGR::a_inst();
    return JQ_ReceiptFile(JQ_ResMGR::a_strReceiptPath());
}

// A key's decoded text, empty when it is missing.
std::string EntryText(const engine::Json& vEntry, const char* strKEY)
{
    // Only a missing key becomes empty text. A value that cannot be decoded throws
    // std::runtime_error, which IsRecorded and IsValidEntry catch for entries not yet checked.
    return JQ_JSONCtrl::GetData(vEntry, strKEY).value_or(std::string());
}

} // namespace

Ref<JQ_IAPPurchaseMGR> JQ_IAPPurchaseMGR::a_inst()
{
    return m_vInstance.a_inst();
}

// Store connection.

void JQ_IAPPurchaseMGR::InitMGR()
{
    if (IsInitialized()) {
        return;
    }
    std::vector<engine::ProductDefinition> vProducts;
    for (const auto& vItem : GetSKUITEMs()) {
        // Read without tests because AddSKUITEMs lets through only items with a shop row and a
        // product id.
        const std::string& strSKU = vItem->a_vShopData()->a_strSKU();
        engine::ProductDefinition vProduct;
        vProduct.id = strSKU;
        vProduct.type = engine::ProductType::Consumable;
        vProduct.storeIds = {{"AppleAppStore", strSKU}, {"GooglePlay", strSKU}};
        vProducts.push_back(std::move(vProduct));
    }
    engine::Store::Instance().Initialize(SelfAs<engine::StoreListener>(), std::move(vProducts));
}

bool JQ_IAPPurchaseMGR::IsInitialized() const
{
    // Both are needed: the flag is set in OnInitialized, so until the store has reported here the
    // manager still counts as not started.
    return m_bStoreController && engine::Store::Instance().IsInitialized();
}

std::vector<Shared<JQ_ShopBase>> JQ_IAPPurchaseMGR::GetSKUITEMs() const
{
    std::vector<Shared<JQ_ShopBase>> vItems;
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR) {
        return vItems;
    }
    const auto& dicShop = vShopMGR->a_dicShop();
    // The order comes from kStoreTabs, not from the map, and it matters to FindProductRow, which
    // takes the first item with a matching product id. Tabs the shop does not have are skipped.
    for (JQ_ShopTabType eTab : kStoreTabs) {
        const auto vFound = dicShop.find(eTab);
        if (vFound != dicShop.end()) {
            AddSKUITEMs(&vItems, &vFound->second);
        }
    }
    return vItems;
}

void JQ_IAPPurchaseMGR::AddSKUITEMs(std::vector<Shared<JQ_ShopBase>>* vTO,
                                    const std::vector<Shared<JQ_ShopBase>>* vFROM)
{
    if (!vTO || !vFROM) {
        return;
    }
    for (const auto& vItem : *vFROM) {
        // InitMGR and FindProductRow rely on this filter and use the row and its product id
        // without testing them again.
        if (vItem && vItem->a_vShopData() && !vItem->a_vShopData()->a_strSKU().empty()) {
            vTO->push_back(vItem);
        }
    }
}

void JQ_IAPPurchaseMGR::OnInitialized()
{
    m_bStoreController = true;
    // Prices of an earlier start are dropped, so the list holds just what the store reports now.
    // PrepareShopRow also uses it to decide whether a product id is known.
    m_dicSKUs.clear();
    for (const auto& vProduct : engine::Store::Instance().Products()) {
        if (vProduct.id.empty()) {
            continue;
        }
        JQ_RealPrice vPrice;
        vPrice.a_strCurrency(vProduct.isoCurrencyCode);
        vPrice.a_strRealPrice(vProduct.localizedPrice);
        m_dicSKUs.insert_or_assign(vProduct.id, std::move(vPrice));
    }
    // Set last, when the prices are in place; a failed start does not set it.
    m_bCompleteRequest = true;
}

void JQ_IAPPurchaseMGR::OnInitializeFailed(engine::StoreInitFailure eReason)
{
    OnInitERROR(std::string(engine::ToString(eReason)));
}

void JQ_IAPPurchaseMGR::OnInitERROR(const std::string& strMSG)
{
    // Without a screen neither the message nor the retry is offered, and the store stays unstarted
    // until InitMGR is called again.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    vScreen->MessageBox(JQ_MBType::TwoButton,
                        engine::Format(engine::Localization::Get(m_strCommandErrorKEY), strMSG),
                        {"text_key_ui_popup_retry", "text_key_ui_quit"},
                        {{engine::Callback::Make(SelfAs<JQ_IAPPurchaseMGR>(), m_strRetryFN)},
                         {ENGINE_CALLBACK(vScreen, JQ_UIBase, QuitApplication)}},
                        true);
}

void JQ_IAPPurchaseMGR::OnPaymentERROR(const std::string& strMSG)
{
    if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
        vScreen->MessageBox(JQ_MBType::OneButton,
                            engine::Format(engine::Localization::Get(m_strErrorKEY), strMSG),
                            {"text_key_ui_ok"}, {{}}, true);
    }
}

// Buying.

bool JQ_IAPPurchaseMGR::PrepareReceipt()
{
    if (!JQ_GlobalChartMGR::CurrentAccount()) {
        return false;
    }
    int iTappedID = 0;
    // A set package is bought from the collection screen, so that must be the current screen and
    // have a package chosen. A shop purchase takes the id last clicked in the shop list.
    if (m_ePurchaseType == PurchaseType::ATLAS) {
        auto vScreen = JQ_UIBase::a_vCurrentUI();
        auto vAtlasUI = vScreen ? vScreen->SelfAs<JQ_ItemAtlasUI>() : nullptr;
        auto vPackage = vAtlasUI ? vAtlasUI->a_vChemiPackageDATA() : nullptr;
        if (!vPackage) {
            return false;
        }
        // Of the two server calls, only the one for ATLAS sends the set's group and number.
        m_iSetGroupID = vPackage->a_iGroupID();
        m_btSetID = vPackage->a_btSetID();
        iTappedID = vPackage->a_iShopID();
    } else {
        iTappedID = JQ_ShopItemCtrl::m_iClickedShopID;
    }
    return PrepareShopRow(iTappedID);
}

bool JQ_IAPPurchaseMGR::PrepareShopRow(int iTappedID)
{
    auto vAccountCtrl = JQ_GlobalChartMGR::CurrentAccount();
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vAccountCtrl || !vShopMGR) {
        return false;
    }
    // Both rows are looked up before a field is written, so a false return from here leaves the
    // fields this method fills as they were.
    auto vTapped = vShopMGR->GetShopData(iTappedID);
    if (!vTapped) {
        return false;
    }
    // A row sold under another row's product (an upgrade stone) buys that row.
    auto vStoreRow = vTapped;
    // For example, tapped row 501 with client group 40 is paid for through row 40: product id,
    // price and group come from row 40, while the shop id stays 501. A value below 1 means the row
    // is sold under its own product.
    if (vTapped->a_iUseClientGroup() >= 1) {
        vStoreRow = vShopMGR->GetShopData(vTapped->a_iUseClientGroup());
        if (!vStoreRow) {
            return false;
        }
    }
    auto vCHAR = vAccountCtrl->GetCharacterDB();
    auto vResMGR = JQ_ResMGR::a_inst();
    m_strAccountID = vAccountCtrl->a_strAccountID();
    m_strGameDB = vAccountCtrl->a_strGameDB();
    // An id the store did not report is kept as empty text; the call does not fail for it.
    m_strSKU = m_dicSKUs.contains(vStoreRow->a_strSKU()) ? vStoreRow->a_strSKU() : std::string();
    // Without a character this is 0. That passes here, but IsValidEntry refuses it when the
    // purchase is to be saved.
    m_lCharNo = vCHAR ? vCHAR->a_lSerialNO() : 0;
    m_iWorldID = vResMGR ? vResMGR->a_iWorldServerID() : 0;
    m_lAccountNo = vAccountCtrl->a_lSerialNO();
    m_iClassCode = vCHAR && vCHAR->a_vClassData() ? vCHAR->a_vClassData()->a_iClassCode() : 0;
    m_iPriceValue = vStoreRow->a_iPriceValue();
    m_iGroupID = vStoreRow->a_iGroupID();
    // The tapped row, not the store row, is what the server is asked to grant.
    m_iShopID = vTapped->a_iID();
    return true;
}

void JQ_IAPPurchaseMGR::Purchase(Shared<Callback> vFinishResponse)
{
    m_vFinishResponse = std::move(vFinishResponse);
    if (!PrepareReceipt()) {
        return;
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vShopMGR || !vShopMGR->GetShopData(m_iShopID) || !vScreen) {
        return;
    }
    // The wait screen goes up before the store is asked, and without it nothing is bought.
    // ProcessPurchase also reads m_vWaitUI as the sign that the player is waiting.
    m_vWaitUI = vScreen->BeginWaitUI(JQ_Constant::m_strWaitUI);
    if (!m_vWaitUI) {
        return;
    }
    try {
        auto& vStore = engine::Store::Instance();
        const auto vProduct = IsInitialized() ? vStore.FindProduct(m_strSKU) : std::nullopt;
        if (!vProduct || !vProduct->availableToPurchase) {
            // Nothing the store can sell: nothing is bought and nothing is shown.
            CloseWaitUI();
            return;
        }
        // Set before the store is called, because ProcessPurchase compares the answer with it. An
        // answer arriving while it is empty would be handled as a purchase from an earlier run.
        m_strBuyingSKU = m_strSKU;
        vStore.Purchase(m_strSKU);
    } catch (const std::exception& vError) {
        // Both marks of a running purchase, the product id and the wait screen, are taken back
        // before the error box opens.
        m_strBuyingSKU.clear();
        CloseWaitUI();
        OnPaymentERROR(vError.what());
    }
}

std::string JQ_IAPPurchaseMGR::ExtractToken(const std::string& strReceipt)
{
    const auto vPieces = engine::Split(strReceipt, '"');
    std::size_t iIndex = 0;
    for (std::size_t i = 0; i < vPieces.size(); ++i) {
        // The loop does not stop at a match, so the last mention of the name counts.
        if (vPieces[i].find("purchaseToken") != std::string::npos) {
            iIndex = i;
        }
    }
    if (iIndex + 2 < vPieces.size()) {
        return engine::Split(vPieces[iIndex + 2], '\\').front();
    }
    // With fewer than three pieces from the index on, the first piece is returned; a text without
    // quotes thus comes back whole.
    return vPieces.empty() ? std::string() : vPieces.front();
}

engine::PurchaseProcessing JQ_IAPPurchaseMGR::ProcessPurchase(const engine::Product& vProduct)
{
    const std::string strToken = ExtractToken(vProduct.receipt);
    // An answer for a product other than the one being bought belongs to an earlier run. The test
    // for an empty id keeps it from matching the empty m_strBuyingSKU of an idle manager.
    if (vProduct.id.empty() || vProduct.id != m_strBuyingSKU) {
        return ProcessInterruptedPurchase(vProduct, strToken);
    }
    // Cleared at once, so a repeated answer for this product takes the other path, where
    // IsRecorded can recognise its token.
    m_strBuyingSKU.clear();
    const bool bRecorded = SaveLocalReceipt(vProduct.storeSpecificId, strToken);
    // Read before CloseWaitUI, which resets m_vWaitUI; afterwards it would always be false and a
    // failed save would show no message.
    const bool bBuying = static_cast<bool>(m_vWaitUI);
    CloseWaitUI();
    if (!bRecorded) {
        // Without an entry on disk the store's own record is the only one left: it
        // stays pending there and is offered again when the store next starts.
        if (bBuying) {
            OnPaymentERROR(engine::Localization::Get(m_strSystemFailKEY));
        }
        return engine::PurchaseProcessing::Pending;
    }
    OnPaymentSuccess(vProduct.transactionId, strToken);
    // The store is told the purchase is complete once the entry is on disk and the send has been
    // started, without waiting for the server. The entry covers the time until the grant.
    return engine::PurchaseProcessing::Complete;
}

engine::PurchaseProcessing JQ_IAPPurchaseMGR::ProcessInterruptedPurchase(const engine::Product& vProduct,
                                                                         const std::string& strToken)
{
    if (IsRecorded(strToken)) {
        // Recorded before the run ended: the entry is offered for resending on the next
        // hub entry, so sending it now as well would forward one order twice.
        return engine::PurchaseProcessing::Complete;
    }
    // The player's own state of that purchase (the tapped row, a set package's set)
    // went with the run that made it; what its product names is all that is left.
    m_ePurchaseType = PurchaseType::SHOP;
    // Cleared so that the new entry does not carry the set of some earlier purchase.
    m_iSetGroupID = 0;
    m_btSetID = 0;
    // A callback still held here was passed in for another purchase and must not run for this one.
    m_vFinishResponse = nullptr;
    const int iRowID = FindProductRow(vProduct.id);
    // Row id 0 means no row was found. PrepareShopRow then fills the fields from the current
    // account and character, which SaveLocalReceipt needs below.
    if (iRowID == 0 || !PrepareShopRow(iRowID)) {
        engine::Log::Warning(kSource, "a paid purchase of " + vProduct.id +
                                          " names no shop row to grant; it is left to the store");
        return engine::PurchaseProcessing::Pending;
    }
    // As in ProcessPurchase, nothing is sent without an entry on disk; the store keeps the
    // purchase and no box is shown.
    if (!SaveLocalReceipt(vProduct.storeSpecificId, strToken)) {
        return engine::PurchaseProcessing::Pending;
    }
    OnPaymentSuccess(vProduct.transactionId, strToken);
    return engine::PurchaseProcessing::Complete;
}

int JQ_IAPPurchaseMGR::FindProductRow(const std::string& strSKU) const
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR || strSKU.empty()) {
        return 0;
    }
    for (const auto& vItem : GetSKUITEMs()) {
        const auto& vRow = vItem->a_vShopData();
        if (vRow->a_strSKU() != strSKU) {
            continue;
        }
        if (vRow->a_eTabType() == JQ_ShopTabType::chemi_package) {
            // A set package grants the set chosen on the collection screen, kept nowhere.
            return 0;
        }
        // A bundle is bought through one of its goods' rows. The pick was lost with
        // the run, so the first of them stands in for it.
        for (const auto& vTab : vShopMGR->a_dicShop()) {
            // Searches each tab of the shop, not just those in kStoreTabs. If product row 40 has
            // goods rows 501 and 502, the result is whichever comes first, say 501, and
            // PrepareShopRow(501) leads back to row 40 for the product id and price.
            for (const auto& vGoods : vTab.second) {
                const auto& vGoodsRow = vGoods ? vGoods->a_vShopData() : nullptr;
                if (vGoodsRow && vGoodsRow->a_iUseClientGroup() == vRow->a_iID()) {
                    return vGoodsRow->a_iID();
                }
            }
        }
        // No goods point at this row, so it is sold as itself.
        return vRow->a_iID();
    }
    return 0;
}

bool JQ_IAPPurchaseMGR::IsRecorded(const std::string& strToken)
{
    // EntryText gives empty text for a missing receipt, so an empty token would match any entry
    // without one.
    if (strToken.empty()) {
        return false;
    }
    auto vRead = ReceiptFile().Read();
    // An unreadable file counts as holding no record; SaveLocalReceipt then moves it aside before
    // it writes a new one.
    if (!vRead) {
        return false;
    }
    for (const auto& vEntry : vRead.Value().Items()) {
        // The try is inside the loop, so one undecodable entry does not end the search for the
        // others.
        try {
            if (vEntry.IsObject() && EntryText(vEntry, m_strReceiptKEY) == strToken) {
                return true;
            }
        } catch (const std::runtime_error&) {
            // An entry that cannot be decoded records nothing.
        }
    }
    return false;
}

void JQ_IAPPurchaseMGR::OnPurchaseFailed(const engine::Product& vProduct, engine::PurchaseFailure eReason)
{
    // A failure reported for another product must not clear the mark of the purchase that is
    // running.
    if (vProduct.id == m_strBuyingSKU) {
        m_strBuyingSKU.clear();
    }
    CloseWaitUI();
    OnPaymentERROR(std::string(engine::ToString(eReason)));
}

void JQ_IAPPurchaseMGR::CloseWaitUI()
{
    if (m_vWaitUI) {
        if (auto vScreen = JQ_UIBase::a_vCurrentUI()) {
            vScreen->DestroyUI(m_vWaitUI);
        }
    }
    // Dropped even when there is no screen left to remove it from, since a leftover reference
    // would make ProcessPurchase believe the player is waiting.
    m_vWaitUI = nullptr;
}

// Sending to the server.

void JQ_IAPPurchaseMGR::OnPaymentSuccess(std::string strOrderID, std::string strReceipt)
{
    auto vAccountCtrl = JQ_GlobalChartMGR::CurrentAccount();
    // Nothing is sent without an account, but a saved entry stays in the file and can be offered
    // by LoadLocalReceipt.
    if (!vAccountCtrl) {
        return;
    }
    // There is no default: the type may come from a file entry, and a number other than the two
    // known ones sends nothing.
    switch (m_ePurchaseType) {
    case PurchaseType::ATLAS:
        StartRoutine(vAccountCtrl->DoAPI_SETITEM(m_strGameDB, m_lCharNo, m_iShopID, m_iSetGroupID, m_btSetID,
                                                 m_strSKU, std::move(strOrderID), std::move(strReceipt)));
        return;
    case PurchaseType::SHOP:
        // Only this call takes m_vFinishResponse; a set package purchase ends without running it.
        StartRoutine(vAccountCtrl->DoAPI_SHOP_PURCHASE_PLATFORM(
            m_strGameDB, m_lAccountNo, m_lCharNo, m_iClassCode, m_iShopID, m_iGroupID, m_strSKU, a_strAppID(),
            std::move(strOrderID), std::move(strReceipt), m_vFinishResponse));
        return;
    }
}

void JQ_IAPPurchaseMGR::OnProcessReceipt()
{
    // Both values are filled only by LoadEntry, so this must follow a LoadLocalReceipt that
    // offered an entry. The other fields sent along come from that entry too.
    OnPaymentSuccess(m_strTXID, m_strReceipt);
}

// The pending-purchase file.

engine::Json JQ_IAPPurchaseMGR::MakeEntry(const std::string& strTXID, const std::string& strReceipt) const
{
    auto vEntry = engine::Json::Object();
    const auto fSet = [&vEntry](const char* strKEY, const std::string& strValue) {
        JQ_JSONCtrl::Set(vEntry, strKEY, strValue);
    };
    // Numbers are stored as decimal text, which LoadEntry turns back with the getter of the
    // matching width.
    fSet(m_strSerialNoKEY, std::to_string(m_lAccountNo));
    // The number of the enum value goes into the file, 0 for SHOP and 1 for ATLAS, so renumbering
    // PurchaseType would change the meaning of entries already on disk.
    fSet(m_strPurchaseTypeKEY, std::to_string(static_cast<int>(m_ePurchaseType)));
    fSet(m_strSetGroupIDKEY, std::to_string(m_iSetGroupID));
    fSet(m_strClassCodeKEY, std::to_string(m_iClassCode));
    fSet(m_strPriceKEY, std::to_string(m_iPriceValue));
    fSet(m_strGroupIDKEY, std::to_string(m_iGroupID));
    fSet(m_strWorldIDKEY, std::to_string(m_iWorldID));
    fSet(m_strShopIDKEY, std::to_string(m_iShopID));
    fSet(m_strCharNoKEY, std::to_string(m_lCharNo));
    // The byte is promoted to int here, so set 3 is written as the digit 3 and not as a control
    // character.
    fSet(m_strSetIDKEY, std::to_string(m_btSetID));
    fSet(m_strAccountIDKEY, m_strAccountID);
    fSet(m_strReceiptKEY, strReceipt);
    fSet(m_strGameDBKEY, m_strGameDB);
    fSet(m_strTXIDKEY, strTXID);
    fSet(m_strSKUKEY, m_strSKU);
    return vEntry;
}

void JQ_IAPPurchaseMGR::LoadEntry(const engine::Json& vEntry)
{
    // Expects an entry that IsValidEntry has accepted. A missing number becomes 0, which for the
    // purchase type means SHOP.
    m_lAccountNo = JQ_JSONCtrl::GetLONG(vEntry, m_strSerialNoKEY, 0);
    m_ePurchaseType = static_cast<PurchaseType>(JQ_JSONCtrl::GetBYTE(vEntry, m_strPurchaseTypeKEY, 0));
    m_iSetGroupID = JQ_JSONCtrl::GetINT(vEntry, m_strSetGroupIDKEY, 0);
    m_iClassCode = JQ_JSONCtrl::GetINT(vEntry, m_strClassCodeKEY, 0);
    m_iPriceValue = JQ_JSONCtrl::GetINT(vEntry, m_strPriceKEY, 0);
    m_iGroupID = JQ_JSONCtrl::GetINT(vEntry, m_strGroupIDKEY, 0);
    m_iWorldID = JQ_JSONCtrl::GetINT(vEntry, m_strWorldIDKEY, 0);
    m_iShopID = JQ_JSONCtrl::GetINT(vEntry, m_strShopIDKEY, 0);
    m_lCharNo = JQ_JSONCtrl::GetLONG(vEntry, m_strCharNoKEY, 0);
    m_btSetID = JQ_JSONCtrl::GetBYTE(vEntry, m_strSetIDKEY, 0);
    m_strReceipt = EntryText(vEntry, m_strReceiptKEY);
    m_strGameDB = EntryText(vEntry, m_strGameDBKEY);
    m_strTXID = EntryText(vEntry, m_strTXIDKEY);
    m_strSKU = EntryText(vEntry, m_strSKUKEY);
}

bool JQ_IAPPurchaseMGR::IsValidEntry(const engine::Json& vEntry)
{
    if (!vEntry.IsObject()) {
        return false;
    }
    try {
        // World and game database need only be present, while the two serial numbers must be above
        // 0. A missing serial reads as the default 0 and fails just as a stored 0 does.
        return !EntryText(vEntry, m_strWorldIDKEY).empty() && !EntryText(vEntry, m_strGameDBKEY).empty() &&
               JQ_JSONCtrl::GetLONG(vEntry, m_strSerialNoKEY, 0) > 0 &&
               JQ_JSONCtrl::GetLONG(vEntry, m_strCharNoKEY, 0) > 0;
    } catch (const std::runtime_error&) {
        // A value that is not Base64 makes the entry as unusable as a missing one.
        return false;
    }
}

bool JQ_IAPPurchaseMGR::IsMine(const engine::Json& vEntry) const
{
    auto vAccountCtrl = JQ_GlobalChartMGR::CurrentAccount();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vAccountCtrl || !vResMGR) {
        return false;
    }
    auto vCHAR = vAccountCtrl->GetCharacterDB();
    // Without a character the number is 0, which equals no valid entry because those have a
    // character number above 0.
    const std::int64_t lCharNo = vCHAR ? vCHAR->a_lSerialNO() : 0;
    // The world is compared as text, in the form MakeEntry writes. Nothing is caught here, so
    // LoadLocalReceipt calls IsValidEntry first.
    return EntryText(vEntry, m_strWorldIDKEY) == std::to_string(vResMGR->a_iWorldServerID()) &&
           JQ_JSONCtrl::GetLONG(vEntry, m_strSerialNoKEY, 0) == vAccountCtrl->a_lSerialNO() &&
           JQ_JSONCtrl::GetLONG(vEntry, m_strCharNoKEY, 0) == lCharNo;
}

bool JQ_IAPPurchaseMGR::SaveLocalReceipt(const std::string& strTXID, const std::string& strReceipt)
{
    auto vEntry = MakeEntry(strTXID, strReceipt);
    // Tested before the file is touched, so a refused purchase changes nothing on disk.
    if (!IsValidEntry(vEntry)) {
        // No account or character behind it: it could never be resent.
        engine::Log::Warning(kSource, "no prepared purchase; the paid purchase is left to the store");
        return false;
    }
    const JQ_ReceiptFile vFile = ReceiptFile();
    auto vRead = vFile.Read();
    auto vEntries = engine::Json::Array();
    if (vRead) {
        vEntries = std::move(vRead).Value();
    } else {
        // Its entries may still be recovered; they must not be overwritten.
        engine::Log::Warning(kSource, "the pending-purchase file cannot be read (" + vRead.Error() +
                                          "); it is kept aside");
        // If the file cannot be moved, saving fails rather than writing over entries that may
        // still be wanted.
        if (auto vMoved = vFile.MoveAside(); !vMoved) {
            engine::Log::Warning(kSource, "cannot keep the pending-purchase file aside: " + vMoved.Error());
            return false;
        }
    }
    // Appended at the end because DeleteLocalReceipt removes the last entry.
    vEntries.Add(std::move(vEntry));
    // The whole list is written again, not just the new entry. A failure is returned to the
    // caller, which then leaves the purchase pending with the store.
    if (auto vWritten = vFile.Write(vEntries); !vWritten) {
        engine::Log::Warning(kSource, "cannot write the pending-purchase file: " + vWritten.Error());
        return false;
    }
    return true;
}

void JQ_IAPPurchaseMGR::DeleteLocalReceipt()
{
    const JQ_ReceiptFile vFile = ReceiptFile();
    if (!vFile.Exists()) {
        return;
    }
    auto vRead = vFile.Read();
    if (!vRead) {
        engine::Log::Warning(kSource, "the pending-purchase file cannot be read; left as it is");
        return;
    }
    auto& vItems = vRead.Value().Items();
    // Calling pop_back on an empty vector is undefined, so an empty list is written back as it is.
    if (!vItems.empty()) {
        vItems.pop_back();
    }
    if (auto vWritten = vFile.Write(vRead.Value()); !vWritten) {
        engine::Log::Warning(kSource, "cannot rewrite the pending-purchase file: " + vWritten.Error());
    }
}

bool JQ_IAPPurchaseMGR::LoadLocalReceipt(bool bMessage)
{
    // A resent purchase must not run the callback kept from an earlier call of Purchase.
    m_vFinishResponse = nullptr;
    const JQ_ReceiptFile vFile = ReceiptFile();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (vFile.Exists()) {
        auto vRead = vFile.Read();
        if (!vRead) {
            engine::Log::Warning(kSource, "the pending-purchase file cannot be read; left as it is");
        } else {
            auto vMine = engine::Json::Array();
            auto vOrdered = engine::Json::Array();
            const std::size_t iCount = vRead.Value().Count();
            for (const auto& vEntry : vRead.Value().Items()) {
                // For example, a file of A (mine), B (another player's), C (invalid) and D (mine)
                // is split into A, D and B. It is written back as B, A, D, and D is offered. Other
                // players' entries are kept for when they play again.
                if (IsValidEntry(vEntry)) {
                    (IsMine(vEntry) ? vMine : vOrdered).Add(vEntry);
                }
            }
            // Counted before the two lists are joined; in the example 2 + 1 is below 4, so an
            // entry was dropped. After the join the player's own entries would count twice.
            const bool bDropped = vMine.Count() + vOrdered.Count() < iCount;
            if (vMine.Count() > 0) {
                for (const auto& vEntry : vMine.Items()) {
                    vOrdered.Add(vEntry);
                }
                // The offered entry must be the file's last one, which the grant removes.
                if (auto vWritten = vFile.Write(vOrdered); !vWritten) {
                    engine::Log::Warning(kSource,
                                         "cannot rewrite the pending-purchase file: " + vWritten.Error());
                    // With the old order still on disk, the last entry might not be the offered
                    // one and a later removal would take the wrong one, so nothing is offered.
                    return false;
                }
                // The confirm callback carries no arguments and reads the fields, so they are
                // filled before the box opens.
                LoadEntry(vMine.Items().back());
                // The file is already in its new order and the fields are loaded, but there is
                // nowhere to ask, so it counts as not offered.
                if (!vScreen) {
                    return false;
                }
                const char* strKEY = bMessage ? "text_key_ui_retry_process_receipt_button"
                                              : "text_key_ui_retry_process_receipt";
                vScreen->MessageBox(
                    JQ_MBType::TwoButton, engine::Localization::Get(strKEY),
                    {"text_key_ui_ok", "text_key_ui_cancel"},
                    {{ENGINE_CALLBACK(SelfAs<JQ_IAPPurchaseMGR>(), JQ_IAPPurchaseMGR, OnProcessReceipt)}, {}},
                    true);
                return true;
            }
            // None of the entries is the current player's, so the order does not matter and the
            // file is rewritten only to get rid of invalid ones. A failed write is just logged,
            // since nothing is offered that depends on it.
            if (bDropped) {
                if (auto vWritten = vFile.Write(vOrdered); !vWritten) {
                    engine::Log::Warning(kSource,
                                         "cannot rewrite the pending-purchase file: " + vWritten.Error());
                }
            }
        }
    }
    // Reached when nothing could be offered, for instance when there is no file. A caller that
    // passes false gets no message and learns it from the result alone.
    if (bMessage && vScreen) {
        vScreen->MessageBox(JQ_MBType::OneButton,
                            engine::Localization::Get("text_key_ui_retry_process_receipt_button_no"),
                            {"text_key_ui_ok"}, {{}}, true);
    }
    return false;
}
