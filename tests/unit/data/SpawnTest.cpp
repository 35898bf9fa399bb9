// Spawn rows and groups: columns, positions and the group's draws from the shared
// generator, in number and order; battlefield joining bands and the damage ramp.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_BattleFieldDefine.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_SpawnData.h"
#include "game/data/charts/JQ_SpawnGroupData.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_Util.h"

namespace {

// Seeds the shared generator and a reference alike, so that draws can be compared one for one. A
// replacement must give a first chance draw above 0, which one test asserts.
constexpr int kSeed = 20261228;

// A row of the given type read from an element of its sheet.
template <class T>
Shared<T> Row(JQ_ChartType eType, std::initializer_list<std::pair<const char*, std::string>> vColumns)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vColumns) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    // The chart type chooses the class that is created, so T has to be the class belonging to
    // eType.
    auto vRow = JQ_ChartData::CreateChartData(eType).As<T>();
    vRow->Load(vNode);
    return vRow;
}

// ID and weight are all that a group's pick looks at in these tests; the other columns keep their
// defaults.
Shared<JQ_SpawnData> Spawn(int iID, int iRate)
{
    return Row<JQ_SpawnData>(JQ_ChartType::Spawn,
                             {{"iID", std::to_string(iID)}, {"iRate", std::to_string(iRate)}});
}

// iRate is a chance out of 10000, so 10000 always passes. The rows are attached directly instead
// of being found through a group ID.
Shared<JQ_SpawnGroupData> Group(int iRate, int iMin, int iMax, std::vector<Shared<JQ_SpawnData>> vRows)
{
    auto vGroup = Row<JQ_SpawnGroupData>(JQ_ChartType::SpawnGroup, {{"iID", "1"},
                                                                    {"iRate", std::to_string(iRate)},
                                                                    {"iCountMIN", std::to_string(iMin)},
                                                                    {"iCountMAX", std::to_string(iMax)}});
    vGroup->a_vSpawnData(std::move(vRows));
    return vGroup;
}

// Keeps the order of the picks, which the draw-order test depends on.
std::vector<int> IdsOf(const std::vector<Shared<JQ_SpawnData>>& vRows)
{
    std::vector<int> vIDs;
    for (const auto& vRow : vRows) {
        vIDs.push_back(vRow->a_iID());
    }
    return vIDs;
}

// The shared generator has gone exactly as far as a reference seeded alike after
// iDraws steps.
void ExpectDrawsTaken(engine::Random& vReference, int iDraws)
{
    for (int i = 0; i < iDraws; ++i) {
        vReference.NextDouble();
    }
    // Equal next values show that both generators stand at the same step. The check itself takes
    // one more value from each, so they stay level afterwards.
    EXPECT_EQ(JQ_Util::Random(), vReference.Next());
}

TEST(SpawnTest, RowColumnsAndDefaults)
{
    auto vRow = Row<JQ_SpawnData>(JQ_ChartType::Spawn, {{"iID", "4"},
                                                        {"btPosType", "1"},
                                                        {"btRelationType", "1"},
                                                        {"btType", "2"},
                                                        {"fPosX", "2"},
                                                        {"fRotY", "90"},
                                                        {"iUnitID", "501"},
                                                        {"iGroupID", "3"},
                                                        {"btSquad", "1"}});
    EXPECT_EQ(vRow->a_ePositionType(), JQ_PositionType::local);
    EXPECT_EQ(vRow->a_eRelationType(), JQ_RelationType::enemy);
    EXPECT_EQ(vRow->a_eType(), JQ_SpawnType::Moveable);
    // Position columns that are absent read as 0, so fPosX alone gives (2, 0, 0).
    EXPECT_EQ(vRow->a_vSpawnPOS(), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(vRow->a_vSpawnROT(), glm::vec3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(vRow->a_iUnitID(), 501);
    EXPECT_EQ(vRow->a_btSquad(), 1);

    // A row with only an ID and a weight shows the defaults, including a gauge value that stands
    // for no gauge.
    auto vBare = Spawn(5, 0);
    EXPECT_EQ(vBare->a_iGaugeHP(), JQ_SpawnData::m_iNoUseGaugeHP);
    EXPECT_EQ(vBare->a_iSpawnAnimID(), 100);
    EXPECT_EQ(vBare->a_eRelationType(), JQ_RelationType::none);
    EXPECT_FALSE(vBare->a_vSpawnGroup());
    // The column is spelled igaugeHP with a small g, unlike its neighbours, and the key must match
    // that.
    EXPECT_EQ(Row<JQ_SpawnData>(JQ_ChartType::Spawn, {{"iID", "6"}, {"igaugeHP", "104"}})->a_iGaugeHP(), 104);
}

TEST(SpawnTest, PositionIsTheRowsOwnPlusTheHostForLocalRowsScatteredInTheRadius)
{
    JQ_Util::RandomSeed(kSeed);
    const glm::vec3 vHost(10.0f, 1.0f, -4.0f);
    auto vWorld = Row<JQ_SpawnData>(JQ_ChartType::Spawn, {{"iID", "1"}, {"fPosX", "3"}, {"fPosZ", "5"}});
    auto vLocal = Row<JQ_SpawnData>(JQ_ChartType::Spawn, {{"iID", "2"}, {"btPosType", "1"}, {"fPosX", "3"}});
    // The world row ignores the host. The local row adds it on each axis: 3 + 10, 0 + 1 and 0 - 4
    // give (13, 1, -4).
    EXPECT_EQ(vWorld->PickPOS(vHost), glm::vec3(3.0f, 0.0f, 5.0f));
    EXPECT_EQ(vLocal->PickPOS(vHost), glm::vec3(13.0f, 1.0f, -4.0f));

    // Without btPosType the row is a world row, so the scatter is centred on (3, 2, 0) and the
    // host plays no part.
    auto vScattered = Row<JQ_SpawnData>(JQ_ChartType::Spawn,
                                        {{"iID", "3"}, {"fPosX", "3"}, {"fPosY", "2"}, {"fRadius", "4"}});
    for (int i = 0; i < 50; ++i) {
        const auto vPOS = vScattered->PickPOS(vHost);
        EXPECT_FLOAT_EQ(vPOS.y, 2.0f);
        // The scatter is flat: height stays at 2 and only the x and z distance is bounded by the
        // radius. The small allowance covers float rounding at the rim.
        EXPECT_LE(std::hypot(vPOS.x - 3.0f, vPOS.z), 4.0f + 1e-4f);
    }
    // Each pick takes a heading and a distance, radius 0 or not.
    engine::Random vReference(kSeed);
    // Two picks without a radius and fifty with one, at two draws each, make 104 steps.
    ExpectDrawsTaken(vReference, 2 * 2 + 50 * 2);
}

TEST(SpawnTest, GroupPicksTheWeightedRowsInDrawOrder)
{
    // Weight 0 keeps this row out of every pick and adds nothing to the total, which stays 5 + 5 =
    // 10.
    auto vZero = Spawn(1, 0);
    auto vA = Spawn(2, 5);
    auto vB = Spawn(3, 5);
    auto vGroup = Group(10000, 2, 2, {vZero, vA, vB});
    // Runs over twenty seeds to vary which row comes first. Both generators are seeded anew each
    // round, so one round cannot shift the next.
    for (int iSeed = kSeed; iSeed < kSeed + 20; ++iSeed) {
        JQ_Util::RandomSeed(iSeed);
        engine::Random vReference(iSeed);
        const auto vPicked = IdsOf(vGroup->Pick());
        // The chance, then one weighted draw among 10 for the first row; the second
        // draw is among the one row left. A fixed count takes no draw.
        vReference.Next(10000);
        // The weights lie end to end in row order: a draw of 0 to 4 falls on row 2, and 5 to 9 on
        // row 3.
        const int iFirst = vReference.Next(10) < 5 ? 2 : 3;
        // The first pick leaves the pool, so 5 is the weight that remains. The result is certain,
        // yet the draw is still taken and must be matched.
        vReference.Next(5);
        EXPECT_EQ(vPicked, (std::vector<int>{iFirst, iFirst == 2 ? 3 : 2})) << "seed " << iSeed;
        EXPECT_EQ(JQ_Util::Random(), vReference.Next());
    }
}

TEST(SpawnTest, GroupCountIsDrawnInItsRangeAndCoversEveryWeightedRow)
{
    auto vGroup = Group(10000, 1, 3, {Spawn(1, 1), Spawn(2, 0), Spawn(3, 1)});
    JQ_Util::RandomSeed(kSeed);
    engine::Random vReference(kSeed);
    for (int i = 0; i < 30; ++i) {
        const auto vPicked = IdsOf(vGroup->Pick());
        vReference.Next(10000);
        // The upper bound of Next is exclusive, so 1 to 4 yields the counts 1, 2 and 3 of the
        // group's range.
        const int iCount = vReference.Next(1, 4);
        if (iCount >= 3) {
            // Every row of positive weight in row order, without drawing.
            EXPECT_EQ(vPicked, (std::vector<int>{1, 3}));
            // No weighted draw happened in this case, so the reference must not advance either. A
            // count of 2 still draws, although only two rows have weight.
            continue;
        }
        ASSERT_EQ(static_cast<int>(vPicked.size()), iCount);
        for (int k = 0; k < iCount; ++k) {
            // One step for each picked row. Only the number of steps matters here, so the value is
            // thrown away.
            vReference.NextDouble();
        }
    }
    // The reference was never reseeded in the loop, so this one comparison covers the draws of all
    // thirty picks.
    EXPECT_EQ(JQ_Util::Random(), vReference.Next());
}

TEST(SpawnTest, GroupThatMissesItsChanceOrHasNoCountGivesNone)
{
    JQ_Util::RandomSeed(kSeed);
    engine::Random vReference(kSeed);
    // The reference foretells the chance draw that the group will make first, so a rate can be set
    // just below it.
    const int iChance = vReference.Next(10000);
    // A draw of 0 would turn iChance - 1 into a negative rate and spoil the case.
    ASSERT_GT(iChance, 0);
    // Below the draw: nothing, after the one chance draw.
    EXPECT_TRUE(Group(iChance - 1, 1, 1, {Spawn(1, 5)})->Pick().empty());
    // The reference has already taken its chance draw above, hence no further steps.
    ExpectDrawsTaken(vReference, 0);

    // Reseeding repeats the same chance draw, now met by a rate equal to it. The first group is
    // empty because its count is 0, the second because it has no rows.
    JQ_Util::RandomSeed(kSeed);
    EXPECT_TRUE(Group(iChance, 0, 0, {Spawn(1, 5)})->Pick().empty());
    EXPECT_TRUE(Group(10000, 1, 1, {})->Pick().empty());
}

TEST(SpawnTest, GroupWhoseLowerCountLiesAboveTheUpperTakesTheLowerWithoutDrawing)
{
    // Each upper count lies below the lower count of 2, down to a negative one, and the result is
    // two rows each time.
    for (const int iMax : {1, 0, -5}) {
        JQ_Util::RandomSeed(kSeed);
        engine::Random vReference(kSeed);
        const auto vPicked = IdsOf(Group(10000, 2, iMax, {Spawn(1, 3), Spawn(2, 4), Spawn(3, 5)})->Pick());
        EXPECT_EQ(vPicked.size(), 2u) << "max " << iMax;
        // The chance and two weighted draws; no count draw.
        ExpectDrawsTaken(vReference, 3);
    }
}

TEST(SpawnTest, BattlefieldRampAndJoiningBands)
{
    auto vDefine = Row<JQ_BattleFieldDefine>(JQ_ChartType::BattleFieldDefine, {{"iID", "20100"},
                                                                               {"btMinGrade", "2"},
                                                                               {"btMaxGrade", "4"},
                                                                               {"iMinLevel", "3"},
                                                                               {"iMaxLevel", "7"},
                                                                               {"iDmgIncreaseTime0", "60"},
                                                                               {"iDmgIncreaseTime1", "120"},
                                                                               {"fDmgIncreaseRate0", "1.5"},
                                                                               {"fDmgIncreaseRate1", "2"}});
    // The rate is a step, not a slope: 0 before 60, 1.5 from exactly 60, and 2 from exactly 120.
    EXPECT_FLOAT_EQ(vDefine->GetRateByGenTime(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(vDefine->GetRateByGenTime(59.9f), 0.0f);
    EXPECT_FLOAT_EQ(vDefine->GetRateByGenTime(60.0f), 1.5f);
    EXPECT_FLOAT_EQ(vDefine->GetRateByGenTime(119.9f), 1.5f);
    EXPECT_FLOAT_EQ(vDefine->GetRateByGenTime(120.0f), 2.0f);

    using G = JQ_ItemGradeType;
    using D = JQ_Difficulty;
    struct Case {
        D eDifficulty;
        G eGrade;
        int iLevel;
        bool bJoin;
    };
    // On hard only the lower grade counts, so level 0 and level 99 both pass. Easy and normal hold
    // grade and level to both bounds. Difficulty 3 is none of the three and is refused, even
    // though hero 5 lies inside the band.
    const Case vCases[] = {
        {D::hard, G::rare, 0, true},
        {D::hard, G::imperishability, 99, true},
        {D::hard, G::advanced, 9, false},
        {D::easy, G::rare, 3, true},
        {D::normal, G::ancient, 7, true},
        {D::easy, G::hero, 8, false},
        {D::normal, G::rare, 2, false},
        {D::easy, G::legend, 5, false},
        {static_cast<D>(3), G::hero, 5, false},
    };
    for (const auto& vCase : vCases) {
        EXPECT_EQ(vDefine->IsJOIN(vCase.eDifficulty, vCase.eGrade, vCase.iLevel), vCase.bJoin)
            << static_cast<int>(vCase.eDifficulty) << " " << static_cast<int>(vCase.eGrade) << " "
            << vCase.iLevel;
    }

    // This check takes no difficulty and is looser at the top: legend, above the upper grade,
    // passes at level 0, and ancient, the upper grade itself, passes at 9 although the limit is 7.
    // Hero, below it, is still held to 7.
    EXPECT_TRUE(vDefine->InspectionGradeLevel(G::legend, 0));
    EXPECT_TRUE(vDefine->InspectionGradeLevel(G::ancient, 7));
    EXPECT_TRUE(vDefine->InspectionGradeLevel(G::ancient, 9));
    EXPECT_TRUE(vDefine->InspectionGradeLevel(G::rare, 5));
    EXPECT_FALSE(vDefine->InspectionGradeLevel(G::hero, 8));
    EXPECT_FALSE(vDefine->InspectionGradeLevel(G::advanced, 5));

    // The band as the preparation screen shows it: both bounds, or only the lower on hard.
    ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                           "text_key_rarity3,Rare\n"
                                           "text_key_rarity5,Ancient\n"
                                           "text_key_ui_grade_upper,{0} and up\n")
                    .Ok());
    // The rarity keys run one above the grade value: btMinGrade 2 is named by text_key_rarity3 and
    // btMaxGrade 4 by text_key_rarity5. The colour code opens the tag and [-] closes it.
    const auto strLower = "[" + JQ_ResMGR::GetRatingColorHex(G::rare) + "]Rare-3[-]";
    const auto strUpper = "[" + JQ_ResMGR::GetRatingColorHex(G::ancient) + "]Ancient-7[-]";
    EXPECT_EQ(vDefine->ToString(D::easy), strLower + " ~ " + strUpper);
    EXPECT_EQ(vDefine->ToString(D::hard), strLower + " and up");
    // The text table is shared by the whole process and no fixture here resets it, so it is
    // emptied for the tests that follow.
    engine::Localization::Clear();
}

} // namespace
