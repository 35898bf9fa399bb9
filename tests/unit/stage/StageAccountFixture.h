#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "tests/unit/data/ChartFixture.h"

namespace solvane::testing {

// One story stage row: 10100 and 10200 of chapter 1 (10200 requires 10100), 20100 of
// chapter 2 after a gap of ids, all of core level 1.
inline ChartRow StoryStageRow(int iID, int iRequiredID)
{
    return {{"iID", std::to_string(iID)},
            {"btType", "0"},
            {"iChapter", std::to_string(iID / 10000)},
            {"iRequiredID", std::to_string(iRequiredID)},
            {"iCoreLevel", "1"},
            {"strScenePath", "stage_plains"},
            {"strChartPath", "field_ch1"},
            {"strNameKey", "text_key_stage_name_" + std::to_string(iID)},
            {"fStartX", "1.5"},
            {"fStartY", "0"},
            {"fStartZ", "-8"},
            {"fRotX", "0"},
            {"fRotY", "90"},
            {"fRotZ", "0"}};
}

// The global tables of one class, three story stages and a core level, and an account
// whose selected slot holds a character of that class.
class StageAccountTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", {{{"iID", "1"}}}},
                      {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}}}},
                      {"JQ_CORE_LEVEL_CHART", {{{"iID", "1"}, {"lSearchAP", "0"}}}}});
        WritePatched("jq_stage_chart",
                     {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}, {{"iID", "2"}}}},
                      {"JQ_STAGE_CHART",
                       {StoryStageRow(10100, 0), StoryStageRow(10200, 10100), StoryStageRow(20100, 10200)}}});
        ASSERT_TRUE(LoadAll());
        m_vAccount = m_vChartMGR->a_vAccountCtrl();
        ASSERT_TRUE(m_vAccount);
        ASSERT_TRUE(LoadOneCharacter(m_vAccount));
        m_vCharDB = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCharDB);
    }

    // The character's record of the stage with a best result: 0 to 2 a clear of that
    // grade, 100 a failure only, 201 never played.
    Shared<JQ_StageDB> SetResult(int iStageID, int iResult)
    {
        auto vStageDB = m_vCharDB->GetStageDB(iStageID);
        EXPECT_TRUE(vStageDB) << iStageID;
        if (!vStageDB) {
            return nullptr;
        }
        std::array<int, 3> iSucceeded{};
        if (iResult >= 0 && iResult < 3) {
            iSucceeded[static_cast<std::size_t>(iResult)] = 1;
            vStageDB->a_timeLastClear(engine::DateTime::FromUnixMilliseconds(1'700'000'000'000));
        }
        vStageDB->a_iSucceeded(iSucceeded);
        vStageDB->a_iFailed(iResult == 100 ? 1 : 0);
        return vStageDB;
    }

    Ref<JQ_AccountCtrl> m_vAccount;
    Shared<JQ_CharacterDB> m_vCharDB;
};

} // namespace solvane::testing
