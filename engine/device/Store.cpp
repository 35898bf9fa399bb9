#include "engine/device/Store.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/device/ServiceSlot.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr const char* kSource = "Store";
// The next transaction number, kept so that receipts stay unique across runs.
constexpr const char* kCounterFile = "DesktopStore";

ServiceSlot<Store>& Slot()
{
    static ServiceSlot<Store> slot([] { return std::unique_ptr<Store>(std::make_unique<DesktopStore>()); });
    return slot;
}

DesktopPurchaseAnswer FromEnvironment()
{
    const char* setting = std::getenv("SOLVANE_STORE");
    const std::string value = setting ? setting : "";
    if (value == "fail") {
        return DesktopPurchaseAnswer::Fail;
    }
    if (value == "cancel") {
        return DesktopPurchaseAnswer::Cancel;
    }
    if (!value.empty() && value != "complete") {
        Log::Warning(kSource, "SOLVANE_STORE is complete, fail or cancel, not " + value);
    }
    return DesktopPurchaseAnswer::Complete;
}

std::string EscapeJson(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '"' || c == '\\') {
            escaped.push_back('\\');
        }
        escaped.push_back(c);
    }
    return escaped;
}

int ReadCounter()
{
    auto stored = ReadFile(Settings::DataFolder() / kCounterFile);
    if (!stored) {
        return 1;
    }
    const std::string text(stored.Value().begin(), stored.Value().end());
    const int next = std::atoi(std::string(Trim(text)).c_str());
    return next > 0 ? next : 1;
}

void WriteCounter(int next)
{
    if (auto written = WriteFileAtomic(Settings::DataFolder() / kCounterFile, std::to_string(next));
        !written) {
        Log::Warning(kSource, "cannot keep the transaction counter: " + written.Error());
    }
}

} // namespace

std::string_view ToString(StoreInitFailure reason)
{
    switch (reason) {
    case StoreInitFailure::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case StoreInitFailure::NoProductsAvailable:
        return "NoProductsAvailable";
    case StoreInitFailure::AppNotKnown:
        return "AppNotKnown";
    }
    return "Unknown";
}

std::string_view ToString(PurchaseFailure reason)
{
    switch (reason) {
    case PurchaseFailure::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailure::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailure::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailure::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailure::UserCancelled:
        return "UserCancelled";
    case PurchaseFailure::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailure::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailure::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

Store& Store::Instance()
{
    return Slot().Get();
}

void Store::Install(std::unique_ptr<Store> service)
{
    Slot().Set(std::move(service));
}

DesktopStore::DesktopStore() : m_answer(FromEnvironment()) {}

void DesktopStore::SetPrice(std::string localizedPrice, std::string isoCurrencyCode)
{
    m_price = std::move(localizedPrice);
    m_currency = std::move(isoCurrencyCode);
}

void DesktopStore::Initialize(Ref<StoreListener> listener, std::vector<ProductDefinition> products)
{
    m_listener = std::move(listener);
    m_products.clear();
    for (const auto& definition : products) {
        const bool unknown = std::find(m_unknown.begin(), m_unknown.end(), definition.id) != m_unknown.end();
        const bool twice = FindProduct(definition.id).has_value();
        if (definition.id.empty() || unknown || twice) {
            continue;
        }
        Product product;
        product.id = definition.id;
        product.storeSpecificId =
            definition.storeIds.empty() ? definition.id : definition.storeIds.front().second;
        product.localizedPrice = m_price;
        product.isoCurrencyCode = m_currency;
        product.availableToPurchase = true;
        m_products.push_back(std::move(product));
    }
    m_initialized = true;
    DeviceQueue::Post(kSource, m_owner, [this] {
        auto listener = LiveListener();
        if (!listener) {
            return;
        }
        listener->OnStoreInitialized();
        // Purchases paid but left pending are offered again at every start.
        const auto pending = m_pending;
        for (const auto& product : pending) {
            Answer(product);
        }
    });
}

std::optional<Product> DesktopStore::FindProduct(std::string_view id) const
{
    for (const auto& product : m_products) {
        if (product.id == id) {
            return product;
        }
    }
    return std::nullopt;
}

void DesktopStore::Purchase(std::string_view id)
{
    auto fail = [this](Product product, PurchaseFailure reason) {
        DeviceQueue::Post(kSource, m_owner, [this, product = std::move(product), reason] {
            if (auto listener = LiveListener()) {
                listener->OnPurchaseFailed(product, reason);
            }
        });
    };
    Product asked;
    asked.id = std::string(id);
    if (!m_initialized) {
        fail(asked, PurchaseFailure::PurchasingUnavailable);
        return;
    }
    if (m_purchasing) {
        fail(asked, PurchaseFailure::ExistingPurchasePending);
        return;
    }
    auto product = FindProduct(id);
    if (!product || !product->availableToPurchase) {
        fail(asked, PurchaseFailure::ProductUnavailable);
        return;
    }
    if (m_answer != DesktopPurchaseAnswer::Complete) {
        fail(*product, m_answer == DesktopPurchaseAnswer::Cancel ? PurchaseFailure::UserCancelled
                                                                 : PurchaseFailure::PaymentDeclined);
        return;
    }
    m_purchasing = true;
    // Paid the moment the player confirms: kept pending until the game completes it.
    m_pending.push_back(MakeReceipt(*product));
    DeviceQueue::Post(kSource, m_owner, [this, paid = m_pending.back()] {
        m_purchasing = false;
        Answer(paid);
    });
}

void DesktopStore::Answer(Product product)
{
    auto listener = LiveListener();
    if (!listener) {
        return;
    }
    if (listener->ProcessPurchase(product) == PurchaseProcessing::Complete) {
        ConfirmPendingPurchase(product.id);
    }
}

std::shared_ptr<StoreListener> DesktopStore::LiveListener() const
{
    auto listener = m_listener.TryLock();
    // A component being destroyed hears nothing more.
    if (const auto* component = dynamic_cast<const Component*>(listener.get())) {
        auto object = component->GetObject().TryLock();
        if (component->IsDestroyed() || !object || object->IsDestroyed()) {
            return nullptr;
        }
    }
    return listener;
}

Product DesktopStore::MakeReceipt(Product product)
{
    if (m_nextTransaction == 0) {
        m_nextTransaction = ReadCounter();
    }
    const int number = m_nextTransaction++;
    WriteCounter(m_nextTransaction);
    const auto device = DeviceId::Instance().Get();
    product.transactionId = "desktop-" + device + "-" + std::to_string(number);
    const auto token = "desktop-token-" + device + "-" + std::to_string(number);
    const auto payload =
        "{\"productId\":\"" + EscapeJson(product.id) + "\",\"purchaseToken\":\"" + token + "\"}";
    product.receipt = "{\"Store\":\"Desktop\",\"TransactionID\":\"" + product.transactionId +
                      "\",\"Payload\":\"" + EscapeJson(payload) + "\"}";
    return product;
}

void DesktopStore::ConfirmPendingPurchase(std::string_view id)
{
    const auto found = std::find_if(m_pending.begin(), m_pending.end(),
                                    [id](const Product& product) { return product.id == id; });
    if (found != m_pending.end()) {
        m_pending.erase(found);
    }
}

} // namespace engine
