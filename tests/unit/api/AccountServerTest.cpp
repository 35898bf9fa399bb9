// The account controller against the real stand-in server, over HTTP, with the
// packed charts in the data folder: a whole-account save that reloads to the same
// state, and a store purchase left pending by a quit that is offered again and
// granted once.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartMGR.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_ReceiptFile.h"
#include "tests/support/ServerProcess.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

// Notes that the account load and the save have run their callbacks.
class JQ_ServerTestListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ServerTestListener, JQ_SimpleComp)
public:
    void Loaded() { ++m_iLoaded; }
    void Saved() { ++m_iSaved; }
    int m_iLoaded = 0;
    int m_iSaved = 0;
};

} // namespace

ENGINE_DESCRIBE(JQ_ServerTestListener, METHOD(Loaded), METHOD(Saved))

namespace {

namespace fs = std::filesystem;

constexpr int kWorld = 1;
constexpr int kStageID = 10100;
// A set of the item collection the packed charts hold: its shop row (the stand-in's
// row of grade 6 packages) and set.
constexpr int kSetShopID = 301006;
constexpr int kSetGroup = 146;
// Real requests take real time; frames keep going while they travel.
constexpr int kFrames = 4000;

fs::path PackedContent()
{
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

class AccountServerTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        ASSERT_TRUE(fs::exists(PackedContent() / "Charts")) << PackedContent();
        // The charts as a patch leaves them in the data folder.
        const fs::path vCharts = JQ_ChartMGR::a_strChartPath();
        ASSERT_TRUE(engine::CreateDirectories(vCharts));
        for (const auto& vFile : fs::directory_iterator(PackedContent() / "Charts")) {
            if (vFile.is_regular_file()) {
                fs::copy_file(vFile.path(), vCharts / vFile.path().filename(),
                              fs::copy_options::overwrite_existing);
            }
        }
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        auto vLoad = m_vChartMGR->StartRoutine(m_vChartMGR->Load(nullptr));
        ASSERT_TRUE(RunUntil([&] { return vLoad.IsDone(); }, kFrames));
        m_vAccount = m_vChartMGR->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_ServerTestListener>();

        StartServer();
        // A guest account of this device with one character that cleared the intro.
        const std::string strAccount = fmt::format(
            R"({{"world": "{}", "id": "{}", "type": "0", "nickname": "Keeper", "device": "{}",
                "characters": [{{"slot": "0", "level": "5", "cleared": ["{}"]}}]}})",
            kWorld, Device(), Device(), kStageID);
        const auto vAnswer = m_vProcess->Get("/control/account", strAccount);
        ASSERT_EQ(vAnswer.status, 200) << vAnswer.body;
        JQ_ResMGR::a_inst()->a_iWorldServerID(kWorld);
        m_vAccount->a_eAccountType(JQ_AccountType::device);
        m_vAccount->a_strAccountID(Device());
    }

    void TearDown() override
    {
        m_vProcess.reset();
        ApiTest::TearDown();
    }

    static std::string Device() { return engine::DeviceId::Instance().Get(); }

    // The server on the state folder of this test; a second start is a server restart,
    // which keeps the accounts.
    void StartServer()
    {
        m_vProcess.reset();
        m_vProcess =
            std::make_unique<ServerProcess>(engine::Settings::DataFolder() / "server-state", PackedContent());
        ASSERT_GT(m_vProcess->HttpPort(), 0) << m_vProcess->ErrorOutput();
        JQ_APICtrl::SetURL(fmt::format("http://127.0.0.1:{}/world{}/", m_vProcess->HttpPort(), kWorld));
    }

    // The login as the login screen runs it, to its end.
    void Login()
    {
        const int iBefore = m_vListener->m_iLoaded;
        m_vAccount->StartRoutine(
            m_vAccount->Load(ENGINE_CALLBACK(m_vListener, JQ_ServerTestListener, Loaded)));
        ASSERT_TRUE(
            RunUntil([&] { return m_vListener->m_iLoaded > iBefore || !OpenBoxes().empty(); }, kFrames));
        ASSERT_EQ(m_vListener->m_iLoaded, iBefore + 1) << BoxText();
    }

    // The calls the server was asked for, by name.
    std::vector<std::string> Calls() const
    {
        std::vector<std::string> vCalls;
        const auto vList = engine::Json::Parse(m_vProcess->Get("/control/calls").body);
        for (const auto& vEntry : vList.tree.Items()) {
            vCalls.push_back(vEntry["call"].Text());
        }
        return vCalls;
    }
    long CallCount(const std::string& strCall) const
    {
        const auto vCalls = Calls();
        return std::count(vCalls.begin(), vCalls.end(), strCall);
    }

    Shared<JQ_CharacterDB> Char() const { return m_vAccount->GetCharDB(0); }

    // What the account holds that a save sends: the resources, and the character's
    // items and stage records, in a fixed order.
    std::string Snapshot() const
    {
        std::string strText = fmt::format("gold {} odin {}\n", m_vAccount->a_lGold(), m_vAccount->a_lZiro());
        auto vCHAR = Char();
        if (!vCHAR) {
            return strText + "no character";
        }
        strText += fmt::format("exp {}\n", vCHAR->a_lEXP());
        std::vector<std::string> vRows;
        for (const auto& vITEM : vCHAR->a_vITEMs()) {
            vRows.push_back(fmt::format("item {} exp {} upgrade {} reinforce {} lock {}", vITEM->a_lGUID(),
                                        vITEM->a_lEXP(), vITEM->a_iUpgrade(), vITEM->a_iReinforce(),
                                        vITEM->a_bLock()));
        }
        for (const auto& [iID, vSTAGE] : vCHAR->a_dicSTAGEs()) {
            vRows.push_back(fmt::format("stage {} failed {} cleared {} {} {}", iID, vSTAGE->a_iFailed(),
                                        vSTAGE->a_iSucceeded()[0], vSTAGE->a_iSucceeded()[1],
                                        vSTAGE->a_iSucceeded()[2]));
        }
        std::sort(vRows.begin(), vRows.end());
        for (const auto& strRow : vRows) {
            strText += strRow + "\n";
        }
        return strText;
    }

    // An entry of the pending-purchase file as the store manager writes it when the
    // store reports a set package paid.
    engine::Json SetPackageEntry(const std::string& strReceipt) const
    {
        auto vEntry = engine::Json::Object();
        const std::vector<std::pair<std::string, std::string>> vFields = {
            {"Serial No", std::to_string(m_vAccount->a_lSerialNO())},
            {"PurchaseType", std::to_string(static_cast<int>(JQ_IAPPurchaseMGR::PurchaseType::ATLAS))},
            {"Set Group ID", std::to_string(kSetGroup)},
            {"Class Code", "1"},
            {"Price", "0"},
            {"Group ID", "0"},
            {"World ID", std::to_string(kWorld)},
            {"Shop ID", std::to_string(kSetShopID)},
            {"Char No", std::to_string(Char()->a_lSerialNO())},
            {"SetID", "0"},
            {"Account ID", Device()},
            {"Receipt", strReceipt},
            {"Game DB", m_vAccount->a_strGameDB()},
            {"TXID", "set_146"},
            {"SKU", "set_146"}};
        for (const auto& [strKEY, strValue] : vFields) {
            JQ_JSONCtrl::Set(vEntry, strKEY, strValue);
        }
        return vEntry;
    }
    static void WritePending(const engine::Json& vEntry)
    {
        auto vArray = engine::Json::Array();
        vArray.Add(vEntry);
        ASSERT_TRUE(JQ_ReceiptFile(JQ_ResMGR::a_strReceiptPath()).Write(vArray));
    }
    static bool Pending() { return engine::FileExists(JQ_ResMGR::a_strReceiptPath()); }

    // The settings window's receipt button, then OK on its offer; runs until the
    // forwarded purchase has shown its answer.
    void Resend()
    {
        ASSERT_TRUE(JQ_IAPPurchaseMGR::a_inst()->LoadLocalReceipt(true));
        ASSERT_EQ(BoxText(), "text_key_ui_retry_process_receipt_button");
        PressOpen(1);
        ASSERT_TRUE(RunUntil([&] { return !OpenBoxes().empty(); }, kFrames));
    }

    std::unique_ptr<ServerProcess> m_vProcess;
    Ref<JQ_GlobalChartMGR> m_vChartMGR;
    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_ServerTestListener> m_vListener;
};

TEST_F(AccountServerTest, AWholeAccountSaveReloadsToTheSameState)
{
    ASSERT_NO_FATAL_FAILURE(Login());
    auto vCHAR = Char();
    ASSERT_TRUE(vCHAR);
    ASSERT_FALSE(vCHAR->a_vITEMs().empty()) << "the created character's start gear";
    ASSERT_TRUE(vCHAR->a_dicSTAGEs().contains(kStageID));

    m_vAccount->a_lGold(123456);
    m_vAccount->a_lZiro(77);
    vCHAR->a_lEXP(vCHAR->a_lEXP() + 40);
    auto vITEM = vCHAR->a_vITEMs().front();
    vITEM->a_lEXP(vITEM->a_lEXP() + 50);
    vITEM->a_iReinforce(3);
    vITEM->a_bLock(true);
    auto vSTAGE = vCHAR->a_dicSTAGEs().at(kStageID);
    vSTAGE->a_iFailed(2);
    vSTAGE->a_iSucceeded({4, 1, 0});
    const std::string strSaved = Snapshot();

    m_vAccount->StartRoutine(m_vAccount->Save(ENGINE_CALLBACK(m_vListener, JQ_ServerTestListener, Saved)));
    ASSERT_TRUE(RunUntil([&] { return m_vListener->m_iSaved > 0 || !OpenBoxes().empty(); }, kFrames));
    ASSERT_EQ(m_vListener->m_iSaved, 1) << BoxText();
    EXPECT_TRUE(m_vAccount->a_bDBSync());
    for (const char* strCall : {"jq_begin_save", "jq_save_acc", "jq_save_resource", "jq_save_char",
                                "jq_save_item", "jq_save_stage", "jq_save_skill", "jq_commit_save"}) {
        EXPECT_EQ(CallCount(strCall), 1) << strCall;
    }
    // The save's own reload put back what the server stored.
    EXPECT_EQ(Snapshot(), strSaved);

    // The next launch, against a server started again on its stored accounts.
    m_vAccount->a_lGold(1);
    vITEM->a_iReinforce(0);
    StartServer();
    ASSERT_NO_FATAL_FAILURE(Login());
    EXPECT_EQ(Snapshot(), strSaved);
}

TEST_F(AccountServerTest, APurchaseCutOffByQuittingIsOfferedAgainAndGrantedOnce)
{
    ASSERT_NO_FATAL_FAILURE(Login());
    const std::size_t iItems = Char()->a_vITEMs().size();
    // The store reported the set paid and the entry was written; the client quit
    // before the server heard of it.
    const std::string strToken = JQ_IAPPurchaseMGR::ExtractToken(
        R"({"Store":"Desktop","TransactionID":"desktop-order-1","Payload":"{\"productId\":\"set_146\",)"
        R"(\"purchaseToken\":\"desktop-token-order-1\"}"})");
    ASSERT_EQ(strToken, "desktop-token-order-1");
    const engine::Json vEntry = SetPackageEntry(strToken);
    WritePending(vEntry);
    EXPECT_EQ(CallCount("jq_chemi_package"), 0);

    StartServer();
    ASSERT_NO_FATAL_FAILURE(Login());
    ASSERT_NO_FATAL_FAILURE(Resend());
    EXPECT_EQ(BoxText(), "text_key_uionstore_iap_success");
    EXPECT_EQ(CallCount("jq_chemi_package"), 1);
    EXPECT_FALSE(Pending()) << "the granted purchase leaves the file";
    PressOpen(1);
    Frames(2);

    // The next launch loads the set's gear from the server.
    StartServer();
    ASSERT_NO_FATAL_FAILURE(Login());
    const std::size_t iGranted = Char()->a_vITEMs().size() - iItems;
    EXPECT_GT(iGranted, 0u) << "the set's gear";

    // The same order sent once more (the file came back from a backup) is answered as
    // before, and the server adds nothing.
    WritePending(vEntry);
    ASSERT_NO_FATAL_FAILURE(Resend());
    EXPECT_EQ(CallCount("jq_chemi_package"), 1) << "counted since the server's restart";
    EXPECT_FALSE(Pending());
    PressOpen(1);
    Frames(2);
    StartServer();
    ASSERT_NO_FATAL_FAILURE(Login());
    EXPECT_EQ(Char()->a_vITEMs().size(), iItems + iGranted);
}

} // namespace
