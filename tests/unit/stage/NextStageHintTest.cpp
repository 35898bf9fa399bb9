// The next-stage hint offers the first story stage the character has not cleared,
// passing over ids without a stage row, and words its question by how many of the
// stage's recommended stats the character meets.

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_StatType.h"
#include "game/stage/JQ_TryNextStageMGR.h"
#include "tests/unit/stage/StageAccountFixture.h"

using solvane::testing::StageAccountTest;

TEST_F(StageAccountTest, HintQuestionDependsOnHowManyStatsAreMet)
{
    auto vHint = JQ_TryNextStageMGR::a_inst();
    const std::vector<std::pair<int, std::string>> vCases = {
        {7, "text_key_ui_try_ask_next_stage_msg_001"},
        {3, "text_key_ui_try_ask_next_stage_msg_002"},
        {5, "text_key_ui_try_ask_next_stage_msg_002"},
        {6, "text_key_ui_try_ask_next_stage_msg_002"},
        {1, "text_key_ui_try_ask_next_stage_msg_003"},
        {2, "text_key_ui_try_ask_next_stage_msg_003"},
        {4, "text_key_ui_try_ask_next_stage_msg_003"},
        {0, ""},
        {8, ""},
    };
    for (const auto& [iFlag, strKey] : vCases) {
        const auto strMSG = vHint->MakeMsg(iFlag, "Plains");
        if (strKey.empty()) {
            EXPECT_TRUE(strMSG.empty()) << "flags " << iFlag;
            continue;
        }
        EXPECT_EQ(strMSG, engine::Format(engine::Localization::Get(strKey), "Plains")) << "flags " << iFlag;
        EXPECT_NE(strMSG.find("Plains"), std::string::npos) << "the stage name fills the question";
    }
}

TEST_F(StageAccountTest, HintOffersTheFirstUnclearedStagePastGapsInTheIds)
{
    auto vHint = JQ_TryNextStageMGR::a_inst();
    vHint->CheckStage();
    EXPECT_EQ(vHint->a_iTryStageID(), 10100) << "a character without records starts at the first";

    SetResult(10100, 1);
    vHint->CheckStage();
    EXPECT_EQ(vHint->a_iTryStageID(), 10200);

    // Failed only is not cleared; the next id with a row after 10200 is 20100.
    SetResult(10200, 100);
    vHint->CheckStage();
    EXPECT_EQ(vHint->a_iTryStageID(), 10200);
    SetResult(10200, 2);
    vHint->CheckStage();
    EXPECT_EQ(vHint->a_iTryStageID(), 20100);

    SetResult(20100, 0);
    vHint->CheckStage();
    EXPECT_EQ(vHint->a_iTryStageID(), 20100) << "everything cleared: no stage, the last one stays";
}

TEST_F(StageAccountTest, HintIsFoundEvenWhenNoStatIsMet)
{
    // Search values above anything the character has: no question, the stage is kept.
    auto vCoreLevels = m_vChartMGR->GetChartDB(JQ_ChartType::CoreLevel);
    auto vRow = Shared<JQ_CoreLevelData>::Make();
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, "iID", "1");
    for (const char* strKey : {"lSearchAP", "lSearchDP", "lSearchHP"}) {
        JQ_JSONCtrl::SetData(vNode, strKey, "9000000000");
    }
    vRow->Load(vNode);
    vCoreLevels->PushData(vRow);
    auto vHint = JQ_TryNextStageMGR::a_inst();
    vHint->CheckStage();
    EXPECT_EQ(vHint->a_iTryStageID(), 10100);
    EXPECT_LT(static_cast<std::int64_t>(m_vCharDB->GetSTAT(JQ_StatType::HP)), 9'000'000'000LL);
}
