#include <csignal>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Store.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SettingCtrl.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ReceiptFile.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

// What the account was asked to forward.
struct Forward {
    std::string strCall;
    int iShopID = 0;
    std::string strSKU;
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
    Shared<JQ_CharacterDB> GetCharacterDB() override { return m_vCharacter; }

    engine::Routine DoAPI_SHOP_PURCHASE_PLATFORM(std::string strGameDB, std::int64_t lSerialNo,
                                                 std::int64_t lCharNo, int iClassCode, int iShopID,
                                                 int iGroupID, std::string strSKU, std::string strAppID,
                                                 std::string strTXID, std::string strReceipt,
                                                 Shared<Callback> vFinishResponse) override
    {
        m_vSent.push_back({"shop", iShopID, strSKU, strTXID, strReceipt, OnDisk()});
        co_return;
    }
    engine::Routine DoAPI_SETITEM(std::string strGameDB, std::int64_t lCharNo, int iShopID, int iSetGroup,
                                  std::uint8_t btSetID, std::string strSKU, std::string strTXID,
                                  std::string strReceipt) override
    {
        m_vSent.push_back({"set", iShopID, strSKU, strTXID, strReceipt, OnDisk()});
        co_return;
    }

    static bool OnDisk() { return engine::FileExists(JQ_ResMGR::a_strReceiptPath()); }

    std::vector<Forward> m_vSent;
    Shared<JQ_CharacterDB> m_vCharacter = Shared<JQ_CharacterDB>::Make();
};

} // namespace

ENGINE_DESCRIBE(JQ_StoreTestAccount)

namespace {

using solvane::testing::B64;
using Type = JQ_IAPPurchaseMGR::PurchaseType;

constexpr int kWorldID = 3;
constexpr std::int64_t kSerialNo = 9001;
constexpr std::int64_t kCharNo = 55;

// Writes to regular files fail past a few bytes while it lives, as a crash in the
// middle of a write leaves them; the process ignores the signal such a write raises.
class CutOffWrites {
public:
    CutOffWrites()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_vOld);
        rlimit vLimit = m_vOld;
        vLimit.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &vLimit);
    }
    ~CutOffWrites() { setrlimit(RLIMIT_FSIZE, &m_vOld); }

private:
    rlimit m_vOld{};
};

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

class StorePurchaseTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_StoreTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        ASSERT_EQ(JQ_GlobalChartMGR::a_inst()->a_vAccountCtrl().TryLock().get(),
                  static_cast<JQ_AccountCtrl*>(m_vAccount.TryLock().get()));
        JQ_ResMGR::a_inst()->a_iWorldServerID(kWorldID);
        auto vLogin = engine::Json::Parse(R"({"result": ")" + B64(0) + R"(", "table0": [{"Result": ")" +
                                          B64(0) + R"(", "Game DB": ")" + B64(7) + R"(", "Serial No": ")" +
                                          B64(kSerialNo) + R"("}]})");
        ASSERT_TRUE(vLogin.Ok());
        m_vAccount->OnAPI_LOGIN(Shared<engine::Json>::Make(vLogin.tree), false, "");
        ASSERT_EQ(m_vAccount->a_strGameDB(), "07");
        m_vAccount->m_vCharacter->a_lSerialNO(kCharNo);

        auto vRows = engine::Json::Array();
        vRows.Add(ShopRow(500, 5, "pkg_500", 1200, 3));
        vRows.Add(ShopRow(700, 1, "stone_700", 900, 8));
        vRows.Add(ShopRow(701, 1, "", 0, 0, 700));
        vRows.Add(ShopRow(702, 0, "", 50, 0));
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vRows));

        m_vMGR = JQ_IAPPurchaseMGR::a_inst();
        m_vMGR->InitMGR();
        ASSERT_TRUE(RunUntil([&] { return m_vMGR->a_bCompleteRequest(); }));
    }

    static JQ_ReceiptFile File() { return JQ_ReceiptFile(JQ_ResMGR::a_strReceiptPath()); }

    static std::vector<engine::Json> Entries()
    {
        auto vRead = File().Read();
        EXPECT_TRUE(vRead) << vRead.Error();
        return vRead ? vRead.Value().Items() : std::vector<engine::Json>();
    }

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

    static std::string Bytes(const std::string& strPath)
    {
        auto vRead = engine::ReadFile(strPath);
        return vRead ? std::string(vRead.Value().begin(), vRead.Value().end()) : std::string("<none>");
    }

    std::string BoxText() const
    {
        const auto vBoxes = OpenBoxes();
        return vBoxes.empty() ? "<no box>"
                              : vBoxes[0]->Find("Message")->GetComponent<engine::Label>()->Text();
    }

    // Buys a shop row through the store and lets the store answer.
    void Buy(int iShopID)
    {
        JQ_ShopItemCtrl::m_iClickedShopID = iShopID;
        m_vMGR->a_ePurchaseType(Type::SHOP);
        m_vMGR->Purchase(nullptr);
        Frames(3);
    }

    Ref<JQ_StoreTestAccount> m_vAccount;
    Ref<JQ_IAPPurchaseMGR> m_vMGR;
};

TEST_F(StorePurchaseTest, ThePricesAreTheStoresForEveryRegisteredProduct)
{
    const auto& dicSKUs = m_vMGR->a_dicSKUs();
    EXPECT_EQ(dicSKUs.size(), 2u);
    ASSERT_TRUE(dicSKUs.contains("pkg_500"));
    EXPECT_EQ(dicSKUs.find("pkg_500")->second.a_strRealPrice(), "0.99");
    EXPECT_EQ(dicSKUs.find("pkg_500")->second.a_strCurrency(), "USD");
    EXPECT_TRUE(dicSKUs.contains("stone_700"));
    // A second start changes nothing.
    m_vMGR->InitMGR();
    Frames(2);
    EXPECT_TRUE(m_vMGR->a_bCompleteRequest());
    EXPECT_EQ(m_vMGR->a_dicSKUs().size(), 2u);
}

TEST_F(StorePurchaseTest, APaidPurchaseIsOnDiskBeforeItIsForwardedAndOnlyThenComplete)
{
    // The upgrade stone sells under row 700's product; the entry keeps its own row id.
    Buy(701);
    ASSERT_EQ(m_vAccount->m_vSent.size(), 1u);
    const auto& vSent = m_vAccount->m_vSent[0];
    EXPECT_EQ(vSent.strCall, "shop");
    EXPECT_TRUE(vSent.bOnDisk);
    EXPECT_EQ(vSent.iShopID, 701);
    EXPECT_EQ(vSent.strSKU, "stone_700");
    const std::string strDevice = engine::DeviceId::Instance().Get();
    EXPECT_EQ(vSent.strTXID, "desktop-" + strDevice + "-1");
    EXPECT_EQ(vSent.strReceipt, "desktop-token-" + strDevice + "-1");
    EXPECT_TRUE(engine::Store::Instance().PendingPurchases().empty());

    const auto vEntries = Entries();
    ASSERT_EQ(vEntries.size(), 1u);
    const auto& vEntry = vEntries[0];
    std::vector<std::string> vKEYs;
    for (const auto& [strKEY, vValue] : vEntry.Members()) {
        vKEYs.push_back(strKEY);
    }
    EXPECT_EQ(vKEYs, (std::vector<std::string>{"Serial No", "PurchaseType", "Set Group ID", "Class Code",
                                               "Price", "Group ID", "World ID", "Shop ID", "Char No", "SetID",
                                               "Account ID", "Receipt", "Game DB", "TXID", "SKU"}));
    EXPECT_EQ(Text(vEntry, "Shop ID"), "701");
    EXPECT_EQ(Text(vEntry, "Price"), "900");
    EXPECT_EQ(Text(vEntry, "Group ID"), "8");
    EXPECT_EQ(Text(vEntry, "Serial No"), std::to_string(kSerialNo));
    EXPECT_EQ(Text(vEntry, "Char No"), std::to_string(kCharNo));
    EXPECT_EQ(Text(vEntry, "World ID"), std::to_string(kWorldID));
    EXPECT_EQ(Text(vEntry, "Game DB"), "07");
    EXPECT_EQ(Text(vEntry, "TXID"), "stone_700");
    EXPECT_EQ(Text(vEntry, "Receipt"), vSent.strReceipt);
}

TEST_F(StorePurchaseTest, TheStoreKeepsThePurchasePendingUnlessAValidEntryIsOnDisk)
{
    struct Case {
        const char* strName;
        std::int64_t lCharNo;
        bool bCutOff;
    };
    for (const Case& vCase :
         {Case{"no character to record", 0, false}, Case{"write cut off", kCharNo, true}}) {
        SCOPED_TRACE(vCase.strName);
        m_vAccount->m_vCharacter->a_lSerialNO(vCase.lCharNo);
        WriteEntries({Entry(kCharNo, Type::SHOP, "old", "old-token")});
        const std::string strBefore = Bytes(File().a_strPath());
        const std::size_t iPending = engine::Store::Instance().PendingPurchases().size();
        {
            std::optional<CutOffWrites> vCut;
            JQ_ShopItemCtrl::m_iClickedShopID = 500;
            m_vMGR->Purchase(nullptr);
            if (vCase.bCutOff) {
                vCut.emplace();
            }
            Frames(3);
        }
        EXPECT_EQ(engine::Store::Instance().PendingPurchases().size(), iPending + 1);
        EXPECT_TRUE(m_vAccount->m_vSent.empty());
        EXPECT_EQ(Bytes(File().a_strPath()), strBefore);
        EXPECT_EQ(BoxText(), "text_key_ui_onestore_iap_error_format");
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
        ASSERT_FALSE(engine::WriteFileAtomic(File().a_strPath() + ".probe", std::string(64, 'x')));
        m_vMGR->DeleteLocalReceipt();
    }
    EXPECT_FALSE(engine::FileExists(File().a_strPath() + ".probe"));
    EXPECT_EQ(Bytes(File().a_strPath()), strBefore);
    ASSERT_EQ(Entries().size(), 2u);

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
    ASSERT_TRUE(engine::WriteFileAtomic(File().a_strPath(), std::string_view("not a data file")));
    m_vMGR->LoadLocalReceipt(false);
    m_vMGR->DeleteLocalReceipt();
    EXPECT_EQ(Bytes(File().a_strPath()), "not a data file");
    EXPECT_TRUE(OpenBoxes().empty());

    Buy(500);
    ASSERT_EQ(m_vAccount->m_vSent.size(), 1u);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Text(Entries()[0], "Shop ID"), "500");
    EXPECT_EQ(Bytes(File().a_strPath() + ".bad"), "not a data file");
}

TEST_F(StorePurchaseTest, ResendingOffersTheCurrentPlayersLastEntryAndDropsInvalidOnes)
{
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
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_EQ(m_vAccount->m_vSent.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vSent[0].strCall, "set");
    EXPECT_EQ(m_vAccount->m_vSent[0].strTXID, "later");
    EXPECT_EQ(m_vAccount->m_vSent[0].strReceipt, "t-later");
    Frames(1);

    // Granted: the entry goes, and the earlier one of this player is offered next.
    m_vMGR->DeleteLocalReceipt();
    EXPECT_TRUE(m_vMGR->LoadLocalReceipt(true));
    EXPECT_EQ(BoxText(), "text_key_ui_retry_process_receipt_button");
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_EQ(m_vAccount->m_vSent.size(), 2u);
    EXPECT_EQ(m_vAccount->m_vSent[1].strCall, "shop");
    EXPECT_EQ(m_vAccount->m_vSent[1].strTXID, "earlier");
    Frames(1);

    // Only another character's entry is left: nothing is offered and the file stays.
    m_vMGR->DeleteLocalReceipt();
    const std::string strBefore = Bytes(File().a_strPath());
    EXPECT_FALSE(m_vMGR->LoadLocalReceipt(false));
    EXPECT_TRUE(OpenBoxes().empty());
    EXPECT_EQ(Bytes(File().a_strPath()), strBefore);
    EXPECT_FALSE(m_vMGR->LoadLocalReceipt(true));
    EXPECT_EQ(BoxText(), "text_key_ui_retry_process_receipt_button_no");
}

TEST_F(StorePurchaseTest, TheSettingsReceiptButtonTellsWhenNothingIsPending)
{
    auto vSetting = engine::Object::Create("Setting")->AddComponent<JQ_SettingCtrl>();
    vSetting->OnProcessReceipt();
    EXPECT_EQ(BoxText(), "text_key_ui_retry_process_receipt_button_no");
}

TEST(StoreReceiptToken, TheTokenIsTakenFromTheReceiptText)
{
    struct Case {
        std::string strReceipt;
        std::string strToken;
    };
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
