// The small global rows through the chart files: resources and their lookups, boosts,
// missions with their conditions, show-off announcements, arena rewards and guild rows.

#include "game/data/charts/JQ_1vs1ArenaRewardData.h"
#include "game/data/charts/JQ_BannerGuideData.h"
#include "game/data/charts/JQ_BoostData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_GuildTierData.h"
#include "game/data/charts/JQ_InvenLevelData.h"
#include "game/data/charts/JQ_MessageData.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_ShowoffData.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

// Writes small patched chart tables, loads them through the chart manager, and checks the typed
// rows together with the static lookups built from them. The fixture tests keep one order:
// WritePatched, then LoadAll, then queries, since a lookup answers from what the last load put in
// place. Several rows leave columns out on purpose, so the defaults of a missing cell are pinned
// as well as the values read. The shop goods mapping needs none of this: it is checked straight
// from number to resource type, without charts.
enum class JQ_ShopGoodsType : std::uint8_t;

namespace {

// Adds nothing to ChartTest and only gives these tests their own suite name; googletest builds a
// new fixture object for each of them.
class SmallRowsTest : public solvane::testing::ChartTest {};

// Derives the icon key and the maximum from the name and the id, so an expected value tells which
// row was read: id 5 gives a maximum of 50, and "text_key_ice" gives "text_key_ice_icon".
ChartRow Resource(int iID, JQ_ResourceType eType, const std::string& strName, int iKind = 0)
{
    // Chart cells are text, so the enum goes through int and is written as its number.
    return {{"iID", std::to_string(iID)},      {"iType", std::to_string(static_cast<int>(eType))},
            {"btKind", std::to_string(iKind)}, {"strNameKey", strName},
            {"strIconKey", strName + "_icon"}, {"iCountMAX", std::to_string(iID * 10)}};
}

// The enums are written as plain numbers, so a row can also carry a type or kind outside the named
// values, as rows 7 and 8 of the show-off test do.
ChartRow Showoff(int iID, SHOW_TYPE eType, SHOW_KIND eKind, int iValue)
{
    return {{"iID", std::to_string(iID)},
            {"btType", std::to_string(static_cast<int>(eType))},
            {"btKind", std::to_string(static_cast<int>(eKind))},
            {"iValue", std::to_string(iValue)}};
}

// Turns a missing row into 0, so hits and misses fit in one table of expected ids. This works
// because the rows in that test are numbered from 1.
int IdOf(const Shared<JQ_ShowoffData>& vRow)
{
    return vRow ? vRow->a_iID() : 0;
}

TEST_F(SmallRowsTest, ResourceLookupsTakeTheFirstRowOfATypeAndAnswerNeutrallyWithoutOne)
{
    // Rows 1 and 3 share the type gold, rows 2 and 7 share kind 1, and row 8 has nothing but its
    // id. In the boost table, row 1 lacks a type and row 2 lacks a rate.
    WritePatched("jq_item_chart",
                 {{"JQ_RESOURCE_ITEM_CHART",
                   {Resource(1, JQ_ResourceType::gold, "text_key_gold"),
                    Resource(2, JQ_ResourceType::fire_halcon, "text_key_fire", 1),
                    Resource(3, JQ_ResourceType::gold, "text_key_gold_again"),
                    Resource(4, JQ_ResourceType::exp_boost, "text_key_exp_boost", 2),
                    Resource(5, JQ_ResourceType::ancient_soul, "text_key_soul", 5),
                    Resource(6, JQ_ResourceType::arena_key, "text_key_arena_key", 3),
                    Resource(7, JQ_ResourceType::ice_halcon, "text_key_ice", 1),
                    {{"iID", "8"}}}},
                  {"JQ_BOOST_CHART", {{{"iID", "1"}, {"fRate", "1.5"}}, {{"iID", "2"}, {"btType", "1"}}}}});
    ASSERT_TRUE(LoadAll());

    // Both gold rows qualify; id 1 and a maximum of 10, not 30, show that the first one in the
    // table is kept.
    EXPECT_EQ(JQ_ResourceData::GetData(JQ_ResourceType::gold)->a_iID(), 1);
    EXPECT_EQ(JQ_ResourceData::GetNameKeyData(JQ_ResourceType::gold), "text_key_gold");
    EXPECT_EQ(JQ_ResourceData::GetResourcesCountMax(JQ_ResourceType::gold), 10);
    // No ziro row was written, so the row lookup is empty, the key lookups give empty text and the
    // maximum is 0.
    EXPECT_FALSE(JQ_ResourceData::GetData(JQ_ResourceType::ziro));
    EXPECT_EQ(JQ_ResourceData::GetNameKeyData(JQ_ResourceType::ziro), "");
    EXPECT_EQ(JQ_ResourceData::GetIconKeyData(JQ_ResourceType::ziro), "");
    EXPECT_EQ(JQ_ResourceData::GetResourcesCountMax(JQ_ResourceType::ziro), 0);
    // A row without columns is wealth of type 0, not the constructor's count.
    auto vBare = m_vChartMGR->GetData<JQ_ResourceData>(JQ_ChartType::Resource, 8);
    ASSERT_TRUE(vBare);
    EXPECT_EQ(vBare->a_eKind(), JQ_ResourceKind::wealth);
    EXPECT_EQ(vBare->a_eType(), JQ_ResourceType::item);
    EXPECT_TRUE(vBare->a_strNameKey().empty());

    // The typed views map onto their resource ranges.
    EXPECT_EQ(JQ_ResourceData::GetMineralName(JQ_MineralType::firehalcon), "text_key_fire");
    EXPECT_EQ(JQ_ResourceData::GetMineralIcon(JQ_MineralType::icehalcon), "text_key_ice_icon");
    EXPECT_EQ(JQ_ResourceData::GetBoostName(JQ_BoostType::Exp), "text_key_exp_boost");
    EXPECT_EQ(JQ_ResourceData::GetAncientResourcesName(JQ_AncientResourcesType::soul), "text_key_soul");
    // The ancient soul view leads to row 5, whose maximum was written as 5 x 10.
    EXPECT_EQ(JQ_ResourceData::GetAncientResourcesCountMax(JQ_AncientResourcesType::soul), 50);
    EXPECT_EQ(JQ_ResourceData::GetContentsKeyIcon(JQ_KeyType::Arena), "text_key_arena_key_icon");

    std::vector<int> vMinerals;
    for (const auto& vRow : JQ_ResourceData::GetKindData(JQ_ResourceKind::mineral)) {
        vMinerals.push_back(vRow->a_iID());
    }
    // Both mineral rows are listed, in table order, although other kinds stand between them.
    EXPECT_EQ(vMinerals, (std::vector<int>{2, 7}));
    EXPECT_TRUE(JQ_ResourceData::GetKindData(JQ_ResourceKind::etc).empty());

    auto vGoldBoost = m_vChartMGR->GetData<JQ_BoostData>(JQ_ChartType::Boost, 1);
    auto vExpBoost = m_vChartMGR->GetData<JQ_BoostData>(JQ_ChartType::Boost, 2);
    ASSERT_TRUE(vGoldBoost && vExpBoost);
    // A missing type reads as 0, which is the gold boost. The missing rate of the other row
    // likewise reads as 0, not as a neutral 1.
    EXPECT_EQ(vGoldBoost->a_eType(), JQ_BoostType::Gold);
    EXPECT_FLOAT_EQ(vGoldBoost->a_fRate(), 1.5f);
    EXPECT_EQ(vExpBoost->a_eType(), JQ_BoostType::Exp);
    EXPECT_FLOAT_EQ(vExpBoost->a_fRate(), 0.0f);
}

TEST(ResourceTypeTest, ShopGoodsMapOntoResources)
{
    // The cases sit at the edges of the mapped runs and in the gaps: 7 and 11 are the two ends of
    // the halcons, 13 lies between two mapped goods, and 37 comes right after the last mapped one
    // listed. Goods without a resource give count, up to 255, the largest value the underlying
    // type holds.
    const std::pair<int, JQ_ResourceType> vCases[] = {
        {0, JQ_ResourceType::count},          {1, JQ_ResourceType::adv_point},
        {2, JQ_ResourceType::suppress_boost}, {3, JQ_ResourceType::gold_boost},
        {4, JQ_ResourceType::exp_boost},      {5, JQ_ResourceType::item_boost},
        {6, JQ_ResourceType::gold},           {7, JQ_ResourceType::fire_halcon},
        {11, JQ_ResourceType::dark_halcon},   {12, JQ_ResourceType::hp_potion},
        {13, JQ_ResourceType::count},         {14, JQ_ResourceType::fame},
        {15, JQ_ResourceType::ziro},          {16, JQ_ResourceType::count},
        {28, JQ_ResourceType::costume_stone}, {36, JQ_ResourceType::upgradestone_bundle},
        {37, JQ_ResourceType::count},         {255, JQ_ResourceType::count},
    };
    for (const auto& [iGoods, eResource] : vCases) {
        // The enum is declared with a fixed underlying type, so casting a number in the range 0 to
        // 255 is well defined even where no enumerator has that value.
        EXPECT_EQ(JQ_ResourceData::GetResourceType(static_cast<JQ_ShopGoodsType>(iGoods)), eResource)
            << "goods " << iGoods;
    }
}

TEST_F(SmallRowsTest, InventoryLevelsAreFoundById)
{
    // Row 2 has only an id, which separates a row with a missing maximum (found, reads 0) from an
    // id that is not in the table (3, no row).
    WritePatched("jq_class_chart", {{"JQ_INVENTORY_LEVEL_CHART",
                                     {{{"iID", "1"}, {"iMAX", "60"}, {"iNeedZiro", "0"}}, {{"iID", "2"}}}}});
    ASSERT_TRUE(LoadAll());
    // Stops the test here if the row is absent, as the next line dereferences the result.
    ASSERT_TRUE(JQ_InvenLevelData::GetInvenLevelData(1));
    EXPECT_EQ(JQ_InvenLevelData::GetInvenLevelData(1)->a_iMAX(), 60);
    EXPECT_EQ(JQ_InvenLevelData::GetInvenLevelData(2)->a_iMAX(), 0);
    EXPECT_FALSE(JQ_InvenLevelData::GetInvenLevelData(3));
}

TEST_F(SmallRowsTest, MissionsCollectTheirConditionsAndIndexByType)
{
    // Conditions point to their mission through iMissionID. Two of them name 102, while the one
    // between them names 999, which no mission row has; the load must still succeed.
    WritePatched("jq_mission_chart",
                 {{"JQ_MISSION_CHART",
                   {{{"iID", "101"}, {"btType", "1"}, {"btLoop", "3"}, {"strTitleKey", "text_key_m101"}},
                    {{"iID", "102"}, {"btType", "1"}},
                    {{"iID", "103"}, {"btType", "5"}, {"btStageType", "2"}}}},
                  {"JQ_CONDITION_CHART",
                   {{{"iID", "1"}, {"iMissionID", "102"}, {"lGoalCount", "25"}, {"btConditionType", "2"}},
                    {{"iID", "2"}, {"iMissionID", "999"}},
                    {{"iID", "3"}, {"iMissionID", "102"}, {"btProgress", "1"}, {"btCategory", "10"}}}}});
    ASSERT_TRUE(LoadAll());

    auto vMission = m_vChartMGR->GetData<JQ_MissionData>(JQ_ChartType::Mission, 102);
    ASSERT_TRUE(vMission);
    const auto& vConditions = vMission->a_vCondition();
    // The size is asserted because the lines below index the list. Index 0 is condition row 1 and
    // index 1 is row 3, so the table order is kept and the condition for 999 does not appear here.
    ASSERT_EQ(vConditions.size(), 2u);
    EXPECT_EQ(vConditions[0]->a_iGoalCount(), 25);
    EXPECT_EQ(vConditions[0]->a_eConditionType(), JQ_MissionConditionType::mon_kill);
    EXPECT_FALSE(vConditions[0]->a_bProgress());
    EXPECT_TRUE(vConditions[1]->a_bProgress());
    EXPECT_EQ(vConditions[1]->a_eCategory(), JQ_MissionCategoryType::earn_gear);

    auto vFirst = m_vChartMGR->GetData<JQ_MissionData>(JQ_ChartType::Mission, 101);
    // The loop column holds 3, so the flag does not depend on the value being exactly 1.
    EXPECT_TRUE(vFirst->a_bLoop());
    EXPECT_TRUE(vFirst->a_vCondition().empty());
    // A missing stage type reads as 255 rather than 0, which keeps it apart from a stage type of
    // 0; mission 103 names its own and reads 2.
    EXPECT_EQ(vFirst->a_btStageType(), 255);
    EXPECT_EQ(vFirst->a_strTitleKey(), "text_key_m101");
    EXPECT_EQ(m_vChartMGR->GetData<JQ_MissionData>(JQ_ChartType::Mission, 103)->a_btStageType(), 2);

    const auto& dicMissions = JQ_MissionData::a_dicMissionData();
    ASSERT_TRUE(dicMissions.contains(JQ_MissionType::weekly));
    // Missions 101 and 102 both have type 1 and fall under weekly; 103 has type 5 and stands first
    // under challenge.
    EXPECT_EQ(dicMissions.at(JQ_MissionType::weekly).size(), 2u);
    EXPECT_EQ(dicMissions.at(JQ_MissionType::challenge).front()->a_iID(), 103);
}

TEST_F(SmallRowsTest, MessagesGroupTheirStepsAndKeepTheirShownOnceKey)
{
    // The two rows of message 7 are split by a row of message 8, so the grouping must go by
    // message id and not by neighbouring rows.
    WritePatched("jq_message_chart",
                 {{"JQ_MESSAGE_CHART",
                   {{{"iID", "1"}, {"iMessageID", "7"}, {"strConfigKEY", "msg_7"}, {"iNpcIndex", "2"}},
                    {{"iID", "2"}, {"iMessageID", "8"}},
                    {{"iID", "3"}, {"iMessageID", "7"}, {"strPrefabs", "ui_msg_pic"}}}}});
    ASSERT_TRUE(LoadAll());
    const auto& dicMessages = JQ_MessageData::a_dicMessageDATA();
    ASSERT_TRUE(dicMessages.contains(7));
    const auto& vSteps = dicMessages.at(7);
    // Neither step gives a step index, and the two come out in table order: row 1, then row 3. The
    // columns they leave out read as 0 or as empty text.
    ASSERT_EQ(vSteps.size(), 2u);
    EXPECT_EQ(vSteps[0]->a_strConfigKEY(), "msg_7");
    EXPECT_EQ(vSteps[0]->a_iNpcIndex(), 2);
    EXPECT_EQ(vSteps[0]->a_iReuse(), 0);
    EXPECT_EQ(vSteps[1]->a_strPrefab(), "ui_msg_pic");
    EXPECT_EQ(vSteps[1]->a_iStepIndex(), 0);
    EXPECT_TRUE(dicMessages.at(8).front()->a_strConfigKEY().empty());
}

// The rows are held in static data that a load fills, so the test clears it at the start, to be
// free of earlier loads, and again at the end.
TEST_F(SmallRowsTest, ShowoffRowsAreFoundByTypeKindAndValue)
{
    // Without a table there is nothing to look in.
    JQ_ShowoffData::ClearShowOffData();
    EXPECT_FALSE(JQ_ShowoffData::Find(SHOW_TYPE::Resource, SHOW_KIND::Level, 0));

    // Item levels are written in rising order and item grades in falling order, so taking simply
    // the first or the last fitting row would fail one of them. Rows 7 and 8 carry a type and a
    // kind outside the named range, and the load must accept them.
    WritePatched("jq_showoff_chart", {{"JQ_SHOWOFF_CHART",
                                       {Showoff(1, SHOW_TYPE::Item, SHOW_KIND::Level, 3005),
                                        Showoff(2, SHOW_TYPE::Item, SHOW_KIND::Level, 4002),
                                        Showoff(3, SHOW_TYPE::Item, SHOW_KIND::Grade, 5),
                                        Showoff(4, SHOW_TYPE::Item, SHOW_KIND::Grade, 3),
                                        Showoff(5, SHOW_TYPE::Resource, SHOW_KIND::Level, 77),
                                        Showoff(6, SHOW_TYPE::Char, SHOW_KIND::Level, 30),
                                        Showoff(7, static_cast<SHOW_TYPE>(12), SHOW_KIND::Level, 1),
                                        Showoff(8, SHOW_TYPE::Char, static_cast<SHOW_KIND>(200), 30)}}});
    ASSERT_TRUE(LoadAll());

    struct Case {
        SHOW_TYPE eType;
        SHOW_KIND eKind;
        int nValue;
        int iExpected;
    };
    // For items, the answer in each case is the row with the highest value not above the one
    // asked: level 4005 gives row 2 (4002), grade 4 gives row 4 (3), and 2999 reaches none.
    // Resource finds its row even for -1, so the value does not matter there. Char needs an exact
    // match: 30 is found, 31 is not. The out-of-range type 12 and kind 200 find nothing, although
    // rows with exactly those numbers exist.
    const Case vCases[] = {
        {SHOW_TYPE::Item, SHOW_KIND::Level, 4005, 2},
        {SHOW_TYPE::Item, SHOW_KIND::Level, 3009, 1},
        {SHOW_TYPE::Item, SHOW_KIND::Level, 2999, 0},
        {SHOW_TYPE::Item, SHOW_KIND::Grade, 4, 4},
        {SHOW_TYPE::Item, SHOW_KIND::Grade, 6, 3},
        {SHOW_TYPE::Item, SHOW_KIND::Grade, 2, 0},
        {SHOW_TYPE::Resource, SHOW_KIND::Level, -1, 5},
        {SHOW_TYPE::Char, SHOW_KIND::Level, 30, 6},
        {SHOW_TYPE::Char, SHOW_KIND::Level, 31, 0},
        {SHOW_TYPE::Guild, SHOW_KIND::Guild_Join, 0, 0},
        {static_cast<SHOW_TYPE>(12), SHOW_KIND::Level, 1, 0},
        {SHOW_TYPE::Char, static_cast<SHOW_KIND>(200), 30, 0},
        {static_cast<SHOW_TYPE>(-1), SHOW_KIND::Level, 1, 0},
    };
    for (const auto& vCase : vCases) {
        // The message prints type, kind and value, since a failure inside the loop would not show
        // which case it was.
        EXPECT_EQ(IdOf(JQ_ShowoffData::Find(vCase.eType, vCase.eKind, vCase.nValue)), vCase.iExpected)
            << static_cast<int>(vCase.eType) << "/" << static_cast<int>(vCase.eKind) << " " << vCase.nValue;
    }

    JQ_ShowoffData::ClearShowOffData();
    // Row 5 answered for this type and kind while the table was loaded, so an empty result shows
    // that clearing dropped the rows.
    EXPECT_FALSE(JQ_ShowoffData::Find(SHOW_TYPE::Resource, SHOW_KIND::Level, 0));
}

TEST_F(SmallRowsTest, ArenaRewardsAreListedByLeagueInGradeOrder)
{
    // Rows 2 and 4 tie on league and grade, and row 1 has a higher grade but comes first in the
    // table. Row 3 names no league.
    WritePatched("jq_weekly_reward_chart",
                 {{"JQ_1VS1ARENA_REWARD_CHART",
                   {{{"iID", "1"}, {"btLeague", "2"}, {"btGrade", "3"}, {"btRewardType", "1"}},
                    {{"iID", "2"}, {"btLeague", "2"}, {"btGrade", "1"}, {"iRewardZiro", "50"}},
                    {{"iID", "3"}, {"btGrade", "2"}},
                    {{"iID", "4"}, {"btLeague", "2"}, {"btGrade", "1"}}}}});
    ASSERT_TRUE(LoadAll());

    std::vector<int> vGold;
    for (const auto& vRow : JQ_1vs1ArenaRewardData::GetDATA(JQ_ArenaLeagueType::Gold)) {
        vGold.push_back(vRow->a_iID());
    }
    // Grade 1 comes before grade 3, and the tied rows 2 and 4 keep their table order.
    EXPECT_EQ(vGold, (std::vector<int>{2, 4, 1}));
    // Missing columns: the Bronze league, a gold reward, type 0.
    const auto vBronze = JQ_1vs1ArenaRewardData::GetDATA(JQ_ArenaLeagueType::Bronze);
    ASSERT_EQ(vBronze.size(), 1u);
    EXPECT_EQ(vBronze[0]->a_eRewardType(), JQ_ArenaRewardType::Gold);
    EXPECT_EQ(vBronze[0]->a_btType(), 0);
    EXPECT_TRUE(JQ_1vs1ArenaRewardData::GetDATA(JQ_ArenaLeagueType::Master).empty());

    // A second load rebuilds the index without doubling it.
    ASSERT_TRUE(LoadAll());
    // Still the three rows 2, 4 and 1; an index that was only appended to would hold six.
    EXPECT_EQ(JQ_1vs1ArenaRewardData::GetDATA(JQ_ArenaLeagueType::Gold).size(), 3u);
}

TEST_F(SmallRowsTest, GuildRowsReadTheirColumnsAndTerritoriesStartWithoutAGuildAbove)
{
    WritePatched(
        "jq_guild_chart",
        {{"JQ_GUILD_TERRITORY_MAP_CHART",
          {{{"iID", "1"}, {"iTerritoryStageID", "70100"}, {"strMapNameKEY", "text_key_map_1"}}}},
         {"JQ_GUILD_TIER_CHART", {{{"iID", "1"}, {"strTierKey", "text_key_tier"}, {"iNeedHonor", "500"}}}}});
    // The two columns differ on purpose: the row must read as 1, which shows that a_btEnable takes
    // its value from btEnable2 and not from btEnable.
    WritePatched("jq_shop_chart",
                 {{"JQ_BANNER_GUIDE", {{{"iID", "1"}, {"btEnable2", "1"}, {"btEnable", "0"}}}}});
    ASSERT_TRUE(LoadAll());

    auto vMap = m_vChartMGR->GetData<JQ_GuildTerritoryMapData>(JQ_ChartType::GuildTerritoryMap, 1);
    ASSERT_TRUE(vMap);
    EXPECT_EQ(vMap->a_iTerritoryStageID(), 70100);
    EXPECT_EQ(vMap->a_strMapNameKEY(), "text_key_map_1");
    // These values have no column in the written row. Points and position of the guild above start
    // at -1, distinct from a real 0, while the own guild's points start at 0 and the territory
    // starts disabled.
    EXPECT_EQ(vMap->a_lUpperTerritoryPoint(), -1);
    EXPECT_EQ(vMap->a_iUpperPosition(), -1);
    EXPECT_EQ(vMap->a_lMyGuildTerritoryPoint(), 0);
    EXPECT_FALSE(vMap->a_bEnable());

    auto vTier = m_vChartMGR->GetData<JQ_GuildTierData>(JQ_ChartType::GuildTier, 1);
    ASSERT_TRUE(vTier);
    EXPECT_EQ(vTier->a_iHonor(), 500);
    EXPECT_EQ(vTier->a_strTierKEY(), "text_key_tier");

    auto vGuide = m_vChartMGR->GetData<JQ_BannerGuideData>(JQ_ChartType::BannerGuide, 1);
    ASSERT_TRUE(vGuide);
    EXPECT_EQ(vGuide->a_btEnable(), 1);
}

} // namespace
