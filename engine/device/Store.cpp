#include "engine/device/Store.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Json.h"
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
// Purchases paid and not yet completed, as the store keeps them across runs.
constexpr const char* kPendingFile = "DesktopStorePending";
// Bounds of what either file may hold: a number, and a few purchases.
constexpr std::uint64_t kMaxCounterBytes = 64;
constexpr std::uint64_t kMaxPendingBytes = 1024 * 1024;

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
    auto stored = ReadRegularFile(Settings::DataFolder() / kCounterFile, kMaxCounterBytes);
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

Json ToJson(const Product& product)
{
    auto entry = Json::Object();
    entry.Set("id", product.id);
    entry.Set("storeSpecificId", product.storeSpecificId);
    entry.Set("transactionId", product.transactionId);
    entry.Set("receipt", product.receipt);
    return entry;
}

std::optional<Product> FromJson(const Json& entry)
{
    if (!entry["id"].IsText() || entry["id"].Text().empty() || !entry["receipt"].IsText()) {
        return std::nullopt;
    }
    Product product;
    product.id = entry["id"].Text();
    product.storeSpecificId = entry["storeSpecificId"].Text();
    product.transactionId = entry["transactionId"].Text();
    product.receipt = entry["receipt"].Text();
    return product;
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

void DesktopStore::PriceOf(Product& product) const
{
    const auto& price = Settings::Document()["desktopStore"]["prices"][product.id];
    if (price["price"].IsText() && !price["price"].Text().empty() && price["currency"].IsText() &&
        !price["currency"].Text().empty()) {
        product.localizedPrice = price["price"].Text();
        product.isoCurrencyCode = price["currency"].Text();
        return;
    }
    product.localizedPrice = m_price;
    product.isoCurrencyCode = m_currency;
}

void DesktopStore::LoadPending()
{
    m_pendingLoaded = true;
    const auto path = Settings::DataFolder() / kPendingFile;
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return;
    }
    auto stored = ReadRegularFile(path, kMaxPendingBytes);
    if (!stored) {
        Log::Warning(kSource, "the pending purchases cannot be read; they are dropped: " + stored.Error());
        return;
    }
    const auto& bytes = stored.Value();
    const auto parsed =
        Json::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!parsed.Ok() || !parsed.tree.IsArray()) {
        Log::Warning(kSource, "the pending purchases cannot be read; they are dropped");
        return;
    }
    for (const auto& entry : parsed.tree.Items()) {
        if (auto product = FromJson(entry)) {
            m_pending.push_back(std::move(*product));
        }
    }
}

void DesktopStore::SavePending() const
{
    auto entries = Json::Array();
    for (const auto& product : m_pending) {
        entries.Add(ToJson(product));
    }
    if (auto written = WriteFileAtomic(Settings::DataFolder() / kPendingFile, entries.ToText()); !written) {
        Log::Warning(kSource, "cannot keep the pending purchases: " + written.Error());
    }
}

void DesktopStore::Initialize(Ref<StoreListener> listener, std::vector<ProductDefinition> products)
{
    m_listener = std::move(listener);
    if (!m_pendingLoaded) {
        LoadPending();
    }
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
        PriceOf(product);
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
    SavePending();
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
        SavePending();
    }
}

} // namespace engine
