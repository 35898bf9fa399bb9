// The claim of one mission's reward over the scripted loopback server: what it sends,
// what its reply changes, and the progress it sends afterwards.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_RandomResourceItem.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_ShopResultItemType.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;
using solvane::testing::B64;
using solvane::testing::LogIn;
using solvane::testing::QueryValue;
using solvane::testing::Reply;
using solvane::testing::ReplyBody;
using solvane::testing::ResultRow;
using solvane::testing::SeatCharacter;
using solvane::testing::StoredRows;
using solvane::testing::TextFields;
using solvane::testing::UploadTable;

// The claim must send these as lAccNo=77 and lCharNo=11.
constexpr std::int64_t kAccNo = 77;
constexpr std::int64_t kCharNo = 11;

// The commit echoes the sent missions; iRewarded is the one already collected.
std::string CommitReply(const std::vector<int>& vGUIDs, int iRewarded = 0)
{
    std::vector<TextFields> vRows;
    for (const int iGUID : vGUIDs) {
        // With the default iRewarded of 0, which is no mission's GUID here, each row says
        // "Rewarded" 0.
        vRows.push_back({{"GUID", std::to_string(iGUID)},
                         {"Complete", "1"},
                         {"Rewarded", iGUID == iRewarded ? "1" : "0"}});
    }
    return Reply({{"table0", ResultRow(0)}, {"table1", StoredRows(vRows)}});
}

// Answers an upload with one good element for each mission sent, so a test passes the number of
// missions it expects to go out: 3 for the daily set, 1 for the weekly.
std::string UploadReply(int iRows)
{
    std::string strBody = R"({"result": ")" + B64(0) + R"(", "DATA": [)";
    for (int i = 0; i < iRows; ++i) {
        strBody += (i == 0 ? "" : ", ") + ReplyBody(0, 0);
    }
    return strBody + "]}";
}

// Seats one character in slot 0 of a logged-in account and fills the mission manager, so that a
// test can claim through one entry object.
class MissionRewardTest : public solvane::testing::AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_AccountCtrl>();
        ASSERT_NO_FATAL_FAILURE(LogIn(m_vAccount, kAccNo));
        ASSERT_NO_FATAL_FAILURE(SeatCharacter(m_vAccount, kCharNo));
        // Room for 50 items, so that a full inventory does not stop a claim unless a test lowers
        // the limit.
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(50);
        // The starting amount: a good claim must replace it, and a failed one must leave it at
        // 500.
        m_vAccount->SetResources(JQ_ResourceType::gold, 500);

        m_vMissionMGR = JQ_MissionMGR::a_inst();
        ASSERT_TRUE(m_vMissionMGR);
        // Three daily missions, a weekly one and a monthly one; none waits to be sent.
        AddMission(JQ_MissionType::daily, {20001, 20002, 20003});
        AddMission(JQ_MissionType::weekly, {21001});
        AddMission(JQ_MissionType::monthly, {22001});
        m_vEntry = engine::Object::Create("Entry")->AddComponent<JQ_MissionCtrl>();
        // The list belongs to the class and not to an entry, so items from an earlier test would
        // still be in it.
        JQ_MissionCtrl::a_vLIST().clear();
        // Each claim and each progress upload opens with this call, so it is answered here for the
        // whole fixture.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    // Builds each mission from a chart row, as loaded chart data would, and appends it to the list
    // of its type. The order of the IDs is therefore the index order for Mission(). Reward type
    // and value are passed as text because they go into the row.
    void AddMission(JQ_MissionType eType, const std::vector<int>& vIDs,
                    const std::string& strRewardType = "0", const std::string& strRewardValue = "1")
    {
        auto& vList = m_vMissionMGR->a_dicMission()[eType];
        for (const int iID : vIDs) {
            auto vData = Shared<JQ_MissionData>::Make();
            auto vNode = StoredRows({{{"iID", std::to_string(iID)},
                                      {"btType", std::to_string(static_cast<int>(eType))},
                                      {"btRewardType", strRewardType},
                                      {"iRewardValue", strRewardValue}}});
            vData->Load(vNode[0]);
            vList.push_back(JQ_MissionBase::CreateMission(vData));
            ASSERT_TRUE(vList.back());
        }
    }

    Shared<JQ_MissionBase> Mission(JQ_MissionType eType, std::size_t iIndex)
    {
        // The index is not checked. Daily index 1 is 20002, and index 3 exists once a test has
        // added a fourth mission.
        return m_vMissionMGR->a_dicMission()[eType][iIndex];
    }

    // Claims the entry's reward, as the entry does on itself, until the claim ends or a
    // box opens.
    engine::RoutineHandle Claim(const Shared<JQ_MissionBase>& vMission)
    {
        // The claim is given the entry and not the mission, so the entry must hold its mission
        // before the routine starts. Null stands for an entry without one.
        m_vEntry->a_vMission(vMission);
        return RunOn(m_vEntry, m_vAccount->DoAPI_MISSION_GETREWARD(m_vEntry));
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_MissionMGR> m_vMissionMGR;
    Ref<JQ_MissionCtrl> m_vEntry;
};

// Follows one good claim from its query values, through the four tables of its reply, to the
// progress upload that comes after it.
TEST_F(MissionRewardTest, ADailyClaimSendsItsValuesAppliesTheReplyAndSendsTheDailySetAgain)
{
    const auto vClaimed = Mission(JQ_MissionType::daily, 1);
    // The reply carries a resource amount, the claimed mission's new state, and two items that
    // share item ID 100 and differ in their GUID.
    m_vServer->Answer(
        "jq_mission_getreward",
        {Reply(
            {{"table0", ResultRow(0)},
             {"table1", StoredRows({{{"Type", "1"}, {"Count", "900"}, {"MaxTime", "2099-01-01 00:00:00"}}})},
             {"table2", StoredRows({{{"GUID", "20002"}, {"Complete", "1"}, {"Rewarded", "1"}}})},
             {"table3", StoredRows({{{"Slot Index", "0"}, {"Item ID", "100"}, {"GUID", "5001"}},
                                    {{"Slot Index", "0"}, {"Item ID", "100"}, {"GUID", "5002"}}})}})});
    m_vServer->Answer("jq_mission_update", {UploadReply(3)});
    m_vServer->Answer("jq_commit_update_mission", {CommitReply({20001, 20002, 20003}, 20002)});
    auto vRun = Claim(vClaimed);
    ASSERT_TRUE(vRun.IsDone()) << BoxText();

    EXPECT_EQ(m_vServer->Calls(), (Calls{"jq_begin_update", "jq_mission_getreward", "jq_begin_update",
                                         "jq_mission_update", "jq_commit_update_mission"}))
        << "nothing was pending before the claim; afterwards the whole daily set goes out";
    const auto strClaim = Targets("jq_mission_getreward")[0];
    EXPECT_EQ(QueryValue(strClaim, "TOKEN"), "07");
    EXPECT_EQ(QueryValue(strClaim, "strDeviceID"), engine::DeviceId::Instance().Get());
    EXPECT_EQ(QueryValue(strClaim, "lAccNo"), "77");
    // lVerFILE is a time in ticks taken when the claim was sent. The server clock has moved on
    // since, so the test checks that it is not later than now.
    EXPECT_LE(std::stoll(QueryValue(strClaim, "lVerFILE")), m_vAccount->GetServerDateNow().Ticks());
    EXPECT_EQ(QueryValue(strClaim, "lSerialNo"), "20002");
    EXPECT_EQ(QueryValue(strClaim, "lCharNo"), "11");
    // The two begin-update calls differ: type 0 opens the claim and type 1 opens the progress
    // upload.
    EXPECT_EQ(QueryValue(Targets("jq_begin_update")[0], "btUpdateType"), "0");
    EXPECT_EQ(QueryValue(Targets("jq_begin_update")[1], "btUpdateType"), "1");
    EXPECT_EQ(UploadTable(Targets("jq_mission_update")[0]).Count(), 3u);

    // The count in the reply is the new total and not an addition: 500 becomes 900, not 1400.
    EXPECT_EQ(m_vAccount->a_lGold(), 900);
    EXPECT_TRUE(vClaimed->a_bRewarded());
    // The claim flagged the daily set for sending, and the good commit has cleared that flag
    // again.
    EXPECT_FALSE(Mission(JQ_MissionType::daily, 0)->a_bUpdate());
    EXPECT_FALSE(Mission(JQ_MissionType::weekly, 0)->a_bUpdate());
    // Both items are kept in reply order. They are told apart by GUID, as their item ID is the
    // same.
    EXPECT_EQ(JQ_MissionCtrl::a_vLIST(), (std::vector<std::int64_t>{5001, 5002}));
    ASSERT_TRUE(m_vAccount->GetItem(5002));
    auto vShopMGR = JQ_ShopMGR::a_inst();
    EXPECT_EQ(vShopMGR->a_vPurchaseGearGUID(), (std::vector<std::int64_t>{5001, 5002}));
    // The reply had no table4, so no random resource is left to show.
    EXPECT_TRUE(vShopMGR->a_vRandResourceItem().empty());
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

// A weekly claim sends its own set again, while a monthly claim ends with its reply. Neither may
// touch the daily set.
TEST_F(MissionRewardTest, AWeeklyClaimFlagsTheWeeklySetAndAMonthlyOneNothingMore)
{
    struct Case {
        const char* strName;
        JQ_MissionType eType;
        int iGUID;
        Calls vAfterClaim;
    };
    const std::vector<Case> vCases = {
        {"weekly",
         JQ_MissionType::weekly,
         21001,
         {"jq_begin_update", "jq_mission_update", "jq_commit_update_mission"}},
        {"monthly", JQ_MissionType::monthly, 22001, {}},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // Both cases share one server, so the calls of each are compared from this mark on.
        const auto iMark = m_vServer->Calls().size();
        m_vServer->Answer("jq_mission_getreward",
                          {Reply({{"table0", ResultRow(0)},
                                  {"table2", StoredRows({{{"GUID", std::to_string(vCase.iGUID)},
                                                          {"Complete", "1"},
                                                          {"Rewarded", "1"}}})}})});
        // The upload and commit answers are scripted for the monthly case too, where no call may
        // use them.
        m_vServer->Answer("jq_mission_update", {UploadReply(1)});
        m_vServer->Answer("jq_commit_update_mission", {CommitReply({vCase.iGUID})});
        ASSERT_TRUE(Claim(Mission(vCase.eType, 0)).IsDone()) << BoxText();
        const auto vCalls = m_vServer->Calls();
        Calls vExpected = {"jq_begin_update", "jq_mission_getreward"};
        vExpected.insert(vExpected.end(), vCase.vAfterClaim.begin(), vCase.vAfterClaim.end());
        EXPECT_EQ(Calls(vCalls.begin() + static_cast<std::ptrdiff_t>(iMark), vCalls.end()), vExpected);
        EXPECT_FALSE(Mission(JQ_MissionType::daily, 0)->a_bUpdate()) << "the daily set is left alone";
        // The claim's reward message is closed before the next claim.
        for (const auto& vBox : OpenBoxes()) {
            PressOne(vBox);
        }
        Frames(2);
    }
}

// The size of the reward is compared with the free places before the claim goes out: three items
// do not fit two places, but exactly fill three.
TEST_F(MissionRewardTest, AnItemRewardThatDoesNotFitIsRefusedBeforeSending)
{
    struct Case {
        const char* strName;
        int iInventoryMAX;
        bool bSent;
    };
    // The reward is three items and the inventory is empty.
    const std::vector<Case> vCases = {
        {"two places", 2, false},
        {"three places", 3, true},
    };
    // Reward type "5" with value "3" makes a reward of three items. The mission lands at daily
    // index 3 and raises the daily set to four, hence UploadReply(4) below.
    AddMission(JQ_MissionType::daily, {20004}, "5", "3");
    const auto vClaimed = Mission(JQ_MissionType::daily, 3);
    m_vServer->Answer("jq_mission_getreward",
                      {Reply({{"table0", ResultRow(0)},
                              {"table2", StoredRows({{{"GUID", "20004"}, {"Rewarded", "1"}}})}})});
    m_vServer->Answer("jq_mission_update", {UploadReply(4)});
    m_vServer->Answer("jq_commit_update_mission", {CommitReply({20001, 20002, 20003, 20004})});
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vAccount->GetCharDB(0)->a_iInvenCountMAX(vCase.iInventoryMAX);
        const auto iMark = Targets("jq_mission_getreward").size();
        auto vRun = Claim(vClaimed);
        if (!vCase.bSent) {
            EXPECT_EQ(BoxText(), "text_key_error_inven_full");
            // The refused claim is still waiting on its box. Destroying the box lets the routine
            // end, so that the wait below can finish.
            for (const auto& vBox : OpenBoxes()) {
                engine::Object::Destroy(vBox);
            }
        }
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); })) << BoxText();
        // Counts the reward calls alone: none for two places, one for three.
        EXPECT_EQ(Targets("jq_mission_getreward").size() - iMark, vCase.bSent ? 1u : 0u);
    }
}

// Whatever is wrong with the reply, the claim must stop in its box with gold, mission and daily
// flags unchanged.
TEST_F(MissionRewardTest, AFailedClaimHoldsItsRoadAndChangesNothing)
{
    struct Case {
        const char* strName;
        std::string strReply;
    };
    // The failures lie at different depths: the outer result, the first table's result, a resource
    // count that cannot be decoded, and a good result whose mission table is empty.
    const std::vector<Case> vCases = {
        {"transport", ReplyBody(1, 0)},
        {"refused", Reply({{"table0", ResultRow(-1)}})},
        {"not Base64", R"({"result": ")" + B64(0) + R"(", "table0": [{"Result": ")" + B64(0) +
                           R"("}], "table1": [{"Type": "1", "Count": "@@"}]})"},
        {"no mission rows", Reply({{"table0", ResultRow(0)}, {"table2", StoredRows({})}})},
    };
    const auto vClaimed = Mission(JQ_MissionType::daily, 0);
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vServer->Answer("jq_mission_getreward", {vCase.strReply});
        const auto iMark = m_vServer->Calls().size();
        auto vRun = Claim(vClaimed);
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(), "text_key_error_connect");
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
        // In the "not Base64" case the damaged row names the gold resource, so this also shows
        // that nothing was written from a row that could not be read.
        EXPECT_EQ(m_vAccount->a_lGold(), 500);
        EXPECT_FALSE(vClaimed->a_bRewarded());
        // Ignore ends the claim: nothing more is sent and the set is not flagged.
        PressTwo(OpenBoxes()[0], 2);
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        const auto vCalls = m_vServer->Calls();
        EXPECT_EQ(Calls(vCalls.begin() + static_cast<std::ptrdiff_t>(iMark), vCalls.end()),
                  (Calls{"jq_begin_update", "jq_mission_getreward"}));
        EXPECT_FALSE(Mission(JQ_MissionType::daily, 1)->a_bUpdate());
        // Set back by hand, so that the next case starts with an account that counts as in step
        // with the server.
        m_vAccount->a_bDBSync(true);
    }
}

TEST_F(MissionRewardTest, RetryAfterATransportFailureSendsTheClaimAgain)
{
    m_vServer->Answer(
        "jq_mission_getreward",
        {ReplyBody(1, 0), Reply({{"table0", ResultRow(0)},
                                 {"table2", StoredRows({{{"GUID", "22001"}, {"Rewarded", "1"}}})}})});
    // A monthly mission is used because no progress upload follows its claim, which leaves just
    // the claim's own calls in the list.
    auto vRun = Claim(Mission(JQ_MissionType::monthly, 0));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); })) << BoxText();
    // The retry goes back to jq_begin_update and does not repeat the reward call alone, so the
    // pair is sent twice.
    EXPECT_EQ(m_vServer->Calls(),
              (Calls{"jq_begin_update", "jq_mission_getreward", "jq_begin_update", "jq_mission_getreward"}));
    EXPECT_TRUE(Mission(JQ_MissionType::monthly, 0)->a_bRewarded());
    EXPECT_TRUE(m_vAccount->a_bDBSync() && !m_vAccount->a_bAPIResultFail());
}

TEST_F(MissionRewardTest, ARandomResourceRewardReplacesTheLastOneAndPendingProgressGoesFirst)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    // A leftover from an earlier reward. It must be gone after the claim and not be shown beside
    // the new one.
    vShopMGR->a_vRandResourceItem().push_back(Shared<JQ_RandomResourceItem>::Make());
    JQ_MissionCtrl::a_vLIST() = {4242};
    // Pending progress is sent before the claim.
    Mission(JQ_MissionType::daily, 2)->a_bUpdate(true);
    // One daily mission, 20003, is flagged, so the upload before the claim has a single row.
    m_vServer->Answer("jq_mission_update", {UploadReply(1)});
    m_vServer->Answer("jq_commit_update_mission", {CommitReply({20003})});
    m_vServer->Answer("jq_mission_getreward",
                      {Reply({{"table0", ResultRow(0)},
                              {"table2", StoredRows({{{"GUID", "22001"}, {"Rewarded", "1"}}})},
                              {"table4", StoredRows({{{"Type", "2"}, {"Value", "50"}}, {{"Type", "1"}}})}})});
    JQ_MissionCtrl::a_vLIST().clear();
    ASSERT_TRUE(Claim(Mission(JQ_MissionType::monthly, 0)).IsDone()) << BoxText();
    // The pending progress takes a full round of three calls, and the claim then opens with a
    // begin-update of its own.
    EXPECT_EQ(m_vServer->Calls(), (Calls{"jq_begin_update", "jq_mission_update", "jq_commit_update_mission",
                                         "jq_begin_update", "jq_mission_getreward"}));
    // table4 has two rows, but the second has no Value and gives no resource. With the leftover
    // removed as well, one remains: type 2 with value 50.
    ASSERT_EQ(vShopMGR->a_vRandResourceItem().size(), 1u);
    EXPECT_EQ(vShopMGR->a_vRandResourceItem()[0]->a_eType(), JQ_ResourceType::ziro);
    EXPECT_EQ(vShopMGR->a_vRandResourceItem()[0]->a_iValue(), 50);
    EXPECT_TRUE(vShopMGR->a_vPurchaseGearGUID().empty());
}

TEST_F(MissionRewardTest, AGrantedClaimWithABadItemRowEndsAndItsBoxNeverClaimsAgain)
{
    // The item row names a slot without a character.
    m_vServer->Answer(
        "jq_mission_getreward",
        {Reply({{"table0", ResultRow(0)},
                {"table2", StoredRows({{{"GUID", "22001"}, {"Rewarded", "1"}}})},
                {"table3", StoredRows({{{"Slot Index", "2"}, {"Item ID", "100"}, {"GUID", "6001"}}})}})});
    // Just slot 0 has a character, so the item row for slot 2 cannot be placed, while the mission
    // row of the same reply is good.
    auto vRun = Claim(Mission(JQ_MissionType::monthly, 0));
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    // The reply granted the reward, so the mission is marked as collected in spite of the bad
    // item. Otherwise the player could claim it a second time.
    EXPECT_TRUE(Mission(JQ_MissionType::monthly, 0)->a_bRewarded());
    EXPECT_TRUE(m_vAccount->a_bDBSync() && !m_vAccount->a_bAPIResultFail());
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    // The bad row's box, then the reward message.
    ASSERT_EQ(OpenBoxes().size(), 2u);
    // Pressing button 1 on the bad row's box must send nothing. The ten frames leave time for a
    // call that should not come.
    PressTwo(OpenBoxes()[0], 1);
    Frames(10);
    EXPECT_EQ(m_vServer->Calls(), (Calls{"jq_begin_update", "jq_mission_getreward"}));
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
}

TEST_F(MissionRewardTest, ACommitWithADamagedRowChangesNoMission)
{
    // Two flagged missions make an upload of two rows, and the commit answers with one good row
    // and one damaged row.
    Mission(JQ_MissionType::daily, 0)->a_bUpdate(true);
    Mission(JQ_MissionType::daily, 1)->a_bUpdate(true);
    m_vServer->Answer("jq_mission_update", {UploadReply(2)});
    auto vRows = StoredRows({{{"GUID", "20001"}, {"Complete", "1"}}});
    // Added as raw JSON, so that the text which is not Base64 reaches the account unchanged.
    vRows.Add(engine::Json::Parse(R"({"GUID": "20002", "Complete": "not Base64!"})").tree);
    m_vServer->Answer("jq_commit_update_mission", {Reply({{"table0", ResultRow(0)}, {"table1", vRows}})});
    auto vRun = m_vEntry->StartRoutine(m_vAccount->DoAPI_MISSIONS_UPDATE(nullptr));
    ASSERT_TRUE(RunUntil([&] { return !OpenBoxes().empty(); }));
    EXPECT_EQ(BoxText(), "text_key_error_connect");
    // The row for this mission was good, yet nothing of it is applied: one damaged row rejects the
    // whole commit. The mission stays flagged, so its progress still counts as unsent.
    EXPECT_FALSE(Mission(JQ_MissionType::daily, 0)->a_bComplete());
    EXPECT_TRUE(Mission(JQ_MissionType::daily, 0)->a_bUpdate());
    // Button 2 ignores the failure and lets the routine end.
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
}

// Calls the popup step directly, without the server, with the item list and the random resources
// set by hand for each case.
TEST_F(MissionRewardTest, TheRewardPopupShowsEveryItemWhenGearCameAndRandomResourcesOtherwise)
{
    // 5001 is a gear item of the account; 5002 is no gear item of it, as an expendable
    // reward is not.
    auto vGear = JQ_ItemBase::CreateItem<JQ_ItemBase>(
        m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, solvane::testing::iWeaponID));
    ASSERT_TRUE(vGear);
    vGear->a_lGUID(5001);
    // Puts 5001 into the account's items, which is how the popup step can find it as gear. 5002 is
    // deliberately not added.
    m_vAccount->GetCharDB(0)->AddITEM(vGear, false);
    struct Case {
        const char* strName;
        std::vector<std::int64_t> vGUIDs;
        bool bRandom;
        // None: no popup.
        std::optional<JQ_ShopResultItemType> eCardType;
        int iCards;
    };
    // With at least one gear item, each GUID gets a card: two GUIDs give the Ten layout with 2
    // cards, one gives One, and a random resource beside gear adds none. Without gear, a random
    // resource alone gives 1 card. With neither there is no popup, even though 5002 is in the
    // list.
    const std::vector<Case> vCases = {
        {"gear and another item", {5001, 5002}, false, JQ_ShopResultItemType::Ten, 2},
        {"one gear item and a random resource", {5001}, true, JQ_ShopResultItemType::One, 1},
        {"a random resource only", {}, true, JQ_ShopResultItemType::One, 1},
        {"no gear and no random resource", {5002}, false, std::nullopt, 0},
    };
    auto vShopMGR = JQ_ShopMGR::a_inst();
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // Clears the popup of the case before, so that a null result below means this case opened
        // none.
        m_vScreen->a_vShopResultCTRL(nullptr);
        JQ_MissionCtrl::a_vLIST() = vCase.vGUIDs;
        vShopMGR->a_vRandResourceItem().clear();
        if (vCase.bRandom) {
            vShopMGR->a_vRandResourceItem().push_back(Shared<JQ_RandomResourceItem>::Make());
        }
        m_vAccount->Mission_GetReward(m_vEntry);
        // The list is handed to the shop manager in each case, also when no popup opens.
        EXPECT_EQ(vShopMGR->a_vPurchaseGearGUID(), vCase.vGUIDs);
        const auto& vResult = m_vScreen->a_vShopResultCTRL();
        if (!vCase.eCardType) {
            EXPECT_FALSE(vResult);
            continue;
        }
        ASSERT_TRUE(vResult);
        EXPECT_EQ(vResult->a_eCurrentType(), *vCase.eCardType);
        EXPECT_EQ(vResult->a_iCurrentCardCount(), vCase.iCards);
        EXPECT_EQ(vResult->a_eCurrentRewardType(), JQ_RewardType::Mission);
        EXPECT_EQ(vResult->a_vCompleteMissionCtrl(), m_vEntry);
        m_vScreen->DestroyUI(vResult->GetObject());
        Frames(1);
    }
}

TEST_F(MissionRewardTest, AnEntryWithoutAMissionClaimsNothing)
{
    // An entry without a mission ends the claim before its first call, so not even jq_begin_update
    // is sent.
    auto vRun = Claim(nullptr);
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_TRUE(m_vServer->Calls().empty());
}

} // namespace
