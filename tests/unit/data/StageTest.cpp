// Stage rows from the stage file: defaults, links, bots and battlefield rules, chapter
// bounds, grading; the stage record's counts and its two wire forms.

#include "engine/core/DateTime.h"
#include "engine/core/Text.h"
#include "game/data/charts/JQ_BattleFieldData.h"
#include "game/data/charts/JQ_ChapterData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_StageBotData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

class StageTest : public solvane::testing::ChartTest {
protected:
    // All four sheets are passed on every call, so an argument left out stands for a sheet with no
    // rows.
    void LoadStageFile(std::vector<ChartRow> vStages, std::vector<ChartRow> vBots = {},
                       std::vector<ChartRow> vFields = {}, std::vector<ChartRow> vChapters = {})
    {
        WritePatched("jq_stage_chart", {{"JQ_STAGE_CHART", std::move(vStages)},
                                        {"JQ_STAGE_BOT_CHART", std::move(vBots)},
                                        {"JQ_BATTLEFIELD_CHART", std::move(vFields)},
                                        {"JQ_CHAPTER_CHART", std::move(vChapters)}});
        // A fatal failure here ends only this helper; the calling test goes on, which is why
        // several tests check their rows before using them.
        ASSERT_TRUE(LoadAll());
    }

    Shared<JQ_StageData> Stage(int iID)
    {
        return m_vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iID);
    }
};

// A record of a row made by hand, as the account load makes one.
Shared<JQ_StageDB> Record(const Shared<JQ_StageData>& vRow)
{
    // Init gives the record its stage row. Without that step both wire forms come out empty.
    auto vRecord = Shared<JQ_StageDB>::Make();
    vRecord->Init(vRow);
    return vRecord;
}

// Builds the stored form of a record. Numbers are given as text, so a test can also pass one that
// cannot be read, such as x.
engine::Json Encoded(std::initializer_list<std::pair<const char*, const char*>> vPairs)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vPairs) {
        JQ_JSONCtrl::SetData(vNode, strKey, std::string(strValue));
    }
    return vNode;
}

TEST_F(StageTest, RowReadsItsColumnsAndKeepsDefaultsWhereTheyAreMissing)
{
    // The first row fills some columns of each kind, and the second has little more than its id.
    // The EXP value is larger than 2147483647, so it is read correctly only as a 64-bit number.
    LoadStageFile({{{"iID", "10100"},
                    {"btType", "3"},
                    {"btDifficulty", "2"},
                    {"fStartX", "1.5"},
                    {"fStartZ", "-2"},
                    {"fTime0", "60"},
                    {"lEXP", "9000000000"},
                    {"strNameKey", "text_key_stage_10100"},
                    {"strNpcTalkkey", "text_key_npc"},
                    {"iBossID2", "7"},
                    {"btUseNET", "2"}},
                   {{"iID", "10200"}, {"iMsgNPCIndex", "4"}}});

    auto vRow = Stage(10100);
    ASSERT_TRUE(vRow);
    EXPECT_EQ(vRow->a_eType(), JQ_StageType::daily);
    EXPECT_EQ(vRow->a_eDifficulty(), JQ_Difficulty::hard);
    // There is no fStartY cell, so the middle coordinate falls back to 0.
    EXPECT_EQ(vRow->a_vStartPOS(), glm::vec3(1.5f, 0.0f, -2.0f));
    EXPECT_EQ(vRow->a_vTimeLimit(), (std::array<float, 3>{60.0f, 0.0f, 0.0f}));
    EXPECT_EQ(vRow->a_lEXP(), 9000000000);
    EXPECT_EQ(vRow->a_strNameKey(), "text_key_stage_10100");
    EXPECT_EQ(vRow->a_strNPCTalkKey(), "text_key_npc");
    // The cell holds 2; the flag is not tied to the value 1.
    EXPECT_TRUE(vRow->a_bUseNET());
    // Defaults of the missing columns.
    EXPECT_EQ(vRow->a_iSpawnAnimID(), 100);
    EXPECT_EQ(vRow->a_iCoreLevel(), 1);
    EXPECT_FLOAT_EQ(vRow->a_fRewardRate(), 1.0f);
    EXPECT_EQ(vRow->a_iMsgNPCSprite(), 0);
    EXPECT_TRUE(vRow->a_strScenePath().empty());
    // The boss columns count from 1 but the list from 0, so iBossID2 fills index 1 and the other
    // three entries stay 0.
    EXPECT_EQ(vRow->a_vBossID(), (std::vector<int>{0, 7, 0, 0}));
    // The accessor has another name than its column: the value comes from iMsgNPCIndex.
    EXPECT_EQ(Stage(10200)->a_iMsgNPCSprite(), 4);
    EXPECT_FALSE(Stage(10200)->a_bUseNET());
}

TEST_F(StageTest, ArrangingLinksNeighboursBotsAndBattlefieldRules)
{
    // Stage 2 points to stage 99 and drop group 5, which have no rows. Bot 2 belongs to stage 9,
    // which is missing as well, and two battlefield rows claim stage 2.
    LoadStageFile(
        {{{"iID", "1"}, {"iNextID", "2"}},
         {{"iID", "2"}, {"iPrevID", "1"}, {"iRequiredID", "1"}, {"iNextID", "99"}, {"iDropGroup", "5"}}},
        {{{"iID", "1"}, {"iStageID", "2"}, {"fStartX", "3"}},
         {{"iID", "2"}, {"iStageID", "9"}},
         {{"iID", "3"}, {"iStageID", "2"}, {"btRelation", "1"}}},
        {{{"iID", "1"}, {"iStageID", "2"}, {"fNoActionTime", "30"}},
         {{"iID", "2"}, {"iStageID", "2"}, {"fNoActionTime", "45"}}});

    auto vFirst = Stage(1);
    auto vSecond = Stage(2);
    ASSERT_TRUE(vFirst && vSecond);
    // Stage 1 points to a row further down the sheet, so links can be made only after all the rows
    // are read.
    EXPECT_EQ(vFirst->a_vNext(), vSecond);
    EXPECT_EQ(vSecond->a_vPrev(), vFirst);
    EXPECT_EQ(vSecond->a_vRequired(), vFirst);
    // Links to rows the tables lack stay none.
    EXPECT_FALSE(vSecond->a_vNext());
    EXPECT_FALSE(vSecond->a_vDropGroup());
    EXPECT_FALSE(vFirst->a_vRequired());

    const auto& vBots = vSecond->a_vStageBotData();
    // Bots 1 and 3 name stage 2 and keep their order in the sheet; bot 2 joins no stage.
    ASSERT_EQ(vBots.size(), 2u);
    EXPECT_EQ(vBots[0]->a_iID(), 1);
    EXPECT_EQ(vBots[0]->a_vPosition(), glm::vec3(3.0f, 0.0f, 0.0f));
    // A bot row without a side is an ally.
    EXPECT_EQ(vBots[0]->a_eRelation(), JQ_RelationType::alliance);
    EXPECT_EQ(vBots[1]->a_eRelation(), JQ_RelationType::enemy);
    EXPECT_TRUE(vFirst->a_vStageBotData().empty());
    // The last battlefield row of a stage wins.
    ASSERT_TRUE(vSecond->a_vStageBattleFieldData());
    // The rows for stage 2 hold 30 and then 45, and the second takes the place of the first.
    EXPECT_FLOAT_EQ(vSecond->a_vStageBattleFieldData()->a_fNoActionTime(), 45.0f);
    EXPECT_FALSE(vFirst->a_vStageBattleFieldData());
}

TEST_F(StageTest, ChapterBoundsCountEveryRowReadEvenOnesTheTableDrops)
{
    LoadStageFile({}, {}, {}, {{{"iID", "2"}}, {{"iID", "3"}, {"strTitleKey", "text_key_chapter_3"}}});
    // The smallest id read is 2, yet the lower bound is 1: it starts there and is not raised to
    // fit the rows.
    EXPECT_EQ(JQ_ChapterData::a_iChapterMIN(), 1);
    EXPECT_EQ(JQ_ChapterData::a_iChapterMAX(), 3);
    auto vChapter = m_vChartMGR->GetData<JQ_ChapterData>(JQ_ChartType::Chapter, 3);
    ASSERT_TRUE(vChapter);
    EXPECT_EQ(vChapter->a_strTitleKey(), "text_key_chapter_3");

    LoadStageFile({}, {}, {}, {{{"iID", "0"}}, {{"iID", "1"}}});
    // Row 0 lowers the bound as it is read, although the table does not keep it. An id inside the
    // bounds may therefore have no row.
    EXPECT_EQ(JQ_ChapterData::a_iChapterMIN(), 0);
    EXPECT_FALSE(m_vChartMGR->GetData<JQ_ChapterData>(JQ_ChartType::Chapter, 0));
}

TEST_F(StageTest, ClearTimeGradesByTheFirstLimitItIsStrictlyBelow)
{
    // Stage 1 has rising limits, stage 2 has none, and stage 3 has a second limit below its first.
    LoadStageFile({{{"iID", "1"}, {"fTime0", "60"}, {"fTime1", "120"}, {"fTime2", "180"}},
                   {{"iID", "2"}},
                   {{"iID", "3"}, {"fTime0", "100"}, {"fTime1", "50"}}});
    struct Case {
        int iStage;
        std::int64_t lTime;
        JQ_StageResult eResult;
    };
    // For stage 1, time 60 is not below 60 but is below 120, so it is Good; 500 is below no limit
    // and still gives NotBad. Stage 2 has limits of 0, and 0 is not below 0. For stage 3, time 20
    // is below both 100 and 50, and the first one decides.
    const Case vCases[] = {
        {1, 0, JQ_StageResult::Perfect},  {1, 59, JQ_StageResult::Perfect}, {1, 60, JQ_StageResult::Good},
        {1, 119, JQ_StageResult::Good},   {1, 120, JQ_StageResult::NotBad}, {1, 500, JQ_StageResult::NotBad},
        {2, 0, JQ_StageResult::NotBad},   {3, 70, JQ_StageResult::Perfect}, {3, 20, JQ_StageResult::Perfect},
        {3, 150, JQ_StageResult::NotBad},
    };
    for (const auto& vCase : vCases) {
        EXPECT_EQ(Stage(vCase.iStage)->CalcResult(vCase.lTime), vCase.eResult)
            << "stage " << vCase.iStage << " time " << vCase.lTime;
    }
}

TEST_F(StageTest, RecordReadsCountsAndTakesTheBestRank)
{
    LoadStageFile({{{"iID", "10100"}}});
    auto vRecord = Record(Stage(10100));
    EXPECT_EQ(vRecord->a_eResult(), JQ_StageResult::None);

    // Nothing stores the result itself; it is worked out from the counts. Three Good clears give
    // Good and two stars.
    vRecord->FromJSON(Encoded({{"Good", "3"}}));
    EXPECT_EQ(vRecord->a_eResult(), JQ_StageResult::Good);
    EXPECT_EQ(vRecord->a_iStarCnt(), 2);
    EXPECT_EQ(vRecord->a_iFailed(), 0);
    // The array runs from best to worst: Perfect, Good, NotBad.
    EXPECT_EQ(vRecord->a_iSucceeded(), (std::array<int, 3>{0, 3, 0}));
    EXPECT_EQ(vRecord->a_timeLastClear(), engine::DateTime::MinValue());

    vRecord->FromJSON(Encoded({{"NotBad", "1"}, {"Perfect", "2"}, {"Failed", "x"}}));
    EXPECT_EQ(vRecord->a_eResult(), JQ_StageResult::Perfect);
    EXPECT_EQ(vRecord->a_iStarCnt(), 3);
    // The count x cannot be read and becomes 0.
    EXPECT_EQ(vRecord->a_iFailed(), 0);

    // The two Perfect clears from the call before are gone: counts missing from the new object do
    // not linger, so only the failures decide.
    vRecord->FromJSON(Encoded({{"Failed", "2"}}));
    EXPECT_EQ(vRecord->a_eResult(), JQ_StageResult::Failed);
    EXPECT_EQ(vRecord->a_iStarCnt(), 0);

    // An object without members still counts as a record and clears the result, unlike the none
    // value used further down.
    vRecord->FromJSON(Encoded({}));
    EXPECT_EQ(vRecord->a_eResult(), JQ_StageResult::None);

    // A none record changes nothing; Init zeroes only the clears.
    vRecord->FromJSON(Encoded({{"Good", "4"}, {"Failed", "5"}}));
    vRecord->FromJSON(engine::Json());
    EXPECT_EQ(vRecord->a_iSucceeded()[1], 4);
    vRecord->Init(Stage(10100));
    EXPECT_EQ(vRecord->a_iSucceeded(), (std::array<int, 3>{0, 0, 0}));
    // Init does not work the result out again, so it stays Good beside clears that are all 0.
    EXPECT_EQ(vRecord->a_eResult(), JQ_StageResult::Good);
    EXPECT_EQ(vRecord->a_iFailed(), 5);
}

TEST_F(StageTest, RecordWireFormsAreExact)
{
    LoadStageFile({{{"iID", "30500"}}});
    auto vRecord = Record(Stage(30500));
    const auto dtClear = *engine::DateTime::FromParts(2026, 12, 24, 18, 30, 5);
    // The four counts differ, so two swapped fields would show up in either wire form.
    vRecord->FromJSON(Encoded({{"Perfect", "1"}, {"Good", "2"}, {"NotBad", "3"}, {"Failed", "4"}}));
    // Set by hand, since the object above carries no Last Clear.
    vRecord->a_timeLastClear(dtClear);

    const auto vAPI = vRecord->ToAPI();
    ASSERT_TRUE(vAPI.IsObject());
    // The keys are compared in order, so v9, the failures, has to come second, before the three
    // clear counts.
    EXPECT_EQ(vAPI.Members().Keys(), (std::vector<std::string>{"v5", "v9", "v6", "v7", "v8"}));
    // The API form holds plain text, while the account copy below holds its values encoded.
    EXPECT_EQ(vAPI["v5"].Text(), "30500");
    EXPECT_EQ(vAPI["v9"].Text(), "4");
    EXPECT_EQ(vAPI["v6"].Text(), "1");
    EXPECT_EQ(vAPI["v7"].Text(), "2");
    EXPECT_EQ(vAPI["v8"].Text(), "3");

    const auto vJSON = vRecord->ToJSON();
    ASSERT_TRUE(vJSON.IsObject());
    EXPECT_EQ(vJSON.Members().Keys(),
              (std::vector<std::string>{"Stage ID", "Failed", "Perfect", "Good", "NotBad", "Last Clear"}));
    // Values are stored encoded, as every value of the account copy.
    EXPECT_EQ(JQ_JSONCtrl::GetString(vJSON, "Stage ID"), engine::Base64Encode("30500"));
    // The fallback of -1 tells a missing value apart from a real count.
    EXPECT_EQ(JQ_JSONCtrl::GetINT(vJSON, "Failed", -1), 4);

    // What the copy holds reads back to the same record.
    auto vCopy = Record(Stage(30500));
    // The new record starts without clears, so what it holds afterwards comes from the copy.
    vCopy->FromJSON(vJSON);
    EXPECT_EQ(vCopy->a_iSucceeded(), vRecord->a_iSucceeded());
    EXPECT_EQ(vCopy->a_iFailed(), 4);
    EXPECT_EQ(vCopy->a_timeLastClear(), dtClear);
    // One Perfect clear outranks three NotBad ones: the best rank reached counts, not the most
    // frequent.
    EXPECT_EQ(vCopy->a_eResult(), JQ_StageResult::Perfect);

    // Without a row neither form exists.
    auto vBare = Shared<JQ_StageDB>::Make();
    EXPECT_TRUE(vBare->ToAPI().IsEmpty());
    EXPECT_TRUE(vBare->ToJSON().IsEmpty());
}

} // namespace
