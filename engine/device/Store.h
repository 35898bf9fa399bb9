#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/device/DeviceQueue.h"

namespace engine {

enum class ProductType : std::uint8_t { Consumable, NonConsumable, Subscription };

// A product the game registers before the store starts.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    // The product's id in each named store, in the order given.
    std::vector<std::pair<std::string, std::string>> storeIds;
};

// A product as the store knows it.
struct Product {
    std::string id;
    // The id in the store the client runs against.
    std::string storeSpecificId;
    // The store's price in the player's currency as decimal text ("1200", "0.99").
    std::string localizedPrice;
    // ISO 4217 code of that currency.
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
    // Set on a product that was bought and not yet completed.
    std::string receipt;
    std::string transactionId;
};

enum class StoreInitFailure : std::uint8_t { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure : std::uint8_t {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// What the game did with a paid purchase.
enum class PurchaseProcessing : std::uint8_t { Complete, Pending };

// The names that error boxes show ("UserCancelled").
std::string_view ToString(StoreInitFailure reason);
std::string_view ToString(PurchaseFailure reason);

// Hears the store. Every call comes on the main thread, in the frame.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnStoreInitialized() = 0;
    virtual void OnStoreInitializeFailed(StoreInitFailure reason) = 0;
    // A paid purchase. Complete lets the store forget it; Pending keeps it among the
    // pending purchases, offered again at the next start of the store.
    virtual PurchaseProcessing ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;
};

// The platform store's in-app purchases.
class Store {
public:
    virtual ~Store() = default;

    // Starts the store with the game's products; the listener hears the result in a
    // later frame, then every purchase, pending ones first.
    virtual void Initialize(Ref<StoreListener> listener, std::vector<ProductDefinition> products) = 0;
    virtual bool IsInitialized() const = 0;
    // The registered products the store knows, in the order they were registered.
    virtual std::vector<Product> Products() const = 0;
    virtual std::optional<Product> FindProduct(std::string_view id) const = 0;
    // Buys a product; the listener hears ProcessPurchase or OnPurchaseFailed.
    virtual void Purchase(std::string_view id) = 0;
    // Purchases that were paid and not yet completed.
    virtual std::vector<Product> PendingPurchases() const = 0;
    // Completes a pending purchase; nothing when none is pending for the id.
    virtual void ConfirmPendingPurchase(std::string_view id) = 0;

    static Store& Instance();
    static void Install(std::unique_ptr<Store> service);
};

// How the desktop store answers a purchase.
enum class DesktopPurchaseAnswer : std::uint8_t { Complete, Fail, Cancel };

// Prices each registered product as the deployment file's "desktopStore" "prices" say
// ({"odin_100": {"price": "1200", "currency": "KRW"}}), any other at one price (0.99 USD
// unless set); pays every purchase with a made-up receipt, or fails (payment declined)
// or cancels when set so, also through SOLVANE_STORE ("complete", "fail", "cancel").
// One purchase at a time. Paid purchases wait in the data folder until completed, so
// that a client killed before it recorded one is offered it at its next start.
class DesktopStore : public Store {
public:
    DesktopStore();
    explicit DesktopStore(DesktopPurchaseAnswer answer) : m_answer(answer) {}

    void Initialize(Ref<StoreListener> listener, std::vector<ProductDefinition> products) override;
    bool IsInitialized() const override { return m_initialized; }
    std::vector<Product> Products() const override { return m_products; }
    std::optional<Product> FindProduct(std::string_view id) const override;
    void Purchase(std::string_view id) override;
    std::vector<Product> PendingPurchases() const override { return m_pending; }
    void ConfirmPendingPurchase(std::string_view id) override;

    void SetAnswer(DesktopPurchaseAnswer answer) { m_answer = answer; }
    void SetPrice(std::string localizedPrice, std::string isoCurrencyCode);
    // Products the store leaves out although they are registered.
    void SetUnknownProducts(std::vector<std::string> ids) { m_unknown = std::move(ids); }

private:
    void Answer(Product product);
    std::shared_ptr<StoreListener> LiveListener() const;
    Product MakeReceipt(Product product);
    // The price the deployment file gives the product, else the store's one price.
    void PriceOf(Product& product) const;
    void LoadPending();
    void SavePending() const;

    Ref<StoreListener> m_listener;
    std::vector<Product> m_products;
    std::vector<Product> m_pending;
    std::vector<std::string> m_unknown;
    std::string m_price = "0.99";
    std::string m_currency = "USD";
    DesktopPurchaseAnswer m_answer;
    bool m_initialized = false;
    bool m_purchasing = false;
    // The pending purchases of earlier runs are read at the first start.
    bool m_pendingLoaded = false;
    // 0 until read from the data folder.
    int m_nextTransaction = 0;
    AnswerOwner m_owner;
};

} // namespace engine
