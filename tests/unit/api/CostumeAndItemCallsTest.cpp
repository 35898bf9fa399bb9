// The costume load and costume calls, and the item sale, equipment, inventory and
// growth calls, over the scripted server.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/inventory/JQ_DetailinfoCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "tests/unit/api/AccountRoadFixture.h"
#include "tests/unit/api/LoadRoadFixture.h"

// Notes what the calls hand back.
class JQ_TestCallRecorder : public JQ_SimpleComp {
    // Each method that the tests wrap with ENGINE_CALLBACK (Done, Sold, Bought) is also listed in
    // the ENGINE_DESCRIBE line under the class; keep the two in step when adding a method.
    ENGINE_CLASS(JQ_TestCallRecorder, JQ_SimpleComp)
public:
    // Counts runs instead of setting a flag, so a test can tell one run from two. The count adds
    // up over a whole test, which is why later checks expect 2, 3 or 4.
    void Done() { ++m_iDone; }
    // Stores one list per run. An empty m_vSold therefore means that the callback did not run,
    // while a run with an empty list would still add an entry.
    void Sold(std::vector<std::int64_t> vGUIDs) { m_vSold.push_back(std::move(vGUIDs)); }
    // Also stores a null costume, so the size counts the runs and the entry itself tells whether a
    // costume came with it.
    void Bought(Shared<JQ_CostumeItem> vCostume) { m_vBought.push_back(std::move(vCostume)); }
    int m_iDone = 0;
    std::vector<std::vector<std::int64_t>> m_vSold;
    std::vector<Shared<JQ_CostumeItem>> m_vBought;
};

ENGINE_DESCRIBE(JQ_TestCallRecorder, METHOD(Done), METHOD(Sold), METHOD(Bought))

namespace {

using namespace solvane::testing;
using STEP = JQ_AccountCtrl::STEP;
using S = JQ_GearSetType;

// Both ids have a row in the costume chart written by SetUp, the body as part 0 and the wing as
// part 1. Tests that need a costume without a chart row use 999.
constexpr int iBodyID = 500;
constexpr int iWingID = 501;

// A costume row of slot, chart row and GUID, with further keys.
std::string Costume(int iSlot, int iItemID, int iGUID,
                    std::vector<std::pair<std::string, std::string>> vMore = {})
{
    // Values go through T, while keys are written as they are, so a key must not need JSON
    // escaping.
    std::string strRow = "{\"Slot Index\": \"" + T(std::to_string(iSlot)) + "\", \"Item ID\": \"" +
                         T(std::to_string(iItemID)) + "\", \"GUID\": \"" + T(std::to_string(iGUID)) + "\"";
    // The three fixed fields come first, so each further pair can start with a comma. {{"Upgrade",
    // "5"}} thus adds one more field after the GUID.
    for (const auto& [strKey, strValue] : vMore) {
        strRow += ", \"" + strKey + "\": \"" + T(strValue) + "\"";
    }
    return strRow + "}";
}

// Each test starts with a fresh account that has characters in slots 0 and 1. Slot 2 and higher
// are empty, and tests name them to reach the paths for a row without an owner.
class CostumeAndItemCallsTest : public AccountRoadTest {
protected:
    // The order matters: the base set-up comes first, then the charts are written and reloaded,
    // and only then are the account and its characters filled, so that they load against these
    // chart rows.
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        // Holds the one weapon that the item tests load, and one costume for each of the two parts
        // that the tests wear.
        WriteChart("jq_item_chart", {{"JQ_ITEM_CHART",
                                      {{{"iID", std::to_string(iWeaponID)},
                                        {"btType", "0"},
                                        {"btEquipPartID", "0"},
                                        {"btTabType", "0"},
                                        {"btUseStat0", "1"},
                                        {"iClass", "7"}}}},
                                     {"JQ_COSTUME_CHART",
                                      {{{"iID", std::to_string(iBodyID)}, {"btEquipPartID", "0"}},
                                       {{"iID", std::to_string(iWingID)}, {"btEquipPartID", "1"}}}}});
        // A character selects at most two costumes per gear set.
        WriteChart("jq_class_chart",
                   {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}},
                    {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}}}},
                    {"JQ_FORMULA_CHART",
                     {{{"iID", std::to_string(static_cast<int>(JQ_StatType::CostumeRate) + 1)},
                       {"iParamCount", "3"},
                       {"fParam0", "0.5"},
                       {"fParam1", "8"},
                       {"fParam2", "2"}}}}});
        // An ASSERT inside a called function only leaves that function. The macro carries the
        // failure up, so that SetUp stops here instead of going on with the wrong charts.
        ASSERT_NO_FATAL_FAILURE(ReloadCharts());
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        // This number comes back as lAccNo=77 in the request targets and as 77 in the uploaded
        // sale tables.
        m_vAccount->a_lSerialNO(77);
        // Serial numbers 11 and 12 differ from the slot indexes 0 and 1, so a request that sent
        // the slot in place of the serial would show up in the lCharNo checks.
        ASSERT_TRUE(m_vAccount->LoadCHARs(
            StoredRows({{{"Slot Index", "0"}, {"Class ID", "1"}, {"Serial No", "11"}},
                        {{"Slot Index", "1"}, {"Class ID", "2"}, {"Serial No", "12"}}})));
        // Makes slot 0 the current character. Calls that take no slot, such as the inventory
        // enlargement, then send lCharNo=11.
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
        // Leaves room for the calls under test, because costume calls are refused when the
        // inventory is full. The test of that refusal lowers the maximum to 1.
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        m_vRecorder = m_vScreen->GetObject()->AddComponent<JQ_TestCallRecorder>();
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    // Runs the starter to its end, or until a box is open.
    bool Run(engine::Routine vRoutine) { return RunOn(m_vAccount, std::move(vRoutine)).IsDone(); }
    // The costumes of the account loaded from these rows.
    void LoadCostumes(std::vector<std::string> vRows)
    {
        // The rows form the only table of the reply. The other costume calls put a result table in
        // front of theirs.
        m_vServer->Answer("jq_load_costume", {Tables({vRows})});
        // Passes no callback, so loading costumes leaves the recorder's count alone.
        ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_COSTUME(nullptr)));
    }
    // Needs at least one request, since back() has nothing to return on an empty list. It gives
    // the newest request of any kind, so read it before the next call is started.
    std::string LastTarget() const { return m_vServer->Requests().back().target; }
    // Each use makes a new callback on the same recorder, so all of them add to one count.
    Shared<engine::Callback> Done() { return ENGINE_CALLBACK(m_vRecorder, JQ_TestCallRecorder, Done); }
    // Tests first switch input off with OnDisableUICamera where they want to prove that a call
    // turned it back on.
    bool InputOn() const { return m_vScreen->a_vUICamera()->IsEnabled(); }
    // Both flags are needed: the call must have synced and must not be marked as failed.
    bool Succeeded() const { return m_vAccount->a_bDBSync() && !m_vAccount->a_bAPIResultFail(); }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestCallRecorder> m_vRecorder;
};

TEST_F(CostumeAndItemCallsTest, LoadSkipsRowsOfEmptySlotsAndLendsElementsInEveryGearSet)
{
    // The two keys count differently. "Gear SET1" is zero-based and means set_1, while "Equip
    // Element2" is one-based and also means index 1. So GUID 1 is worn in set 1 and lends its
    // element there. The other rows name an empty slot, a valid second character and an item id
    // without a chart row.
    LoadCostumes({Costume(0, iBodyID, 1, {{"Gear SET1", "1"}, {"Equip Element2", "1"}}),
                  Costume(2, iBodyID, 2), Costume(1, iWingID, 3, {{"Gear SET0", "1"}}), Costume(1, 999, 4)});
    EXPECT_EQ(LastTarget(), "/function/jq_load_costume.html?TOKEN=&lAccNo=77");
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    auto vFirst = m_vAccount->GetCostume(1);
    ASSERT_TRUE(vFirst);
    auto vChar0 = m_vAccount->GetCharDB(0);
    // Slot 0 is named by one row only, so a row of another or an empty slot that landed here would
    // raise the count.
    EXPECT_EQ(vChar0->a_vCOSTUMEITEMs().size(), 1u);
    EXPECT_EQ(vChar0->GetCostumeItem(JQ_CostumePart::body, S::set_1), vFirst);
    EXPECT_FALSE(vChar0->GetCostumeItem(JQ_CostumePart::body, S::set_0));
    // Set 1 is not the current one, and still gets its element costume.
    EXPECT_EQ(vChar0->a_vEquipElementCOSTUMEs()[1], vFirst);
    EXPECT_FALSE(vChar0->a_vEquipElementCOSTUMEs()[0]);
    // The row naming the empty slot 2 does not drop the rows after it.
    ASSERT_TRUE(m_vAccount->GetCostume(3));
    EXPECT_EQ(m_vAccount->GetCharDB(1)->a_vCOSTUMEITEMs().size(), 1u);
    // The row for the empty slot is dropped altogether: its costume is not in the account's own
    // lookup either.
    EXPECT_FALSE(m_vAccount->GetCostume(2));
    EXPECT_FALSE(m_vAccount->GetCostume(4)) << "no chart row, no costume";

    // An empty reload keeps what there was; a failed one holds the load box.
    LoadCostumes({});
    EXPECT_TRUE(m_vAccount->GetCostume(1));
    m_vServer->Answer("jq_load_costume", {ReplyBody(-1, 0)});
    // False, because the routine waits for an answer to the load box. The callback is due only
    // after that answer.
    EXPECT_FALSE(Run(m_vAccount->DoAPI_LOAD_COSTUME(Done())));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // The second button gives up instead of trying again, which lets the routine run on to
    // onFinish.
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return m_vRecorder->m_iDone == 1; })) << "onFinish runs after a failure too";
    // The failed load also leaves the earlier costumes in place, so neither an empty nor a refused
    // reply clears the account.
    EXPECT_TRUE(m_vAccount->GetCostume(1));
}

TEST_F(CostumeAndItemCallsTest, DeleteTakesTheCostumeOutOfItsOwnersListAndCurrentSelectionOnly)
{
    // Slot 0 owns GUIDs 1 and 2 and slot 1 owns GUID 3, so the checks can tell the owner's list
    // from that of another character.
    LoadCostumes(
        {Costume(0, iBodyID, 1, {{"Gear SET0", "1"}}), Costume(0, iWingID, 2), Costume(1, iBodyID, 3)});
    auto vCHAR = m_vAccount->GetCharDB(0);
    auto vFirst = m_vAccount->GetCostume(1);
    // Fills the selections directly, without a server call: the same costume goes into set 0, the
    // current one, and into set 2, which the delete must leave as it is.
    vCHAR->a_dicSelectCOSTUMEs()[0].insert_or_assign(1, vFirst);
    vCHAR->a_dicSelectCOSTUMEs()[2].insert_or_assign(1, vFirst);
    // Raised before the delete so that the check further down can show that the delete does not
    // clear it.
    vCHAR->a_bNewItem(true);
    // The handler is called directly with rows. GUID 9 belongs to no costume; it is passed over
    // and the call still returns true.
    ASSERT_TRUE(m_vAccount->OnAPI_COSTUME_DELETE(StoredRows({{{"Delete GUID", "1"}}, {{"Delete GUID", "9"}}}),
                                                 false, {}));
    EXPECT_FALSE(m_vAccount->GetCostume(1));
    ASSERT_EQ(vCHAR->a_vCOSTUMEITEMs().size(), 1u);
    EXPECT_EQ(vCHAR->a_vCOSTUMEITEMs()[0]->a_lGUID(), 2);
    EXPECT_FALSE(vCHAR->a_dicSelectCOSTUMEs()[0].contains(1));
    EXPECT_TRUE(vCHAR->a_dicSelectCOSTUMEs()[2].contains(1));
    // The handle taken before the delete is needed here, because GetCostume(1) finds nothing any
    // more while the character still wears the costume.
    EXPECT_EQ(vCHAR->GetCostumeItem(JQ_CostumePart::body, S::set_0), vFirst) << "still worn";
    EXPECT_TRUE(vCHAR->a_bNewItem());
    EXPECT_TRUE(m_vAccount->GetCostume(3));
    // A default Json holds no array of rows, which counts as a failure, unlike an unknown GUID
    // inside a valid array.
    EXPECT_FALSE(m_vAccount->OnAPI_COSTUME_DELETE(engine::Json(), false, {})) << "a missing array fails";
}

TEST_F(CostumeAndItemCallsTest, EquipSelectAndLockSendTheirValuesAndApplyTheirRows)
{
    // GUID 2 starts out worn in set 0, so the equip call below has something to release.
    LoadCostumes({Costume(0, iBodyID, 1), Costume(0, iWingID, 2, {{"Gear SET0", "1"}})});
    // The three tables are the result, the released GUID and the costume rows with their new
    // gear-set flags.
    m_vServer->Answer(
        "jq_costume_equip",
        {Tables({{Row({{"Result", "0"}})},
                 {Row({{"Release GUID", "2"}})},
                 {Row({{"Slot Index", "0"}, {"GUID", "1"}, {"Gear SET0", "1"}, {"Gear SET2", "1"}}),
                  Row({{"Slot Index", "0"}, {"GUID", "2"}, {"Gear SET1", "1"}})}})});
    // The arguments are the set, the GUID to put on, the GUID to release and the slot; the target
    // check below shows where each one goes.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_EQUIP(S::set_0, 1, 2, 0, Done())));
    EXPECT_EQ(LastTarget(),
              "/function/jq_costume_equip.html?TOKEN=&btGearSetID=0&btAllRelease=0&lEquipSerialNo=1"
              "&lReleaseSerialNo=2&btSlotIndex=0");
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(m_vRecorder->m_iDone, 1);
    auto vCHAR = m_vAccount->GetCharDB(0);
    // The request was for set 0, yet the costume is worn in set 2 as well: the flags in the reply
    // row decide, not the arguments.
    EXPECT_EQ(vCHAR->GetCostumeItem(JQ_CostumePart::body, S::set_2), m_vAccount->GetCostume(1));
    EXPECT_FALSE(vCHAR->GetCostumeItem(JQ_CostumePart::wing, S::set_0))
        << "the released one leaves the current set";
    EXPECT_FALSE(vCHAR->GetCostumeItem(JQ_CostumePart::wing, S::set_1)) << "and is put on nowhere";
    // The flag on the costume and what the character wears are separate. The row's "Gear SET1" is
    // stored on GUID 2, but only the costume that was equipped is put on.
    EXPECT_TRUE(m_vAccount->GetCostume(2)->a_bGearSet()[1]);

    // A select whose first row names slot 5 fails quietly; the callback still runs.
    m_vServer->Answer("jq_costume_select",
                      {Tables({{Row({{"Result", "0"}})},
                               {Row({{"Select GUID", "1"}, {"Select Type", "1"}})},
                               {Row({{"Slot Index", "5"}, {"GUID", "1"}, {"EquipElement1", "1"}})}})});
    // True with a failed state: this error opens no box, so the routine runs to its end and the
    // count goes from 1 to 2.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_SELECT(0, 1, 0, 1, Done())));
    EXPECT_FALSE(Succeeded());
    EXPECT_EQ(m_vRecorder->m_iDone, 2);
    // "EquipElement1" was set in the refused row, so this shows that the slot is checked before
    // the switch is applied.
    EXPECT_FALSE(m_vAccount->GetCostume(1)->GetElementEquipState(S::set_0));
    // Type 1 on slot 0: the switch follows the row and the costume lends its element.
    m_vServer->Answer("jq_costume_select",
                      {Tables({{Row({{"Result", "0"}})},
                               {Row({{"Select GUID", "1"}, {"Select Type", "1"}})},
                               {Row({{"Slot Index", "0"}, {"GUID", "1"}, {"EquipElement1", "1"}})}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_SELECT(0, 1, 0, 1, Done())));
    EXPECT_TRUE(Succeeded());
    // "EquipElement1" is one-based like the element key of the load, so it fills index 0.
    EXPECT_EQ(vCHAR->a_vEquipElementCOSTUMEs()[0], m_vAccount->GetCostume(1));

    // A select refused with -100 shows its text; a lock row for an empty slot takes the
    // retry box, and the lock callback does not run.
    m_vServer->Answer("jq_costume_select", {ReplyBody(0, -100)});
    // The routine ends even though the message box stays open, since this box offers nothing to
    // wait for. No callback is passed, so the count stays at 2 plus the one equip run.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_SELECT(0, 1, 0, 0, nullptr)));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_ui_costume_api_error_002"));
    // The finished road leaves its box behind. It is destroyed and a frame is run so that the next
    // check for exactly one open box counts only the new one.
    engine::Object::Destroy(OpenBoxes()[0]);
    Frames(1);
    m_vServer->Answer("jq_costume_lock",
                      {Tables({{Row({{"Result", "0"}})},
                               {Row({{"Slot Index", "0"}, {"GUID", "1"}, {"Lock", "1"}}),
                                Row({{"Slot Index", "2"}, {"GUID", "2"}, {"Lock", "1"}})}})});
    // The rows are applied one at a time: GUID 1 is locked, then the row for slot 2 finds no
    // character and the call stops at the retry box.
    EXPECT_FALSE(Run(m_vAccount->DoAPI_COSTUME_LOCK(1, 1, Done())));
    EXPECT_EQ(LastTarget(), "/function/jq_costume_lock.html?TOKEN=&lAccNo=77&lGUID=1&btLock=1");
    EXPECT_TRUE(m_vAccount->GetCostume(1)->a_bLock()) << "rows before the bad one stay";
    EXPECT_FALSE(m_vAccount->GetCostume(2)->a_bLock());
    ASSERT_EQ(OpenBoxes().size(), 1u);
    PressTwo(OpenBoxes()[0], 2);
    Frames(3);
    // Still 3, from the equip and the two type 1 selects. Giving up on the lock does not add a
    // run.
    EXPECT_EQ(m_vRecorder->m_iDone, 3);
}

TEST_F(CostumeAndItemCallsTest, StatSelectionsFollowTheRowsUpToTheMaximum)
{
    // Three costumes against a maximum of two, so the third select meets a full set.
    LoadCostumes({Costume(0, iBodyID, 1), Costume(0, iWingID, 2), Costume(0, iBodyID, 3)});
    auto vCHAR = m_vAccount->GetCharDB(0);
    // A reference to the live dictionary of set 0, the current one, so each check sees the changes
    // made by the call before it.
    const auto& dicSelect = vCHAR->a_dicSelectCOSTUMEs()[0];
    // Type 0 switches: "Selected" followed by the set's number plus 1.
    const auto Select = [&](int iSelect, int iRelease, std::string strGUID, std::string strSet1) {
        // Each reply sets "Selected3", which is set_2, and takes "Selected1", which is set_0, from
        // the caller. A release can thus clear the current set while the other set stays switched
        // on.
        m_vServer->Answer("jq_costume_select", {Tables({{Row({{"Result", "0"}})},
                                                        {Row({{"Select GUID", std::to_string(iSelect)},
                                                              {"Release GUID", std::to_string(iRelease)},
                                                              {"Select Type", "0"}})},
                                                        {Row({{"Slot Index", "0"},
                                                              {"GUID", strGUID},
                                                              {"Selected1", strSet1},
                                                              {"Selected3", "1"}})}})});
        EXPECT_TRUE(Run(m_vAccount->DoAPI_COSTUME_SELECT(0, iSelect, iRelease, 0, Done())));
        EXPECT_TRUE(Succeeded());
    };
    // Traced through the calls, the dictionary of set 0 goes from {1} to {1, 2}, stays {1, 2} when
    // GUID 3 meets the maximum, and ends without 1 after the release.
    Select(1, 0, "1", "1");
    EXPECT_EQ(LastTarget(), "/function/jq_costume_select.html?TOKEN=&btIndex=0&lSelectSerialNo=1"
                            "&lReleaseSerialNo=0&btSelectType=0");
    Select(2, 0, "2", "1");
    EXPECT_EQ(dicSelect.size(), 2u);
    // The set is full: the third one's switches follow its row, the dictionary stays.
    Select(3, 0, "3", "1");
    // The switch on the costume and the dictionary can differ: GUID 3 counts as selected by its
    // own flags but has no entry among the two that fit.
    EXPECT_TRUE(m_vAccount->GetCostume(3)->GetSelect(S::set_0));
    EXPECT_TRUE(m_vAccount->GetCostume(3)->GetSelect(S::set_2));
    EXPECT_FALSE(dicSelect.contains(3));
    // A release takes it out of the current set only.
    Select(0, 1, "1", "0");
    EXPECT_FALSE(m_vAccount->GetCostume(1)->GetSelect(S::set_0));
    EXPECT_FALSE(dicSelect.contains(1));
    EXPECT_TRUE(dicSelect.contains(2));
    EXPECT_EQ(m_vRecorder->m_iDone, 4);
}

TEST_F(CostumeAndItemCallsTest, AFullInventoryRefusesCostumeCallsAndOnlyEquipSelectAndMixHearOfIt)
{
    LoadCostumes({Costume(0, iBodyID, 1)});
    // LoadITEMs applies the rows directly, without a request. That matters for the count of server
    // calls at the end of this test.
    ASSERT_TRUE(m_vAccount->LoadITEMs(
        StoredRows({{{"Slot Index", "0"}, {"Item ID", std::to_string(iWeaponID)}, {"GUID", "55"}}})));
    // One item against a maximum of one makes the inventory exactly full, the smallest case that
    // must be refused.
    m_vAccount->GetCharDB(0)->a_iInvenCountMAX(1);
    // Holds a function that makes the routine, not the routine itself, so nothing is created
    // before the recorder and the input state have been reset for that case. iDone is the number
    // of callback runs expected after the refusal.
    struct Case {
        const char* strName;
        std::function<engine::Routine()> fStart;
        int iDone;
    };
    // The split is the point of the table: equip, select and mix report back through the callback,
    // while advance and lock end without it.
    const std::vector<Case> vCases = {
        {"equip", [&] { return m_vAccount->DoAPI_COSTUME_EQUIP(S::set_0, 1, 0, 0, Done()); }, 1},
        {"select", [&] { return m_vAccount->DoAPI_COSTUME_SELECT(0, 1, 0, 0, Done()); }, 1},
        {"mix", [&] { return m_vAccount->DoAPI_COSTUME_MIX(1, 2, Done()); }, 1},
        {"advance", [&] { return m_vAccount->DoAPI_COSTUME_ADVANCE(1, Done()); }, 0},
        {"lock", [&] { return m_vAccount->DoAPI_COSTUME_LOCK(1, 1, Done()); }, 0},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vRecorder->m_iDone = 0;
        // Input is switched off first; otherwise the InputOn check would pass without the call
        // doing anything.
        m_vScreen->OnDisableUICamera();
        auto vRun = m_vAccount->StartRoutine(vCase.fStart());
        // Waits on the routine itself. Run may also stop as soon as a box opens, which could be
        // before the flags and the callback have been dealt with.
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
        EXPECT_TRUE(InputOn());
        EXPECT_EQ(m_vRecorder->m_iDone, vCase.iDone);
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_inven_full"));
        // Clears the box of this case so that the next one again finds exactly one.
        engine::Object::Destroy(OpenBoxes()[0]);
        Frames(1);
    }
    // Five refused calls add no request: the fullness check comes before anything is sent.
    EXPECT_TRUE(m_vServer->Calls().size() == 1u) << "only the costume load was sent";
}

TEST_F(CostumeAndItemCallsTest, GrowAdvanceSellAndPurchaseReplies)
{
    // Starts at upgrade 5, not 0, so that adding the reply's value can be told from replacing the
    // old one.
    LoadCostumes({Costume(0, iBodyID, 1, {{"Upgrade", "5"}}), Costume(0, iWingID, 2)});
    m_vServer->Answer("jq_costume_grow", {Tables({{Row({{"Result", "0"}})},
                                                  {Row({{"Type", "1"}, {"Count", "40"}})},
                                                  {Row({{"GUID", "1"}, {"Upgrade", "3"}})}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_GROW(3, 1, Done())));
    EXPECT_EQ(LastTarget(), "/function/jq_costume_grow.html?TOKEN=&lAccNo=77&iUpgrade=3&lBaseSerialNo=1");
    // The row's value is added: 5 + 3 = 8. Setting it would have given 3.
    EXPECT_EQ(m_vAccount->GetCostume(1)->a_iUpgrade(), 8);
    // The second table pays out goods. Its row with type 1 and count 40 brings the gold from 0 to
    // 40.
    EXPECT_EQ(m_vAccount->a_lGold(), 40);
    EXPECT_EQ(m_vRecorder->m_iDone, 1);

    // A grow without its result table: the retry box, with input back on.
    m_vScreen->OnDisableUICamera();
    m_vServer->Answer("jq_costume_grow", {Tables({{}})});
    // The routine waits at the box, and input must be on by then, or the player could not press
    // either button.
    EXPECT_FALSE(Run(m_vAccount->DoAPI_COSTUME_GROW(3, 1, Done())));
    EXPECT_TRUE(InputOn());
    PressTwo(OpenBoxes()[0], 2);
    Frames(3);

    // An advance refused for gold: its box, input on, no callback.
    m_vScreen->OnDisableUICamera();
    m_vServer->Answer("jq_costume_advance", {ReplyBody(0, -40)});
    // A refusal for lack of gold ends the routine at once, in contrast to the damaged reply before
    // it, which waits for a choice.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_ADVANCE(1, Done())));
    EXPECT_TRUE(InputOn());
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_ui_gold_shortage"));
    engine::Object::Destroy(OpenBoxes()[0]);
    Frames(1);
    // Still 1, from the good grow alone: neither the damaged grow nor the refused advance ran the
    // callback.
    EXPECT_EQ(m_vRecorder->m_iDone, 1);

    // A sale whose second element is refused keeps the first one applied.
    const std::string strSold = R"({"result": ")" + B64(0) + R"(", "DATA": [)" +
                                Tables({{Row({{"Result", "0"}})}, {}, {Row({{"Delete GUID", "2"}})}}) + ", " +
                                Tables({{Row({{"Result", "-1"}})}}) + "]}";
    // A sale reply is nested: an outer result and a DATA array whose elements each have tables of
    // their own. The first element deletes GUID 2; the second carries only a refusal.
    m_vServer->Answer("jq_costume_sell", {strSold});
    auto vSold = ENGINE_CALLBACK(m_vRecorder, JQ_TestCallRecorder, Sold);
    EXPECT_FALSE(Run(m_vAccount->DoAPI_COSTUME_SELL({2, 1}, vSold)));
    // The sale list travels as a table inside the request. It has one row per GUID in the order
    // given, so row 1 belongs to GUID 1, with the account in v2 and the GUID in v3.
    const auto vTable = UploadTable(LastTarget());
    ASSERT_EQ(vTable.Count(), 2u);
    EXPECT_EQ(vTable[1]["v2"].Text(), "77");
    EXPECT_EQ(vTable[1]["v3"].Text(), "1");
    // The first element was applied before the second failed, and it is not rolled back. The
    // callback still does not run, so the caller gets no list for a partial sale.
    EXPECT_FALSE(m_vAccount->GetCostume(2));
    EXPECT_TRUE(m_vRecorder->m_vSold.empty());
    PressTwo(OpenBoxes()[0], 2);
    Frames(3);
    // Then a good one hands the sold GUIDs on.
    m_vServer->Answer("jq_costume_sell",
                      {R"({"result": ")" + B64(0) + R"(", "DATA": [)" +
                       Tables({{Row({{"Result", "0"}})}, {}, {Row({{"Delete GUID", "1"}})}}) + "]}"});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_SELL({1}, vSold)));
    ASSERT_EQ(m_vRecorder->m_vSold.size(), 1u);
    // Only the GUID of this sale is handed on; GUID 2, deleted in the failed sale before, does not
    // turn up again.
    EXPECT_EQ(m_vRecorder->m_vSold[0], (std::vector<std::int64_t>{1}));
    EXPECT_FALSE(m_vAccount->GetCostume(1));

    // An empty sale list sends nothing.
    const auto iCalls = m_vServer->Calls().size();
    // The routine ends by itself with no reply scripted for it, because no request goes out.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_SELL({}, vSold)));
    EXPECT_EQ(m_vServer->Calls().size(), iCalls);
}

TEST_F(CostumeAndItemCallsTest, PurchaseHandsOnTheFirstBoughtCostume)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    ASSERT_TRUE(vShopMGR);
    // The purchase looks its id up among the shop rows, so row 301 must be loaded before a
    // purchase can send anything.
    ASSERT_TRUE(vShopMGR->LoadShopData(StoredRows({{{"ID", "301"}, {"TabIndex", "1"}, {"GoodsType", "0"}}})));
    auto vBought = ENGINE_CALLBACK(m_vRecorder, JQ_TestCallRecorder, Bought);
    auto vCHAR = m_vAccount->GetCharDB(0);

    // An unknown shop row sends nothing.
    const auto iCalls = m_vServer->Calls().size();
    // The routine finishes normally; only the unchanged call count shows that the purchase was
    // turned down locally.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_PURCHASE(999, vCHAR, vBought)));
    EXPECT_EQ(m_vServer->Calls().size(), iCalls);

    // Not enough odin: its box, no callback.
    m_vServer->Answer("jq_costume_purchase", {ReplyBody(0, -50)});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_PURCHASE(301, vCHAR, vBought)));
    // The character number and the class code are read from the character passed in: serial 11 and
    // class 1.
    EXPECT_EQ(LastTarget(),
              "/function/jq_costume_purchase.html?TOKEN=&lAccNo=77&lCharNo=11&iClassCode=1&iShopID=301");
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_ui_ziro_shortage"));
    engine::Object::Destroy(OpenBoxes()[0]);
    Frames(1);
    EXPECT_TRUE(m_vRecorder->m_vBought.empty());

    // A positive result is a success; an empty row table still runs the callback.
    m_vServer->Answer(
        "jq_costume_purchase",
        {Tables({{Row({{"Result", "7"}})}, {}, {Costume(0, iWingID, 40, {{"Gear SET0", "1"}})}}),
         Tables({{Row({{"Result", "0"}})}, {}, {}})});
    // Takes the first of the two scripted replies. Its result 7 shows that success is not limited
    // to 0.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_PURCHASE(301, vCHAR, vBought)));
    ASSERT_EQ(m_vRecorder->m_vBought.size(), 1u);
    EXPECT_EQ(m_vRecorder->m_vBought[0], m_vAccount->GetCostume(40));
    // A bought costume is marked new, and it is also put on when its row carries a gear-set flag,
    // as the check after this one shows.
    EXPECT_TRUE(m_vAccount->GetCostume(40)->a_bNew());
    EXPECT_EQ(vCHAR->GetCostumeItem(JQ_CostumePart::wing, S::set_0), m_vAccount->GetCostume(40));
    vBought = ENGINE_CALLBACK(m_vRecorder, JQ_TestCallRecorder, Bought);
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_PURCHASE(301, vCHAR, vBought)));
    ASSERT_EQ(m_vRecorder->m_vBought.size(), 2u);
    // With no costume row the callback gets null, so a receiver has to check the costume before
    // using it.
    EXPECT_FALSE(m_vRecorder->m_vBought[1]);
}

TEST_F(CostumeAndItemCallsTest, DamagedRepliesAndBoxesOfEndedRoads)
{
    LoadCostumes({Costume(0, iBodyID, 1, {{"Upgrade", "5"}})});
    // A value that is not Base64: the retry box, nothing applied, and the next call works.
    m_vScreen->OnDisableUICamera();
    // The first reply writes "!!" as raw JSON instead of going through Row, so the result cannot
    // be decoded. The second is a good reply for the call that follows.
    m_vServer->Answer("jq_costume_grow",
                      {Tables({{R"({"Result": "!!"})"}, {}, {Row({{"GUID", "1"}, {"Upgrade", "3"}})}}),
                       Tables({{Row({{"Result", "0"}})}, {}, {Row({{"GUID", "1"}, {"Upgrade", "1"}})}})});
    EXPECT_FALSE(Run(m_vAccount->DoAPI_COSTUME_GROW(3, 1, Done())));
    EXPECT_TRUE(InputOn());
    // Still 5 although the reply also held a good upgrade row: the result is read before any row
    // is applied.
    EXPECT_EQ(m_vAccount->GetCostume(1)->a_iUpgrade(), 5);
    PressTwo(OpenBoxes()[0], 2);
    Frames(3);
    ASSERT_TRUE(Run(m_vAccount->DoAPI_COSTUME_GROW(1, 1, Done())));
    // 5 + 1 = 6, which shows that the damaged reply left neither a partial upgrade nor a blocked
    // state behind.
    EXPECT_EQ(m_vAccount->GetCostume(1)->a_iUpgrade(), 6);

    // A granted purchase whose row names no character ends its road with the retry
    // box open; that box then only closes and sends nothing again.
    auto vShopMGR = JQ_ShopMGR::a_inst();
    ASSERT_TRUE(vShopMGR->LoadShopData(StoredRows({{{"ID", "301"}, {"TabIndex", "1"}, {"GoodsType", "0"}}})));
    // The result grants the purchase, but the costume row names slot 5, where there is no
    // character.
    m_vServer->Answer("jq_costume_purchase",
                      {Tables({{Row({{"Result", "0"}})}, {}, {Costume(5, iWingID, 40)}})});
    auto vRun =
        m_vAccount->StartRoutine(m_vAccount->DoAPI_COSTUME_PURCHASE(301, m_vAccount->GetCharDB(0), Done()));
    // The road has to be over while its box is still open. With the other retry boxes the routine
    // is still waiting at this point.
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    ASSERT_EQ(OpenBoxes().size(), 1u);
    const auto iCalls = m_vServer->Calls().size();
    // Presses the first button, the one that would try again, because a second request here would
    // repeat a purchase that the server has already granted.
    PressTwo(OpenBoxes()[0], 1);
    // Gives a repeated request several frames in which to show up before the calls are counted.
    Frames(10);
    EXPECT_EQ(m_vServer->Calls().size(), iCalls);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

TEST_F(CostumeAndItemCallsTest, ShiftEquipAndLockRequests)
{
    ASSERT_TRUE(m_vAccount->LoadITEMs(
        StoredRows({{{"Slot Index", "0"}, {"Item ID", std::to_string(iWeaponID)}, {"GUID", "55"}}})));
    ASSERT_TRUE(m_vAccount->GetItem(55));
    // The equip call takes no gear set as an argument. Setting it here, away from set 0, shows
    // that the request reads it from the character.
    m_vAccount->GetCharDB(0)->a_eGearSetID(S::set_2);
    m_vServer->Answer("jq_item_equip",
                      {Tables({{Row({{"Result", "0"}})},
                               {},
                               {Row({{"Slot Index", "0"}, {"GUID", "55"}, {"Gear SET2", "1"}})},
                               {Row({{"Result", "0"}, {"Release GUID", "0"}})}})});
    // The arguments are the GUID to equip and the GUID to release, where 0 releases nothing.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_SHIFTITEM_EQUIP(55, 0, Done())));
    const auto strTarget = LastTarget();
    // Only parts of the target are compared, because the value after lVerFILE lies between them
    // and is not fixed by this test.
    EXPECT_NE(strTarget.find("&lAccNo=77&lVerFILE="), std::string::npos);
    EXPECT_NE(strTarget.find("&btGearSetID=2&btAllRelease=0&lEquipSerialNo=55&lReleaseSerialNo=0"),
              std::string::npos);
    EXPECT_EQ(m_vRecorder->m_iDone, 1);

    auto vCtrl = m_vScreen->GetObject()->AddComponent<JQ_DetailinfoCtrl>();
    // Three replies for three calls in order: lock the item, answer with 2, and answer about GUID
    // 56 when 55 was asked for.
    m_vServer->Answer("jq_item_lock",
                      {Tables({{Row({{"Result", "0"}})}, {Row({{"GUID", "55"}, {"LOCK", "1"}})}}),
                       Tables({{Row({{"Result", "0"}})}, {Row({{"GUID", "55"}, {"LOCK", "2"}})}}),
                       Tables({{Row({{"Result", "0"}})}, {Row({{"GUID", "56"}, {"LOCK", "1"}})}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_ITEM_LOCK(vCtrl, nullptr, m_vAccount->GetItem(55).As<JQ_GearItem>())));
    // The request names the item but no wanted state, so the new lock state can come only from the
    // reply.
    EXPECT_EQ(LastTarget(), "/function/jq_item_lock.html?TOKEN=&strDeviceID=" +
                                engine::UrlEncode(engine::DeviceId::Instance().Get()) +
                                "&lAccNo=77&lSerialNo=55");
    EXPECT_TRUE(m_vAccount->GetItem(55)->a_bLock());
    // The server decides: any value but 1 unlocks.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_ITEM_LOCK(vCtrl, nullptr, m_vAccount->GetItem(55).As<JQ_GearItem>())));
    EXPECT_FALSE(m_vAccount->GetItem(55)->a_bLock());
    // A reply about another item than the one named changes nothing.
    ASSERT_TRUE(m_vAccount->LoadITEMs(
        StoredRows({{{"Slot Index", "0"}, {"Item ID", std::to_string(iWeaponID)}, {"GUID", "55"}},
                    {{"Slot Index", "0"}, {"Item ID", std::to_string(iWeaponID)}, {"GUID", "56"}}})));
    ASSERT_TRUE(Run(m_vAccount->DoAPI_ITEM_LOCK(vCtrl, nullptr, m_vAccount->GetItem(55).As<JQ_GearItem>())));
    // The reply said to lock GUID 56. Neither item may change: 55 was not named in the reply, and
    // 56 was not the one asked for.
    EXPECT_FALSE(m_vAccount->GetItem(55)->a_bLock());
    ASSERT_TRUE(m_vAccount->GetItem(56));
    EXPECT_FALSE(m_vAccount->GetItem(56)->a_bLock());
}

TEST_F(CostumeAndItemCallsTest, StorePurchaseEncodesTheStoresIds)
{
    m_vServer->Answer("jq_costume_purchase_platform", {ReplyBody(0, 0)});
    // The ids contain &, # and =, which would cut or split the query if sent raw. "sku&x" must
    // arrive as sku%26x. The first argument becomes the TOKEN, and "app" does not appear in the
    // target at all.
    ASSERT_TRUE(Run(
        m_vAccount->DoAPI_COSTUME_PURCHASE_PLATFORM("3", 77, 11, 1, 9, 0, "sku&x", "app", "tx#1", "r=1&s")));
    EXPECT_EQ(LastTarget(),
              "/function/jq_costume_purchase_platform.html?TOKEN=3&lAccNo=77&lCharNo=11&iClassCode=1"
              "&iShopID=9&iGroupID=0&strSKU=sku%26x&strTXID=tx%231&strReceipt=r%3D1%26s&btPlatform=2");
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_uionstore_iap_success"));
    engine::Object::Destroy(OpenBoxes()[0]);
    Frames(1);
    // A package group has its own text.
    m_vServer->Answer("jq_costume_purchase_platform", {ReplyBody(0, 0)});
    // The only change that matters is the group, 3 instead of 0, and it selects the package text.
    ASSERT_TRUE(
        Run(m_vAccount->DoAPI_COSTUME_PURCHASE_PLATFORM("3", 77, 11, 1, 9, 3, "sku", "app", "tx", "r")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_uionstore_iap_success_package"));
}

TEST_F(CostumeAndItemCallsTest, SaleBlocksOfTenAndTheirReplies)
{
    std::vector<std::int64_t> vSerials;
    for (int i = 1; i <= 30; ++i) {
        // Entries 1 to 23 become serials 101 to 123 and the last seven are 0, which fills the list
        // up to three blocks of ten.
        vSerials.push_back(i <= 23 ? 100 + i : 0);
    }
    // One element in DATA is enough for three blocks: the reply is walked by its own elements and
    // not matched against the blocks sent.
    m_vServer->Answer("jq_item_sell",
                      {R"({"result": ")" + B64(0) + R"(", "DATA": [)" +
                       Tables({{Row({{"Result", "0"}})}, {Row({{"Type", "1"}, {"Count", "9"}})}}) + "]}"});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_ITEM_SELL(23, vSerials)));
    EXPECT_TRUE(Succeeded());
    EXPECT_EQ(m_vAccount->a_lGold(), 9);
    const auto vTable = UploadTable(LastTarget());
    // 30 entries make three rows. v5 holds the number of real serials in a block: 10, 10 and then
    // 3.
    ASSERT_EQ(vTable.Count(), 3u);
    EXPECT_EQ(vTable[0]["v5"].Text(), "10");
    EXPECT_EQ(vTable[2]["v5"].Text(), "3");
    // The serials of a block start at v6. The third block holds 121, 122 and 123 in v6 to v8, and
    // zeros up to v15, its tenth place.
    EXPECT_EQ(vTable[2]["v8"].Text(), "123");
    EXPECT_EQ(vTable[2]["v15"].Text(), "0");
    EXPECT_EQ(vTable[0]["v3"].Text(), "77");

    // Seven entries make no block: nothing is sent.
    const auto iCalls = m_vServer->Calls().size();
    // Blocks are built from full tens, so a list has to be padded with zeros by the caller, as the
    // one above is.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_ITEM_SELL(7, {1, 2, 3, 4, 5, 6, 7})));
    EXPECT_EQ(m_vServer->Calls().size(), iCalls);
}

TEST_F(CostumeAndItemCallsTest, EnlargementCodesGearSetRangesAndGrowthRequests)
{
    // -10 has its own box; its OK ends the road unfailed, and onFinish runs after it.
    m_vServer->Answer("jq_inven_levelup", {ReplyBody(0, -10)});
    // Unlike most refusals with a text of their own, this one waits for its box, so the routine is
    // not finished yet.
    EXPECT_FALSE(Run(m_vAccount->DoAPI_INVEN_LEVELUP(Done())));
    EXPECT_EQ(LastTarget(), "/function/jq_inven_levelup.html?TOKEN=&strDeviceID=" +
                                engine::UrlEncode(engine::DeviceId::Instance().Get()) +
                                "&lAccNo=77&lCharNo=11");
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_ui_inven_levelup_error_max"));
    EXPECT_FALSE(OpenBoxes()[0]->Find("One/B1")->IsActiveSelf()) << "the box's timer presses its OK";
    // Clicks the hidden button directly, so the test does not have to wait for the timer.
    OpenBoxes()[0]->Find("One/B1")->GetComponent<engine::ClickTrigger>()->OnClick();
    ASSERT_TRUE(RunUntil([&] { return m_vRecorder->m_iDone == 1; }));
    EXPECT_FALSE(m_vAccount->a_bAPIResultFail());

    // A gear-set reply naming slot 1 changes that slot; one naming set 7 is refused.
    m_vServer->Answer("jq_gearset_change",
                      {Tables({{Row({{"Result", "0"}, {"SetID", "2"}, {"SlotID", "1"}})}}),
                       Tables({{Row({{"Result", "0"}, {"SetID", "7"}, {"SlotID", "0"}})}})});
    // The request is for the current character, in slot 0, but the reply names slot 1. The reply
    // decides which character changes.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GEARSET_CHANGE(2, Done())));
    EXPECT_EQ(LastTarget(), "/function/jq_gearset_change.html?TOKEN=&lCharNo=11&btSetID=2");
    EXPECT_EQ(m_vAccount->GetCharDB(1)->a_eGearSetID(), S::set_2);
    EXPECT_EQ(m_vRecorder->m_iDone, 2);
    EXPECT_FALSE(Run(m_vAccount->DoAPI_GEARSET_CHANGE(1, Done())));
    // Covers both calls: the first reply changed slot 1 only, and the second was refused before
    // set 7 could reach slot 0.
    EXPECT_EQ(m_vAccount->GetCharDB(0)->a_eGearSetID(), S::set_0);
    PressTwo(OpenBoxes()[0], 2);
    Frames(3);
    EXPECT_EQ(m_vRecorder->m_iDone, 2);
    // A slot without a character sends nothing.
    const auto iCalls = m_vServer->Calls().size();
    // This form also takes the slot. Slot 2 is empty, so there is no character serial to send and
    // the routine ends without a request.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GEARSET_CHANGE(1, 2, Done())));
    EXPECT_EQ(m_vServer->Calls().size(), iCalls);

    // A grow needs ten materials; an advance sends no material.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_ITEM_GROW(false, false, 5, 1, {1, 0, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_EQ(m_vServer->Calls().size(), iCalls);
    m_vServer->Answer("jq_item_advance", {ReplyBody(0, -5)});
    EXPECT_FALSE(Run(m_vAccount->DoAPI_ITEM_ADVANCE(5, 6)));
    const auto strTarget = LastTarget();
    EXPECT_NE(strTarget.find("&lBaseSerialNo=5"), std::string::npos);
    // The second argument, 6, is not sent as a material, so the server gets only the base item.
    EXPECT_EQ(strTarget.find("lMatSerialNo"), std::string::npos);
}

TEST_F(CostumeAndItemCallsTest, ReinforceFailureTurnsInputOnAndOptionChangeNeedsTheInventoryScreen)
{
    m_vScreen->OnDisableUICamera();
    m_vServer->Answer("jq_reinforce", {ReplyBody(0, -1)});
    // The two tickets keep their order in the request: 602 goes out as iTicket1 and 601 as
    // iTicket2.
    EXPECT_FALSE(Run(m_vAccount->DoAPI_REINFORCE(5, 602, 601, 0)));
    EXPECT_EQ(LastTarget(), "/function/jq_reinforce.html?TOKEN=&lCharNo=11&lBaseSerialNo=5&iTicket1=602"
                            "&iTicket2=601&btBack=0");
    // Input must already be on while the box is open, since the box needs a press to go on.
    EXPECT_TRUE(InputOn());
    PressTwo(OpenBoxes()[0], 2);
    Frames(3);

    // Not on the inventory screen: failed, nothing applied, no box.
    m_vServer->Answer("jq_option_trans",
                      {Tables({{Row({{"Result", "0"}})}, {Row({{"Type", "1"}, {"Count", "5"}})}})});
    // The request is sent and granted, and the routine ends by itself. The failure arises only
    // afterwards, when the reply is to be applied without the inventory screen.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_OPTION_TRANS(5, 6, 0, 1)));
    EXPECT_EQ(LastTarget(), "/function/jq_option_trans.html?TOKEN=&lAccNo=77&lBaseSerialNo=5&lMatSerialNo=6"
                            "&btBaseOption=0&btMatOption=1");
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    // The reply's goods row would have paid 5 gold. A total of 0 shows that the screen is checked
    // before any goods are applied.
    EXPECT_EQ(m_vAccount->a_lGold(), 0);
    EXPECT_TRUE(OpenBoxes().empty());
}

} // namespace
