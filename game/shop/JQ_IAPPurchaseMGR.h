#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/device/Store.h"
#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"
#include "game/shop/JQ_RealPrice.h"

namespace engine {
class Json;
}

class JQ_ShopBase;

// Real-money purchases through the platform store: registers the shop's store
// products and keeps their prices, buys one product at a time, records each paid
// purchase in the pending-purchase file before anything goes to the server, forwards
// it, and offers what was left behind for resending. Main thread; lives for the process.
class JQ_IAPPurchaseMGR : public JQ_SimpleMGR, public engine::StoreListener {
    ENGINE_CLASS(JQ_IAPPurchaseMGR, JQ_SimpleMGR)
public:
    // What a purchase is for; it picks the server call.
    enum class PurchaseType : std::uint8_t {
        SHOP = 0,
        ATLAS = 1,
    };

    static constexpr const char* m_strCommandErrorKEY = "text_key_ui_onestore_iap_command_error_format";
    static constexpr const char* m_strErrorKEY = "text_key_ui_onestore_iap_error_format";
    static constexpr const char* m_strSystemFailKEY = "text_key_ui_system_fail";
    static constexpr const char* m_strRetryFN = "InitMGR";

    // Keys of a pending-purchase entry, in the order they are written.
    static constexpr const char* m_strSerialNoKEY = "Serial No";
    static constexpr const char* m_strPurchaseTypeKEY = "PurchaseType";
    static constexpr const char* m_strSetGroupIDKEY = "Set Group ID";
    static constexpr const char* m_strClassCodeKEY = "Class Code";
    static constexpr const char* m_strPriceKEY = "Price";
    static constexpr const char* m_strGroupIDKEY = "Group ID";
    static constexpr const char* m_strWorldIDKEY = "World ID";
    static constexpr const char* m_strShopIDKEY = "Shop ID";
    static constexpr const char* m_strCharNoKEY = "Char No";
    static constexpr const char* m_strSetIDKEY = "SetID";
    static constexpr const char* m_strAccountIDKEY = "Account ID";
    static constexpr const char* m_strReceiptKEY = "Receipt";
    static constexpr const char* m_strGameDBKEY = "Game DB";
    static constexpr const char* m_strTXIDKEY = "TXID";
    static constexpr const char* m_strSKUKEY = "SKU";

    static Ref<JQ_IAPPurchaseMGR> a_inst();

    // Registers the store products of the shop rows and starts the store; nothing once
    // the store has started.
    void InitMGR();
    bool IsInitialized() const;
    // The shop entries with a product id: tabs gear to jewel in order, then the
    // chemistry packages.
    std::vector<Shared<JQ_ShopBase>> GetSKUITEMs() const;
    static void AddSKUITEMs(std::vector<Shared<JQ_ShopBase>>* vTO,
                            const std::vector<Shared<JQ_ShopBase>>* vFROM);
    // Buys the row prepared for the current purchase type; the caller sets the type
    // first. vFinishResponse runs once a shop-row purchase was granted.
    void Purchase(Shared<Callback> vFinishResponse);
    // Fills the current purchase from the account and the tapped row; false when the
    // row, its store row or the account is missing.
    bool PrepareReceipt();
    // Appends one entry for the current purchase to the pending-purchase file. True
    // only when a valid entry is on disk afterwards.
    bool SaveLocalReceipt(const std::string& strTXID, const std::string& strReceipt);
    // Drops invalid entries, puts the current player's entries last, and offers to
    // resend the last of them; bMessage also tells when there is none. True when an
    // entry was offered.
    bool LoadLocalReceipt(bool bMessage);
    // Removes the last entry of the pending-purchase file.
    void DeleteLocalReceipt();
    // Resends the entry that LoadLocalReceipt loaded.
    void OnProcessReceipt();
    // Starts the server call of the current purchase on the account controller.
    void OnPaymentSuccess(std::string strOrderID, std::string strReceipt);
    void OnInitERROR(const std::string& strMSG);
    void OnPaymentERROR(const std::string& strMSG);

    // The store's four answers.
    void OnInitialized();
    void OnInitializeFailed(engine::StoreInitFailure eReason);
    engine::PurchaseProcessing ProcessPurchase(const engine::Product& vProduct) override;
    void OnPurchaseFailed(const engine::Product& vProduct, engine::PurchaseFailure eReason) override;

    // The purchase token inside a store receipt text.
    static std::string ExtractToken(const std::string& strReceipt);
    // An entry that names a world, a game database and positive serial numbers.
    static bool IsValidEntry(const engine::Json& vEntry);

    const engine::OrderedMap<std::string, JQ_RealPrice>& a_dicSKUs() const { return m_dicSKUs; }
    bool a_bCompleteRequest() const { return m_bCompleteRequest; }
    // The app id that goes with a shop-row purchase: always empty.
    std::string a_strAppID() const { return {}; }
    PurchaseType a_ePurchaseType() const { return m_ePurchaseType; }
    void a_ePurchaseType(PurchaseType eType) { m_ePurchaseType = eType; }

protected:
    void OnStoreInitialized() override { OnInitialized(); }
    void OnStoreInitializeFailed(engine::StoreInitFailure eReason) override { OnInitializeFailed(eReason); }

private:
    // The current purchase as a file entry, with the store's token and product id.
    engine::Json MakeEntry(const std::string& strTXID, const std::string& strReceipt) const;
    // Reads an entry back into the current purchase (all keys but the account id).
    void LoadEntry(const engine::Json& vEntry);
    // Fills the current purchase from the account and the tapped row; false when the
    // row or the store row it is sold through is missing.
    bool PrepareShopRow(int iTappedID);
    // A paid purchase this run did not start (one the store kept from a run that ended
    // before recording it): recorded and forwarded as bought from its product's shop row.
    engine::PurchaseProcessing ProcessInterruptedPurchase(const engine::Product& vProduct,
                                                          const std::string& strToken);
    // The shop row a store product is bought from, 0 when no row sells it.
    int FindProductRow(const std::string& strSKU) const;
    // Whether the pending-purchase file holds an entry of that purchase token.
    static bool IsRecorded(const std::string& strToken);
    bool IsMine(const engine::Json& vEntry) const;
    void CloseWaitUI();

    static inline JQ_SingletonOBJ<JQ_IAPPurchaseMGR> m_vInstance;
    // Set once the store has reported its start.
    static inline bool m_bStoreController = false;

    Ref<engine::Object> m_vWaitUI;
    // The product whose store dialog is up; empty otherwise.
    std::string m_strBuyingSKU;
    PurchaseType m_ePurchaseType = PurchaseType::SHOP;
    std::string m_strAccountID;
    std::string m_strReceipt;
    std::string m_strGameDB;
    std::string m_strTXID;
    std::string m_strSKU;
    std::int64_t m_lAccountNo = 0;
    std::int64_t m_lCharNo = 0;
    std::uint8_t m_btSetID = 0;
    int m_iPriceValue = 0;
    int m_iSetGroupID = 0;
    int m_iClassCode = 0;
    int m_iGroupID = 0;
    int m_iWorldID = 0;
    int m_iShopID = 0;
    Shared<Callback> m_vFinishResponse;
    engine::OrderedMap<std::string, JQ_RealPrice> m_dicSKUs;
    bool m_bCompleteRequest = false;
};
