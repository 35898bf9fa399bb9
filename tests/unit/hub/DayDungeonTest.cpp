// The day dungeon window: today's element by the server's day, the default difficulty,
// the key and odin roads of the entry with their boxes, a window kept open across a
// day change, and stages or shop lists the window has no place for.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/hub/JQ_DayDungeonCtrl.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/ui/JQ_MBType.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

// Drives a JQ_DayDungeonCtrl built from a JSON template through its click handlers and checks
// labels, shown objects, boxes and dungeon starts. Open fills the stage chart, the server clock
// and the shop before it makes the window and calls Init, because the element and the prices come
// from them. A test then changes resources, clock or charts and calls Init again where the window
// has to take them in. An entry ends as a start in m_vPveStarts of the test account or as a box in
// m_vBoxes of the test screen, which is how the tests tell the roads apart.
constexpr int kDailyTab = static_cast<int>(JQ_ShopTabType::daily_dungeon);

// Builds a JSON array of references to numbered children: Labels("On", 3) gives ["#On0", "#On1",
// "#On2"]. Prefix and count have to match the Children call that makes the objects.
std::string Labels(const std::string& strPrefix, int iCount)
{
    std::string strList;
    for (int i = 0; i < iCount; ++i) {
        strList += std::string(i ? ", " : "") + "\"#" + strPrefix + std::to_string(i) + "\"";
    }
    return "[" + strList + "]";
}

// Each piece starts with a comma, so the result can only follow an existing child: Children("EZ",
// 1, true) gives , {"name": "EZ0", "components": [{"class": "Label"}]}.
std::string Children(const std::string& strPrefix, int iCount, bool bLabel)
{
    std::string strList;
    for (int i = 0; i < iCount; ++i) {
        strList += R"(, {"name": ")" + strPrefix + std::to_string(i) + R"(")" +
                   (bLabel ? R"(, "components": [{"class": "Label"}]})" : "}");
    }
    return strList;
}

// The ID encodes element and difficulty: Daily(1, 2) has ID 3010202, mission 2 and reward 8.
// Element 0 is fire and 1 is ice, and the stage IDs the tests expect rest on this formula.
ChartRow Daily(int iElement, int iLevel)
{
    return {{"iID", std::to_string(3010100 + 100 * iElement + iLevel)},
            {"btType", "3"},
            {"btDifficulty", std::to_string(iLevel)},
            {"iMission", std::to_string(iElement + 1)},
            {"iAddRewardID", std::to_string(7 + iElement)},
            {"iCoreLevel", "5"},
            {"strNameKey", "boss"}};
}

class DayDungeonTest : public PlayModeTest {
protected:
    // A field value with # names a child, so each reference in strPopup needs a child of that name
    // in strLabels or from Children.
    TemplateList Templates() const override
    {
        // Key starts inactive and Ziro does not, so a test that sees Key shown and Ziro hidden
        // knows that the controller switched them.
        const std::string strLabels = R"({"name": "Weekday", "components": [{"class": "Label"}]},
            {"name": "Boss", "components": [{"class": "Label"}]}, {"name": "Explain", "components": [{"class": "Label"}]},
            {"name": "Next"}, {"name": "Element", "components": [{"class": "Label"}]},
            {"name": "Mag", "components": [{"class": "Label"}]}, {"name": "Cost", "components": [{"class": "Label"}]},
            {"name": "Ziro"}, {"name": "Key", "active": false}, {"name": "RewardName", "components": [{"class": "Label"}]},
            {"name": "RewardCount", "components": [{"class": "Label"}]}, {"name": "Portrait", "components": [{"class": "Sprite"}]},
            {"name": "MyGrade", "components": [{"class": "Label"}]}, {"name": "StageGrade", "components": [{"class": "Label"}]},
            {"name": "Elements"}, {"name": "Rates"})";
        // Fire has one explanation page and ice two, which the paging test relies on. The arrays
        // hold three difficulties, five elements and three rates.
        const std::string strPopup =
            R"({"name": "day", "components": [{"class": "JQ_DayDungeonCtrl", "fields": {
            "m_vCurrentDayOfWeekLabel": "#Weekday", "m_vSelectBossNameLabel": "#Boss",
            "m_vSelectBossExplainLabel": "#Explain", "m_vNextButton": "#Next", "m_vSelectElementLabel": "#Element",
            "m_vSelectMagnificationLabel": "#Mag", "m_vInsertCostLabel": "#Cost", "m_vInsertZiro": "#Ziro",
            "m_vInsertKey": "#Key", "m_vRewardItemLabel": "#RewardName", "m_vRewardMagnificationLabel": "#RewardCount",
            "m_vBossSprite": "#Portrait", "m_vMyGradeLabel": "#MyGrade", "m_vCurrentGradeLabel": "#StageGrade",
            "m_vSelectElementPopup": "#Elements", "m_vSelectMagnification_Popup": "#Rates",
            "m_strFireBossExplainKEYs": ["fire page"], "m_strIceBossExplainKEYs": ["ice page 1", "ice page 2"],
            "m_vSelectStageLevelEnable": )" +
            Labels("On", 3) + R"(, "m_vSelectStageLevelDisable": )" + Labels("Off", 3) +
            R"(, "m_vElementZiroCount": )" + Labels("EZ", 5) + R"(, "m_vElementZiroSprite": )" +
            Labels("ZS", 5) + R"(, "m_vElementKeySprite": )" + Labels("KS", 5) + R"(, "m_vRateZiroCount": )" +
            Labels("R", 3) + R"(}}], "children": [)" + strLabels + Children("On", 3, false) +
            Children("Off", 3, false) + Children("EZ", 5, true) + Children("ZS", 5, false) +
            Children("KS", 5, false) + Children("R", 3, true) + "]}";
        return {{"Prefabs/UI/NPCMenu/day_dungeon_prepare_popup", strPopup}};
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        // Short formats keep the expected texts readable: {0}+{1}={2} with 10, 10 and 20 becomes
        // 10+10=20. Keys left out, such as text_key_ui_warning_go_shop and the explanation pages,
        // are expected back unchanged, so adding them here would change what the tests must
        // compare with.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_format_magnification_val,x{0}\n"
                                               "text_key_ui_daydungeon_ask,{0}+{1}={2}\n"
                                               "text_key_ui_required_stage,clear {0}\n"
                                               "text_key_format_count,{0}\n"
                                               "text_key_ui_format_min_max,{0}-{1}\n"
                                               "text_key_ui_format_val,{0}\n"
                                               "text_key_result_format_magnification,rate {0}\n"
                                               "text_key_stage_fire_king,Fire King\n"
                                               "text_key_stage_ice_king,Ice Queen\n")
                        .Ok());
    }

    void TearDown() override
    {
        // The table is loaded through a static call and does not belong to the fixture, so it is
        // cleared here to keep it out of the next test.
        engine::Localization::Clear();
        PlayModeTest::TearDown();
    }

    // Fire and ice at three difficulties; rewards priced 10, 20, 30 by difficulty; the
    // surcharge of rate r at difficulty d is 5 (r - 1) + d.
    void Open(engine::DateTime dtToday, std::vector<ChartRow> vExtra = {})
    {
        // Extra rows go ahead of the regular ones, so an extra row for fire at easy is met before
        // the one from Daily.
        std::vector<ChartRow> vStages = std::move(vExtra);
        for (int iElement = 0; iElement < 2; ++iElement) {
            for (int iLevel = 0; iLevel < 3; ++iLevel) {
                vStages.push_back(Daily(iElement, iLevel));
            }
        }
        // These two stages unlock higher difficulties. They get no result here, which leaves the
        // window on easy.
        vStages.push_back({{"iID", "21200"}, {"btType", "0"}});
        vStages.push_back({{"iID", "41200"}, {"btType", "0"}});
        LoadStages(vStages);
        SetServerNow(dtToday);
        std::vector<ShopRow> vShop;
        std::vector<std::vector<int>> vCosts;
        for (int iLevel = 0; iLevel < 3; ++iLevel) {
            for (int iElement = 0; iElement < 5; ++iElement) {
                // All five elements get a price, though only fire and ice have stages. Each reward
                // is an amount from 2 to 4.
                vShop.push_back({kDailyTab, 7 + iElement, iLevel, 0, 10 * (iLevel + 1), 2, 4});
            }
            for (int iRate = 1; iRate <= 3; ++iRate) {
                // Rate 3 at difficulty 0 costs 5 * 2 + 0 = 10 and rate 1 at difficulty 2 costs 0 +
                // 2 = 2; no two pairs share a number, so a mixed-up rate or difficulty shows.
                vCosts.push_back({iLevel, iRate, 5 * (iRate - 1) + iLevel});
            }
        }
        LoadShop(vShop, vCosts);
        m_vRoot = Make("Prefabs/UI/NPCMenu/day_dungeon_prepare_popup");
        ASSERT_TRUE(m_vRoot);
        m_vPopup = m_vRoot->GetComponent<JQ_DayDungeonCtrl>();
        m_vPopup->Init(nullptr);
    }

    // Needs at least one recorded box, so the tests assert the size before their first use of it.
    const JQ_ModeTestScreen::Box& LastBox() const { return m_vScreen->m_vBoxes.back(); }

    // Set by Open alone. Tests that call Make themselves leave it null and reach the window
    // through m_vPopup.
    Ref<engine::Object> m_vRoot;
    Ref<JQ_DayDungeonCtrl> m_vPopup;
};

// The element is the number of days since 1 January 2016 modulo 5: day 2 gives 1, and day 6 gives
// 5 % 5 = 0, fire again.
TEST_F(DayDungeonTest, TodaysElementFollowsTheFiveDayCycleFromTheFirstOf2016)
{
    struct Case {
        int iDay;
        int iElement;
        const char* strBoss;
    };
    for (const Case& vCase : {Case{1, 0, "Fire King"}, Case{2, 1, "Ice Queen"}, Case{6, 0, "Fire King"}}) {
        SCOPED_TRACE(vCase.iDay);
        if (!m_vRoot) {
            Open(Date(2016, 1, vCase.iDay));
        } else {
            // Later rounds keep the same window and move only the clock, so Init must replace the
            // element left from the round before.
            SetServerNow(Date(2016, 1, vCase.iDay));
            m_vPopup->Init(nullptr);
        }
        EXPECT_EQ(m_vPopup->a_iCurrentOriginElement(), vCase.iElement);
        EXPECT_EQ(m_vPopup->a_iCurrentSelectElement(), vCase.iElement);
        EXPECT_EQ(m_vPopup->a_iCurrentStageID(), 3010100 + 100 * vCase.iElement);
        EXPECT_EQ(Text(m_vRoot, "Boss"), vCase.strBoss);
    }
}

TEST_F(DayDungeonTest, TheHighestClearedUnlockStageSetsTheFirstDifficulty)
{
    LoadStages({{{"iID", "21200"}, {"btType", "0"}}, {{"iID", "41200"}, {"btType", "0"}}});
    // The higher unlock stage has a passing result while the lower one is failed, and hard is
    // still expected: 41200 counts on its own.
    SetResult(41200, JQ_StageResult::NotBad);
    SetResult(21200, JQ_StageResult::Failed);
    m_vPopup = Make("Prefabs/UI/NPCMenu/day_dungeon_prepare_popup")->GetComponent<JQ_DayDungeonCtrl>();
    m_vPopup->Init(nullptr);
    EXPECT_EQ(m_vPopup->a_eCurrentSelectStageLevel(), JQ_Difficulty::hard);
    EXPECT_TRUE(Shown(m_vPopup->GetObject(), "On2"));
    EXPECT_FALSE(Shown(m_vPopup->GetObject(), "On0"));
    EXPECT_TRUE(Shown(m_vPopup->GetObject(), "Off0"));
}

TEST_F(DayDungeonTest, TodaysElementWithAKeyAtRateOneEntersWithoutABox)
{
    Open(Date(2016, 1, 1));
    m_vAccount->SetResources(JQ_ResourceType::daily_key, 1);
    // Open ran Init before the key was given, so Init runs again to bring the key into the cost
    // label and sprite.
    m_vPopup->Init(nullptr);
    EXPECT_EQ(Text(m_vRoot, "Cost"), "x1");
    EXPECT_TRUE(Shown(m_vRoot, "Key"));
    EXPECT_FALSE(Shown(m_vRoot, "Ziro"));
    EXPECT_EQ(Text(m_vRoot, "RewardCount"), "2-4");
    m_vPopup->OnClick_InsertDungeon();
    // No box together with one start shows the key road: neither a price question nor a warning
    // comes in between.
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());
    ASSERT_EQ(m_vAccount->m_vPveStarts.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vPveStarts[0].iStageID, 3010100);
    EXPECT_EQ(m_vAccount->m_vPveStarts[0].eGoods, JQ_ShopGoodsType::UpgradeStone_fire);
    EXPECT_EQ(m_vAccount->m_vPveStarts[0].iRate, 1);
    EXPECT_FALSE(m_vAccount->m_vPveStarts[0].bTutorial);
}

TEST_F(DayDungeonTest, AnOdinEntryIsCheckedAgainstSurchargeAndPriceEvenWithAKey)
{
    Open(Date(2016, 1, 1));
    m_vAccount->SetResources(JQ_ResourceType::daily_key, 1);
    m_vPopup->Init(nullptr);
    // Rate 3 takes the entry off the key road although it is today's element and a key is held.
    // The reward range grows by the same factor, from 2-4 to 6-12.
    m_vPopup->UpdateMagnification(3);
    // Surcharge 10 plus the reward's 10.
    EXPECT_EQ(Text(m_vRoot, "Cost"), "x20");
    EXPECT_TRUE(Shown(m_vRoot, "Ziro"));
    EXPECT_EQ(Text(m_vRoot, "RewardCount"), "6-12");
    // One short of 20. The surcharge of 10 alone would be covered, so this catches a check that
    // leaves out the reward's price.
    m_vAccount->SetResources(JQ_ResourceType::ziro, 19);
    m_vPopup->OnClick_InsertDungeon();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(LastBox().eType, JQ_MBType::TwoButton);
    EXPECT_EQ(LastBox().strMSG, "text_key_ui_warning_go_shop");
    EXPECT_TRUE(m_vAccount->m_vPveStarts.empty());
    // The window keeps hold of the box it opened; OnClickExit needs this to close the box before
    // the window.
    EXPECT_EQ(m_vPopup->a_vRequestMsgUI(), LastBox().vObject);

    m_vAccount->SetResources(JQ_ResourceType::ziro, 20);
    m_vPopup->OnClick_InsertDungeon();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 2u);
    EXPECT_EQ(LastBox().strMSG, "10+10=20");
    EXPECT_TRUE(m_vAccount->m_vPveStarts.empty());
    ASSERT_FALSE(LastBox().vDelegates.empty());
    ASSERT_FALSE(LastBox().vDelegates[0].empty());
    // The first delegate of the first button is the confirmation. The start is recorded once it is
    // invoked, not when the box opens.
    LastBox().vDelegates[0][0]->Invoke();
    ASSERT_EQ(m_vAccount->m_vPveStarts.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vPveStarts[0].iRate, 3);
}

TEST_F(DayDungeonTest, WithoutAKeyTheWholeCostMustBeHeldBeforeTheConfirmation)
{
    Open(Date(2016, 1, 1));
    // Another element at rate 1: no surcharge at easy, but the reward's 10.
    m_vPopup->SelectElement_Ice();
    EXPECT_EQ(m_vPopup->a_iCurrentStageID(), 3010200);
    EXPECT_EQ(m_vPopup->a_iNeedZiroCount(), 0);
    // 5 covers the surcharge of 0 but not the reward's 10, so the window must point to the shop
    // instead of asking.
    m_vAccount->SetResources(JQ_ResourceType::ziro, 5);
    m_vPopup->OnClick_InsertDungeon();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(LastBox().strMSG, "text_key_ui_warning_go_shop");
    m_vAccount->SetResources(JQ_ResourceType::ziro, 10);
    m_vPopup->OnClick_InsertDungeon();
    EXPECT_EQ(LastBox().strMSG, "0+10=10");
}

TEST_F(DayDungeonTest, ReopeningOnALaterDayOffersThatDaysElementForTheKey)
{
    Open(Date(2016, 1, 1));
    m_vAccount->SetResources(JQ_ResourceType::daily_key, 1);
    SetServerNow(Date(2016, 1, 2));
    // The window was opened on fire's day. This Init must make ice the element that the key pays
    // for.
    m_vPopup->Init(nullptr);
    EXPECT_EQ(m_vPopup->a_iCurrentOriginElement(), 1);
    EXPECT_EQ(m_vPopup->a_iCurrentStageID(), 3010200);
    m_vPopup->OnClick_InsertDungeon();
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());
    ASSERT_EQ(m_vAccount->m_vPveStarts.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vPveStarts[0].eGoods, JQ_ShopGoodsType::UpgradeStone_ice);

    // Yesterday's element now costs odin and asks first.
    m_vAccount->SetResources(JQ_ResourceType::ziro, 100);
    m_vPopup->SelectElement_Fire();
    m_vPopup->OnClick_InsertDungeon();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(LastBox().strMSG, "0+10=10");
}

TEST_F(DayDungeonTest, ExplanationPagesEndAndTheNextButtonHides)
{
    Open(Date(2016, 1, 2));
    EXPECT_EQ(Text(m_vRoot, "Explain"), "ice page 1");
    m_vPopup->OnClick_BossExplain();
    EXPECT_EQ(Text(m_vRoot, "Explain"), "ice page 2");
    // Next hides as soon as the last page is reached.
    EXPECT_FALSE(Shown(m_vRoot, "Next"));
    // A new element starts at its first page and shows Next again, even for fire's single page;
    // the click that finds no further page then hides it.
    m_vPopup->SelectElement_Fire();
    EXPECT_EQ(Text(m_vRoot, "Explain"), "fire page");
    EXPECT_TRUE(Shown(m_vRoot, "Next"));
    m_vPopup->OnClick_BossExplain();
    EXPECT_FALSE(Shown(m_vRoot, "Next"));
}

TEST_F(DayDungeonTest, AnUnlistedStageAndALongShopListStayInsideTheWindowsArrays)
{
    // The first fire stage of the table has an id outside the element ranges.
    Open(Date(2016, 1, 1), {{{"iID", "3019900"},
                             {"btType", "3"},
                             {"btDifficulty", "0"},
                             {"iMission", "1"},
                             {"iAddRewardID", "7"}}});
    // The extra row is first in the chart and so is taken in place of 3010100. Its ID maps to no
    // element, and the page calls below must leave the text empty instead of using Count as an
    // index.
    EXPECT_EQ(m_vPopup->a_vCurrentStage()->a_iID(), 3019900);
    EXPECT_EQ(m_vPopup->GetElement(), JQ_ElementType::Count);
    m_vPopup->UpdateBossExplain();
    m_vPopup->OnClick_BossExplain();
    EXPECT_EQ(Text(m_vRoot, "Explain"), "");

    // Seven odin rows at easy for five picker rows.
    std::vector<ShopRow> vShop;
    for (int i = 0; i < 7; ++i) {
        // Prices run from 10 to 16, and the last two rows have no place in the picker.
        vShop.push_back({kDailyTab, 7 + (i % 5), 0, 0, 10 + i});
    }
    LoadShop(vShop, {{0, 1, 0}, {0, 2, 3}, {0, 3, 6}, {0, 4, 9}});
    m_vPopup->Init(nullptr);
    m_vPopup->SelectElement_Button();
    // Row 0 is today's element and shows the key. Row 4 shows its price, 10 + 4, with a surcharge
    // of 0.
    EXPECT_EQ(Text(m_vRoot, "EZ0"), "x1");
    EXPECT_TRUE(Shown(m_vRoot, "KS0"));
    EXPECT_EQ(Text(m_vRoot, "EZ4"), "x14");
    m_vPopup->SelectMagnification_Button();
    // Labels count from 0 and rates from 1, so R1 is rate 2 and R2 is rate 3. The fourth rate, at
    // 9, has no label.
    EXPECT_EQ(Text(m_vRoot, "R1"), "x3");
    EXPECT_EQ(Text(m_vRoot, "R2"), "x6");
}

TEST_F(DayDungeonTest, AnUnclearedRequiredStageRefusesTheEntry)
{
    // With a key held on fire's day, the added requirement is the one thing left that can refuse
    // the entry.
    auto vRow = Daily(0, 0);
    vRow.push_back({"iRequiredID", "21200"});
    LoadStages({vRow, {{"iID", "21200"}, {"btType", "0"}, {"strNameKey", "Plains 12"}}});
    SetServerNow(Date(2016, 1, 1));
    SetResult(21200, JQ_StageResult::Failed);
    m_vAccount->SetResources(JQ_ResourceType::daily_key, 1);
    m_vPopup = Make("Prefabs/UI/NPCMenu/day_dungeon_prepare_popup")->GetComponent<JQ_DayDungeonCtrl>();
    m_vPopup->Init(nullptr);
    m_vPopup->OnClick_InsertDungeon();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(LastBox().eType, JQ_MBType::OneButton);
    EXPECT_EQ(LastBox().strMSG, "clear Plains 12");
    EXPECT_TRUE(m_vAccount->m_vPveStarts.empty());
    // The exit button closes the box first and keeps the window.
    m_vPopup->OnClickExit();
    EXPECT_FALSE(m_vPopup->a_vRequestMsgUI());
    EXPECT_TRUE(m_vPopup->GetObject()->IsActiveSelf());
    m_vPopup->OnClickExit();
    EXPECT_FALSE(m_vPopup->GetObject()->IsActiveSelf());
}

} // namespace
} // namespace solvane::testing
