// The plunder popup and its rows, the point exchange panel, the plunder ranking row and
// the notice lines with their sub-lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildExchangeCtrl.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPersonalRankNoticeItemCtrl.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildPlunderItemCtrl.h"
#include "game/guild/JQ_GuildPlunderPopupCtrl.h"
#include "game/guild/JQ_GuildPlunderRankData.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/guild/JQ_PlunderResultItemCtrl.h"
#include "game/net/packets/CS_GUILDBATTLEINFO_ACK.h"
#include "tests/unit/guild/GuildWarFixture.h"

namespace solvane::testing {
namespace {

// Only the grid is wired, and the tests reach the popup's rows through it. The other references
// are null or empty, so the code these tests run has to get by without them.
constexpr const char* kPopup =
    R"({"name": "popup_guild_plunder", "components": [{"class": "JQ_GuildPlunderPopupCtrl",
  "fields": {"m_vItemPanel": null, "m_vItemScrollView": null, "m_vItemGrid": "#Grid:Grid", "m_vLabel": [],
    "m_vGameObj": [], "m_vSprite": [], "m_vStageCtrl": null}}],
  "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]})";

// Labels and objects are matched by place, so the null entries must stay: Name is entry 2, Members
// 3, Open 5, Closed 6 and Team 7, counted from 0. The demotion marks are objects 3 to 5 and start
// hidden, so a visible one was turned on by the row.
constexpr const char* kItem =
    R"({"name": "ui_guild_plunder_item", "components": [{"class": "JQ_GuildPlunderItemCtrl",
  "fields": {"m_vLabel": [null, null, "#Name:Label", "#Members:Label", null, "#Open:Label", "#Closed:Label",
                          "#Team:Label"],
    "m_vSprite": [], "m_vGameObj": [null, null, null, "#Demote1", "#Demote2", "#Demote3"], "m_vColor": []}}],
  "children": [{"name": "Name", "components": [{"class": "Label"}]}, {"name": "Members", "components": [{"class": "Label"}]},
    {"name": "Open", "components": [{"class": "Label"}]}, {"name": "Closed", "components": [{"class": "Label"}]},
    {"name": "Team", "components": [{"class": "Label"}]},
    {"name": "Demote1", "active": false}, {"name": "Demote2", "active": false}, {"name": "Demote3", "active": false}]})";

// The first exchange button is the usable one and the second the disabled one. Both start active,
// so each ResetInfo has to hide one of them.
constexpr const char* kExchange = R"({"name": "exchange", "components": [{"class": "JQ_GuildExchangeCtrl",
  "fields": {"m_vExchangeButtons": ["#Usable", "#Disabled"], "m_vExpain": "#Explain:Label", "m_vExchangePoint": null,
    "m_vExchangeKey": null, "m_vPlunderPoint": "#Points:Label", "m_vPointToKeyValue": "#Count:Label",
    "m_vMysteryKEY": null}}],
  "children": [{"name": "Usable"}, {"name": "Disabled"}, {"name": "Explain", "components": [{"class": "Label"}]},
    {"name": "Points", "components": [{"class": "Label"}]}, {"name": "Count", "components": [{"class": "Label"}]}]})";

// "#Reward/Value:Label" is a path to a label inside the Reward object, so it disappears together
// with its parent. The three demotion marks start hidden.
constexpr const char* kResultRow =
    R"({"name": "ui_item_plunder_result", "components": [{"class": "JQ_PlunderResultItemCtrl",
  "fields": {"m_vRankTop3Icon": "#Medal:Sprite", "m_vRankLessThan3Label": "#Rank:Label", "m_vSymbol": [],
    "m_vGuildLevel": null, "m_vGuildName": null, "m_vDailyPlunderPoint": null, "m_vTop1RewardIcon": "#Reward",
    "m_vTop1RewardValue": "#Reward/Value:Label", "m_vDemoteCount": ["#Demote1", "#Demote2", "#Demote3"]}}],
  "children": [{"name": "Medal", "components": [{"class": "Sprite"}]}, {"name": "Rank", "components": [{"class": "Label"}]},
    {"name": "Reward", "children": [{"name": "Value", "components": [{"class": "Label"}]}]},
    {"name": "Demote1", "active": false}, {"name": "Demote2", "active": false}, {"name": "Demote3", "active": false}]})";

// Sub-lines become children of the Subs table, while the notice's own text sits in a separate
// label that they leave alone.
constexpr const char* kNotice =
    R"({"name": "notice", "components": [{"class": "JQ_GuildPersonalRankNoticeItemCtrl",
  "fields": {"m_vNoticeLabel": "#Text:Label", "m_vSubTable": "#Subs:Table"}}],
  "children": [{"name": "Text", "components": [{"class": "Label"}]}, {"name": "Subs", "components": [{"class": "Table"}]}]})";

// AddSubNotice builds its lines from this template, found under the path given in MoreTemplates.
constexpr const char* kSubNotice = R"({"name": "ui_guild_sub_notice_item", "components": [
  {"class": "JQ_GuildPersonalRankNoticeSubItemCtrl", "fields": {"m_vNoticeLabel": "#Text:Label"}}],
  "children": [{"name": "Text", "components": [{"class": "Label"}]}]})";

class GuildPlunderTest : public GuildWarTest {
protected:
    Templates MoreTemplates() const override
    {
        return {{"Prefabs/Test/popup_guild_plunder", kPopup},
                {"Prefabs/UI/Guild/ui_guild_plunder_item", kItem},
                {"Prefabs/Test/exchange", kExchange},
                {"Prefabs/Test/ui_item_plunder_result", kResultRow},
                {"Prefabs/Test/notice", kNotice},
                {"Prefabs/UI/Guild/ui_guild_sub_notice_item", kSubNotice}};
    }

    void SetUp() override
    {
        GuildWarTest::SetUp();
        m_vPopup = Spawn("Prefabs/Test/popup_guild_plunder")->GetComponent<JQ_GuildPlunderPopupCtrl>();
        // Every test here works on this popup, so a failed spawn stops the test at this point
        // instead of in a later call on an empty reference.
        ASSERT_TRUE(m_vPopup);
    }

    // Reads the rows from the grid in display order. Each OnPlunderDailyRank can change them, so
    // call this again after an update instead of keeping an old result.
    std::vector<Ref<JQ_GuildPlunderItemCtrl>> Items() const
    {
        std::vector<Ref<JQ_GuildPlunderItemCtrl>> vItems;
        for (const auto& vChild : m_vPopup->a_vItemGrid()->GetObject()->Children()) {
            vItems.push_back(vChild->GetComponent<JQ_GuildPlunderItemCtrl>());
        }
        return vItems;
    }

    // Collects the text of one named label from each row, top to bottom, so a single comparison
    // checks both the content and the order of the rows.
    std::vector<std::string> ItemTexts(const std::string& strLabel) const
    {
        std::vector<std::string> vTexts;
        for (const auto& vItem : Items()) {
            vTexts.push_back(TextOf(vItem->GetObject(), strLabel));
        }
        return vTexts;
    }

    Ref<JQ_GuildPlunderPopupCtrl> m_vPopup;
};

TEST_F(GuildPlunderTest, ThePlayersOwnTeamOrGuildComesFirst)
{
    SetGuild("Oak Hall", 9);
    // Guilds with the same third value share one row. The values come in as 2, 9, 4, 2; the
    // player's 9 moves to the front, and the rest keep the order of their first appearance. The
    // team shown is the value plus one, so 9 reads "Team 10".
    m_vPopup->OnPlunderDailyRank(
        {Row(7, "Elm Gate", 2), Row(kGuildNo, "Oak Hall", 9), Row(8, "Ash Ford", 4), Row(9, "Fen Moor", 2)},
        kPlunderStage);
    EXPECT_EQ(ItemTexts("Team"), (std::vector<std::string>{"Team 10", "Team 3", "Team 5"}));
    // Elm Gate and Fen Moor both have the value 2, so the second row holds two guilds.
    EXPECT_EQ(Items()[1]->a_vGuildPlunderDailyRankDATAs().size(), 2u);

    // Master: the own guild, then every guild of another name (a row with the player's
    // guild name is not listed twice).
    SetGuild("High Keep", 150);
    // At 150 the rows stand for single guilds and are checked by name. The player's guild moves up
    // from second place, and the others follow in the order given, even Cold Mere with its much
    // lower value.
    m_vPopup->OnPlunderDailyRank(
        {Row(11, "Grey Tor", 140), Row(kGuildNo, "High Keep", 150), Row(12, "Cold Mere", 3)}, kPlunderStage);
    EXPECT_EQ(ItemTexts("Name"), (std::vector<std::string>{"High Keep", "Grey Tor", "Cold Mere"}));
}

TEST_F(GuildPlunderTest, RowsTakeTheirCountersAndOthersAreReset)
{
    SetGuild("Oak Hall", 9);
    // The grid order becomes the player's team (9), then 2, then 4. The message below lists its
    // teams in another order, so the rows must find their counters by team number and not by
    // place.
    m_vPopup->OnPlunderDailyRank({Row(kGuildNo, "Oak Hall", 9), Row(7, "Elm Gate", 2), Row(8, "Ash Ford", 4)},
                                 kPlunderStage);
    auto vMSG = Shared<CS_GUILDBATTLEINFO_ACK>::Make();
    // Team 5's entry has no core time: it counts as missing.
    vMSG->lstGuildNo = {JQ_Guild::GetTeamNumber(2), JQ_Guild::GetTeamNumber(9), JQ_Guild::GetTeamNumber(4)};
    // The lists run side by side with lstGuildNo: entry 0 belongs to team value 2, entry 1 to 9
    // and entry 2 to 4. Team value 9 therefore reads "0 vs 3" and 2 reads "2 vs 1".
    vMSG->lstAtkCount = {2, 0, 6};
    vMSG->lstDefCount = {1, 3, 6};
    // There are two times for three teams. The third team's counters of 6 and 6 are dropped with
    // its missing time, and its row reads "0 vs 0".
    vMSG->lstSecond = {-75, 12};
    vMSG->nPassSecond = 5;
    m_vPopup->OnGuildBattleInfo(vMSG);
    Frames(1);
    EXPECT_EQ(ItemTexts("Members"), (std::vector<std::string>{"0 vs 3", "2 vs 1", "0 vs 0"}));
    // The player's own team is entry 1, so its time of 12 is the one stored as the guild's core
    // time.
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iMyGuildCoreTime(), 12);
    // A core 75 seconds from opening shows the time left on the closed label.
    const auto vTeam2 = Items()[1]->GetObject();
    EXPECT_TRUE(Shown(vTeam2, "Closed"));
    EXPECT_FALSE(Shown(vTeam2, "Open"));
    // A negative time is a countdown: -75 becomes 75 seconds, or 1 minute and 15 seconds.
    EXPECT_EQ(TextOf(vTeam2, "Closed"), "01:15");
    // This row has no time of its own, and its open label shows 5 seconds, the same as the
    // message's nPassSecond.
    EXPECT_EQ(TextOf(Items()[2]->GetObject(), "Open"), "00:05");
}

TEST_F(GuildPlunderTest, AMasterRowShowsAsManyDemotionMarksAsItHas)
{
    SetGuild("High Keep", 150);
    // The last argument is the number of demotions. With 2, the first two marks show and the third
    // stays hidden.
    m_vPopup->OnPlunderDailyRank({Row(kGuildNo, "High Keep", 150, 1, 2)}, kPlunderStage);
    const auto vRow = Items().at(0)->GetObject();
    EXPECT_TRUE(Shown(vRow, "Demote1"));
    EXPECT_TRUE(Shown(vRow, "Demote2"));
    EXPECT_FALSE(Shown(vRow, "Demote3"));
}

TEST_F(GuildPlunderTest, PointsBuyKeysOnlyDuringTheTerritoryWar)
{
    struct Case {
        int iPoints;
        JQ_GuildWarState eState;
        bool bUsable;
        std::string strCount;
    };
    // A key costs 20 points and the remainder is dropped: 39 / 20 gives 1, 19 / 20 gives 0 and
    // 2500 / 20 gives 125. The last case repeats 2500 points outside the territory war, where the
    // count stays 125 but the button is disabled.
    const std::vector<Case> vCases{
        {39, JQ_GuildWarState::Territory, true, "1"},
        {19, JQ_GuildWarState::Territory, false, "0"},
        {2500, JQ_GuildWarState::Territory, true, "125"},
        {2500, JQ_GuildWarState::Plunder, false, "125"},
    };
    auto vPanel = Spawn("Prefabs/Test/exchange");
    auto vCtrl = vPanel->GetComponent<JQ_GuildExchangeCtrl>();
    SetGuild("Oak Hall", 9);
    for (const auto& vCase : vCases) {
        m_vAccount->a_vGuildPersonalInfo()->a_iPlunderPoint(vCase.iPoints);
        JQ_AccountCtrl::a_eWarState(vCase.eState);
        // The panel shows the points and war state as they are at this call, so both have to be
        // set before it.
        vCtrl->ResetInfo();
        EXPECT_EQ(Shown(vPanel, "Usable"), vCase.bUsable) << vCase.iPoints;
        EXPECT_EQ(Shown(vPanel, "Disabled"), !vCase.bUsable) << vCase.iPoints;
        EXPECT_EQ(TextOf(vPanel, "Count"), vCase.strCount);
    }
    EXPECT_EQ(TextOf(vPanel, "Explain"), "20 for 1");
    // The table's rate, cut to a whole number.
    JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA.insert_or_assign(
        JQ_GuildTerritoryBasicType::MysteryKeyExchangePointValue, 1000.9f);
    vCtrl->ResetInfo();
    EXPECT_EQ(TextOf(vPanel, "Count"), "2");
    vCtrl->OnPointToKey();
    EXPECT_EQ(m_vAccount->Calls("exchange").size(), 1u);
}

TEST_F(GuildPlunderTest, ARankingRowShowsAMedalTheNumberOrADash)
{
    struct Case {
        int iRank;
        bool bMedal;
        std::string strRank;
        bool bReward;
    };
    // Rank 0 means no rank and reads "-". Ranks 1 and 2 show a medal in place of the number, rank
    // 4 shows its number, and the reward appears for rank 1 alone.
    const std::vector<Case> vCases{
        {0, false, "-", false}, {1, true, "", true}, {2, true, "", false}, {4, false, "4", false}};
    for (const auto& vCase : vCases) {
        // A new row is spawned for each case, so no medal, number or mark is carried over from the
        // one before.
        auto vRow = Spawn("Prefabs/Test/ui_item_plunder_result");
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "Rank", std::to_string(vCase.iRank));
        // Five demotions against three marks: the row must stop at the last mark and not run past
        // the end of its list.
        JQ_JSONCtrl::SetData(vNode, "Demote", "5");
        auto vDATA = Shared<JQ_GuildPlunderRankData>::Make();
        vDATA->FromJSON(vNode);
        vRow->GetComponent<JQ_PlunderResultItemCtrl>()->ResetCTRL(vDATA);
        EXPECT_EQ(Shown(vRow, "Medal"), vCase.bMedal) << vCase.iRank;
        EXPECT_EQ(Shown(vRow, "Rank"), !vCase.bMedal) << vCase.iRank;
        // The rank text is compared only where the label is visible, so strRank plays no part in
        // the medal cases.
        if (!vCase.bMedal) {
            EXPECT_EQ(TextOf(vRow, "Rank"), vCase.strRank);
        } else {
            // The medal's sprite name is built from the rank, so rank 1 uses "rank_1".
            EXPECT_EQ(vRow->Find("Medal")->GetComponent<engine::Sprite>()->SpriteName(),
                      "rank_" + std::to_string(vCase.iRank));
        }
        EXPECT_EQ(Shown(vRow, "Reward"), vCase.bReward) << vCase.iRank;
        if (vCase.bReward) {
            EXPECT_EQ(TextOf(vRow, "Reward/Value"), "-") << "no reward in the table";
        }
        EXPECT_TRUE(Shown(vRow, "Demote3")) << "more warnings than marks show them all";
    }
}

TEST_F(GuildPlunderTest, ANoticeTakesSubLinesAndALocalizedLineClearsThem)
{
    auto vNotice = Spawn("Prefabs/Test/notice");
    auto vCtrl = vNotice->GetComponent<JQ_GuildPersonalRankNoticeItemCtrl>();
    // The numbers fill the text's places in order, so {10, 5} reads "10 for 5". The sub-line below
    // uses the same text with {3, 5}, which shows that each line keeps its own numbers.
    vCtrl->ResetCTRL("text_key_ui_terripoint_exchange_explain", {10, 5});
    EXPECT_EQ(TextOf(vNotice, "Text"), "10 for 5");
    vCtrl->AddSubNotice("text_key_ui_terripoint_exchange_explain", {3, 5});
    vCtrl->AddSubNotice("text_key_ui_ok");
    const auto vSubs = vNotice->Find("Subs");
    // The count is asserted first because the next checks index the children directly and would
    // run past the end of a shorter list.
    ASSERT_EQ(ChildNames(vSubs).size(), 2u);
    EXPECT_EQ(TextOf(vSubs->Children()[0], "Text"), "3 for 5");
    EXPECT_EQ(TextOf(vSubs->Children()[1], "Text"), "OK");
    // Reusing the notice for another text removes the sub-lines of the old one. The table itself
    // stays, so vSubs is still valid, and it must already be empty here, with no frame in between.
    vCtrl->ResetCTRL("text_key_ui_ok");
    EXPECT_EQ(TextOf(vNotice, "Text"), "OK");
    EXPECT_TRUE(ChildNames(vSubs).empty());
}

} // namespace
} // namespace solvane::testing
