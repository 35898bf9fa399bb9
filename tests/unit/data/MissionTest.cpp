// Mission records: the saved and server record, the update entry, which condition counts,
// restoring progress, the reward of a stage-loop mission, link missions and the order.

#include "engine/core/Sort.h"

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/missions/JQ_SortMISSION.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// Every value goes in through SetData, in the order given, and GetData is what turns it back into
// text. Chart rows and saved records are both built this way, so Load and FromJSON read nodes of
// the same form.
engine::Json Node(const ChartRow& vRow)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vRow) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// Builds a chart row straight from keys, without a chart file, so a test names only the columns it
// cares about.
template <class T> Shared<T> Row(const ChartRow& vKeys)
{
    auto vRow = Shared<T>::Make();
    vRow->Load(Node(vKeys));
    return vRow;
}

// The btProgress column is the flag that decides which condition of a mission counts its progress.
Shared<JQ_MissionConditionData> Condition(int iID, bool bProgress)
{
    return Row<JQ_MissionConditionData>(
        {{"iID", std::to_string(iID)}, {"btProgress", bProgress ? "1" : "0"}});
}

// Returns null when the factory refuses the type. The extra columns follow iID and btType in the
// row, and a null entry in vConditions is passed on as it is.
Shared<JQ_MissionBase> Mission(int iID, int iType, std::vector<Shared<JQ_MissionConditionData>> vConditions,
                               ChartRow vExtra = {})
{
    ChartRow vKeys = {{"iID", std::to_string(iID)}, {"btType", std::to_string(iType)}};
    vKeys.insert(vKeys.end(), vExtra.begin(), vExtra.end());
    auto vMission = JQ_MissionBase::CreateMission(Row<JQ_MissionData>(vKeys));
    // A refused type gives no mission to hand conditions to. Without this check the type 8 case
    // would call through null instead of returning it.
    if (vMission) {
        vMission->SetConditionData(vConditions);
    }
    return vMission;
}

// The decoded value of a Base64 key, or the plain text of a request key.
std::string Decoded(const engine::Json& vNode, const char* strKey)
{
    return JQ_JSONCtrl::GetData(vNode, strKey).value_or("<none>");
}

std::string Plain(const engine::Json& vNode, const char* strKey)
{
    return JQ_JSONCtrl::GetString(vNode, strKey).value_or("<none>");
}

class MissionTest : public solvane::testing::ChartTest {
protected:
    // The base fixture is set up before the manager is fetched. A failed assertion here keeps the
    // test body from running, so the tests use m_vMissionMGR without checking it again.
    void SetUp() override
    {
        ChartTest::SetUp();
        m_vMissionMGR = JQ_MissionMGR::a_inst();
        ASSERT_TRUE(m_vMissionMGR);
    }

    // Tests write the manager's clock and its mission lists through this.
    Ref<JQ_MissionMGR> m_vMissionMGR;
};

TEST_F(MissionTest, FactoryTakesTheEightTypesAndTheRowIdAsGUID)
{
    EXPECT_EQ(JQ_MissionBase::CreateMission(nullptr), nullptr);
    // Type 8 is one past the last accepted value, 7.
    EXPECT_EQ(Mission(5, 8, {}), nullptr);
    auto vMission = Mission(20001, 5, {Condition(1, false), nullptr, Condition(2, false)});
    ASSERT_TRUE(vMission);
    // The GUID starts as the row id and keeps that value until a record or a setter replaces it.
    EXPECT_EQ(vMission->a_lGUID(), 20001);
    EXPECT_EQ(vMission->a_vCondition().size(), 2u) << "a missing row makes no condition";
    EXPECT_EQ(JQ_MissionConditionBase::CreateCondition(nullptr), nullptr);
}

TEST_F(MissionTest, ProgressIsCountedByTheLastFlaggedElseTheFirstCondition)
{
    auto vNone = Mission(1, 3, {});
    EXPECT_EQ(vNone->a_vProgressCondition(), nullptr);
    EXPECT_EQ(vNone->a_iProgressValue(), 0);

    auto vUnflagged = Mission(2, 3, {Condition(1, false), Condition(2, false)});
    vUnflagged->a_vCondition()[0]->a_iProgressValue(4);
    EXPECT_EQ(vUnflagged->a_vProgressCondition(), vUnflagged->a_vCondition()[0]);
    EXPECT_EQ(vUnflagged->a_iProgressValue(), 4);

    // Conditions 1 and 3 are both flagged, so index 2 wins over index 0.
    auto vTwoFlags = Mission(3, 3, {Condition(1, true), Condition(2, false), Condition(3, true)});
    EXPECT_EQ(vTwoFlags->a_vProgressCondition(), vTwoFlags->a_vCondition()[2]);

    // A re-drawn mission forgets the flagged condition of its former row.
    vTwoFlags->Initialize(Row<JQ_MissionData>({{"iID", "9"}, {"btType", "4"}}));
    EXPECT_EQ(vTwoFlags->a_lGUID(), 9);
    EXPECT_TRUE(vTwoFlags->a_vCondition().empty());
    EXPECT_EQ(vTwoFlags->a_vProgressCondition(), nullptr);
    // Initialize leaves the condition list empty, so conditions must be set again afterwards. The
    // new one has no flag, and falling back to it shows that no flagged condition is left over.
    vTwoFlags->SetConditionData({Condition(4, false)});
    EXPECT_EQ(vTwoFlags->a_vProgressCondition(), vTwoFlags->a_vCondition()[0]);
}

TEST_F(MissionTest, RecordAndUpdateEntryCarryTheExactForms)
{
    auto vMission = Mission(50003, 6, {Condition(1, false), Condition(2, true)});
    // Progress 17 belongs to the mission, not to a condition by name: it lands on the counting
    // condition, here the flagged one at index 1, and the other stays at 0.
    vMission->FromJSON(Node({{"GUID", "301"},
                             {"Complete", "1"},
                             {"Rewarded", "2"},
                             {"CreateTick", "638712864000000000"},
                             {"Progress", "17"}}));
    EXPECT_EQ(vMission->a_lGUID(), 301);
    EXPECT_TRUE(vMission->a_bComplete());
    EXPECT_FALSE(vMission->a_bRewarded()) << "only 1 is true";
    EXPECT_EQ(vMission->a_lCreateTick(), 638712864000000000);
    EXPECT_EQ(vMission->a_vCondition()[1]->a_iProgressValue(), 17);
    EXPECT_EQ(vMission->a_vCondition()[0]->a_iProgressValue(), 0);
    EXPECT_FALSE(vMission->a_bUpdate());

    const auto vRecord = vMission->ToJSON();
    // Comparing the keys as a list makes their order part of the record's form, not just their
    // presence.
    std::vector<std::string> vKeys;
    for (const auto& [strKey, vValue] : vRecord.Members()) {
        vKeys.push_back(strKey);
    }
    EXPECT_EQ(vKeys, (std::vector<std::string>{"GUID", "Complete", "Rewarded", "CreateTick", "Progress"}));
    EXPECT_EQ(Plain(vRecord, "GUID"), "MzAx") << "Base64 of 301";
    EXPECT_EQ(Decoded(vRecord, "Complete"), "1");
    EXPECT_EQ(Decoded(vRecord, "Rewarded"), "0");
    EXPECT_EQ(Decoded(vRecord, "CreateTick"), "638712864000000000");
    EXPECT_EQ(Decoded(vRecord, "Progress"), "17");

    // The entry carries both ids, which differ once a record is read: v4 is the GUID 301 and v5
    // the row id 50003. Its values are plain text, unlike the record's.
    const auto vEntry = vMission->ToAPI();
    const std::vector<std::pair<const char*, std::string>> vExpected = {
        {"v4", "301"}, {"v5", "50003"}, {"v6", "1"}, {"v7", "0"}, {"v8", "638712864000000000"}, {"v9", "17"}};
    // The loop below looks up only the expected keys, so this count is what catches an extra one.
    ASSERT_EQ(vEntry.Count(), vExpected.size());
    for (const auto& [strKey, strValue] : vExpected) {
        EXPECT_EQ(Plain(vEntry, strKey), strValue) << strKey;
    }

    JQ_MissionBase vNoRow;
    EXPECT_TRUE(vNoRow.ToJSON().IsEmpty());
    EXPECT_TRUE(vNoRow.ToAPI().IsEmpty());
}

// Saving and loading must pick the same condition. With no flag both use the first, so the 6
// written from it returns to it.
TEST_F(MissionTest, ProgressOfAMissionWithoutFlagSurvivesAReload)
{
    auto vSaved = Mission(10, 3, {Condition(1, false)});
    vSaved->a_vCondition()[0]->a_iProgressValue(6);
    const auto vRecord = vSaved->ToJSON();

    auto vLoaded = Mission(10, 3, {Condition(1, false)});
    vLoaded->FromJSON(vRecord);
    EXPECT_EQ(vLoaded->a_iProgressValue(), 6);
    EXPECT_EQ(Plain(vLoaded->ToAPI(), "v9"), "6");

    // An empty node changes nothing; missing keys read as 0 and false.
    vLoaded->FromJSON(engine::Json());
    EXPECT_EQ(vLoaded->a_iProgressValue(), 6);
    // Unlike the empty node above, an object without keys is read as a record: the GUID becomes 0
    // and does not fall back to the row id 10.
    vLoaded->FromJSON(engine::Json::Object());
    EXPECT_EQ(vLoaded->a_iProgressValue(), 0);
    EXPECT_EQ(vLoaded->a_lGUID(), 0);
}

TEST_F(MissionTest, DailyRecordMovesTheManagersClockAndBadTicksMeanNoStart)
{
    const auto dtStart = *engine::DateTime::FromParts(2026, 12, 27, 0, 0);
    auto vDaily = Mission(100, 0, {Condition(1, true)});
    // Type 0 is the daily type, and reading its record also sets the manager's clock to the
    // CreateTick.
    vDaily->FromJSON(Node({{"GUID", "101"}, {"CreateTick", std::to_string(dtStart.Ticks())}}));
    EXPECT_EQ(m_vMissionMGR->a_vDateTime(), dtStart);

    // Ticks no date can hold read as no period start.
    for (const char* strTick : {"-5", "3155378976000000000", "9223372036854775807"}) {
        // The first value lies below the range of dates and the other two above it, the last being
        // the largest signed 64-bit number. The first pass takes the clock from dtStart to
        // MinValue, and the later ones must leave it there.
        vDaily->FromJSON(Node({{"GUID", "101"}, {"CreateTick", strTick}}));
        EXPECT_EQ(vDaily->a_lCreateTick(), 0) << strTick;
        EXPECT_EQ(m_vMissionMGR->a_vDateTime(), engine::DateTime::MinValue()) << strTick;
    }

    // Other types leave the clock alone.
    m_vMissionMGR->a_vDateTime(dtStart);
    // Tick 5 is a valid date other than dtStart, so a type 1 record that touched the clock would
    // show.
    Mission(200, 1, {})->FromJSON(Node({{"CreateTick", "5"}}));
    EXPECT_EQ(m_vMissionMGR->a_vDateTime(), dtStart);
}

TEST_F(MissionTest, StageLoopRewardScalesByTheStagesRateWhenTheRowAsks)
{
    // The patched stage chart has to be written before LoadAll, which reads it.
    WritePatched("jq_stage_chart",
                 {{"JQ_STAGE_CHART", {{{"iID", "10100"}, {"fRewardRate", "1.5"}, {"btType", "0"}}}}});
    ASSERT_TRUE(LoadAll());
    auto vAccount = m_vChartMGR->a_vAccountCtrl();
    ASSERT_TRUE(vAccount->ResetSlotIndex(0));
    ASSERT_TRUE(vAccount->GetCharacterDB());

    auto vLoop = Mission(7, 4, {}, {{"iRewardValue", "3"}, {"btRewardRate", "1"}});
    // The GUID of a stage-loop mission holds the stage id times 10 plus a last digit: 101000 / 10
    // gives stage 10100.
    vLoop->a_lGUID(10100 * 10 + 0);
    EXPECT_EQ(vLoop->a_iStageID(), 10100);
    EXPECT_EQ(vLoop->a_iRewardValue(), 5) << "3 x 1.5 + 0.5, truncated";
    vLoop->a_lGUID(10200 * 10 + 0);
    // Without a stage row the reward is 0, not the unscaled 3.
    EXPECT_EQ(vLoop->a_iRewardValue(), 0) << "no stage row";

    // Scaling needs both the stage-loop type 4 and btRewardRate. Each of these two missions has
    // only one of them and keeps its plain 3.
    EXPECT_EQ(Mission(8, 4, {}, {{"iRewardValue", "3"}})->a_iRewardValue(), 3);
    EXPECT_EQ(Mission(9, 0, {}, {{"iRewardValue", "3"}, {"btRewardRate", "1"}})->a_iRewardValue(), 3);
}

TEST_F(MissionTest, LinkMissionMustBeCompleteAndRewardedWhenHeld)
{
    auto vFirst = Mission(20001, 5, {});
    auto vSecond = Mission(20002, 5, {}, {{"iLinkMission", "20001"}});
    EXPECT_TRUE(Mission(20003, 5, {})->a_bLinkRewarded()) << "no link";
    EXPECT_TRUE(vSecond->a_bLinkRewarded()) << "link not held";

    // A mission counts as held once it is in the manager's lists. From here the link is really
    // checked, and complete alone is not enough.
    m_vMissionMGR->a_dicMission()[JQ_MissionType::challenge].push_back(vFirst);
    EXPECT_FALSE(vSecond->a_bLinkRewarded());
    vFirst->a_bComplete(true);
    EXPECT_FALSE(vSecond->a_bLinkRewarded());
    vFirst->a_bRewarded(true);
    EXPECT_TRUE(vSecond->a_bLinkRewarded());
    EXPECT_EQ(m_vMissionMGR->GetMission(20001), vFirst);
    // Given a type, the lookup searches that type's list only, so the challenge mission is not
    // found under daily.
    EXPECT_EQ(m_vMissionMGR->GetMission(JQ_MissionType::daily, 20001), nullptr);
}

TEST_F(MissionTest, SortPutsUnrewardedFirstThenCompleteThenProgressThenRowId)
{
    auto vRewarded = Mission(1, 0, {Condition(1, true)});
    vRewarded->a_bComplete(true);
    vRewarded->a_bRewarded(true);
    auto vComplete = Mission(2, 0, {Condition(2, true)});
    vComplete->a_bComplete(true);
    vComplete->a_vCondition()[0]->a_iProgressValue(3);
    auto vOpen = Mission(3, 0, {Condition(3, true)});
    vOpen->a_vCondition()[0]->a_iProgressValue(7);
    auto vOpenLess = Mission(4, 0, {Condition(4, true)});
    vOpenLess->a_vCondition()[0]->a_iProgressValue(7);

    // The list starts with vOpenLess before vOpen. Both have progress 7, so a stable sort would
    // leave them that way if row id 3 did not go before 4. vComplete leads with progress 3, as
    // completion outranks progress.
    std::vector<Shared<JQ_MissionBase>> vList = {vRewarded, vOpenLess, vOpen, vComplete};
    engine::StableSort(vList, JQ_SortMISSION());
    EXPECT_EQ(vList, (std::vector<Shared<JQ_MissionBase>>{vComplete, vOpen, vOpenLess, vRewarded}));

    JQ_SortMISSION vSort;
    // A null on one side compares as equal, so it gives no order.
    EXPECT_EQ(vSort.Compare(vOpen, nullptr), 0);
    EXPECT_EQ(vSort.Compare(vOpen, Mission(3, 1, {})), 0) << "same row, whatever its state";
}

} // namespace
