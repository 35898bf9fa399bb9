/*
 * Follows a store purchase from the buy to the server's answer, in two halves. The first half
 * swaps in an account that records its forwarding calls, so the store, the purchase manager and
 * the pending-purchase file work together without a server. The second half drives the account's
 * forwarding calls against scripted replies, with file entries written by hand. Both rest on one
 * order: the entry goes to disk, the call is forwarded, the store lets the purchase go, and the
 * entry is removed once the server has settled it. The installed store, the shop rows, the manager
 * and the file are shared state, so a test that installs another store has to start the manager
 * again.
 */
#include <csignal>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/Analytics.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Settings.h"
#include "engine/device/Store.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateReader.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SettingCtrl.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ReceiptFile.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopUI.h"
#include "tests/unit/api/AccountRoadFixture.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

// What the account was asked to forward.
struct Forward {
    // Tells which override recorded the call: "shop" for DoAPI_SHOP_PURCHASE_PLATFORM, "set" for
    // DoAPI_SETITEM.
    std::string strCall;
    int iShopID = 0;
    std::string strSKU;
    // On a fresh purchase this is the store's transaction id. On a resend it is the entry's "TXID"
    // text, which for entries written by the manager holds the product instead.
    std::string strTXID;
    std::string strReceipt;
    // Whether the pending-purchase file existed when the call was started.
    bool bOnDisk = false;
};

// An account whose store-purchase calls only record what they were given.
class JQ_StoreTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_StoreTestAccount, JQ_AccountCtrl)
public:
    using JQ_AccountCtrl::GetCharacterDB;
    // Declaring this name here hides the base class's overloads, which the using-declaration keeps
    // callable. The override hands out one character, so a test changes what gets recorded by
    // changing m_vCharacter, even to number 0.
    Shared<JQ_CharacterDB> GetCharacterDB() override { return m_vCharacter; }

    // vFinishResponse is never called and nothing is sent, so no server answer removes the file
    // entry. Tests that need it gone call DeleteLocalReceipt themselves.
    engine::Routine DoAPI_SHOP_PURCHASE_PLATFORM(std::string strGameDB, std::int64_t lSerialNo,
                                                 std::int64_t lCharNo, int iClassCode, int iShopID,
                                                 int iGroupID, std::string strSKU, std::string strAppID,
                                                 std::string strTXID, std::string strReceipt,
                                                 Shared<Callback> vFinishResponse) override
    {
        // OnDisk() is evaluated here, inside the call, which lets a test prove that the entry was
        // written before forwarding began. Looking at the file afterwards could not show that
        // order.
        m_vSent.push_back({"shop", iShopID, strSKU, strTXID, strReceipt, OnDisk()});
        // The co_return makes this body a coroutine. Without it the function would have to build
        // and return a Routine itself.
        co_return;
    }
    engine::Routine DoAPI_SETITEM(std::string strGameDB, std::int64_t lCharNo, int iShopID, int iSetGroup,
                                  std::uint8_t btSetID, std::string strSKU, std::string strTXID,
                                  std::string strReceipt) override
    {
        m_vSent.push_back({"set", iShopID, strSKU, strTXID, strReceipt, OnDisk()});
        co_return;
    }

    // Looks at existence alone; whether the content is a valid entry is for the tests to check
    // through Entries().
    static bool OnDisk() { return engine::FileExists(JQ_ResMGR::a_strReceiptPath()); }

    std::vector<Forward> m_vSent;
    Shared<JQ_CharacterDB> m_vCharacter = Shared<JQ_CharacterDB>::Make();
};

} // namespace

ENGINE_DESCRIBE(JQ_StoreTestAccount)

namespace {

using solvane::testing::B64;
using solvane::testing::LogIn;
using Type = JQ_IAPPurchaseMGR::PurchaseType;

// The fixtures set this world on JQ_ResMGR, and Entry() writes the same number by default, so
// handwritten entries match the running game.
constexpr int kWorldID = 3;
constexpr std::int64_t kSerialNo = 9001;
// kCharNo + 1 serves as another player's character in the resend test, and 0 as one that makes an
// entry invalid.
constexpr std::int64_t kCharNo = 55;

// Writes to regular files fail past a few bytes while it lives, as a crash in the
// middle of a write leaves them; the process ignores the signal such a write raises.
class CutOffWrites {
public:
    CutOffWrites()
    {
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write fails
        // with EFBIG and the code under test sees an ordinary error. The destructor restores the
        // limit but not the signal's handling.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_vOld);
        // Starting from the old values keeps the hard limit as it was. Only the soft limit drops,
        // and a process may raise that again up to the hard one without special rights.
        rlimit vLimit = m_vOld;
        // A 64-byte write gets its first 8 bytes out and then fails, which leaves a truncated file
        // wherever the target is written in place.
        vLimit.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &vLimit);
    }
    // The limit covers the whole process, so other regular files are affected too while the object
    // lives. Tests keep it in a small block for that reason.
    ~CutOffWrites() { setrlimit(RLIMIT_FSIZE, &m_vOld); }

private:
    rlimit m_vOld{};
};

// Builds one shop row with its values as text. iTab counts from 0 while the row counts from 1, so
// tab 5 is written as "6". iUseClientGroup names another row whose product this one sells under:
// row 701 with 700 is bought as stone_700.
engine::Json ShopRow(int iID, int iTab, const std::string& strSKU, int iPrice, int iGroup,
                     int iUseClientGroup = 0)
{
    auto vRow = engine::Json::Object();
    for (const auto& [strKEY, strValue] : std::vector<std::pair<std::string, std::string>>{
             {"ID", std::to_string(iID)},
             {"TabIndex", std::to_string(iTab + 1)},
             {"IAP SKU", strSKU},
             {"PriceValue", std::to_string(iPrice)},
             {"PackageGroupID", std::to_string(iGroup)},
             {"iUseClientGroup", std::to_string(iUseClientGroup)}}) {
        JQ_JSONCtrl::Set(vRow, strKEY, strValue);
    }
    return vRow;
}

// Builds a pending-purchase entry with the fifteen keys in the order the manager writes them. The
// account, shop id and product are fixed, so tests tell entries apart by strTXID and strReceipt.
engine::Json Entry(std::int64_t lCharNo, Type eType, const std::string& strTXID,
                   const std::string& strReceipt, int iWorldID = kWorldID)
{
    auto vEntry = engine::Json::Object();
    for (const auto& [strKEY, strValue] : std::vector<std::pair<std::string, std::string>>{
             {"Serial No", std::to_string(kSerialNo)},
             {"PurchaseType", std::to_string(static_cast<int>(eType))},
             {"Set Group ID", "4"},
             {"Class Code", "1"},
             {"Price", "1200"},
             {"Group ID", "3"},
             {"World ID", std::to_string(iWorldID)},
             {"Shop ID", "500"},
             {"Char No", std::to_string(lCharNo)},
             {"SetID", "1"},
             {"Account ID", "acc"},
             {"Receipt", strReceipt},
             {"Game DB", "07"},
             {"TXID", strTXID},
             {"SKU", "pkg_500"}}) {
        JQ_JSONCtrl::Set(vEntry, strKEY, strValue);
    }
    return vEntry;
}

// A store that breaks when asked to buy.
class ThrowingStore : public engine::DesktopStore {
public:
    // Buying is the one thing replaced, so this store still starts and lists its products, and the
    // exception comes up in the middle of a purchase.
    void Purchase(std::string_view) override { throw std::runtime_error("store broke"); }
};

// Puts the recording account behind the singletons, loads five shop rows and starts the purchase
// manager on them. Each test then begins with a store that is ready and an account that has
// forwarded nothing.
class StorePurchaseTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_StoreTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        // Makes sure the manager hands out the recording account. If it held another one, the
        // tests that expect m_vSent to be empty would pass without proving anything.
        ASSERT_EQ(JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl().TryLock().get(),
                  static_cast<JQ_AccountCtrl*>(m_vAccount.TryLock().get()));
        JQ_ResMGR::a_inst()->a_iWorldServerID(kWorldID);
        // A fatal failure inside a helper returns from that helper alone. The macro turns it into
        // a stop here, so that no test runs on an account that is not logged in.
        ASSERT_NO_FATAL_FAILURE(LogIn(m_vAccount, kSerialNo));
        ASSERT_EQ(m_vAccount->a_strGameDB(), "07");
        // Despite its name, the character's a_lSerialNO is what an entry stores as "Char No" (55).
        // The "Serial No" of an entry is the account's number, 9001.
        m_vAccount->m_vCharacter->a_lSerialNO(kCharNo);

        auto vRows = engine::Json::Array();
        // Rows 500 and 700 carry their own product, so these two become the registered ones.
        vRows.Add(ShopRow(500, 5, "pkg_500", 1200, 3));
        vRows.Add(ShopRow(700, 1, "stone_700", 900, 8));
        // Has no product, price or group of its own and takes them from row 700: stone_700, 900
        // and group 8.
        vRows.Add(ShopRow(701, 1, "", 0, 0, 700));
        // With neither a product nor a group to borrow one from, this row must not add anything to
        // the registered products.
        vRows.Add(ShopRow(702, 0, "", 50, 0));
        // Points to row 799, which does not exist, so buying it has no product to ask the store
        // for.
        vRows.Add(ShopRow(703, 1, "", 0, 0, 799));
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vRows));

        m_vMGR = JQ_IAPPurchaseMGR::a_inst();
        // Comes after LoadShopData because the products registered with the store come from the
        // loaded rows.
        m_vMGR->InitMGR();
        // The store answers the product request in later frames, so the fixture runs frames until
        // the prices are in. A purchase before that would find no price.
        ASSERT_TRUE(RunUntil([&] { return m_vMGR->a_bCompleteRequest(); }));
    }

    static JQ_ReceiptFile File() { return JQ_ReceiptFile(JQ_ResMGR::a_strReceiptPath()); }

    // Returns a value, so it cannot use ASSERT, which needs a void function. A failed read is
    // reported as a test failure and gives an empty list; callers therefore assert the size before
    // they index.
    static std::vector<engine::Json> Entries()
    {
        auto vRead = File().Read();
        EXPECT_TRUE(vRead) << vRead.Error();
        return vRead ? vRead.Value().Items() : std::vector<engine::Json>();
    }

    // Replaces the whole file with these entries. A failed write ends this helper and marks the
    // test as failed, but the calling test goes on.
    static void WriteEntries(const std::vector<engine::Json>& vEntries)
    {
        auto vArray = engine::Json::Array();
        for (const auto& vEntry : vEntries) {
            vArray.Add(vEntry);
        }
        ASSERT_TRUE(File().Write(vArray));
    }

    static std::string Text(const engine::Json& vEntry, const char* strKEY)
    {
        return JQ_JSONCtrl::GetData(vEntry, strKEY).value_or("<none>");
    }

    // Compares files as raw bytes, which also works for content that is not a data file and
    // notices a rewrite that changes the layout but not the entries.
    static std::string Bytes(const std::string& strPath)
    {
        auto vRead = engine::ReadFile(strPath);
        return vRead ? std::string(vRead.Value().begin(), vRead.Value().end()) : std::string("<none>");
    }

    // Buys a shop row through the store and lets the store answer.
    void Buy(int iShopID)
    {
        // The clicked row is static state that the manager reads, so it has to be set before
        // Purchase, as a click in the shop would do.
        JQ_ShopItemCtrl::m_iClickedShopID = iShopID;
        m_vMGR->a_ePurchaseType(Type::SHOP);
        m_vMGR->Purchase(nullptr);
        // The store's answer arrives in a later frame. The entry, the forwarding and the error box
        // can be checked only after these frames have run.
        Frames(3);
    }

    Ref<JQ_StoreTestAccount> m_vAccount;
    Ref<JQ_IAPPurchaseMGR> m_vMGR;
};

TEST_F(StorePurchaseTest, ThePricesAreTheStoresForEveryRegisteredProduct)
{
    const auto& dicSKUs = m_vMGR->a_dicSKUs();
    // Five rows give two products: 500 and 700 name one each, 701 shares stone_700, and 702 and
    // 703 have none.
    EXPECT_EQ(dicSKUs.size(), 2u);
    ASSERT_TRUE(dicSKUs.contains("pkg_500"));
    // The price is the store's text, not the row's PriceValue of 1200.
    EXPECT_EQ(dicSKUs.find("pkg_500")->second.a_strRealPrice(), "0.99");
    EXPECT_EQ(dicSKUs.find("pkg_500")->second.a_strCurrency(), "USD");
    EXPECT_TRUE(dicSKUs.contains("stone_700"));
    // A second start changes nothing.
    m_vMGR->InitMGR();
    Frames(2);
    // The second InitMGR must not reset the finished request, since the shop and the login depend
    // on that flag.
    EXPECT_TRUE(m_vMGR->a_bCompleteRequest());
    EXPECT_EQ(m_vMGR->a_dicSKUs().size(), 2u);
}

TEST_F(StorePurchaseTest, APaidPurchaseIsOnDiskBeforeItIsForwardedAndOnlyThenComplete)
{
    // The upgrade stone sells under row 700's product; the entry keeps its own row id.
    Buy(701);
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(m_vAccount->m_vSent.size(), 1u);
    const auto& vSent = m_vAccount->m_vSent[0];
    EXPECT_EQ(vSent.strCall, "shop");
    // Recorded from inside the call, this shows that the entry was on disk before the purchase was
    // forwarded.
    EXPECT_TRUE(vSent.bOnDisk);
    EXPECT_EQ(vSent.iShopID, 701);
    // Row 701 has no product of its own, so the call carries row 700's while the shop id stays
    // 701.
    EXPECT_EQ(vSent.strSKU, "stone_700");
    const std::string strDevice = engine::DeviceId::Instance().Get();
    EXPECT_EQ(vSent.strTXID, "desktop-" + strDevice + "-1");
    // The receipt that is forwarded is the bare token, already taken out of the store's receipt
    // text.
    EXPECT_EQ(vSent.strReceipt, "desktop-token-" + strDevice + "-1");
    // The store has let the purchase go by now. Had that happened before the entry was written, a
    // crash in between would have lost a paid purchase.
    EXPECT_TRUE(engine::Store::Instance().PendingPurchases().empty());

    const auto vEntries = Entries();
    ASSERT_EQ(vEntries.size(), 1u);
    const auto& vEntry = vEntries[0];
    std::vector<std::string> vKEYs;
    for (const auto& [strKEY, vValue] : vEntry.Members()) {
        vKEYs.push_back(strKEY);
    }
    // Comparing the names as a list pins their order as well as their presence.
    EXPECT_EQ(vKEYs, (std::vector<std::string>{"Serial No", "PurchaseType", "Set Group ID", "Class Code",
                                               "Price", "Group ID", "World ID", "Shop ID", "Char No", "SetID",
                                               "Account ID", "Receipt", "Game DB", "TXID", "SKU"}));
    EXPECT_EQ(Text(vEntry, "Shop ID"), "701");
    // Price and group come from row 700; row 701 itself has 0 for both. The entry thus mixes its
    // own row id with the values of the row it sells under.
    EXPECT_EQ(Text(vEntry, "Price"), "900");
    EXPECT_EQ(Text(vEntry, "Group ID"), "8");
    EXPECT_EQ(Text(vEntry, "Serial No"), std::to_string(kSerialNo));
    EXPECT_EQ(Text(vEntry, "Char No"), std::to_string(kCharNo));
    EXPECT_EQ(Text(vEntry, "World ID"), std::to_string(kWorldID));
    EXPECT_EQ(Text(vEntry, "Game DB"), "07");
    // The entry's "TXID" holds the product, unlike the forwarded call, which had the store's
    // transaction id.
    EXPECT_EQ(Text(vEntry, "TXID"), "stone_700");
    EXPECT_EQ(Text(vEntry, "Receipt"), vSent.strReceipt);
}

TEST_F(StorePurchaseTest, TheStoreKeepsThePurchasePendingUnlessAValidEntryIsOnDisk)
{
    // The two cases reach the same end in different ways: character 0 makes the entry itself
    // invalid, while the cut-off write leaves a valid entry that cannot be stored.
    struct Case {
        const char* strName;
        std::int64_t lCharNo;
        bool bCutOff;
    };
    for (const Case& vCase :
         {Case{"no character to record", 0, false}, Case{"write cut off", kCharNo, true}}) {
        SCOPED_TRACE(vCase.strName);
        m_vAccount->m_vCharacter->a_lSerialNO(vCase.lCharNo);
        // An older entry is in the file from the start, so the test also shows that a failed
        // recording does not damage what was there.
        WriteEntries({Entry(kCharNo, Type::SHOP, "old", "old-token")});
        const std::string strBefore = Bytes(File().a_strPath());
        // The first case leaves its purchase pending, so the second starts from one more. Counting
        // from here keeps the check right for both.
        const std::size_t iPending = engine::Store::Instance().PendingPurchases().size();
        {
            // The optional lets one block serve both cases. The limit is set only when the case
            // asks for it, and it is lifted at the closing brace, before the file is compared.
            std::optional<CutOffWrites> vCut;
            JQ_ShopItemCtrl::m_iClickedShopID = 500;
            m_vMGR->Purchase(nullptr);
            if (vCase.bCutOff) {
                // Set after Purchase has started and before the frames run, so the limit hits the
                // recording of the store's answer and not the start of the purchase.
                vCut.emplace();
            }
            Frames(3);
        }
        EXPECT_EQ(engine::Store::Instance().PendingPurchases().size(), iPending + 1);
        // Without a valid entry on disk nothing may be forwarded: an interrupted call could not be
        // sent again.
        EXPECT_TRUE(m_vAccount->m_vSent.empty());
        EXPECT_EQ(Bytes(File().a_strPath()), strBefore);
        EXPECT_EQ(BoxText(), "text_key_ui_onestore_iap_error_format");
        // The boxes are removed and a frame is run, so the next case's BoxText() cannot read this
        // case's message.
        for (const auto& vBox : OpenBoxes()) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
    }
}

TEST_F(StorePurchaseTest, RemovingTheLastEntryKeepsTheOldFileWholeWhenTheWriteIsCutOff)
{
    WriteEntries({Entry(kCharNo, Type::SHOP, "first", "t1"), Entry(kCharNo, Type::SHOP, "second", "t2")});
    const std::string strBefore = Bytes(File().a_strPath());
    {
        CutOffWrites vCut;
        // Proves that the limit is in force: 64 bytes do not fit into 8. Otherwise an unchanged
        // file below could simply mean that the removal never tried to write.
        ASSERT_FALSE(engine::WriteFileAtomic(File().a_strPath() + ".probe", std::string(64, 'x')));
        m_vMGR->DeleteLocalReceipt();
    }
    // A failed atomic write must not leave a partial file under the target name.
    EXPECT_FALSE(engine::FileExists(File().a_strPath() + ".probe"));
    EXPECT_EQ(Bytes(File().a_strPath()), strBefore);
    // Both entries are still readable. The removal was lost, but no pending purchase was.
    ASSERT_EQ(Entries().size(), 2u);

    // With the limit lifted the same call works. It takes the last entry, "second", and leaves
    // "first"; the next call empties the list, which removes the file itself, and one more call on
    // the missing file does nothing.
    m_vMGR->DeleteLocalReceipt();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Text(Entries()[0], "TXID"), "first");
    m_vMGR->DeleteLocalReceipt();
    EXPECT_FALSE(File().Exists());
    m_vMGR->DeleteLocalReceipt();
    EXPECT_FALSE(File().Exists());
}

TEST_F(StorePurchaseTest, AnUnreadableFileIsLeftAloneAndMovedAsideBeforeANewEntry)
{
    // Text that cannot be parsed as entries stands for a damaged file. It might still hold a paid
    // purchase, so neither loading nor deleting may overwrite it.
    ASSERT_TRUE(engine::WriteFileAtomic(File().a_strPath(), std::string_view("not a data file")));
    m_vMGR->LoadLocalReceipt(false);
    m_vMGR->DeleteLocalReceipt();
    EXPECT_EQ(Bytes(File().a_strPath()), "not a data file");
    EXPECT_TRUE(OpenBoxes().empty());

    // A new purchase needs a usable file, so the damaged one is moved to ".bad" with its bytes
    // intact and the new file starts with this single entry.
    Buy(500);
    ASSERT_EQ(m_vAccount->m_vSent.size(), 1u);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Text(Entries()[0], "Shop ID"), "500");
    EXPECT_EQ(Bytes(File().a_strPath() + ".bad"), "not a data file");
}

TEST_F(StorePurchaseTest, ResendingOffersTheCurrentPlayersLastEntryAndDropsInvalidOnes)
{
    // This player's entries stand around another character's and an invalid one, so the result
    // shows both the filtering and the new order: earlier, other, invalid, later becomes other,
    // earlier, later.
    WriteEntries({Entry(kCharNo, Type::SHOP, "earlier", "t-earlier"),
                  Entry(kCharNo + 1, Type::SHOP, "other", "t-other"),
                  Entry(0, Type::SHOP, "invalid", "t-invalid"),
                  Entry(kCharNo, Type::ATLAS, "later", "t-later")});

    // Rewritten as the others followed by this player's entries; the last is offered.
    EXPECT_TRUE(m_vMGR->LoadLocalReceipt(false));
    auto vEntries = Entries();
    ASSERT_EQ(vEntries.size(), 3u);
    EXPECT_EQ(Text(vEntries[0], "TXID"), "other");
    EXPECT_EQ(Text(vEntries[1], "TXID"), "earlier");
    EXPECT_EQ(Text(vEntries[2], "TXID"), "later");
    EXPECT_EQ(BoxText(), "text_key_ui_retry_process_receipt");
    // Button 1 accepts the offer, which sends the entry again.
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_EQ(m_vAccount->m_vSent.size(), 1u);
    // An entry of type ATLAS goes out through DoAPI_SETITEM, one of type SHOP through
    // DoAPI_SHOP_PURCHASE_PLATFORM, so the stored type picks the call.
    EXPECT_EQ(m_vAccount->m_vSent[0].strCall, "set");
    EXPECT_EQ(m_vAccount->m_vSent[0].strTXID, "later");
    EXPECT_EQ(m_vAccount->m_vSent[0].strReceipt, "t-later");
    Frames(1);

    // Granted: the entry goes, and the earlier one of this player is offered next.
    m_vMGR->DeleteLocalReceipt();
    // The argument changes what the player is told. With true the offer has its own text, and
    // finding nothing opens a box as well, while with false finding nothing stays silent, as the
    // end of this test shows.
    EXPECT_TRUE(m_vMGR->LoadLocalReceipt(true));
    EXPECT_EQ(BoxText(), "text_key_ui_retry_process_receipt_button");
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_EQ(m_vAccount->m_vSent.size(), 2u);
    EXPECT_EQ(m_vAccount->m_vSent[1].strCall, "shop");
    EXPECT_EQ(m_vAccount->m_vSent[1].strTXID, "earlier");
    Frames(1);

    // Only another character's entry is left: nothing is offered and the file stays.
    m_vMGR->DeleteLocalReceipt();
    // Taken after the removal, so the comparison covers just the load that finds nothing for this
    // player.
    const std::string strBefore = Bytes(File().a_strPath());
    EXPECT_FALSE(m_vMGR->LoadLocalReceipt(false));
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_EQ(Bytes(File().a_strPath()), strBefore);
    EXPECT_FALSE(m_vMGR->LoadLocalReceipt(true));
    EXPECT_EQ(BoxText(), "text_key_ui_retry_process_receipt_button_no");
}

TEST_F(StorePurchaseTest, AStoreThatBreaksWhileStartingAPurchaseClosesTheWaitAndTellsWhy)
{
    WriteEntries({});
    engine::Store::Install(std::make_unique<ThrowingStore>());
    // The manager was started on the previous store and has to be started again to work with the
    // one just installed.
    m_vMGR->InitMGR();
    ASSERT_TRUE(RunUntil([] { return engine::Store::Instance().IsInitialized(); }));
    Frames(2);
    Buy(500);
    EXPECT_EQ(BoxText(), "text_key_ui_onestore_iap_error_format");
    // The wait popup opened for the purchase must go even when the store throws. Left open, it
    // would keep covering the screen.
    for (const auto& vChild : m_vScreen->a_vPopupUIs()->Children()) {
        EXPECT_NE(vChild->Name(), "popup_wait");
    }
    EXPECT_TRUE(m_vAccount->m_vSent.empty());
    EXPECT_FALSE(File().Exists());
}

// Covers three ways in which no payment comes about. In each the wait popup has to close, and
// neither the file, the account nor the store's pending list may keep a trace.
TEST_F(StorePurchaseTest, APurchaseTheStoreDoesNotPayWritesAndSendsNothing)
{
    struct Case {
        const char* strName;
        int iShopID;
        engine::DesktopPurchaseAnswer eAnswer;
        // Products the store does not know, so that it has no price for them.
        std::vector<std::string> vUnknown;
        const char* strBox;
    };
    // The first two cases use a store that would pay, so the empty results show that the manager
    // stopped by itself: row 703 leads to no product, and row 500 has no price. These end without
    // a box, while a cancel by the player comes back from the store and is told.
    const std::vector<Case> vCases = {
        {"the store row is missing", 703, engine::DesktopPurchaseAnswer::Complete, {}, "<no box>"},
        {"the store has no price for the row",
         500,
         engine::DesktopPurchaseAnswer::Complete,
         {"pkg_500"},
         "<no box>"},
        {"the player cancels",
         500,
         engine::DesktopPurchaseAnswer::Cancel,
         {},
         "text_key_ui_onestore_iap_error_format"},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        auto vStore = std::make_unique<engine::DesktopStore>(vCase.eAnswer);
        // Set before the manager starts, because the start is when it asks for prices.
        vStore->SetUnknownProducts(vCase.vUnknown);
        engine::Store::Install(std::move(vStore));
        m_vMGR->InitMGR();
        ASSERT_TRUE(RunUntil([&] { return m_vMGR->IsInitialized() && m_vMGR->a_bCompleteRequest(); }));
        Frames(2);
        // In the second case pkg_500 has to be gone although the previous start had priced it, so
        // prices from an earlier store must not survive a new start.
        EXPECT_EQ(m_vMGR->a_dicSKUs().contains("pkg_500"), vCase.vUnknown.empty());
        Buy(vCase.iShopID);
        EXPECT_EQ(BoxText(), vCase.strBox);
        for (const auto& vChild : m_vScreen->a_vPopupUIs()->Children()) {
            EXPECT_NE(vChild->Name(), "popup_wait");
        }
        EXPECT_TRUE(m_vAccount->m_vSent.empty());
        EXPECT_FALSE(File().Exists());
        EXPECT_TRUE(engine::Store::Instance().PendingPurchases().empty());
        // Clears the cancel box as well, so each case begins without boxes.
        for (const auto& vBox : OpenBoxes()) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
    }
}

TEST_F(StorePurchaseTest, TheSettingsReceiptButtonTellsWhenNothingIsPending)
{
    auto vSetting = engine::Object::Create("Setting")->AddComponent<JQ_SettingCtrl>();
    // The player asked through a button, so an empty result is answered with a box instead of
    // silence.
    vSetting->OnProcessReceipt();
    EXPECT_EQ(BoxText(), "text_key_ui_retry_process_receipt_button_no");
}

// What the store kept of a purchase paid in a run that ended before the game recorded
// it; the next start of the store delivers it again.
void KeepPaidPurchase(const std::string& strSKU, const std::string& strTransaction,
                      const std::string& strToken)
{
    // Writes the purchase in the form the desktop store reads back at its start. The product
    // stands under both id keys.
    auto vPurchase = engine::Json::Object();
    vPurchase.Set("id", strSKU);
    vPurchase.Set("storeSpecificId", strSKU);
    vPurchase.Set("transactionId", strTransaction);
    // The token is wrapped in JSON text, as a real receipt is, so delivery also goes through
    // ExtractToken. It is inserted without escaping and must not contain quotes or backslashes.
    vPurchase.Set("receipt", "{\"purchaseToken\":\"" + strToken + "\"}");
    auto vKept = engine::Json::Array();
    vKept.Add(std::move(vPurchase));
    // Replaces the store's whole pending list with this one purchase. It has to be called before
    // RestartStore, since a store that is already running would not pick it up.
    ASSERT_TRUE(
        engine::WriteFileAtomic(engine::Settings::DataFolder() / "DesktopStorePending", vKept.ToText()));
}

// Adds a restart of the store to the fixture. The order in its tests is to write what the store
// kept, restart, and then look at what was delivered.
class InterruptedPurchaseTest : public StorePurchaseTest {
protected:
    // The store starts again, as in the next run, and delivers what it kept.
    void RestartStore()
    {
        // A new store object has no memory of this run and knows just what the pending file tells
        // it.
        engine::Store::Install(std::make_unique<engine::DesktopStore>());
        m_vMGR->InitMGR();
        ASSERT_TRUE(RunUntil([&] { return m_vMGR->IsInitialized(); }));
        // The kept purchases are delivered after the start, so a few frames are needed before the
        // account and the file can be checked.
        Frames(3);
    }
};

TEST_F(InterruptedPurchaseTest, APurchaseThisRunDidNotStartIsRecordedAndForwardedFromItsProductsRow)
{
    struct Case {
        const char* strSKU;
        // The row it is granted as: a bundle's first goods row stands in for the pick.
        int iShopID;
        const char* strPrice;
        const char* strGroup;
    };
    int iRun = 0;
    // For stone_700 the purchase is granted as row 701, the row that refers to 700, while price
    // 900 and group 8 still come from row 700.
    for (const Case& vCase : {Case{"pkg_500", 500, "1200", "3"}, Case{"stone_700", 701, "900", "8"}}) {
        SCOPED_TRACE(vCase.strSKU);
        // Gives each pass its own transaction and token, tx-1 and token-1, then tx-2 and token-2,
        // so the second purchase cannot be mistaken for the first one delivered again.
        const std::string strRun = std::to_string(++iRun);
        m_vAccount->m_vSent.clear();
        ASSERT_NO_FATAL_FAILURE(KeepPaidPurchase(vCase.strSKU, "tx-" + strRun, "token-" + strRun));
        ASSERT_NO_FATAL_FAILURE(RestartStore());

        ASSERT_EQ(m_vAccount->m_vSent.size(), 1u);
        const auto& vSent = m_vAccount->m_vSent[0];
        EXPECT_EQ(vSent.strCall, "shop");
        EXPECT_TRUE(vSent.bOnDisk);
        EXPECT_EQ(vSent.iShopID, vCase.iShopID);
        EXPECT_EQ(vSent.strSKU, vCase.strSKU);
        EXPECT_EQ(vSent.strTXID, "tx-" + strRun);
        EXPECT_EQ(vSent.strReceipt, "token-" + strRun);
        // Once recorded and forwarded, the purchase is no longer the store's to keep; otherwise
        // the next start would deliver it a second time.
        EXPECT_TRUE(engine::Store::Instance().PendingPurchases().empty());

        const auto vEntries = Entries();
        ASSERT_EQ(vEntries.size(), 1u);
        EXPECT_TRUE(JQ_IAPPurchaseMGR::IsValidEntry(vEntries[0]));
        EXPECT_EQ(Text(vEntries[0], "Shop ID"), std::to_string(vCase.iShopID));
        EXPECT_EQ(Text(vEntries[0], "Price"), vCase.strPrice);
        EXPECT_EQ(Text(vEntries[0], "Group ID"), vCase.strGroup);
        EXPECT_EQ(Text(vEntries[0], "PurchaseType"), "0");
        EXPECT_EQ(Text(vEntries[0], "Char No"), std::to_string(kCharNo));
        // Again the product and not "tx-1": a delivery after a restart writes the same kind of
        // entry as a purchase made in this run.
        EXPECT_EQ(Text(vEntries[0], "TXID"), vCase.strSKU);
        // Granted: the server's answer removes it.
        m_vMGR->DeleteLocalReceipt();
    }
}

TEST_F(InterruptedPurchaseTest, APurchaseAlreadyRecordedWaitsForTheResendAndOneWithoutRowStaysWithTheStore)
{
    // Recorded before the run ended: the store lets it go, the hub's resend sends it once.
    WriteEntries({Entry(kCharNo, Type::SHOP, "pkg_500", "t-kept")});
    const std::string strBefore = Bytes(File().a_strPath());
    // Product and token agree with the entry on disk. The transaction id tx-kept is not in the
    // file, so the purchase cannot be recognised by that.
    ASSERT_NO_FATAL_FAILURE(KeepPaidPurchase("pkg_500", "tx-kept", "t-kept"));
    ASSERT_NO_FATAL_FAILURE(RestartStore());
    // Sending it now would send it twice, because the entry is still there and the resend below
    // forwards it.
    EXPECT_TRUE(m_vAccount->m_vSent.empty());
    EXPECT_TRUE(engine::Store::Instance().PendingPurchases().empty());
    EXPECT_EQ(Bytes(File().a_strPath()), strBefore);
    EXPECT_TRUE(m_vMGR->LoadLocalReceipt(false));
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_EQ(m_vAccount->m_vSent.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vSent[0].strReceipt, "t-kept");
    Frames(1);
    // Leaves no entry behind, so the second half can check that no file is created.
    m_vMGR->DeleteLocalReceipt();
    m_vAccount->m_vSent.clear();

    // A set package's set, and a product no row sells, cannot be known: nothing is
    // recorded or sent, and the store keeps offering it.
    auto vRows = engine::Json::Array();
    vRows.Add(ShopRow(500, 5, "pkg_500", 1200, 3));
    // A set package is sent with a set id that the player picks. The store's record does not
    // include the pick, so the row alone is not enough to grant it.
    vRows.Add(ShopRow(800, 201, "set_800", 3000, 0));
    ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vRows));
    for (const char* strSKU : {"set_800", "gone_sku"}) {
        SCOPED_TRACE(strSKU);
        // Overwrites the list kept for the previous product, which is why one pending purchase is
        // expected in both passes.
        ASSERT_NO_FATAL_FAILURE(KeepPaidPurchase(strSKU, "tx-lost", "t-lost"));
        ASSERT_NO_FATAL_FAILURE(RestartStore());
        EXPECT_TRUE(m_vAccount->m_vSent.empty());
        EXPECT_FALSE(File().Exists());
        // The purchase stays with the store, so it is not lost and can be delivered when a later
        // start knows the product.
        EXPECT_EQ(engine::Store::Instance().PendingPurchases().size(), 1u);
    }
}

TEST(StoreReceiptToken, TheTokenIsTakenFromTheReceiptText)
{
    struct Case {
        std::string strReceipt;
        std::string strToken;
    };
    // In the first receipt the token sits in JSON that is escaped inside other JSON, so a
    // backslash follows it. The second shows that the token ends at a backslash even when the text
    // is not JSON. Text without quotes is returned whole.
    const std::vector<Case> vCases = {
        {R"({"Payload":"{\"productId\":\"p\",\"purchaseToken\":\"tok-1\"}"})", "tok-1"},
        {R"(k"v"tok\rest")", "tok"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& vCase : vCases) {
        EXPECT_EQ(JQ_IAPPurchaseMGR::ExtractToken(vCase.strReceipt), vCase.strToken) << vCase.strReceipt;
    }
}

} // namespace

// The account's forwarding calls over the scripted loopback server.

namespace {

// A shop screen whose package strip only notes what it was asked to take off; it
// loads no banners, so the account's road stays free for the calls under test.
class JQ_StoreTestShopUI : public JQ_ShopUI {
    ENGINE_CLASS(JQ_StoreTestShopUI, JQ_ShopUI)
public:
    // Notes the item's shop id and leaves the strip alone. ENGINE_DESCRIBE lists this method by
    // name, so a rename has to be made there too.
    void RemovePackage(Shared<JQ_ShopBase> vItem) { m_vRemoved.push_back(vItem->a_vShopData()->a_iID()); }
    std::vector<int> m_vRemoved;

protected:
    // Goes past JQ_ShopUI straight to the base of the screens, so the object still becomes the
    // current screen without the shop's own start-up.
    void OnCreate() override { JQ_UIBase::OnCreate(); }
};

// Holds the arguments of one ReportPayment call.
struct Payment {
    std::string strName;
    int iCount = 0;
    std::string strCurrency;
    double dPrice = 0.0;
};

class RecordingAnalytics : public engine::Analytics {
public:
    // The vector belongs to the fixture, because the analytics object itself is handed over to
    // Install and the test could not easily read it back. The pointer does not own the vector,
    // which has to outlive any payment reported through it.
    explicit RecordingAnalytics(std::vector<Payment>* vPayments) : m_vPayments(vPayments) {}
    void Start(const std::string&, const std::string&) override {}
    void ReportPayment(const std::string& strName, int iCount, const std::string& strCurrency,
                       double dPrice) override
    {
        m_vPayments->push_back({strName, iCount, strCurrency, dPrice});
    }

private:
    std::vector<Payment>* m_vPayments;
};

// A store whose first start fails.
class FailFirstStore : public engine::DesktopStore {
public:
    void Initialize(Ref<engine::StoreListener> vListener,
                    std::vector<engine::ProductDefinition> vProducts) override
    {
        if (m_bFail) {
            // Cleared before the listener is told, so a retry started from inside that callback
            // would already reach the working store.
            m_bFail = false;
            // The listener is held by a reference that may have expired; in that case there is
            // nobody to tell.
            if (auto vLive = vListener.TryLock()) {
                vLive->OnStoreInitializeFailed(engine::StoreInitFailure::NoProductsAvailable);
            }
            return;
        }
        DesktopStore::Initialize(std::move(vListener), std::move(vProducts));
    }

private:
    bool m_bFail = true;
};

} // namespace

ENGINE_DESCRIBE(JQ_StoreTestShopUI, METHOD(RemovePackage))

namespace {

using solvane::testing::QueryValue;
using solvane::testing::Reply;
using solvane::testing::ReplyBody;
using solvane::testing::SeatCharacter;
using solvane::testing::StoredRows;
using solvane::testing::TextFields;

// A value with "#" names an object of this same screen, and the part after the colon picks a
// component on it. The names have to match the children below.
constexpr const char* kShopScreen = R"({"name": "Shop", "components": [
    {"class": "JQ_StoreTestShopUI",
     "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
    "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";

// The parameter names of a request, in the order sent.
std::vector<std::string> QueryNames(const std::string& strTarget)
{
    std::vector<std::string> vNames;
    const auto iQuery = strTarget.find('?');
    // A target without a query gives an empty list. For "/x?a=1&b=2" the result is a, b.
    if (iQuery == std::string::npos) {
        return vNames;
    }
    for (const auto& strPair : engine::Split(strTarget.substr(iQuery + 1), '&')) {
        // A part without "=" counts as a name as a whole, because substr accepts npos as "to the
        // end".
        vNames.push_back(strPair.substr(0, strPair.find('=')));
    }
    return vNames;
}

// Undoes the URL encoding of one parameter. "<bad>" marks a value that cannot be decoded, so the
// comparison fails with a readable text.
std::string Decoded(const std::string& strTarget, const std::string& strName)
{
    return engine::UrlDecode(QueryValue(strTarget, strName)).value_or("<bad>");
}

// Builds the shortest reply the purchase calls understand: one row in table0 with the result
// number as text.
std::string ResultReply(int iResult)
{
    return Reply({{"table0", StoredRows({{{"Result", std::to_string(iResult)}}})}});
}

// A store purchase's shop rows (a one-time package 500 in group 3, a gem row 600 and a
// repeatable package 510) and a character with room in slot 0; two option rows.
class StorePurchaseCallsTest : public solvane::testing::AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        // The option rows decide which options of a granted item are kept, so they must be loaded
        // before a set package is answered.
        ASSERT_NO_FATAL_FAILURE(LoadOptionCharts());

        m_vAccount = m_vChartMGR->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
        m_vStarter = engine::Object::Create("Starter")->AddComponent<JQ_TestCallStarter>();
        JQ_ResMGR::a_inst()->a_iWorldServerID(kWorldID);
        ASSERT_NO_FATAL_FAILURE(LogIn(m_vAccount, kSerialNo));
        // Puts the character into slot 0, where Char() looks for it.
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, kCharNo));
        // Room for 50 items, so a set package is not turned away; the test for a full inventory
        // lowers this to 0.
        Char()->a_iInvenCountMAX(50);

        // Only row 500 has "OnlyOnece" and a name. Row 510 shares its tab and group, so the
        // difference in how the two are treated comes from that mark.
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(
            StoredRows({{{"ID", "500"},
                         {"TabIndex", "6"},
                         {"IAP SKU", "pkg_500"},
                         {"PackageGroupID", "3"},
                         {"OnlyOnece", "1"},
                         {"Name", "text_key_shop_pkg_500"}},
                        {{"ID", "510"}, {"TabIndex", "6"}, {"IAP SKU", "pkg_510"}, {"PackageGroupID", "3"}},
                        {{"ID", "600"}, {"TabIndex", "1"}, {"IAP SKU", "gem_600"}}})));
        m_vMGR = JQ_IAPPurchaseMGR::a_inst();
        m_vMGR->InitMGR();
        ASSERT_TRUE(RunUntil([&] { return m_vMGR->a_bCompleteRequest(); }));
        engine::Analytics::Install(std::make_unique<RecordingAnalytics>(&m_vPayments));
        // The purchase calls also ask for jq_begin_update, so its reply is scripted here once
        // instead of in each test.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    Shared<JQ_CharacterDB> Char() { return m_vAccount->GetCharDB(0); }
    Shared<engine::Callback> Done() { return ENGINE_CALLBACK(m_vStarter, JQ_TestCallStarter, Done); }
    // The character's items by GUID, in the order they were added.
    std::vector<std::int64_t> GUIDs()
    {
        std::vector<std::int64_t> vGUIDs;
        for (const auto& vITEM : Char()->a_vITEMs()) {
            vGUIDs.push_back(vITEM->a_lGUID());
        }
        return vGUIDs;
    }

    // Starts the call as a buyer does and runs until it has ended or holds a box.
    void Run(engine::Routine vCall) { RunCall(m_vStarter, std::move(vCall), m_vAccount); }
    // Presses button k of the open box (one or two buttons; a timed box's button is
    // pressed although its timer still hides it) and runs until the call has ended.
    void Press(int iButton)
    {
        // Stops at once if no suitable box is open, so the wait below is not spent on a press that
        // never happened.
        ASSERT_NO_FATAL_FAILURE(PressOpen(iButton));
        // An outcome of -1 means that the call is still running. The wait's own result is not
        // checked here; a call that never ends shows up in the caller's check of m_iOutcome.
        RunUntil([&] { return m_vStarter->m_iOutcome != -1; });
        Frames(1);
    }

    // Inside this fixture the name means the forwarding call and hides the row builder above. The
    // product is pkg_500 whatever row is given, and the transaction id contains "&" and "#" so
    // that missing encoding would break the query.
    engine::Routine ShopRow(int iShopID, int iGroupID, std::string strReceipt = "token-1")
    {
        return m_vAccount->DoAPI_SHOP_PURCHASE_PLATFORM("07", kSerialNo, kCharNo, 1, iShopID, iGroupID,
                                                        "pkg_500", "app", "GPA.1&2#3", std::move(strReceipt),
                                                        Done());
    }
    // Row 600, set group 4 and set 2, with a product the store has priced, so a granted call
    // reports a payment.
    engine::Routine SetPackage()
    {
        return m_vAccount->DoAPI_SETITEM("07", kCharNo, 600, 4, 2, "gem_600", "GPA.9", "set-token");
    }

    // Lists the entries in file order, which makes it visible which one was removed.
    std::vector<std::string> PendingTXIDs() const
    {
        std::vector<std::string> vTXIDs;
        auto vRead = File().Read();
        EXPECT_TRUE(vRead) << vRead.Error();
        for (const auto& vEntry : vRead ? vRead.Value().Items() : std::vector<engine::Json>()) {
            vTXIDs.push_back(JQ_JSONCtrl::GetData(vEntry, "TXID").value_or("<none>"));
        }
        return vTXIDs;
    }

    static JQ_ReceiptFile File() { return JQ_ReceiptFile(JQ_ResMGR::a_strReceiptPath()); }
    static void WriteEntries(const std::vector<engine::Json>& vEntries)
    {
        auto vArray = engine::Json::Array();
        for (const auto& vEntry : vEntries) {
            vArray.Add(vEntry);
        }
        ASSERT_TRUE(File().Write(vArray));
    }
    // This player's earlier pending purchase and the one being forwarded.
    static void WriteTwoOfMine()
    {
        // The order matters: closing a purchase removes this player's last entry, so the forwarded
        // one has to come second for "earlier" to stay.
        WriteEntries({Entry(kCharNo, Type::SHOP, "earlier", "t-earlier"),
                      Entry(kCharNo, Type::SHOP, "forwarded", "token-1")});
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestCallStarter> m_vStarter;
    Ref<JQ_IAPPurchaseMGR> m_vMGR;
    std::vector<Payment> m_vPayments;
};

TEST_F(StorePurchaseCallsTest, AGrantedShopRowSendsItsValuesEncodedAndClosesThePurchase)
{
    WriteTwoOfMine();
    m_vServer->Answer("jq_shop_purchase_onestore", {ResultReply(0)});
    // The receipt holds characters with a meaning in a query or in its encoding: plus, slash,
    // equals, ampersand and percent.
    Run(ShopRow(500, 3, "a+b/c=d&e%f"));
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();
    // The finish callback runs once on success; the tests for refused purchases expect it not to
    // run at all.
    EXPECT_EQ(m_vStarter->m_iDone, 1);

    const auto vTargets = Targets("jq_shop_purchase_onestore");
    ASSERT_EQ(vTargets.size(), 1u);
    EXPECT_EQ(
        QueryNames(vTargets[0]),
        (std::vector<std::string>{"TOKEN", "strDeviceID", "lAccountNo", "lCharNo", "iClassCode", "iShopID",
                                  "iGroupID", "strSKU", "strTXID", "strReceipt", "btPlatform"}));
    // The game database "07" travels under the name TOKEN.
    EXPECT_EQ(QueryValue(vTargets[0], "TOKEN"), "07");
    EXPECT_EQ(QueryValue(vTargets[0], "strDeviceID"), engine::DeviceId::Instance().Get());
    // The account number is the login's serial 9001, next to the character's 55.
    EXPECT_EQ(QueryValue(vTargets[0], "lAccountNo"), std::to_string(kSerialNo));
    EXPECT_EQ(QueryValue(vTargets[0], "lCharNo"), std::to_string(kCharNo));
    EXPECT_EQ(QueryValue(vTargets[0], "iShopID"), "500");
    EXPECT_EQ(QueryValue(vTargets[0], "iGroupID"), "3");
    EXPECT_EQ(Decoded(vTargets[0], "strSKU"), "pkg_500");
    EXPECT_EQ(Decoded(vTargets[0], "strTXID"), "GPA.1&2#3");
    // Looks at the raw text to show that the value is encoded exactly once: "+" became %2B and "%"
    // became %25. A second pass would have given %252B.
    EXPECT_EQ(QueryValue(vTargets[0], "strReceipt"), "a%2Bb%2Fc%3Dd%26e%25f");
    EXPECT_EQ(Decoded(vTargets[0], "strReceipt"), "a+b/c=d&e%f");
    EXPECT_EQ(QueryValue(vTargets[0], "btPlatform"), "2");

    ASSERT_EQ(m_vPayments.size(), 1u);
    // The name comes from row 500, while currency and price come from the store's answer for
    // pkg_500.
    EXPECT_EQ(m_vPayments[0].strName, "text_key_shop_pkg_500");
    EXPECT_EQ(m_vPayments[0].iCount, 1);
    EXPECT_EQ(m_vPayments[0].strCurrency, "USD");
    EXPECT_DOUBLE_EQ(m_vPayments[0].dPrice, 0.99);
    // The forwarded entry is gone and the other one waits for its own turn.
    EXPECT_EQ(PendingTXIDs(), (std::vector<std::string>{"earlier"}));

    // The closing box offers the player's other pending purchase next.
    EXPECT_EQ(BoxText(), "text_key_uionstore_iap_success_package");
    Press(1);
    EXPECT_EQ(BoxText(), "text_key_ui_retry_process_receipt");
}

TEST_F(StorePurchaseCallsTest, TheClosingBoxNamesAPackageOnlyForAShopRowWithAGroup)
{
    struct Case {
        const char* strName;
        int iGroupID;
        bool bSetPackage;
        const char* strKEY;
    };
    // Row 600 belongs to no group, yet with group 3 passed in the box speaks of a package. The
    // argument decides, not the row.
    for (const Case& vCase : {Case{"group 3", 3, false, "text_key_uionstore_iap_success_package"},
                              Case{"no group", 0, false, "text_key_uionstore_iap_success"},
                              Case{"set package", 0, true, "text_key_uionstore_iap_success"}}) {
        SCOPED_TRACE(vCase.strName);
        WriteTwoOfMine();
        // Both calls get a reply in each pass, although a case uses just one of them.
        m_vServer->Answer("jq_shop_purchase_onestore", {ResultReply(0)});
        m_vServer->Answer("jq_chemi_package", {ResultReply(0)});
        Run(vCase.bSetPackage ? SetPackage() : ShopRow(600, vCase.iGroupID));
        ASSERT_EQ(m_vStarter->m_iOutcome, 1);
        EXPECT_EQ(BoxText(), vCase.strKEY);
        EXPECT_EQ(PendingTXIDs(), (std::vector<std::string>{"earlier"}));
        for (const auto& vBox : OpenBoxes()) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
    }
}

TEST_F(StorePurchaseCallsTest, OnTheShopScreenOnlyAOneTimePackageLeavesTheStrip)
{
    auto vData = engine::Json::Parse(kShopScreen);
    ASSERT_TRUE(vData.Ok()) << vData.error;
    engine::TemplateReader vReader(nullptr);
    auto vTemplate = vReader.ReadTemplate(vData.tree, "Shop");
    ASSERT_TRUE(vTemplate.Ok()) << vTemplate.Error();
    // The fixture's screen goes first, with a frame to let it disappear, so that the shop screen
    // created below becomes the current one.
    engine::Object::Destroy(m_vScreen->GetObject());
    Frames(1);
    auto vShopUI = engine::Object::Instantiate(Ref<engine::Object>(vTemplate.Value()))
                       ->GetComponent<JQ_StoreTestShopUI>();
    // The check that the shop screen is current gives the test its meaning: with another screen in
    // front, an empty strip list would prove nothing.
    ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), vShopUI.As<JQ_UIBase>());

    m_vServer->Answer("jq_shop_purchase_onestore", {ResultReply(0)});
    // The repeatable package goes first. With both bought under group 3, a list of just 500 shows
    // that the one-time mark decides.
    for (const int iShopID : {510, 500}) {
        WriteTwoOfMine();
        Run(ShopRow(iShopID, 3));
        ASSERT_EQ(m_vStarter->m_iOutcome, 1) << iShopID;
        for (const auto& vBox : OpenBoxes()) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
    }
    EXPECT_EQ(vShopUI->m_vRemoved, (std::vector<int>{500}));
    // Each purchase finished normally, so 510 is missing from the list because it is repeatable
    // and not because its call failed.
    EXPECT_EQ(m_vStarter->m_iDone, 2);
}

TEST_F(StorePurchaseCallsTest, AShopRowThatIsNotGrantedKeepsItsEntryUnlessTheServerSettledIt)
{
    struct Case {
        const char* strName;
        std::string strReply;
        const char* strBox;
        // The button that ends the call: 1, or ignore (2) of the retry box.
        int iButton;
        std::vector<std::string> vLeft;
    };
    const std::vector<std::string> vBoth = {"earlier", "forwarded"};
    // A lost connection or an unknown result such as -5 leaves open whether the purchase was
    // granted, so the retry box appears and the entry stays. A reply without table0 ends like -20,
    // also with the entry kept. With -201 and -203 the server has settled the matter, and sending
    // again would be pointless, so the entry goes.
    const std::vector<Case> vCases = {
        {"connection dropped", solvane::testing::ScriptedServer::kDrop, "text_key_error_connect", 2, vBoth},
        {"unknown refusal", ResultReply(-5), "text_key_error_connect", 2, vBoth},
        {"no table0", Reply({}), "text_key_ui_honorpoint_shortage", 1, vBoth},
        {"honor points", ResultReply(-20), "text_key_ui_honorpoint_shortage", 1, vBoth},
        {"paid out by mail", ResultReply(-201), "text_key_ui_purchase_already_receive_mail", 1, {"earlier"}},
        {"receipt refused", ResultReply(-203), "text_key_ui_purchase_receipt_invalid", 1, {"earlier"}},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        WriteTwoOfMine();
        m_vServer->Answer("jq_shop_purchase_onestore", {vCase.strReply});
        Run(ShopRow(500, 3));
        EXPECT_EQ(BoxText(), vCase.strBox);
        Press(vCase.iButton);
        EXPECT_EQ(m_vStarter->m_iOutcome, 0);
        // A purchase that was not granted must not run the finish callback, or the buyer's side
        // would treat it as complete.
        EXPECT_EQ(m_vStarter->m_iDone, 0);
        EXPECT_TRUE(m_vPayments.empty());
        // After a refusal the remaining entries are not offered, unlike after a success.
        EXPECT_TRUE(OpenBoxes().empty());
        EXPECT_EQ(PendingTXIDs(), vCase.vLeft);
    }
}

TEST_F(StorePurchaseCallsTest, ASetPackageAddsItsGearWithTheOptionsThatHaveRows)
{
    WriteTwoOfMine();
    // The first item names three options. 901 and 902 have rows, 999 has none and is skipped
    // without ending the loop, so two options remain, rated 0.25 and 0.75. The second item names
    // none.
    m_vServer->Answer(
        "jq_chemi_package",
        {Reply({{"table0", StoredRows({{{"Result", "0"}}})},
                {"table1", StoredRows({{{"Item ID", "100"},
                                        {"GUID", "7001"},
                                        {"Grade", "3"},
                                        {"OptionID0", "901"},
                                        {"OptionRateID0", "0.25"},
                                        {"OptionID1", "999"},
                                        {"OptionID2", "902"},
                                        {"OptionRateID2", "0.75"}},
                                       {{"Item ID", "100"}, {"GUID", "7002"}, {"Grade", "1"}}})}})});
    // Here the product is "a&b", which tests the encoding and at the same time is unknown to the
    // store.
    Run(m_vAccount->DoAPI_SETITEM("07", kCharNo, 600, 4, 2, "a&b", "GPA.9#", "set+token="));
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();

    const auto vTargets = Targets("jq_chemi_package");
    ASSERT_EQ(vTargets.size(), 1u);
    EXPECT_EQ(QueryNames(vTargets[0]),
              (std::vector<std::string>{"TOKEN", "lCharNo", "iShopID", "iSetGroup", "btSetID", "strSKU",
                                        "strTXID", "strReceipt", "btPlatform"}));
    EXPECT_EQ(QueryValue(vTargets[0], "iSetGroup"), "4");
    EXPECT_EQ(QueryValue(vTargets[0], "btSetID"), "2");
    EXPECT_EQ(Decoded(vTargets[0], "strSKU"), "a&b");
    EXPECT_EQ(Decoded(vTargets[0], "strTXID"), "GPA.9#");
    EXPECT_EQ(Decoded(vTargets[0], "strReceipt"), "set+token=");
    EXPECT_EQ(QueryValue(vTargets[0], "btPlatform"), "2");

    // Asserted before the items are indexed; it also shows that they are added in the order of the
    // reply.
    ASSERT_EQ(GUIDs(), (std::vector<std::int64_t>{7001, 7002}));
    const auto& vITEMs = Char()->a_vITEMs();
    const auto& vFirst = vITEMs[0];
    // Grade "3" in the reply becomes hero.
    EXPECT_EQ(vFirst->a_eGrade(), JQ_ItemGradeType::hero);
    EXPECT_TRUE(vFirst->a_bNew());
    ASSERT_EQ(vFirst->a_dicItemOptions().size(), 2u);
    EXPECT_FLOAT_EQ(vFirst->a_dicItemOptions().begin()->second->a_fOptionRating(), 0.25f);
    EXPECT_FLOAT_EQ(std::next(vFirst->a_dicItemOptions().begin())->second->a_fOptionRating(), 0.75f);
    EXPECT_TRUE(vITEMs[1]->a_dicItemOptions().empty());
    // The payment is reported only for a product the store priced.
    EXPECT_TRUE(m_vPayments.empty());
    // The entry is closed even though no payment was reported: the server's grant decides that,
    // not the analytics.
    EXPECT_EQ(PendingTXIDs(), (std::vector<std::string>{"earlier"}));
}

TEST_F(StorePurchaseCallsTest, ASetPackageRowWithoutGearEndsTheRepliesRowsButIsGranted)
{
    WriteTwoOfMine();
    // Item 4242 has no gear row. Reading stops there, so 7001 is kept and 7003, although valid, is
    // not added.
    m_vServer->Answer("jq_chemi_package",
                      {Reply({{"table0", StoredRows({{{"Result", "0"}}})},
                              {"table1", StoredRows({{{"Item ID", "100"}, {"GUID", "7001"}},
                                                     {{"Item ID", "4242"}, {"GUID", "7002"}},
                                                     {{"Item ID", "100"}, {"GUID", "7003"}}})}})});
    Run(SetPackage());
    ASSERT_EQ(m_vStarter->m_iOutcome, 1) << BoxText();
    EXPECT_EQ(GUIDs(), (std::vector<std::int64_t>{7001}));
    // The server has granted the package, so payment, entry and closing box follow as usual in
    // spite of the rows left out.
    ASSERT_EQ(m_vPayments.size(), 1u);
    EXPECT_EQ(PendingTXIDs(), (std::vector<std::string>{"earlier"}));
    EXPECT_EQ(BoxText(), "text_key_uionstore_iap_success");
}

TEST_F(StorePurchaseCallsTest, ASetPackageThatIsNotGrantedAddsNothingAndKeepsItsEntryUnlessSettled)
{
    struct Case {
        const char* strName;
        std::string strReply;
        const char* strBox;
        int iButton;
        std::vector<std::string> vLeft;
    };
    const std::vector<std::string> vBoth = {"earlier", "forwarded"};
    // The result says granted, but the item and GUID are not numbers. The call treats this like a
    // failed connection and adds nothing, so the entry can be sent again.
    const auto strGarbled =
        Reply({{"table0", StoredRows({{{"Result", "0"}}})},
               {"table1", engine::Json::Parse(R"([{"Item ID": "%%", "GUID": "?"}])").tree}});
    const std::vector<Case> vCases = {
        {"unknown result", ResultReply(-7), "text_key_error_connect", 2, vBoth},
        {"damaged rows", strGarbled, "text_key_error_connect", 2, vBoth},
        {"empty table0", Reply({{"table0", engine::Json::Array()}}), "text_key_ui_honorpoint_shortage", 1,
         vBoth},
        {"honor points", ResultReply(-20), "text_key_ui_honorpoint_shortage", 1, vBoth},
        {"paid out by mail", ResultReply(-201), "text_key_ui_purchase_already_receive_mail", 1, {"earlier"}},
        {"receipt refused", ResultReply(-203), "text_key_ui_purchase_receipt_invalid", 1, {"earlier"}},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // Both entries are of type ATLAS, the type that is forwarded through the set call.
        WriteEntries({Entry(kCharNo, Type::ATLAS, "earlier", "t-earlier"),
                      Entry(kCharNo, Type::ATLAS, "forwarded", "set-token")});
        m_vServer->Answer("jq_chemi_package", {vCase.strReply});
        Run(SetPackage());
        EXPECT_EQ(BoxText(), vCase.strBox);
        Press(vCase.iButton);
        EXPECT_EQ(m_vStarter->m_iOutcome, 0);
        EXPECT_TRUE(OpenBoxes().empty());
        // The damaged rows came with a result of 0, so this shows that no half-read item reaches
        // the inventory.
        EXPECT_TRUE(Char()->a_vITEMs().empty());
        EXPECT_TRUE(m_vPayments.empty());
        EXPECT_EQ(PendingTXIDs(), vCase.vLeft);
    }
}

TEST_F(StorePurchaseCallsTest, ASetPackageWithAFullInventorySendsNothing)
{
    WriteTwoOfMine();
    // No slot is free, so the call has to stop before its first request. Once the server had
    // granted the set, there would be no place for the gear.
    Char()->a_iInvenCountMAX(0);
    Run(SetPackage());
    EXPECT_EQ(BoxText(), "text_key_error_inven_full");
    EXPECT_TRUE(Targets("jq_begin_update").empty());
    EXPECT_TRUE(Targets("jq_chemi_package").empty());
    // Both entries are kept, so the purchase can be sent again once there is room.
    EXPECT_EQ(PendingTXIDs(), (std::vector<std::string>{"earlier", "forwarded"}));
}

TEST_F(StorePurchaseCallsTest, TheLoginWaitsForTheStoreToStartAndSkipsItOfflineOrOnceStarted)
{
    // Started in the fixture: nothing to wait for.
    auto vAtOnce = m_vAccount->StartRoutine(m_vAccount->InitIAP());
    // Finished without a single frame having run, so a login with a started store loses no time
    // here.
    EXPECT_TRUE(vAtOnce.IsDone());

    // A fresh process whose store fails its first start: the login waits at the retry box.
    engine::Store::Install(std::make_unique<FailFirstStore>());
    // The running manager has already completed its request. Destroying it and letting two frames
    // pass makes a_inst() give a new one, which the next assertion confirms.
    engine::Object::Destroy(m_vMGR->GetObject());
    Frames(2);
    m_vMGR = JQ_IAPPurchaseMGR::a_inst();
    ASSERT_FALSE(m_vMGR->a_bCompleteRequest());

    // Offline, the login must go on although the store has not started, and without a box.
    JQ_ResMGR::a_inst()->a_bOFFLINE(true);
    auto vOffline = m_vAccount->StartRoutine(m_vAccount->InitIAP());
    EXPECT_TRUE(vOffline.IsDone());
    EXPECT_TRUE(OpenBoxes().empty());
    JQ_ResMGR::a_inst()->a_bOFFLINE(false);

    auto vWaiting = m_vAccount->StartRoutine(m_vAccount->InitIAP());
    Frames(5);
    // Several frames after the failed start the routine is still held by the box, so the login
    // cannot pass with a store that has no prices.
    EXPECT_FALSE(vWaiting.IsDone());
    EXPECT_EQ(BoxText(), "text_key_ui_onestore_iap_command_error_format");
    // The retry starts the store a second time, and this time FailFirstStore passes the start on
    // to the desktop store.
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vWaiting.IsDone(); }));
    EXPECT_TRUE(m_vMGR->a_bCompleteRequest());
    // The products reached the new manager too, so the retry did the full start and not just the
    // release of the login.
    EXPECT_TRUE(m_vMGR->a_dicSKUs().contains("pkg_500"));
}

} // namespace
