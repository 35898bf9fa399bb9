// The guild war tab: the territory list and its remembered area, the territory labels,
// categories and ranking pages, and the plunder category's list, counters and start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBattleInnerFrame.h"
#include "game/guild/JQ_GuildListItemCtrl.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildTerritoryAreaItemCtrl.h"
#include "game/guild/JQ_GuildTerritoryRankingDATA.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/guild/GuildWarFixture.h"

namespace solvane::testing {
namespace {

using Frame = JQ_GuildBattleInnerFrame;

// Must equal m_cellHeight of the Areas grid in kFrame, because the scroll test turns cells into a
// distance with it.
constexpr float kCellHeight = 100.0f;

// The place in m_vLabel is the index the frame uses, so the seven leading nulls must stay:
// Category is label 7, Rank 8, Gap 9, Point 10 and Reward 11. Fields these tests do not need are
// left null or empty.
constexpr const char* kFrame =
    R"({"name": "frame_guild_battle", "components": [{"class": "JQ_GuildBattleInnerFrame",
  "fields": {"m_vCategoryPanel": "#Areas:Panel", "m_vCategoryScrollView": "#Areas:ScrollView",
    "m_vCategoryGrid": "#Areas/Grid:Grid", "m_vTerritoryPanel": null, "m_vTerritoryScrollView": null,
    "m_vTerritoryGrid": "#Ranking:Grid", "m_vPlunderPanel": null, "m_vPlunderScrollView": null,
    "m_vPlunderGrid": "#Plunder:Grid", "m_vSprite": [], "m_vStageCtrl": null, "m_vGameObj": [],
    "m_vLabel": [null, null, null, null, null, null, null, "#Category:Label", "#Rank:Label", "#Gap:Label",
                 "#Point:Label", "#Reward:Label"]}}],
  "children": [
    {"name": "Areas", "components": [{"class": "Panel"}, {"class": "ScrollView"}],
     "children": [{"name": "Grid", "components": [{"class": "Grid", "fields": {"m_cellHeight": 100}}]}]},
    {"name": "Ranking", "components": [{"class": "Grid"}]}, {"name": "Plunder", "components": [{"class": "Grid"}]},
    {"name": "Category", "components": [{"class": "Label"}]}, {"name": "Rank", "components": [{"class": "Label"}]},
    {"name": "Gap", "components": [{"class": "Label"}]}, {"name": "Point", "components": [{"class": "Label"}]},
    {"name": "Reward", "components": [{"class": "Label"}]}]})";

// The order in m_vSelect counts: "On" is entry 0 and "Off" entry 1, and the tests expect "On" to
// be active on the selected area.
constexpr const char* kAreaItem = R"({"name": "ui_guild_territory_area_item", "components": [
  {"class": "JQ_GuildTerritoryAreaItemCtrl", "fields": {"m_vSelect": ["#On", "#Off"]}}],
  "children": [{"name": "On"}, {"name": "Off"}]})";

// A guild row with its selection mark (object 16) and its member counter (label 8).
constexpr const char* kListItem = R"({"name": "ui_guild_list_item", "components": [
  {"class": "JQ_GuildListItemCtrl", "fields": {"m_vSelectCollider": null,
    "m_vItemObjects": [null, null, null, null, null, null, null, null, null, null, null, null, null, null, null,
                       null, "#Mark"],
    "m_vItemLabels": [null, null, null, null, null, null, null, null, "#Members:Label"]}}],
  "children": [{"name": "Mark"}, {"name": "Members", "components": [{"class": "Label"}]}]})";

class GuildWarTabTest : public GuildWarTest {
protected:
    // Only the frame is spawned by the fixture. The two item prefabs supply the components that
    // the tests later read from the area and plunder rows.
    Templates MoreTemplates() const override
    {
        return {{"Prefabs/Test/frame_guild_battle", kFrame},
                {"Prefabs/UI/Guild/ui_guild_territory_area_item", kAreaItem},
                {"Prefabs/UI/Guild/ui_guild_list_item", kListItem}};
    }

    // The base SetUp comes first since it creates the account that SetGuild writes to and
    // registers the frame's template. Team 5 makes the player's guild Bronze, which is the
    // starting point of every test here until it calls SetGuild again.
    void SetUp() override
    {
        GuildWarTest::SetUp();
        SetGuild("Oak Hall", 5);
        m_vView = engine::Object::Create("View")->AddComponent<JQ_GuildBaseViewJoinOk>();
        m_vFrame = Spawn("Prefabs/Test/frame_guild_battle")->GetComponent<Frame>();
        ASSERT_TRUE(m_vFrame);
    }

    // Territory rows: id i + 1 with the territory stage of stage ids[i].
    static std::vector<Shared<JQ_GuildTerritoryMapData>> Areas(const std::vector<int>& vStageIDs)
    {
        std::vector<Shared<JQ_GuildTerritoryMapData>> vRows;
        // Ids follow the argument order and stages are free, so id order and stage order can
        // differ: Areas({60, 10}) gives id 1 stage 60 and id 2 stage 10.
        for (std::size_t i = 0; i < vStageIDs.size(); ++i) {
            vRows.push_back(ReadChartRow<JQ_GuildTerritoryMapData>(
                {{"iID", std::to_string(i + 1)}, {"iTerritoryStageID", std::to_string(vStageIDs[i])}}));
        }
        return vRows;
    }

    // Puts a fresh config in place of the old one, so anything else the earlier config held is
    // gone. Call it before the territory response, which is when the remembered id is looked up.
    void Remember(int iTerritoryID)
    {
        auto vConfig = Shared<JQ_TerritoryConfig>::Make();
        vConfig->a_iAlongTerritoryID(iTerritoryID);
        JQ_AccountMGR::a_inst()->a_vTerritoryConfig(vConfig);
    }

    Ref<engine::Object> Child(const std::string& strPath) const
    {
        return m_vFrame->GetObject()->Find(strPath);
    }

    // The plunder rows' numbers, in list order.
    std::vector<int> PlunderNumbers() const
    {
        // For a Bronze guild the numbers read here are team numbers from JQ_Guild::GetTeamNumber,
        // and for a Master guild they are plain guild numbers. Each child must carry a
        // JQ_GuildListItemCtrl, as the result is used unchecked.
        std::vector<int> vNumbers;
        for (const auto& vChild : Child("Plunder")->Children()) {
            vNumbers.push_back(vChild->GetComponent<JQ_GuildListItemCtrl>()->a_iGuildNo());
        }
        return vNumbers;
    }

    Ref<JQ_GuildBaseViewJoinOk> m_vView;
    Ref<Frame> m_vFrame;
};

// The remembered area is the row of that id wherever sorting puts it; the list scrolls
// by the row's place, and an id the list lacks selects the first row.
TEST_F(GuildWarTabTest, TheRememberedAreaIsFoundByItsIdAndScrolledToByItsPlace)
{
    // fScrolledCells counts grid cells and not units. With six rows the list stays put up to place
    // 3 and then moves one cell per place: place 4 scrolls 1 cell and place 5 scrolls 2, which is
    // 200 units.
    struct Case {
        std::vector<int> vStages;
        int iRemembered;
        int iSelectedID;
        float fScrolledCells;
    };
    const std::vector<Case> vCases{
        {{10, 20, 30, 40, 50, 60}, 4, 4, 0.0f},
        {{10, 20, 30, 40, 50, 60}, 6, 6, 2.0f},
        // Sorted: ids 2, 4, 6, 5, 3, 1; id 3 sits at place 4.
        {{60, 10, 50, 20, 40, 30}, 3, 3, 1.0f},
        {{60, 10, 50, 20, 40, 30}, 9, 2, 0.0f},
    };
    // All cases share one frame, so each response also has to replace the rows and the selection
    // of the case before it.
    for (const auto& vCase : vCases) {
        Remember(vCase.iRemembered);
        m_vFrame->OnTerritoryInfoResponse(Areas(vCase.vStages));
        const auto& vSelected = m_vFrame->a_vCurrSelectedArea();
        ASSERT_TRUE(vSelected) << vCase.iRemembered;
        EXPECT_EQ(vSelected->a_vDATA()->a_iID(), vCase.iSelectedID) << vCase.iRemembered;
        EXPECT_TRUE(vSelected->GetObject()->Find("On")->IsActiveSelf());
        EXPECT_FLOAT_EQ(Child("Areas")->LocalPosition().y, vCase.fScrolledCells * kCellHeight)
            << vCase.iRemembered;
        // Selecting an area asks for its ranking from page 0. Only the last call is compared
        // because earlier cases have left theirs in the record.
        const auto vRanks = m_vAccount->Calls("territory_rank");
        ASSERT_FALSE(vRanks.empty());
        EXPECT_EQ(vRanks.back().vValues, (std::vector<std::int64_t>{vCase.iSelectedID, 0}));
        // Puts the list back at the top, so a case that expects no scrolling is not measured from
        // where the previous one ended.
        Child("Areas")->SetLocalPosition(glm::vec3(0.0f));
    }
}

TEST_F(GuildWarTabTest, TheTerritoryLabelsFollowTheStandingOfTheSelectedArea)
{
    struct Case {
        std::int64_t lMyPoint;
        int iMyPosition;
        std::int64_t lUpperPoint;
        int iUpperPosition;
        std::string strRank;
        std::string strGap;
    };
    // With 0 points the rank reads "-" even though a position is given, and the gap is 500 - 0 =
    // 500. Position 1 reads "first". In the last two cases there is either no upper guild (-1) or
    // its 0 points lie below the player's 1200, and the gap label is blank.
    const std::vector<Case> vCases{
        {0, 3, 500, 2, "rank -", "500 behind 2"},
        {1200, 1, -1, -1, "rank 1", "first"},
        {1200, 2, -1, -1, "rank 2", ""},
        {1200, 2, 0, 1, "rank 2", ""},
    };
    for (const auto& vCase : vCases) {
        // A single area leaves no doubt about which one is selected, so the labels must come from
        // this row.
        auto vArea = Areas({10});
        vArea[0]->a_lMyGuildTerritoryPoint(vCase.lMyPoint);
        vArea[0]->a_iMyGuildPosition(vCase.iMyPosition);
        vArea[0]->a_lUpperTerritoryPoint(vCase.lUpperPoint);
        vArea[0]->a_iUpperPosition(vCase.iUpperPosition);
        m_vFrame->OnTerritoryInfoResponse(vArea);
        EXPECT_EQ(TextOf(m_vFrame->GetObject(), "Rank"), vCase.strRank);
        EXPECT_EQ(TextOf(m_vFrame->GetObject(), "Gap"), vCase.strGap) << vCase.lUpperPoint;
    }
    // Reads the last case's 1200 points. The text "points {0}" has no digit grouping of its own,
    // so the comma shows that the number was formatted before it was put in.
    EXPECT_EQ(TextOf(m_vFrame->GetObject(), "Point"), "points 1,200");
}

TEST_F(GuildWarTabTest, CategoriesWrapAndRankingPagesMoveWithTheirAnswers)
{
    // The fixture starts in the Plunder state; without this change the reset would not be tested
    // for the time when no war runs.
    JQ_AccountCtrl::a_eWarState(JQ_GuildWarState::Nothing);
    m_vFrame->ResetInnerFrame(m_vView);
    EXPECT_EQ(m_vFrame->a_eCategoryIndex(), Frame::JQ_Category::Occupy);
    // Occupy is the first category, so going back wraps to PlunderResult, and opening that one
    // sends exactly one daily rank request.
    m_vFrame->DoPrevAreaCategory();
    EXPECT_EQ(m_vFrame->a_eCategoryIndex(), Frame::JQ_Category::PlunderResult);
    EXPECT_EQ(TextOf(m_vFrame->GetObject(), "Category"), "Plunder score");
    EXPECT_EQ(m_vAccount->Calls("daily_rank").size(), 1u);
    m_vFrame->DoNextAreaCategory();
    EXPECT_EQ(m_vFrame->a_eCategoryIndex(), Frame::JQ_Category::Occupy);
    // The tab keeps its category while no war runs.
    m_vFrame->ResetInnerFrame(m_vView);
    EXPECT_EQ(m_vFrame->a_eCategoryIndex(), Frame::JQ_Category::Occupy);

    // Gives the frame a selected area with id 1, which the ranking requests below carry as their
    // first value.
    Remember(1);
    m_vFrame->OnTerritoryInfoResponse(Areas({10}));
    m_vFrame->OnRankingPrevPage();
    EXPECT_EQ(m_vScreen->m_vMessages.back(), "first page");
    // The rows are left at their defaults because only their count matters to paging.
    auto Page = [](int iCount) {
        std::vector<Shared<JQ_GuildTerritoryRankingDATA>> vRows;
        for (int i = 0; i < iCount; ++i) {
            vRows.push_back(Shared<JQ_GuildTerritoryRankingDATA>::Make());
        }
        return vRows;
    };
    // A page of 19 rows is taken as the last one, so moving on shows a message. With 20 rows, a
    // full page, the same press asks for page 1 of area 1.
    m_vFrame->OnTerritoryRankingListResponse(Page(19), 0, 0);
    m_vFrame->OnRankingNextPage();
    EXPECT_EQ(m_vScreen->m_vMessages.back(), "last page");
    m_vFrame->OnTerritoryRankingListResponse(Page(20), 0, 0);
    m_vFrame->OnRankingNextPage();
    EXPECT_EQ(m_vAccount->Calls("territory_rank").back().vValues, (std::vector<std::int64_t>{1, 1}));
    // The page after the last comes back empty: the list is empty and back at page 0.
    m_vFrame->OnTerritoryRankingListResponse({}, 0, 0);
    EXPECT_TRUE(ChildNames(Child("Ranking")).empty());
    EXPECT_EQ(m_vFrame->a_iRankingPage(), 0);

    // Switching the sort type changes the title's key and asks for the ranking again, this time
    // with -1 in place of a page number.
    auto vTitle = engine::Object::Create("Title")->AddComponent<engine::Localize>();
    m_vFrame->OnPlunderSortTypeSwitching(vTitle);
    EXPECT_EQ(vTitle->Key(), "text_key_ui_guild_territory_sort_type_002");
    EXPECT_EQ(m_vAccount->Calls("territory_rank").back().vValues, (std::vector<std::int64_t>{1, -1}));
}

TEST_F(GuildWarTabTest, ABronzeGuildSeesOneRowATeamAndNeverPicksItsOwn)
{
    m_vFrame->ResetInnerFrame(m_vView);
    // The reply's teams are 5, 2, 5, 7 and 150. Team 150 is not Bronze and drops out, the two
    // guilds of team 5 share one row, and the rest are listed by team as 2, 5, 7 and not in reply
    // order.
    m_vFrame->OnPlunderInfoResponse({Row(kGuildNo, "Oak Hall", 5), Row(7, "Elm Gate", 2),
                                     Row(8, "Ash Ford", 5), Row(9, "Fen Moor", 7), Row(10, "High Keep", 150)},
                                    kPlunderStage);
    const int iTeam2 = JQ_Guild::GetTeamNumber(2);
    EXPECT_EQ(PlunderNumbers(),
              (std::vector<int>{iTeam2, JQ_Guild::GetTeamNumber(5), JQ_Guild::GetTeamNumber(7)}));
    ASSERT_TRUE(m_vFrame->a_vCurrSelectGuild());
    // Team 2 is picked as the first row that is not the player's own team 5.
    EXPECT_EQ(m_vFrame->a_vCurrSelectGuild()->a_iGuildNo(), iTeam2);
    // One battle counter request goes out on the chat channel for the whole list, not one per row.
    EXPECT_EQ(m_vNet->m_vChatChannel->m_iBattleInfoReqs, 1);

    // A Master guild: every Master guild in reply order, its own included.
    SetGuild("High Keep", 150);
    // Teams 140, 150 and 120 stay in this order, so the Master list is not sorted by team; team 2
    // is left out. The new guild takes effect with the next response, without a reset of the
    // frame.
    m_vFrame->OnPlunderInfoResponse({Row(11, "Grey Tor", 140), Row(kGuildNo, "High Keep", 150),
                                     Row(7, "Elm Gate", 2), Row(12, "Cold Mere", 120)},
                                    kPlunderStage);
    EXPECT_EQ(PlunderNumbers(), (std::vector<int>{11, kGuildNo, 12}));
    EXPECT_EQ(m_vFrame->a_vCurrSelectGuild()->a_iGuildNo(), 11);
}

// Only entries that every list holds count; the short one ends the walk.
TEST_F(GuildWarTabTest, BattleCountersReadOnlyTheEntriesAllListsHold)
{
    m_vFrame->ResetInnerFrame(m_vView);
    m_vFrame->OnPlunderInfoResponse(
        {Row(kGuildNo, "Oak Hall", 5), Row(7, "Elm Gate", 2), Row(9, "Fen Moor", 7)}, kPlunderStage);
    auto vMSG = Shared<CS_GUILDBATTLEINFO_ACK>::Make();
    // The lists run in parallel: entry i of each belongs to guild i here. There are three guilds
    // but only two defender counts, so entries 0 and 1 are read and entry 2 is skipped.
    vMSG->lstGuildNo = {JQ_Guild::GetTeamNumber(2), JQ_Guild::GetTeamNumber(5), JQ_Guild::GetTeamNumber(7)};
    vMSG->lstAtkCount = {3, 1, 9};
    vMSG->lstDefCount = {4, 2};
    vMSG->lstSecond = {-30, -20, -10};
    vMSG->nPassSecond = -99;
    m_vFrame->OnGuildBattleInfo(vMSG);
    EXPECT_EQ(TextOf(Child("Plunder/0"), "Members"), "3 vs 4");
    EXPECT_EQ(TextOf(Child("Plunder/1"), "Members"), "1 vs 2");
    EXPECT_EQ(TextOf(Child("Plunder/2"), "Members"), "") << "team 7's entry lacks its defenders";
    // The player's team 5 is entry 1, so its time is -20. The message's own nPassSecond of -99 is
    // set to a different value to show that it is not the one taken.
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iMyGuildCoreTime(), -20);

    // A Master guild takes its own entry's time even when no row lists it.
    SetGuild("High Keep", 150);
    // The attack and defence lists keep their earlier contents. The shortest list still has two
    // entries, so entry 1, the player's guild 42, is within reach and gives 40.
    vMSG->lstGuildNo = {11, kGuildNo};
    vMSG->lstSecond = {-5, 40};
    m_vFrame->OnGuildBattleInfo(vMSG);
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iMyGuildCoreTime(), 40);
}

// The attack names the opponent picked at the press, even after the list was rebuilt
// while the request and the start call were on their way.
TEST_F(GuildWarTabTest, AnAttackStartsAgainstTheOpponentOfThePress)
{
    AddPlunderStage();
    m_vFrame->ResetInnerFrame(m_vView);
    m_vFrame->OnPlunderInfoResponse({Row(kGuildNo, "Oak Hall", 5), Row(7, "Elm Gate", 2)}, kPlunderStage);
    // The press sends the request over guild chat and notes the opponent on the account, but the
    // start call waits for the answer.
    m_vFrame->OnButtonStart();
    const int iTeam2 = JQ_Guild::GetTeamNumber(2);
    ASSERT_EQ(m_vNet->m_vGuildChat->m_vPlunderReqs,
              (std::vector<std::pair<int, int>>{{kPlunderStage, iTeam2}}));
    EXPECT_EQ(m_vAccount->a_lPlunderGuildID(), iTeam2);
    // Plays the answer to the plunder request on the current screen. Only after it does the start
    // call appear, with bZiro false and bAttack true.
    m_vScreen->OnPlunderReq(0);
    const auto vStarts = m_vAccount->Calls("plunder_start");
    ASSERT_EQ(vStarts.size(), 1u);
    EXPECT_EQ(vStarts[0].vValues, (std::vector<std::int64_t>{kPlunderStage, 0, 1}));

    // Rebuilds the list with team 7 as the only rival while the start call is still open, so the
    // current selection is no longer the guild that was attacked.
    m_vFrame->OnPlunderInfoResponse({Row(kGuildNo, "Oak Hall", 5), Row(9, "Fen Moor", 7)}, kPlunderStage);
    vStarts[0].vCallback->Invoke();
    const auto& vConfig = JQ_AccountMGR::a_inst()->a_vTerritoryConfig();
    ASSERT_TRUE(vConfig);
    // The shown number is one above the team: team 2 reads "Team 3". Had the name been taken from
    // the list at callback time, it would read "Team 8".
    EXPECT_EQ(vConfig->a_strPlunderAttackGuild(), "Team 3");
    EXPECT_TRUE(vConfig->a_bPlunderDefence()) << "the flag holds whether the player attacks";
    EXPECT_EQ(vConfig->a_strPlunderNameKey(), "text_key_stage_plunder");
}

// Walks through the conditions one at a time: no stage known, a stage number without a table row,
// then both. The first two presses must leave no request and no plunder guild on the account.
TEST_F(GuildWarTabTest, DefenceGoesOutOnlyWithTheDaysStageRow)
{
    m_vFrame->ResetInnerFrame(m_vView);
    m_vFrame->OnButtonDefense();
    EXPECT_TRUE(m_vNet->m_vGuildChat->m_vPlunderReqs.empty()) << "no stage yet";
    m_vFrame->OnPlunderInfoResponse({Row(kGuildNo, "Oak Hall", 5), Row(7, "Elm Gate", 2)}, kPlunderStage);
    m_vFrame->OnButtonDefense();
    EXPECT_TRUE(m_vNet->m_vGuildChat->m_vPlunderReqs.empty()) << "the stage table lacks the row";
    EXPECT_EQ(m_vAccount->a_lPlunderGuildID(), 0);

    AddPlunderStage();
    m_vFrame->OnButtonDefense();
    // A defence names the player's own team as the target, not the selected rival, both in the
    // request and on the account.
    const int iMine = JQ_Guild::GetTeamNumber(5);
    EXPECT_EQ(m_vNet->m_vGuildChat->m_vPlunderReqs,
              (std::vector<std::pair<int, int>>{{kPlunderStage, iMine}}));
    EXPECT_EQ(m_vAccount->a_lPlunderGuildID(), iMine);
}

// With only the player's own guild or team in the day's list there is nobody to fight:
// both buttons say so and nothing goes out.
TEST_F(GuildWarTabTest, WithoutARivalNeitherSideOfThePlunderStarts)
{
    // The stage row is added first so that its absence cannot be the reason why nothing goes out.
    AddPlunderStage();
    m_vFrame->ResetInnerFrame(m_vView);
    // Guild 8 is another guild but also in team 5, so the Bronze list folds both into the player's
    // own row and no rival is left.
    m_vFrame->OnPlunderInfoResponse({Row(kGuildNo, "Oak Hall", 5), Row(8, "Ash Ford", 5)}, kPlunderStage);
    ASSERT_EQ(PlunderNumbers(), (std::vector<int>{JQ_Guild::GetTeamNumber(5)}));
    m_vFrame->OnButtonStart();
    m_vFrame->OnButtonDefense();
    EXPECT_TRUE(m_vNet->m_vGuildChat->m_vPlunderReqs.empty());
    // Each press shows its own box, one for the attack and one for the defence.
    EXPECT_EQ(m_vScreen->m_vMessages, (std::vector<std::string>{"no rival", "no rival"}));
    EXPECT_EQ(m_vAccount->a_lPlunderGuildID(), 0);
}

} // namespace
} // namespace solvane::testing
