// The desktop store: products, purchases, pending purchases and its failures.

#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Settings.h"
#include "engine/device/Store.h"
#include "engine/io/Files.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Runs the desktop store frame by frame and compares what its listener hears with expected text.
// The fixture removes stored pending purchases and puts a recorder component on an object, and
// Start registers three products with that recorder as listener. The store answers Initialize and
// Purchase in a later frame, so a test calls, lets frames pass, then reads the recorder's events
// and paid products and the store's pending list. The recorder's answer decides whether a
// delivered purchase is finished or stays pending, so it has to be set before the frame that
// delivers.
class DeviceStoreRecorder : public Component, public StoreListener {
    ENGINE_CLASS(DeviceStoreRecorder, Component)
public:
    void OnStoreInitialized() override { events.push_back("initialized"); }
    void OnStoreInitializeFailed(StoreInitFailure reason) override
    {
        events.push_back("init failed " + std::string(ToString(reason)));
    }
    PurchaseProcessing ProcessPurchase(const Product& product) override
    {
        events.push_back("paid " + product.id);
        paid.push_back(product);
        return answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override
    {
        events.push_back("failed " + product.id + " " + std::string(ToString(reason)));
    }

    PurchaseProcessing answer = PurchaseProcessing::Complete;
    // Callbacks in the order they came, as words joined by blanks, such as "failed gem_500
    // ExistingPurchasePending"; the tests compare the whole list, so an extra callback fails them
    // too.
    std::vector<std::string> events;
    // Copies, so a test can still compare ids and receipts after the store that sold them is gone.
    std::vector<Product> paid;
};

// Where the shop takes the purchase token from a receipt: the piece two places after
// the last piece naming it, in a split at double quotes, cut at the first backslash.
std::string TokenOf(const std::string& receipt)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : receipt) {
        if (c == '"') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    // The text after the last quote is a piece as well. It also means an empty receipt still
    // yields one piece, which keeps pieces[0] below valid.
    pieces.push_back(piece);
    std::size_t named = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].find("purchaseToken") != std::string::npos) {
            // The loop goes on after a match, so the last piece with the name wins.
            named = i;
        }
    }
    // With fewer than two pieces after the name the first piece is used. When there is no
    // backslash, find gives npos and substr keeps the whole piece.
    const auto& holder = named + 2 < pieces.size() ? pieces[named + 2] : pieces[0];
    return holder.substr(0, holder.find('\\'));
}

class StoreTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // A program run by hand shares one data folder among its tests.
        ASSERT_TRUE(RemoveAll(Settings::DataFolder() / "DesktopStorePending"));
        // The recorder sits on an object of its own, so a test can destroy it and leave the store
        // without a listener.
        m_recorder = Object::Create("shop")->AddComponent<DeviceStoreRecorder>();
    }

    void Start(DesktopStore& store)
    {
        // "missing" is registered like the others and is unknown to the shop only in a test that
        // passes it to SetUnknownProducts. Start may be called twice on one store, which
        // initializes it again and offers its pending purchases anew.
        store.Initialize(
            m_recorder->SelfAs<StoreListener>(),
            {{"gem_100", ProductType::Consumable, {{"StoreA", "gem_100"}, {"StoreB", "gem_100"}}},
             {"gem_500", ProductType::Consumable, {}},
             {"missing", ProductType::Consumable, {}}});
    }

    // Shared by all the stores a test makes, so events, paid and answer carry over from one store
    // to the next until the test resets them.
    Ref<DeviceStoreRecorder> m_recorder;
};

TEST_F(StoreTest, KnowsTheRegisteredProductsAfterItsAnswer)
{
    DesktopStore store(DesktopPurchaseAnswer::Complete);
    store.SetPrice("1200", "KRW");
    store.SetUnknownProducts({"missing"});
    Start(store);
    // Initialize does not call the listener from within itself; the answer comes with the next
    // frame.
    EXPECT_TRUE(m_recorder->events.empty());
    Frames(1);
    EXPECT_EQ(m_recorder->events, (std::vector<std::string>{"initialized"}));
    // Three products were registered and "missing" is unknown, which leaves two.
    ASSERT_EQ(store.Products().size(), 2u);
    const auto gem = store.FindProduct("gem_100");
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->localizedPrice, "1200");
    EXPECT_EQ(gem->isoCurrencyCode, "KRW");
    EXPECT_TRUE(gem->availableToPurchase);
    EXPECT_FALSE(store.FindProduct("missing"));
}

TEST_F(StoreTest, PricesComeFromTheDeploymentFileProductByProduct)
{
    const auto file = Settings::DataFolder() / "priced-deployment.json";
    ASSERT_TRUE(WriteFileAtomic(file, R"({"apiUrl": "http://127.0.0.1:1/function/",
        "dataFileSalt": "0102030405060708090a0b0c0d0e0f",
        "desktopStore": {"prices": {"coin_krw": {"price": "1200", "currency": "KRW"},
                                    "coin_usd": {"price": "4.99", "currency": "USD"},
                                    "coin_half": {"price": "3.00"}}}})"));
    ASSERT_TRUE(Settings::LoadFrom(file));
    DesktopStore store(DesktopPurchaseAnswer::Complete);
    store.Initialize(m_recorder->SelfAs<StoreListener>(), {{"coin_krw", ProductType::Consumable, {}},
                                                           {"coin_usd", ProductType::Consumable, {}},
                                                           {"coin_half", ProductType::Consumable, {}},
                                                           {"coin_other", ProductType::Consumable, {}}});
    // coin_half has a price but no currency in the file, and its 3.00 is not used: it gets the
    // same 0.99 USD as coin_other, which the file does not name. Entries are compared by index, so
    // products must come back in the order registered.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"1200", "KRW"}, {"4.99", "USD"}, {"0.99", "USD"}, {"0.99", "USD"}};
    const auto products = store.Products();
    ASSERT_EQ(products.size(), expected.size());
    for (std::size_t i = 0; i < products.size(); ++i) {
        SCOPED_TRACE(products[i].id);
        EXPECT_EQ(std::make_pair(products[i].localizedPrice, products[i].isoCurrencyCode), expected[i]);
    }
}

TEST_F(StoreTest, APaidPurchaseOutlivesTheRunUntilTheGameCompletesIt)
{
    struct Case {
        const char* name;
        // The run ends before the game hears of the purchase, or the game leaves it pending.
        bool killedBeforeHeard;
    };
    for (const Case& test : {Case{"killed before the game heard of it", true}, Case{"left pending", false}}) {
        SCOPED_TRACE(test.name);
        // Both cases use the same recorder, so what the first one left must go before the second
        // counts.
        m_recorder->events.clear();
        m_recorder->paid.clear();
        Product bought;
        {
            // The block ends this store while its purchase is still pending, as the end of a run
            // would.
            DesktopStore store(DesktopPurchaseAnswer::Complete);
            Start(store);
            Frames(1);
            m_recorder->answer = PurchaseProcessing::Pending;
            store.Purchase("gem_100");
            // Without this frame the store goes before ProcessPurchase is called; the purchase
            // must already be in the pending list right after Purchase.
            if (!test.killedBeforeHeard) {
                Frames(1);
            }
            ASSERT_EQ(store.PendingPurchases().size(), 1u);
            bought = store.PendingPurchases().front();
        }
        // The next store has to finish the purchase. In the "left pending" case the recorder has
        // already heard of it once, so paid is emptied to count what the next store delivers.
        m_recorder->answer = PurchaseProcessing::Complete;
        m_recorder->paid.clear();
        DesktopStore next(DesktopPurchaseAnswer::Complete);
        Start(next);
        Frames(1);
        ASSERT_EQ(m_recorder->paid.size(), 1u);
        EXPECT_EQ(m_recorder->paid[0].id, "gem_100");
        // The same transaction id and receipt show that this is the old purchase offered again and
        // not a new sale.
        EXPECT_EQ(m_recorder->paid[0].transactionId, bought.transactionId);
        EXPECT_EQ(m_recorder->paid[0].receipt, bought.receipt);
        EXPECT_TRUE(next.PendingPurchases().empty());

        // Completed, it is not offered again.
        DesktopStore third(DesktopPurchaseAnswer::Complete);
        Start(third);
        Frames(1);
        // Still the one entry from the store before: the third delivered nothing.
        EXPECT_EQ(m_recorder->paid.size(), 1u);
        EXPECT_TRUE(third.PendingPurchases().empty());
    }
}

TEST_F(StoreTest, ACompletedPurchaseCarriesAReceiptWithAToken)
{
    DesktopStore store(DesktopPurchaseAnswer::Complete);
    Start(store);
    Frames(1);
    store.Purchase("gem_100");
    Frames(1);
    // The first purchase was completed in the frame before, so the same consumable can be bought
    // again, under a new transaction id.
    store.Purchase("gem_100");
    Frames(1);
    ASSERT_EQ(m_recorder->paid.size(), 2u);
    const auto& first = m_recorder->paid[0];
    EXPECT_FALSE(first.transactionId.empty());
    EXPECT_NE(first.transactionId, m_recorder->paid[1].transactionId);
    const auto token = TokenOf(first.receipt);
    EXPECT_TRUE(token.starts_with("desktop-token-")) << first.receipt;
    EXPECT_EQ(first.receipt.find(' '), std::string::npos);
    EXPECT_TRUE(store.PendingPurchases().empty());
}

TEST_F(StoreTest, TransactionsStayUniqueAcrossRuns)
{
    std::string earlier;
    // Each purchase is completed within its run, so the second entry in paid is a new sale by a
    // new store and must not repeat the first one's id.
    for (int run = 0; run < 2; ++run) {
        DesktopStore store(DesktopPurchaseAnswer::Complete);
        Start(store);
        Frames(1);
        store.Purchase("gem_500");
        Frames(1);
    }
    ASSERT_EQ(m_recorder->paid.size(), 2u);
    EXPECT_NE(m_recorder->paid[0].transactionId, m_recorder->paid[1].transactionId);
}

TEST_F(StoreTest, APendingPurchaseIsOfferedAgainUntilConfirmed)
{
    DesktopStore store(DesktopPurchaseAnswer::Complete);
    m_recorder->answer = PurchaseProcessing::Pending;
    Start(store);
    Frames(1);
    store.Purchase("gem_100");
    Frames(1);
    ASSERT_EQ(store.PendingPurchases().size(), 1u);
    m_recorder->answer = PurchaseProcessing::Complete;
    // Starting the same store again delivers the pending purchase after "initialized", this time
    // with an answer that completes it.
    Start(store);
    Frames(1);
    EXPECT_EQ(m_recorder->events,
              (std::vector<std::string>{"initialized", "paid gem_100", "initialized", "paid gem_100"}));
    EXPECT_TRUE(store.PendingPurchases().empty());
    EXPECT_EQ(m_recorder->paid[0].transactionId, m_recorder->paid[1].transactionId);
}

// The store's two files are read only as regular files of their size: a pipe would
// wait for ever, a device never end, and a huge file fill the memory. The store then
// starts as on a first run and still sells.
TEST_F(StoreTest, WhatStandsInThePlaceOfItsFilesIsReadOnlyWhenItIsAFileOfTheirSize)
{
    const auto pending = Settings::DataFolder() / "DesktopStorePending";
    const auto counter = Settings::DataFolder() / "DesktopStore";
    // Lambdas without captures convert to plain function pointers. They return nothing, as ASSERT
    // needs, and a failed ASSERT leaves the lambda but not the test.
    const std::vector<std::pair<const char*, void (*)(const std::filesystem::path&)>> cases = {
        {"a pipe", [](const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const std::filesystem::path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
        {"a file far too large",
         [](const std::filesystem::path& path) {
             ASSERT_TRUE(WriteFileAtomic(path, std::string_view("[")));
             // Grows the one-byte file to 200 MiB, the rest reading as zero bytes.
             ASSERT_EQ(::truncate(path.c_str(), 200LL * 1024 * 1024), 0);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // What the last case made has to go first, since mkfifo and create_symlink fail on a path
        // that exists.
        ASSERT_TRUE(RemoveAll(pending));
        ASSERT_TRUE(RemoveAll(counter));
        make(pending);
        make(counter);
        DesktopStore store(DesktopPurchaseAnswer::Complete);
        Start(store);
        Frames(1);
        EXPECT_TRUE(store.PendingPurchases().empty());
        m_recorder->paid.clear();
        store.Purchase("gem_500");
        Frames(1);
        EXPECT_EQ(m_recorder->paid.size(), 1u);
    }
}

TEST_F(StoreTest, FailuresNameTheirReason)
{
    DesktopStore store(DesktopPurchaseAnswer::Complete);
    // Before the store starts nobody listens: the game checks IsInitialized first.
    store.Purchase("gem_100");
    Frames(1);
    EXPECT_TRUE(m_recorder->events.empty());
    Start(store);
    Frames(1);
    // Three purchases before one frame: the unknown id fails, gem_100 is under way, and gem_500 is
    // refused because of it.
    store.Purchase("nothing");
    store.Purchase("gem_100");
    store.Purchase("gem_500");
    Frames(1);
    store.SetAnswer(DesktopPurchaseAnswer::Cancel);
    // The answer is taken when Purchase is called: this one is reported as cancelled although the
    // answer changes to Fail before the frame. A cancelled purchase does not block the next one
    // either.
    store.Purchase("gem_100");
    store.SetAnswer(DesktopPurchaseAnswer::Fail);
    store.Purchase("gem_100");
    Frames(1);
    EXPECT_EQ(m_recorder->events, (std::vector<std::string>{
                                      "initialized",
                                      "failed nothing ProductUnavailable",
                                      "paid gem_100",
                                      "failed gem_500 ExistingPurchasePending",
                                      "failed gem_100 UserCancelled",
                                      "failed gem_100 PaymentDeclined",
                                  }));
    EXPECT_TRUE(store.PendingPurchases().empty());
}

TEST_F(StoreTest, AListenerThatIsGoneLeavesThePurchasePending)
{
    DesktopStore store(DesktopPurchaseAnswer::Complete);
    Start(store);
    Frames(1);
    store.Purchase("gem_100");
    // The listener goes after the purchase but before the frame that would deliver it, so nobody
    // can complete it and it must stay in the list.
    Object::Destroy(m_recorder->GetObject());
    Frames(2);
    EXPECT_EQ(store.PendingPurchases().size(), 1u);
}

} // namespace

ENGINE_DESCRIBE(DeviceStoreRecorder)
