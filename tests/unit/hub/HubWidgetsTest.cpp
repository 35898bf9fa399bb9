// Small pieces of the town: the free-pick countdown text, day and night by the hour,
// the package buttons that take part in the draw, and the battle help panel's tabs.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TextureWidget.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hub/JQ_BattleInfoCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/shop/JQ_ShopBannerCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_WebDownData.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

// Checks small hub helpers, most of them without a window. The countdown, night hour and package
// button functions of JQ_SquareUI and the file name check of JQ_WebDownData are static and take
// plain values, so their tests just compare results. The banner list test goes on to pass rows
// through the shared JQ_ShopMGR, to see that the name check is applied on loading. Only the battle
// help test uses the template: it makes the panel, calls its select methods in turn and reads the
// tabs and text, where each step depends on the choices made before it.
class HubWidgetsTest : public PlayModeTest {
protected:
    TemplateList Templates() const override
    {
        std::string strTabs;
        std::string strChildren;
        // One pass builds both the field arrays and the children they refer to, so the names On0
        // to On4 and Off0 to Off4 cannot drift apart.
        for (const char* strSet : {"On", "Off"}) {
            std::string strList;
            for (int i = 0; i < 5; ++i) {
                strList += std::string(i ? ", " : "") + "\"#" + strSet + std::to_string(i) + "\"";
                strChildren += R"(, {"name": ")" + std::string(strSet) + std::to_string(i) + R"("})";
            }
            // The comparison goes through std::string because two char pointers would be compared
            // by address. The Off array brings its own leading comma, as it follows the On array
            // in the same object.
            strTabs += std::string(strSet == std::string("On") ? R"("m_vCategoryEnable": [)"
                                                               : R"(, "m_vCategoryDisable": [)") +
                       strList + "]";
        }
        const std::string strPanel =
            R"({"name": "info", "components": [{"class": "JQ_BattleInfoCtrl", "fields": {)" + strTabs +
            R"(, "m_vBattleWay": ["#Way0", "#Way1"],
            "m_vStateBonus": ["#Bonus0", "#Bonus1"], "m_vExplainLabel": "#Explain"}}], "children": [
            {"name": "Explain", "components": [{"class": "Label"}]}, {"name": "Way0"}, {"name": "Way1"},
            {"name": "Bonus0"}, {"name": "Bonus1"})" +
            strChildren + "]}";
        return {{"Prefabs/Test/battle_info", strPanel}};
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        LoadStages({});
        // The space after {0}h and {0}m separates the parts of the countdown, so it also stands at
        // the end of a text without seconds. Explanation keys count from 1 while tabs count from
        // 0: raid is tab 2 and uses explain3.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_days,{0} days\n"
                                               "text_key_hours,{0}h \n"
                                               "text_key_minutes,{0}m \n"
                                               "text_key_seconds,{0}s\n"
                                               "text_key_day_dungeon_battleinfo_explain1,day\n"
                                               "text_key_day_dungeon_battleinfo_explain3,raid\n"
                                               "text_key_day_dungeon_statebonus_explain1,bonus\n")
                        .Ok());
    }

    void TearDown() override
    {
        engine::Localization::Clear();
        PlayModeTest::TearDown();
    }
};

TEST_F(HubWidgetsTest, TheCountdownNamesDaysHoursAndMinutesAndSecondsBelowAnHour)
{
    using engine::TimeSpan;
    auto fSpan = [](int iDays, int iHours, int iMinutes, int iSeconds) {
        // fSpan(1, 2, 3, 4) is 26 hours, then 1563 minutes, then 93784 seconds.
        return TimeSpan::FromSeconds(((iDays * 24.0 + iHours) * 60.0 + iMinutes) * 60.0 + iSeconds);
    };
    EXPECT_EQ(JQ_SquareUI::FormatRemainTime(fSpan(1, 2, 3, 4)), "1 days 2h 3m ");
    // Seconds appear below an hour even when they are 0, while a part of 0 days, hours or minutes
    // is left out. That is why 3 hours and 9 seconds gives just the hours.
    EXPECT_EQ(JQ_SquareUI::FormatRemainTime(fSpan(0, 0, 5, 0)), "5m 0s");
    EXPECT_EQ(JQ_SquareUI::FormatRemainTime(fSpan(0, 0, 0, 42)), "42s");
    EXPECT_EQ(JQ_SquareUI::FormatRemainTime(fSpan(0, 3, 0, 9)), "3h ");
}

TEST_F(HubWidgetsTest, NightRunsFromSevenInTheEveningToSevenInTheMorning)
{
    // The hours on both sides of each change are tested: 6 is still night and 7 is day, 18 is
    // still day and 19 is night.
    EXPECT_TRUE(JQ_SquareUI::IsNightHour(0));
    EXPECT_TRUE(JQ_SquareUI::IsNightHour(6));
    EXPECT_FALSE(JQ_SquareUI::IsNightHour(7));
    EXPECT_FALSE(JQ_SquareUI::IsNightHour(18));
    EXPECT_TRUE(JQ_SquareUI::IsNightHour(19));
}

TEST_F(HubWidgetsTest, PackageButtonsTakePartByTheRowTheyShowEvenAfterAFailedPicture)
{
    // The second button's picture failed, so the third shows the next enabled row.
    auto fButton = [](int iRow, bool bPicture) {
        auto vObj = engine::Object::Create("Button");
        auto vTexture = vObj->AddComponent<engine::TextureWidget>();
        // The row is stored on the button itself, so the result does not depend on the button's
        // place in the list.
        vObj->AddComponent<JQ_ShopBannerCtrl>()->a_iBannerIndex(iRow);
        if (bPicture) {
            vTexture->SetTexture(engine::Texture::Solid(2, 2, glm::vec4(1.0f)));
        }
        return vTexture;
    };
    const std::vector<Ref<engine::TextureWidget>> vButtons = {fButton(11, true), fButton(0, false),
                                                              fButton(12, true), nullptr};
    engine::OrderedMap<int, Shared<JQ_WebDownData>> vEnabled;
    for (int iRow : {11, 12, 13}) {
        vEnabled.insert_or_assign(iRow, Shared<JQ_WebDownData>::Make());
    }
    // Counting by position would give the third button row 13. Row 13 is enabled but no button
    // shows it, and the button without a picture and the null entry are skipped.
    EXPECT_EQ(JQ_SquareUI::FilledPackageKeys(vButtons, vEnabled), (std::vector<int>{11, 12}));
    // A picture alone is not enough: with no enabled rows, no button takes part.
    EXPECT_TRUE(JQ_SquareUI::FilledPackageKeys(vButtons, {}).empty());
}

TEST_F(HubWidgetsTest, AServerFileNameThatCouldLeaveTheBannerFolderIsDropped)
{
    // The name is joined to the cache folder, then read, deleted and written there.
    for (const char* strName : {"", ".", "..", "../Config", "a/b.png", "a\\b.png", "/etc/passwd"}) {
        EXPECT_FALSE(JQ_WebDownData::IsPlainFileName(strName)) << strName;
    }
    // Two dots are refused only as the whole name; a longer name may begin with them if it has no
    // separator.
    for (const char* strName : {"event.png", "..event.png", "spring_sale"}) {
        EXPECT_TRUE(JQ_WebDownData::IsPlainFileName(strName)) << strName;
    }
    auto vRows = engine::Json::Array();
    int iID = 1;
    // The two refused names carry different types, so both the button list and the town popup list
    // are checked for leftovers. Only the third row may remain.
    for (const auto& [strName, strType] : {std::pair{"../Config", "2"}, {"", "3"}, {"event.png", "2"}}) {
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "ID", std::to_string(iID++));
        JQ_JSONCtrl::SetData(vRow, "FileName", strName);
        JQ_JSONCtrl::SetData(vRow, "URL", "http://host");
        JQ_JSONCtrl::SetData(vRow, "Type", strType);
        JQ_JSONCtrl::SetData(vRow, "Version", "1");
        vRows.Add(std::move(vRow));
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    ASSERT_TRUE(vShopMGR);
    vShopMGR->LoadButtonImgData(vRows);
    ASSERT_EQ(vShopMGR->a_vButtonImage().size(), 1u);
    EXPECT_EQ(vShopMGR->a_vButtonImage().front()->a_strFileName(), "event.png");
    EXPECT_TRUE(vShopMGR->a_vTownPopup().empty());
}

TEST_F(HubWidgetsTest, TheBattleHelpShowsTheChosenCategoryUnlessTheStatBonusIsChosen)
{
    auto vRoot = Make("Prefabs/Test/battle_info");
    auto vPanel = vRoot->GetComponent<JQ_BattleInfoCtrl>();
    // The day text is there before any select call, so the panel starts on the first category by
    // itself.
    EXPECT_EQ(Text(vRoot, "Explain"), "day");

    vPanel->SelectRaidDisable();
    EXPECT_EQ(Text(vRoot, "Explain"), "raid");
    for (int i = 0; i < 5; ++i) {
        // Exactly one tab is on: each index shows either its On or its Off object, never both.
        EXPECT_EQ(Shown(vRoot, "On" + std::to_string(i)), i == 2);
        EXPECT_EQ(Shown(vRoot, "Off" + std::to_string(i)), i != 2);
    }

    vPanel->SelectStatBonus();
    EXPECT_EQ(Text(vRoot, "Explain"), "bonus");
    // In both pairs index 0 is the chosen look and index 1 the other, so Way1 and Bonus0 together
    // mean that the stat bonus is chosen.
    EXPECT_TRUE(Shown(vRoot, "Way1"));
    EXPECT_TRUE(Shown(vRoot, "Bonus0"));
    EXPECT_FALSE(Shown(vRoot, "Bonus1"));
    // Under the stat bonus a new category changes the tabs, not the text.
    vPanel->SelectDayDungeonDisable();
    EXPECT_EQ(Text(vRoot, "Explain"), "bonus");
    EXPECT_TRUE(Shown(vRoot, "On0"));

    // Going back shows the category picked in the meantime, day, and not raid, which was showing
    // when the stat bonus was chosen.
    vPanel->SelectBattleWay();
    EXPECT_EQ(Text(vRoot, "Explain"), "day");
}

} // namespace
} // namespace solvane::testing
