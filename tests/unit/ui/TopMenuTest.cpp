/*
 * Tests the numbers and the parts that the top bar shows. The text tests hand two labels and the
 * values to a bar made without a template, then read the labels back. Their formats come from a
 * text table that SetUp loads and TearDown clears. The current time is an argument as well, so the
 * countdown cases count from a fixed noon and not from the clock. The style test spawns a separate
 * bar from a generated template, because it needs an object for every part.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

using JQ_MenuObjects = JQ_TopMenuCtrl::JQ_MenuObjects;

// The wealth format is quoted because it contains a comma, which also separates the columns. D2
// pads the seconds to two digits, so 0 minutes and 0 seconds read "0:00".
constexpr const char* kTable = "KEY,English\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_format_damge_unit,{0}K\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                               "text_key_ui_format_val_tween,{0}K/{1}\n"
                               "text_key_ui_format_time,{0}:{1:D2}\n"
                               "text_key_ui_max,MAX\n";

// Sizes both the template and the loop that collects active parts, so the two stay in step when
// the enum grows.
constexpr int kMenuObjectCount = static_cast<int>(JQ_MenuObjects::Count);

// A bar whose menu objects are children "M0" to "M35", with four shortcut slots.
std::string BarTemplate()
{
    std::string strObjects;
    std::string strChildren;
    for (int i = 0; i < kMenuObjectCount; ++i) {
        const std::string strName = "M" + std::to_string(i);
        strObjects += (i ? ", " : "") + ("\"#" + strName + "\"");
        strChildren += (i ? ", " : "") + ("{\"name\": \"" + strName + "\"}");
    }
    // The slots lie at x = 0, 100, 200 and 300. Their y of 7 sets even the first slot apart from
    // the origin.
    for (int i = 0; i < 4; ++i) {
        // The comma can lead every slot because the menu objects already stand before them in the
        // list.
        strChildren += ", {\"name\": \"Slot" + std::to_string(i) + "\", \"position\": [" +
                       std::to_string(100 * i) + ", 7, 0]}";
    }
    return R"({"name": "TopBar", "components": [{"class": "JQ_TopMenuCtrl", "fields": {"m_vMenuObjects": [)" +
           strObjects +
           R"(], "m_vShortCutPositions": ["#Slot0", "#Slot1", "#Slot2", "#Slot3"]}}], "children": [)" +
           strChildren + "]}";
}

class TopMenuTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        UseTemplates({{"Prefabs/Test/top_bar", BarTemplate()}});
        m_vBar = engine::Object::Create("bar")->AddComponent<JQ_TopMenuCtrl>();
        m_vAmount = engine::Object::Create("amount")->AddComponent<engine::Label>();
        m_vCharge = engine::Object::Create("charge")->AddComponent<engine::Label>();
    }
    void TearDown() override
    {
        // The table is reached through static calls and is not owned by the fixture, so it is
        // emptied here to keep these formats out of later tests.
        engine::Localization::Clear();
        UiTest::TearDown();
    }

    Ref<JQ_TopMenuCtrl> m_vBar;
    Ref<engine::Label> m_vAmount;
    Ref<engine::Label> m_vCharge;
};

TEST_F(TopMenuTest, AmountsUseCommasBelowAMillionAndThousandsFromThere)
{
    // 999,999 and 1,000,000 lie on either side of the switch. From there the value is cut to whole
    // thousands, not rounded: 1,234,567 gives 1234K, where rounding would give 1235K. The last
    // case does not fit in 32 bits.
    const std::vector<std::pair<std::int64_t, std::string>> vCases = {
        {0, "0"},
        {999'999, "999,999"},
        {1'000'000, "1000K"},
        {1'234'567, "1234K"},
        {9'000'000'000, "9000000K"},
    };
    for (const auto& [lValue, strShown] : vCases) {
        m_vBar->ResetAmount(m_vAmount, lValue);
        EXPECT_EQ(m_vAmount->Text(), strShown) << lValue;
    }
}

TEST_F(TopMenuTest, RechargeCountdownShowsHoursMinutesAndTheMaximum)
{
    const auto dtNow = engine::DateTime::FromParts(2026, 5, 1, 12, 0).value();
    // dSecondsAgo is how far the stored time lies before dtNow, so the time left is iChargeMinutes
    // * 60 - dSecondsAgo.
    struct Case {
        const char* strName;
        std::int64_t lCurrent;
        int iChargeMinutes;
        double dSecondsAgo;
        const char* strAmount;
        const char* strCharge;
    };
    // 120 * 60 - 3600 = 3600 seconds left reads "1h", while 3600 - 0.1 = 3599.9 loses its fraction
    // and reads "59:59". 600 - 125 = 475 seconds is 7 minutes and 55 seconds. With 700 of 600
    // seconds gone the countdown stops at zero instead of turning negative. An amount at or above
    // the maximum of 10 shows MAX whatever the time.
    const Case vCases[] = {
        {"exactly an hour left", 3, 120, 3'600.0, "3/10", "1h"},
        {"just under an hour", 3, 60, 0.1, "3/10", "59:59"},
        {"hours are whole", 3, 180, 0.0, "3/10", "3h"},
        {"minutes and seconds", 3, 10, 125.0, "3/10", "7:55"},
        {"overdue reads zero", 3, 10, 700.0, "3/10", "0:00"},
        {"full", 10, 10, 0.0, "10/10", "MAX"},
        {"a million and more", 1'234'567, 10, 0.0, "1234K/10", "MAX"},
    };
    for (const auto& vCase : vCases) {
        // Both labels are reused from case to case, so each call has to overwrite what the last
        // one left.
        m_vBar->ResetChargeLabels(m_vAmount, m_vCharge, vCase.lCurrent, 10, vCase.iChargeMinutes,
                                  dtNow.AddSeconds(-vCase.dSecondsAgo), dtNow);
        EXPECT_EQ(m_vAmount->Text(), vCase.strAmount) << vCase.strName;
        EXPECT_EQ(m_vCharge->Text(), vCase.strCharge) << vCase.strName;
    }
}

TEST_F(TopMenuTest, RechargeWithoutAStoredTimeLeavesTheCountdownEmpty)
{
    // Leftover text from an earlier countdown; without it a label that was never touched would
    // look the same as one that was emptied.
    m_vCharge->SetText("5:00");
    // MaxValue plays the part of "no time stored": the amount is still written, but no countdown
    // is worked out from it.
    m_vBar->ResetChargeLabels(m_vAmount, m_vCharge, 3, 10, 10, engine::DateTime::MaxValue(),
                              engine::DateTime::FromParts(2026, 5, 1).value());
    EXPECT_EQ(m_vAmount->Text(), "3/10");
    EXPECT_EQ(m_vCharge->Text(), "");
}

TEST_F(TopMenuTest, AStyleShowsExactlyItsPartsWithTheShortcutsInTheirSlots)
{
    using O = JQ_MenuObjects;
    struct Case {
        JQ_MenuStyle eStyle;
        std::vector<O> vShown;
    };
    // The same bar runs through all cases in turn. The last two expect no part at all, which also
    // shows that parts of the styles before them are switched off.
    const std::vector<Case> vCases = {
        {JQ_MenuStyle::Inventory,
         {O::TitleBG, O::Title, O::Life, O::Ziro, O::Gold, O::Back, O::Mail, O::Inventory, O::Achieve,
          O::Skill, O::Shop}},
        {JQ_MenuStyle::Guild,
         {O::TitleBG, O::Title, O::PlunderKey, O::TerritoryKey, O::Ziro, O::Gold, O::Mail, O::Back,
          O::Inventory, O::Achieve, O::Skill, O::Shop}},
        {JQ_MenuStyle::RealTimeRaid, {O::TitleBG, O::TitleOnly, O::Back}},
        {JQ_MenuStyle::RankingInfoPrepare, {O::UserInformationClose, O::CharInfoTitle, O::ExpBar}},
        {JQ_MenuStyle::ChemiPackage, {}},
        {JQ_MenuStyle{77}, {}},
    };
    auto vBar = Spawn("Prefabs/Test/top_bar")->GetComponent<JQ_TopMenuCtrl>();
    ASSERT_TRUE(vBar);
    for (const auto& vCase : vCases) {
        vBar->a_eMenuType(vCase.eStyle);
        vBar->ResetMenuStyle();
        std::vector<O> vActive;
        for (int i = 0; i < kMenuObjectCount; ++i) {
            if (vBar->GetActiveOBJ(O{i})->IsActiveSelf()) {
                vActive.push_back(O{i});
            }
        }
        auto vExpected = vCase.vShown;
        // vActive is filled in rising enum order, while the lists above are not written in that
        // order, so a sorted copy is compared.
        std::sort(vExpected.begin(), vExpected.end());
        EXPECT_EQ(vActive, vExpected) << "style " << static_cast<int>(vCase.eStyle);
    }
    vBar->a_eMenuType(JQ_MenuStyle::Shop);
    vBar->ResetMenuStyle();
    // The shortcuts take the slots in this order; Skill, at index 2, belongs at (200, 7, 0).
    const O vOrder[] = {O::Inventory, O::Achieve, O::Skill, O::Shop};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vBar->GetActiveOBJ(vOrder[i])->LocalPosition(), glm::vec3(100.0f * i, 7.0f, 0.0f)) << i;
    }
    // Count is one more than the last valid index, and the lookup answers it with an empty
    // reference.
    EXPECT_FALSE(vBar->GetActiveOBJ(O::Count)) << "past the end";
}

} // namespace
