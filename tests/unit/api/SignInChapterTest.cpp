/*
 * Checks how the chapter of a character is worked out from its stage records at sign-in. The
 * fixture writes a small stage chart and reloads the charts, since the records are built from
 * chart rows. Each case then gives a character its records, runs CalcClearStage on it and reads
 * the chapter back.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using solvane::testing::AccountRoadTest;

// Three story stages in a row over chapters 1 to 3, the last without a next stage,
// a story stage of chapter 9 and a stage of another kind.
class SignInChapterTest : public AccountRoadTest {
protected:
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        WriteChart("jq_stage_chart",
                   {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}},
                    {"JQ_STAGE_CHART",
                     {Stage(10101, 0, 1, 10201), Stage(10201, 0, 2, 10301), Stage(10301, 0, 3, 0),
                      Stage(10901, 0, 9, 0), Stage(20001, 1, 8, 0)}}});
        ASSERT_NO_FATAL_FAILURE(ReloadCharts());
    }

    // The values are written as text, as the chart holds them. An iNextID of 0 means that no stage
    // follows.
    static solvane::testing::TextFields Stage(int iID, int iType, int iChapter, int iNextID)
    {
        return {{"iID", std::to_string(iID)},
                {"btType", std::to_string(iType)},
                {"iChapter", std::to_string(iChapter)},
                {"iNextID", std::to_string(iNextID)}};
    }

    // A character at chapter 7 holding these records, in this order.
    Shared<JQ_CharacterDB> Character(const std::vector<std::pair<int, JQ_StageResult>>& vRecords)
    {
        auto vCHAR = Shared<JQ_CharacterDB>::Make();
        // No expected walk ends on 7, so a 7 left at the end shows that the chapter was not
        // touched.
        vCHAR->a_iChapterID(7);
        for (const auto& [iID, eResult] : vRecords) {
            auto vData = m_vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iID);
            EXPECT_TRUE(vData) << iID;
            auto vStage = JQ_StageDB::CreateStageDB(vData);
            EXPECT_TRUE(vStage) << iID;
            // EXPECT_TRUE does not stop the function, so a missing stage is skipped here instead
            // of being used.
            if (vStage) {
                vStage->a_eResult(eResult);
                vCHAR->a_dicSTAGEs().insert_or_assign(iID, vStage);
            }
        }
        return vCHAR;
    }
};

TEST_F(SignInChapterTest, TheChapterFollowsTheLastClearedStoryStageUntilTheFirstClearedFinalOne)
{
    using R = JQ_StageResult;
    struct Case {
        const char* strName;
        std::vector<std::pair<int, JQ_StageResult>> vRecords;
        int iChapter;
    };
    // A cleared stage leads to the chapter of its next stage: 10201 points to 10301, which gives
    // 3. The perfect 20001 counts for nothing because it is no story stage. The cleared 10301 has
    // no next stage, so its own chapter 3 stands and 10901 cannot raise it to 9.
    const std::vector<Case> vCases = {
        {"nothing cleared", {{10101, R::Failed}, {20001, R::Perfect}}, 7},
        {"first cleared", {{10101, R::Perfect}, {10201, R::Failed}}, 2},
        {"two cleared", {{10101, R::Good}, {10201, R::NotBad}}, 3},
        {"a final stage ends the walk", {{10101, R::Good}, {10301, R::Perfect}, {10901, R::Perfect}}, 3},
    };
    auto vMGR = JQ_AccountMGR::a_inst();
    for (const auto& vCase : vCases) {
        auto vCHAR = Character(vCase.vRecords);
        vMGR->CalcClearStage(vCHAR);
        EXPECT_EQ(vCHAR->a_iChapterID(), vCase.iChapter) << vCase.strName;
    }
    // A missing character is allowed and must not crash.
    vMGR->CalcClearStage(nullptr);
}

} // namespace
