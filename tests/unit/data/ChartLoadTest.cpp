// Chart files into typed tables: the packaged and patched copies, damaged files,
// missing sheets, ranges, reloads.

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_ItemKind.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_Progress.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitRegionData.h"
#include "game/stage/JQ_TutorialData.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// Counts how often the chart manager reports a finished load. A counter rather than a flag lets
// the damaged-file test tell one report from none or from two.
class JQ_ChartLoadProbe : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChartLoadProbe, JQ_SimpleComp)
public:
    void OnFinishInitCHART() { ++m_iFinished; }
    int m_iFinished = 0;
};

// The iID column of a packed sheet, in first-appearance order of the positive ids.
std::vector<int> IdsInSource(const std::string& strSheetFile)
{
    // Without the environment variable the path starts at the working directory. A file that can't
    // be opened raises no error here: both getline calls fail and the result is an empty list, so
    // a caller must check for that before trusting a comparison.
    const char* strSource = std::getenv("SOLVANE_SOURCE_DIR");
    std::ifstream vFile(std::string(strSource ? strSource : ".") + "/content/charts/" + strSheetFile);
    std::string strLine;
    // The first line holds the column names, so it is read and thrown away.
    std::getline(vFile, strLine);
    std::vector<int> vIDs;
    while (std::getline(vFile, strLine)) {
        // The id is taken to be the first column: "12,abc" gives 12, and a line without a comma is
        // read whole. Text that isn't a number gives 0, which the test for positive ids then
        // drops.
        const int iID = std::atoi(strLine.substr(0, strLine.find(',')).c_str());
        // A repeated id keeps its first place, so ids 5, 3, 5 come out as 5, 3. This mirrors the
        // order the loaded tables are expected to have.
        if (iID > 0 && std::find(vIDs.begin(), vIDs.end(), iID) == vIDs.end()) {
            vIDs.push_back(iID);
        }
    }
    return vIDs;
}

ChartRow Formula(int iID, const std::string& strIcon)
{
    return {{"iID", std::to_string(iID)}, {"strIcon", strIcon}};
}

class ChartLoadTest : public solvane::testing::ChartTest {};

TEST_F(ChartLoadTest, PackagedFileFillsTheTablesInSheetOrder)
{
    // Taken before the load so that the pointer can be compared afterwards. The table already
    // exists at this point and is empty.
    auto vFormulaDB = m_vChartMGR->GetChartDB(JQ_ChartType::Formula);
    ASSERT_TRUE(vFormulaDB);
    EXPECT_TRUE(vFormulaDB->GetDIC().empty());

    ASSERT_TRUE(LoadAll());

    // The expected ids come from the source sheet, so edits to the chart content need no change
    // here. The check for an empty list matters twice: an unreadable sheet would otherwise match
    // an empty table, and front() below needs an element.
    const auto vExpected = IdsInSource("jq_class_chart.JQ_FORMULA_CHART.csv");
    ASSERT_FALSE(vExpected.empty());
    EXPECT_EQ(IdsOf(JQ_ChartType::Formula), vExpected);
    // The table asked for before the load is the one that holds the rows.
    EXPECT_EQ(m_vChartMGR->GetChartDB(JQ_ChartType::Formula), vFormulaDB);
    EXPECT_EQ(IdsOf(JQ_ChartType::CoreLevel), IdsInSource("jq_class_chart.JQ_CORE_LEVEL_CHART.csv"));
    // Rows of the server-only spawn sheet have no class and are dropped.
    EXPECT_TRUE(IdsOf(JQ_ChartType::MonSpawn).empty());
    // The account controller lives on the manager's own object.
    auto vAccountCtrl = m_vChartMGR->a_vAccountCtrl();
    ASSERT_TRUE(vAccountCtrl);
    EXPECT_EQ(vAccountCtrl->GetObject(), m_vChartMGR->GetObject());

    auto vRow = m_vChartMGR->GetData<JQ_FormulaData>(JQ_ChartType::Formula, vExpected.front());
    ASSERT_TRUE(vRow);
    EXPECT_EQ(vRow->a_iID(), vExpected.front());
    // The id exists but the row is of another class, so the typed lookup must give nothing instead
    // of a wrongly cast row. The next line covers the right class with an id the table lacks.
    EXPECT_FALSE(m_vChartMGR->GetData<JQ_CoreLevelData>(JQ_ChartType::Formula, vExpected.front()));
    EXPECT_FALSE(m_vChartMGR->GetData<JQ_FormulaData>(JQ_ChartType::Formula, 999999));
}

TEST_F(ChartLoadTest, RepeatedAndInvalidIdsKeepFirstPlacesAndLastRows)
{
    // Id 5 comes twice around id 3. It keeps its first place but takes the later row, so the keys
    // are 5, 3 and the icon is "second". The last four rows have a zero, negative, missing or
    // unreadable id, and none of them may reach the table.
    WritePatched("jq_class_chart", {{"JQ_FORMULA_CHART",
                                     {Formula(5, "first"),
                                      Formula(3, "three"),
                                      Formula(5, "second"),
                                      Formula(0, "zero"),
                                      Formula(-2, "negative"),
                                      {{"strIcon", "no id"}},
                                      {{"iID", "seven"}, {"strIcon", "unreadable id"}}}}});
    ASSERT_TRUE(LoadAll());

    EXPECT_EQ(IdsOf(JQ_ChartType::Formula), (std::vector<int>{5, 3}));
    auto vRow = m_vChartMGR->GetData<JQ_FormulaData>(JQ_ChartType::Formula, 5);
    ASSERT_TRUE(vRow);
    EXPECT_EQ(vRow->a_strIcon(), "second");
    // Sheets the patched file lacks come out empty, not from the packaged copy.
    EXPECT_TRUE(IdsOf(JQ_ChartType::CoreLevel).empty());
}

TEST_F(ChartLoadTest, PatchedCopyWinsUntilItIsRemoved)
{
    WritePatched("jq_class_chart", {{"JQ_FORMULA_CHART", {Formula(77, "patched")}}});
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(IdsOf(JQ_ChartType::Formula), (std::vector<int>{77}));

    // The second load runs on the same manager, so it also shows that row 77 doesn't linger once
    // the packaged rows are read.
    ASSERT_TRUE(engine::RemoveAll(PatchedPath("jq_class_chart")));
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(IdsOf(JQ_ChartType::Formula), IdsInSource("jq_class_chart.JQ_FORMULA_CHART.csv"));
}

TEST_F(ChartLoadTest, DamagedFileEndsTheLoadAndKeepsEarlierTables)
{
    ASSERT_TRUE(LoadAll());
    const auto vBefore = IdsOf(JQ_ChartType::Formula);
    ASSERT_FALSE(vBefore.empty());

    // Two kinds of damage: bytes that can't be parsed, and a file that exists but is empty. Both
    // passes compare with the ids from the good load, so neither failure may clear the table.
    for (const std::string strBytes : {"not a data file at all", ""}) {
        ASSERT_TRUE(engine::CreateDirectories(PatchedPath("jq_class_chart").parent_path()));
        ASSERT_TRUE(engine::WriteFileAtomic(PatchedPath("jq_class_chart"), strBytes));
        // A new probe for each pass starts its count at 0.
        auto vProbe = engine::Object::Create("probe")->AddComponent<JQ_ChartLoadProbe>();
        m_vChartMGR->Initialize(ENGINE_CALLBACK(vProbe, JQ_ChartLoadProbe, OnFinishInitCHART));
        // The wait is bounded, so a callback that never comes fails the check below instead of
        // hanging the run. The sleep lets real time pass between frames, at least 1.2 seconds over
        // all 600.
        for (int i = 0; i < 600 && vProbe->m_iFinished == 0; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(vProbe->m_iFinished, 1);
        EXPECT_EQ(IdsOf(JQ_ChartType::Formula), vBefore);
    }
}

TEST_F(ChartLoadTest, SheetProgressClimbsFromHalfToWhole)
{
    WritePatched("jq_class_chart", {{"JQ_FORMULA_CHART", {Formula(1, "a")}}});
    // Sheets and types are paired by position. Only the first sheet is in the patched file; the
    // other two are absent but must still move the progress on.
    JQ_ChartFILE vFILE("jq_class_chart", {"JQ_FORMULA_CHART", "JQ_NO_SUCH_SHEET", "JQ_LEVEL_CHART"},
                       {JQ_ChartType::Formula, JQ_ChartType::Trigger, JQ_ChartType::Level});
    auto vProgress = JQ_Progress::a_inst();
    // The progress object is shared, so it is set up before the routine starts and not during the
    // sampling.
    vProgress->Init(0.0f, 1.0f, 0.0f, 0.0f);
    auto vHandle = m_vChartMGR->StartRoutine(m_vChartMGR->Load(vFILE));
    std::vector<float> vSeen;
    // Samples below 0.5 are ignored and equal neighbours are merged, leaving one entry for each
    // step of the second half.
    FramesUntil([&] {
        const float fValue = vProgress->GetValue();
        if (fValue >= 0.5f && (vSeen.empty() || vSeen.back() != fValue)) {
            vSeen.push_back(fValue);
        }
        return vHandle.IsDone();
    });
    ASSERT_TRUE(vHandle.IsDone());
    // Picks up a last value set after the final sample, without adding it twice.
    if (vSeen.empty() || vSeen.back() != vProgress->GetValue()) {
        vSeen.push_back(vProgress->GetValue());
    }
    // Three sheets share the upper half, so each adds 0.5 / 3: 0.5 + 1/6 = 2/3, then 0.5 + 2/6 =
    // 5/6, then 1. The count is asserted first because the lines below index the list.
    ASSERT_EQ(vSeen.size(), 3u);
    EXPECT_NEAR(vSeen[0], 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(vSeen[1], 5.0f / 6.0f, 1e-5f);
    EXPECT_FLOAT_EQ(vSeen[2], 1.0f);
    EXPECT_EQ(IdsOf(JQ_ChartType::Formula), (std::vector<int>{1}));
}

TEST_F(ChartLoadTest, LookupsOutsideTheRangeGiveNothing)
{
    // The casts produce values on both sides of the valid range, and both lookups must answer with
    // an empty result.
    for (const int iType : {-1, 57, 58, 64, 65, 1000}) {
        EXPECT_FALSE(m_vChartMGR->GetChartDB(static_cast<JQ_ChartType>(iType))) << iType;
        EXPECT_FALSE(m_vChartMGR->GetData<JQ_FormulaData>(static_cast<JQ_ChartType>(iType), 1)) << iType;
    }
    EXPECT_TRUE(m_vChartMGR->GetDic<JQ_ChartDB>(JQ_ChartType::CostumePrice));
    for (const int iType : {-1, 17, 57, 65, 66}) {
        EXPECT_FALSE(JQ_ChartData::CreateChartData(static_cast<JQ_ChartType>(iType))) << iType;
    }
    // The cast checks which row class was created, not just that something was.
    EXPECT_TRUE(JQ_ChartData::CreateChartData(JQ_ChartType::ItemOption).As<JQ_ItemOptionData>());
    EXPECT_TRUE(JQ_ChartData::CreateChartData(JQ_ChartType::Class).As<JQ_ClassData>());
}

TEST_F(ChartLoadTest, SecondLoadDoublesNothingAndClearsTheOptionBundle)
{
    ASSERT_TRUE(LoadAll());
    const auto vFirst = IdsOf(JQ_ChartType::Formula);

    // A group left from an earlier load, pointing at a row that no table holds now.
    auto vStale = Shared<JQ_ItemOptionData>::Make();
    // The bundle is static and outlives a load. Planting the group between the two loads means
    // only a clearing step in the second one can remove it.
    JQ_ItemOptionData::a_dicOptionBundle()[JQ_ClassType::saber][0][4242].push_back(vStale);
    ASSERT_TRUE(LoadAll());

    EXPECT_EQ(IdsOf(JQ_ChartType::Formula), vFirst);
    auto& dicBundle = JQ_ItemOptionData::a_dicOptionBundle();
    ASSERT_TRUE(dicBundle.contains(JQ_ClassType::saber)) << "the packaged options rebuild the class's entry";
    // The assertion above comes first because operator[] would itself create a missing class entry
    // and hide its absence.
    EXPECT_FALSE(dicBundle[JQ_ClassType::saber][0].contains(4242));
    EXPECT_FALSE(JQ_GlobalChartMGR::PickOption(JQ_ClassType::saber, JQ_ItemKind::weapon, 4242));
}

TEST_F(ChartLoadTest, TutorialAndGuildTablesAreFiledAfterTheLoad)
{
    // Tutorial 0 is stored as done; 254 (going to the lobby) is never stored.
    JQ_ResMGR::a_inst()->a_iTutorialFLAGs()[0] = 1;
    WritePatched("jq_tutorial_chart", {{"JQ_TUTORIAL_CHART",
                                        {{{"iID", "1"}, {"btTutorialType", "0"}},
                                         {{"iID", "2"}, {"btTutorialType", "0"}},
                                         {{"iID", "3"}, {"btTutorialType", "254"}}}}});
    WritePatched("jq_guild_chart", {{"JQ_GUILD_RECRUIT_RESION_CHART",
                                     {{{"iID", "5"}, {"strResionNameKey", "north"}},
                                      {{"iID", "9"}, {"strResionNameKey", "south"}}}}});
    ASSERT_TRUE(LoadAll());

    const auto& dicTutorial = JQ_TutorialData::a_dicTutorial();
    ASSERT_TRUE(dicTutorial.contains(JQ_TutorialTYPE(0)));
    // This reference points into the filed tables, so it is used only before the second load;
    // after that the table is fetched again.
    const auto& vSteps = dicTutorial.at(JQ_TutorialTYPE(0));
    ASSERT_EQ(vSteps.size(), 2u);
    EXPECT_TRUE(vSteps[0]->a_USE()) << "the stored flag marks the first step";
    EXPECT_TRUE(vSteps[0]->a_UseSave());
    ASSERT_TRUE(dicTutorial.contains(JQ_TutorialTYPE(254)));
    EXPECT_FALSE(dicTutorial.at(JQ_TutorialTYPE(254))[0]->a_UseSave());

    // Recruit values are list positions.
    using Region = JQ_GuildRecruitRegionData;
    // Position 1 is the second row, whose id is 9. Position 2 is past the end of the two rows and
    // must give nothing.
    auto vSecond =
        JQ_GuildChartDataMgr::GetRecruiteConditionData<Region>(JQ_GuildRecruitCondition::Recruit_Region, 1);
    ASSERT_TRUE(vSecond);
    EXPECT_EQ(vSecond->a_iID(), 9);
    EXPECT_FALSE(
        JQ_GuildChartDataMgr::GetRecruiteConditionData<Region>(JQ_GuildRecruitCondition::Recruit_Region, 2));

    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(JQ_TutorialData::a_dicTutorial().at(JQ_TutorialTYPE(0)).size(), 2u)
        << "a second load files anew";
    // Had the second load appended, the list would be north, south, north, south and position 2
    // would find a row.
    EXPECT_FALSE(
        JQ_GuildChartDataMgr::GetRecruiteConditionData<Region>(JQ_GuildRecruitCondition::Recruit_Region, 2));
}

} // namespace

// The callback in the damaged-file test refers to this method by the same name, so a rename has to
// change both places.
ENGINE_DESCRIBE(JQ_ChartLoadProbe, METHOD(OnFinishInitCHART))
