// The item growth calls over the scripted server: the organise-materials growth on the
// load road, and reinforcement and option change told to the inventory screen.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/TemplateReader.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/data/model/JQ_StatType.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "tests/unit/api/AccountRoadFixture.h"
#include "tests/unit/api/LoadRoadFixture.h"

// An inventory screen that notes what the growth calls tell it.
class JQ_TestGrowthInventoryUI : public JQ_InventoryUI {
    // The methods the growth calls reach are listed in the ENGINE_DESCRIBE line below the class; a
    // new one that should be noted needs its entry there too.
    ENGINE_CLASS(JQ_TestGrowthInventoryUI, JQ_InventoryUI)
public:
    // Notes each change in the order told, zero included, so a test can tell "told zero" from "not
    // told".
    void CompleteReinforceUI(int iChanged) { m_vChanged.push_back(iChanged); }
    // Keeps code and GUID as a pair, so a test sees which item a result was told for.
    void ReceiveOptionChangeResult(int iResult, std::int64_t lGUID)
    {
        m_vOptionResults.emplace_back(iResult, lGUID);
    }
    std::vector<int> m_vChanged;
    std::vector<std::pair<int, std::int64_t>> m_vOptionResults;
};

ENGINE_DESCRIBE(JQ_TestGrowthInventoryUI, METHOD(CompleteReinforceUI), METHOD(ReceiveOptionChangeResult))

namespace {

using namespace solvane::testing;
using STEP = JQ_AccountCtrl::STEP;

// The fields point at the children by name, so renaming Root or Popups here means changing the "#"
// references with it.
constexpr const char* kInventoryScreen = R"({"name": "Inventory", "components": [
    {"class": "JQ_TestGrowthInventoryUI",
     "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
    "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";

// One weapon character in slot 0 with weapons 55 and 56, two option rows, and the
// inventory screen current.
class ItemGrowthCallsTest : public AccountRoadTest {
protected:
    // Replaces the screen the base SetUp made, then fills one account. The numbers given here come
    // back in the tests' expected requests: serial 77 as lAccNo, character serial 11 as lCharNo.
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        // LoadOptionCharts is a void helper with its own fatal checks, which would end only the
        // helper; this wrapper ends SetUp as well.
        ASSERT_NO_FATAL_FAILURE(LoadOptionCharts());

        auto vData = engine::Json::Parse(kInventoryScreen);
        ASSERT_TRUE(vData.Ok()) << vData.error;
        engine::TemplateReader vReader(nullptr);
        auto vTemplate = vReader.ReadTemplate(vData.tree, "Inventory");
        ASSERT_TRUE(vTemplate.Ok()) << vTemplate.Error();
        // The base fixture's screen goes first, with a frame run before the new one is made, and
        // the check below holds that the new screen is the current one.
        engine::Object::Destroy(m_vScreen->GetObject());
        Frames(1);
        m_vInventory = engine::Object::Instantiate(Ref<engine::Object>(vTemplate.Value()))
                           ->GetComponent<JQ_TestGrowthInventoryUI>();
        ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), m_vInventory.As<JQ_UIBase>());
        // The base handle still names the destroyed screen until this line; tests reach the UI
        // camera through it.
        m_vScreen = m_vInventory.As<JQ_UIBase>();

        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        m_vAccount->a_lSerialNO(77);
        ASSERT_TRUE(m_vAccount->LoadCHARs(
            StoredRows({{{"Slot Index", "0"}, {"Class ID", "1"}, {"Serial No", "11"}}})));
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        // Both weapons share one item ID and differ only by GUID, so 55 can be the item that grows
        // and 56 the material that is used up.
        ASSERT_TRUE(m_vAccount->LoadITEMs(
            StoredRows({{{"Slot Index", "0"}, {"Item ID", std::to_string(iWeaponID)}, {"GUID", "55"}},
                        {{"Slot Index", "0"}, {"Item ID", std::to_string(iWeaponID)}, {"GUID", "56"}}})));
        // Begin-update has a good answer ready, so the count of zero in the organise test rests on
        // the call not being made, not on it failing.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    // Runs the starter until it ends, with every box it leaves behind.
    void RunToEnd(engine::Routine vRoutine)
    {
        // A failed ASSERT here leaves only RunToEnd; the checks after it in the test still run.
        auto vRun = m_vAccount->StartRoutine(std::move(vRoutine));
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    }
    bool Succeeded() const { return m_vAccount->a_bDBSync() && !m_vAccount->a_bAPIResultFail(); }
    // Counts whole call words, and a retry counts again: one send and one retry give 2.
    int CallCount(const std::string& strCall) const
    {
        int iCount = 0;
        for (const auto& strWord : m_vServer->Calls()) {
            iCount += strWord == strCall ? 1 : 0;
        }
        return iCount;
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestGrowthInventoryUI> m_vInventory;
};

TEST_F(ItemGrowthCallsTest, OrganisedGrowthRidesTheLoadRoadAndRetriesItsOwnCall)
{
    // Two replies, used in order: the first makes the call open its box, the second grants the
    // growth. The tables of the second carry the result, the gold (30), the grown item (55 at
    // upgrade 4) and the material to delete (56).
    m_vServer->Answer(
        "jq_item_grow_new",
        {ReplyBody(0, -1), Tables({{Row({{"Result", "0"}})},
                                   {Row({{"Type", "1"}, {"Count", "30"}})},
                                   {Row({{"Slot Index", "0"}, {"GUID", "55"}, {"Upgrade", "4"}})},
                                   {Row({{"Delete GUID", "56"}})}})});
    auto vRun =
        m_vAccount->StartRoutine(m_vAccount->DoAPI_ITEM_GORW_NEW(false, false, 55, 2, "56,57", nullptr));
    // Waiting for a box or the end means a call that wrongly finishes without a box stops here and
    // fails on the next line.
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone() || !OpenBoxes().empty(); }));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // Taken as a copy, because back() will name the retry's request once that is sent.
    const std::string strFirst = m_vServer->Requests().back().target;
    // Finding the text at position 0 makes this a prefix check. It stops at lVerFILE=, whose value
    // is not fixed here, and the rest is looked up separately below.
    EXPECT_EQ(strFirst.find("/function/jq_item_grow_new.html?TOKEN=&strDeviceID=" +
                            engine::UrlEncode(engine::DeviceId::Instance().Get()) + "&lAccNo=77&lVerFILE="),
              0u);
    // The material list goes out just as given: 57 is named although the account holds only 55 and
    // 56.
    EXPECT_NE(strFirst.find("&btCash=0&btTutorial=0&lBaseSerialNo=55&btMatCnt=2&strMatIDs=56,57"),
              std::string::npos);

    // Retry sends the very same request again, with no begin-update call.
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    // The same target and a count of 2 together show a real second send, since the target alone
    // would match without one.
    EXPECT_EQ(m_vServer->Requests().back().target, strFirst);
    EXPECT_EQ(CallCount("jq_item_grow_new"), 2);
    EXPECT_EQ(CallCount("jq_begin_update"), 0);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());
    EXPECT_EQ(m_vAccount->a_lGold(), 30);
    EXPECT_EQ(m_vAccount->GetItem(55)->a_iUpgrade(), 4);
    EXPECT_FALSE(m_vAccount->GetItem(56));
}

TEST_F(ItemGrowthCallsTest, ReinforceTellsTheInventoryScreenItsChangeEvenWhenZero)
{
    // The first reply names a change of 2; the second has no "Changed" field and no gold table.
    m_vServer->Answer("jq_reinforce", {Tables({{Row({{"Result", "0"}, {"Changed", "2"}})},
                                               {Row({{"Type", "1"}, {"Count", "12"}})}}),
                                       Tables({{Row({{"Result", "0"}})}})});
    RunToEnd(m_vAccount->DoAPI_REINFORCE(55, 603, 0, 1));
    EXPECT_TRUE(Succeeded());
    // Compared whole, so the order of the parameters counts: 55, 603, 0, 1 become lBaseSerialNo,
    // iTicket1, iTicket2 and btBack.
    EXPECT_EQ(
        m_vServer->Requests().back().target,
        "/function/jq_reinforce.html?TOKEN=&lCharNo=11&lBaseSerialNo=55&iTicket1=603&iTicket2=0&btBack=1");
    EXPECT_EQ(m_vAccount->a_lGold(), 12);
    RunToEnd(m_vAccount->DoAPI_REINFORCE(55, 603, 0, 0));
    EXPECT_TRUE(Succeeded());
    // The missing field is told as 0, so two calls leave {2, 0} and not {2}.
    EXPECT_EQ(m_vInventory->m_vChanged, (std::vector<int>{2, 0}));
    EXPECT_TRUE(OpenBoxes().empty());
}

TEST_F(ItemGrowthCallsTest, OptionChangeRefusalsShowTheirBoxAndOtherCodesApplyTheRows)
{
    // Option 999 names no chart row, so of the three options only 901 and 902 should reach the
    // item.
    const std::string strGranted = Tables({{Row({{"Result", "5"}})},
                                           {Row({{"Type", "1"}, {"Count", "7"}})},
                                           {Row({{"GUID", "55"},
                                                 {"OptionID0", "901"},
                                                 {"OptionRateID0", "0.5"},
                                                 {"OptionID1", "999"},
                                                 {"OptionRateID1", "0.75"},
                                                 {"OptionID2", "902"},
                                                 {"OptionRateID2", "0.25"}})},
                                           {Row({{"Delete GUID", "56"}})}});
    // The refusal also carries a gold row of 99, there to show that a refused reply's rows are
    // left alone.
    m_vServer->Answer(
        "jq_option_trans",
        {Tables({{Row({{"Result", "-102"}})}, {Row({{"Type", "1"}, {"Count", "99"}})}}), strGranted});

    // A known refusal: its box, the call failed, nothing applied.
    m_vScreen->OnDisableUICamera();
    RunToEnd(m_vAccount->DoAPI_OPTION_TRANS(55, 56, 1, 2));
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_ui_option_no_change"));
    // The camera was switched off just before the call, so finding it on shows the refusal gave it
    // back.
    EXPECT_TRUE(m_vScreen->a_vUICamera()->IsEnabled());
    // Still 0 and not 99: the refusal's gold row was not applied.
    EXPECT_EQ(m_vAccount->a_lGold(), 0);
    EXPECT_TRUE(m_vAccount->GetItem(56));
    EXPECT_TRUE(m_vInventory->m_vOptionResults.empty());
    // The first box has to go before the second call, or the final check for no open boxes would
    // find it.
    OpenBoxes()[0]->Find("One/B1")->GetComponent<engine::ClickTrigger>()->OnClick();
    Frames(2);

    // Any other code is a success: the options that name a chart row replace the old
    // ones, the material goes, and the screen hears the code.
    RunToEnd(m_vAccount->DoAPI_OPTION_TRANS(55, 56, 1, 2));
    // Also shows that the fail flag set by the refusal does not outlast the next call.
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    EXPECT_EQ(m_vAccount->a_lGold(), 7);
    const auto& dicOptions = m_vAccount->GetItem(55)->a_dicItemOptions();
    // Two entries and not three: 999 was dropped, while 902 after it was still read.
    ASSERT_EQ(dicOptions.size(), 2u);
    EXPECT_FLOAT_EQ(dicOptions.at(JQ_StatType{1})->a_fOptionRating(), 0.5f);
    EXPECT_FLOAT_EQ(dicOptions.at(JQ_StatType{2})->a_fOptionRating(), 0.25f);
    EXPECT_FALSE(m_vAccount->GetItem(56));
    // One pair only, the code 5 with the grown item's GUID; the refused call before it added
    // nothing.
    EXPECT_EQ(m_vInventory->m_vOptionResults, (std::vector<std::pair<int, std::int64_t>>{{5, 55}}));
    EXPECT_TRUE(OpenBoxes().empty());
}

} // namespace
