// The skill screen's shared widgets: the stat-text tables, the stat-up panel, a skill's
// stat rows and learn panel, skill groups and their row, and the screen's tabs and back
// key.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/device/Input.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/skills/JQ_SkillComponentBase.h"
#include "game/skills/JQ_SkillContent.h"
#include "game/skills/JQ_SkillGroupCtrl.h"
#include "game/skills/JQ_SkillSlotItemCtrl.h"
#include "game/skills/JQ_SkillTabCtrl.h"
#include "game/skills/JQ_SkillUI.h"
#include "game/skills/JQ_StrengthenSTAT.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;

namespace {

// Covers the skill screen from its smallest widget up to the back key. The first half builds stat
// rows, the stat-up panel and skill contents by hand on top of a small patched chart, then binds a
// character and a skill and reads the widgets after a selection. The second half spawns a screen
// from JSON templates, with counting doubles as tab contents and as the back loader. Charts and
// texts are loaded before any object reads them, and in the screen tests a frame has to pass
// before the initial tab is open.
constexpr const char* kTexts = "KEY,한국어,English\n"
                               "text_key_ui_format_wealth,{0},{0}\n"
                               "text_key_ui_format_val_per_val,{0}/{1},{0}/{1}\n"
                               "text_key_ui_max_level,MAX,MAX\n"
                               "text_key_ui_max_level_info,max info,max info\n"
                               "text_key_ui_before_learn,learn first,learn first\n"
                               "text_key_ui_needlevel,needs {0},needs {0}\n"
                               "text_key_ui_learnlevel_info1,learn at {0},learn at {0}\n"
                               "text_key_ui_learnlevel_info2,odin below {0},odin below {0}\n"
                               "text_key_ui_skillstat_AP_curr,AP {0},AP {0}\n"
                               "text_key_ui_skillstat_AP_next,next AP {0},next AP {0}\n";

// Two TakeDown skills: 2001 with three stat columns of which the middle one is empty,
// three levels needing character levels 1, 3 and 9; 2002 with one stat.
constexpr int iWideSkill = 2001;
// Its first level rows need only character level 1, so it stays clear of the level limits that the
// wide skill is there to test.
constexpr int iPlainSkill = 2002;

// One level row of a skill. iID numbers the row within the whole chart, so it runs on across both
// skills. iNeed, iGold and iZiro belong to the raise that starts from this level.
ChartRow LevelRow(int iID, int iSkill, int iLevel, int iNeed, int iGold, int iZiro)
{
    return {{"iID", std::to_string(iID)},         {"iSkillID", std::to_string(iSkill)},
            {"iLevel", std::to_string(iLevel)},   {"iNeedLevel", std::to_string(iNeed)},
            {"iGoldCost", std::to_string(iGold)}, {"iZiroCost", std::to_string(iZiro)}};
}

// A stat row built of live widgets.
JQ_SkillStatComponent MakeStatRow()
{
    JQ_SkillStatComponent vRow;
    vRow.m_ICON = engine::Object::Create("Icon")->AddComponent<engine::Sprite>();
    vRow.m_LEVEL = engine::Object::Create("Level")->AddComponent<engine::Label>();
    // The name object carries a Label and a Localize together. The row keeps the Localize, which
    // holds the key, and the Label takes the text.
    auto vName = engine::Object::Create("Name");
    vName->AddComponent<engine::Label>();
    vRow.m_NAME = vName->AddComponent<engine::Localize>();
    vRow.m_SELECT = engine::Object::Create("Select")->AddComponent<engine::Sprite>();
    vRow.m_CanLEARN = engine::Object::Create("CanLearn");
    vRow.m_NOTUSE = engine::Object::Create("NotUse")->AddComponent<engine::Sprite>();
    vRow.m_COLLIDER = engine::Object::Create("Touch")->AddComponent<engine::TouchCollider>();
    // The order matters: entry 0 is the current effect and entry 1 the next level's.
    vRow.m_PERFORMANCE = {engine::Object::Create("Current")->AddComponent<engine::Label>(),
                          engine::Object::Create("Next")->AddComponent<engine::Label>()};
    vRow.m_BASE = engine::Object::Create("Base");
    return vRow;
}

// Makes the stat-up panel with an on and an off object for each currency, since the panel switches
// between the two instead of recolouring one button.
JQ_StrengthenSTAT MakePanel()
{
    JQ_StrengthenSTAT vPanel;
    vPanel.m_GOLD = engine::Object::Create("Gold")->AddComponent<engine::Label>();
    vPanel.m_ZIRO = engine::Object::Create("Ziro")->AddComponent<engine::Label>();
    vPanel.m_LIMIT = engine::Object::Create("Limit")->AddComponent<engine::Label>();
    vPanel.m_ACTIVEGOLD = engine::Object::Create("GoldOn");
    vPanel.m_INACTIVEGOLD = engine::Object::Create("GoldOff");
    vPanel.m_ACTIVEODIN = engine::Object::Create("OdinOn");
    vPanel.m_INACTIVEODIN = engine::Object::Create("OdinOff");
    return vPanel;
}

// Makes a content with three stat rows and a learn panel. The stat-up panel is a bundle of
// references, so contents made from the same one draw into the same widgets, and the fixture can
// read them through its own member.
JQ_SkillContent MakeContent(const JQ_StrengthenSTAT& vPanel)
{
    JQ_SkillContent vContent;
    vContent.m_SkillIcon = engine::Object::Create("SkillIcon")->AddComponent<engine::Sprite>();
    vContent.m_SlotLock = engine::Object::Create("Lock")->AddComponent<engine::Sprite>();
    vContent.m_SlotSelect = engine::Object::Create("Selected")->AddComponent<engine::Sprite>();
    // Starts with the selection mark off, as for a slot nobody has chosen, so a mark seen later
    // comes from the code under test.
    vContent.m_SlotSelect->SetEnabled(false);
    vContent.m_SlotEquipState = engine::Object::Create("Equipped")->AddComponent<engine::Sprite>();
    vContent.m_CanLearn = engine::Object::Create("CanLearn");
    vContent.m_STAT = {MakeStatRow(), MakeStatRow(), MakeStatRow()};
    vContent.m_LearningBefore.m_LEARNNEEDLEVEL =
        engine::Object::Create("Explain")->AddComponent<engine::Label>();
    vContent.m_LearningBefore.m_GOLDLEARN = engine::Object::Create("GoldLearn");
    vContent.m_LearningBefore.m_GOLDCOST = engine::Object::Create("GoldCost")->AddComponent<engine::Label>();
    vContent.m_LearningBefore.m_ODINLEARN = engine::Object::Create("OdinLearn");
    vContent.m_LearningBefore.m_ODINCOST = engine::Object::Create("OdinCost")->AddComponent<engine::Label>();
    vContent.a_vStrengthenSTAT(vPanel);
    return vContent;
}

// The group component of the content template, with two contents.
class JQ_SkillTestGroup : public JQ_SkillGroupCtrl {
    ENGINE_CLASS(JQ_SkillTestGroup, JQ_SkillGroupCtrl)
public:
    // Fills the inherited fields that a template would normally set. It has to run before skills
    // are given to the group, because the contents are what receives them.
    void Build(SkillSlotType eType, const JQ_StrengthenSTAT& vPanel)
    {
        m_vSkillSlotType = eType;
        // Both contents share the one stat-up panel, so the selected one decides what the panel
        // shows.
        m_vSkillContent = {MakeContent(vPanel), MakeContent(vPanel)};
    }
};

// A row of groups set up the way its template would.
class JQ_SkillTestSlotRow : public JQ_SkillSlotItemCtrl {
    ENGINE_CLASS(JQ_SkillTestSlotRow, JQ_SkillSlotItemCtrl)
public:
    // Stores the index of the group to start with, unchecked. Bringing it into range is left to
    // Reset, which the row test examines.
    void Build(int iInit, std::vector<Ref<JQ_SkillGroupCtrl>> vGroups)
    {
        m_iInitSelectSlotIndex = iInit;
        m_vSKILLGROUP = std::move(vGroups);
    }
};

} // namespace

// The descriptions stand at global scope, which is why the unnamed namespace is closed before them
// and opened again after.
ENGINE_DESCRIBE(JQ_SkillTestGroup)
ENGINE_DESCRIBE(JQ_SkillTestSlotRow)

namespace {

// A missing label gives a text no test expects, so the comparison fails with a readable message
// instead of a crash.
std::string Text(const Ref<engine::Label>& vLabel)
{
    return vLabel ? vLabel->Text() : std::string("<none>");
}

class SkillWidgetTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // Both language columns of the table hold the same words, so the expected texts do not
        // depend on the language in use.
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        std::vector<ChartRow> vLevels;
        // Twelve character levels of 100 experience each. The even steps let Character compute the
        // experience for a level directly.
        for (int i = 1; i <= 12; ++i) {
            vLevels.push_back({{"iID", std::to_string(i)}, {"lEXP", "100"}, {"iCoreLevel", "1"}});
        }
        WritePatched("jq_class_chart", {{"JQ_LEVEL_CHART", vLevels}});
        // The wide skill counts three stat columns but leaves the second at 0. It can be learned
        // from character level 5, for 1000 gold or 7 ziro. The level rows cost 100 gold and 1 ziro
        // times the level.
        WritePatched("jq_skill_chart",
                     {{"JQ_CHARSKILL_CHART",
                       {{{"iID", std::to_string(iWideSkill)},
                         {"btType", "1"},
                         {"btGroupType", "1"},
                         {"iStatCount", "3"},
                         {"btUseStat0", "1"},
                         {"btUseStat1", "0"},
                         {"btUseStat2", "2"},
                         {"iCanLearnLevel", "5"},
                         {"iUseGoldLearn", "1000"},
                         {"iUseZiroLearn", "7"},
                         {"strIconSprite", "icon_sword"}},
                        {{"iID", std::to_string(iPlainSkill)},
                         {"btType", "1"},
                         {"btGroupType", "1"},
                         {"iStatCount", "1"},
                         {"btUseStat0", "1"},
                         {"strIconSprite", "icon_shield"}}}},
                      {"JQ_CHARSKILL_LEVEL_CHART",
                       {LevelRow(1, iWideSkill, 1, 1, 100, 1), LevelRow(2, iWideSkill, 2, 3, 200, 2),
                        LevelRow(3, iWideSkill, 3, 9, 300, 3), LevelRow(4, iPlainSkill, 1, 1, 100, 1),
                        LevelRow(5, iPlainSkill, 2, 1, 200, 2)}}});
        // Loading follows the patched files, so the records made by the helpers below come from
        // these rows.
        ASSERT_TRUE(LoadAll());
        m_vPanel = MakePanel();
    }

    // A character of the given level.
    Shared<JQ_CharacterDB> Character(int iLevel)
    {
        auto vChar = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(nullptr);
        // Level n begins at (n - 1) * 100 experience: level 10 needs 900. With twelve level rows,
        // 12 is the highest level this helper can give.
        vChar->a_lEXP((iLevel - 1) * 100);
        // The level is read only after the stats have been updated from the new experience.
        vChar->UpdateSTATs();
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_EQ(vChar->a_iLevel(), iLevel);
        return vChar;
    }

    // Makes a skill record from its chart row. Without levels the record keeps those it was
    // created with. A list shorter than the skill's stats is passed on as it is, which the test on
    // unused positions relies on.
    Shared<JQ_CharSkillBase> Skill(int iID, bool bLearned, std::vector<int> vLevels = {})
    {
        auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(
            m_vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iID));
        EXPECT_TRUE(vSkill);
        vSkill->a_IsLearning(bLearned);
        if (!vLevels.empty()) {
            vSkill->a_iSkillLevel(vLevels);
        }
        return vSkill;
    }

    // Binds the character first and the skill second, and draws nothing that the tests rely on:
    // they call a_SELECT or StrengthenSTAT before reading the widgets.
    JQ_SkillContent Content(const Shared<JQ_CharacterDB>& vChar, const Shared<JQ_CharSkillBase>& vSkill)
    {
        auto vContent = MakeContent(m_vPanel);
        vContent.a_vMainChar(vChar);
        vContent.a_vCharSkillBase(vSkill);
        return vContent;
    }

    // True only when the pair agrees, the lit button on and the grey one off. OdinOn reads the
    // other currency in the same way.
    bool GoldOn() const
    {
        return m_vPanel.m_ACTIVEGOLD->IsActiveSelf() && !m_vPanel.m_INACTIVEGOLD->IsActiveSelf();
    }
    bool OdinOn() const
    {
        return m_vPanel.m_ACTIVEODIN->IsActiveSelf() && !m_vPanel.m_INACTIVEODIN->IsActiveSelf();
    }

    // Remade for each test. The contents draw into these widgets, so GoldOn and OdinOn see what
    // the last selected content wrote.
    JQ_StrengthenSTAT m_vPanel;
};

// Needs no charts and no objects, since both lookups are static and depend on the stat type alone.
TEST(SkillStatKeys, TablesByStatTypeWithTheirOwnWords)
{
    using T = JQ_StatType;
    // The numbers are raw stat types. Those from 40 up have no text of their own and must give an
    // empty key, including the two highest values of a byte.
    const std::vector<std::tuple<int, std::string, std::string>> vCases = {
        {0, "text_key_ui_skillstat_AP_curr", "text_key_ui_skillstat_AP_next"},
        {3, "text_key_ui_skillstat_AR_curr", "text_key_ui_skillstat_AR_next"},
        {7, "text_key_ui_skillstat_CriticalDR_curr", "text_key_ui_skillstat_CriticalDR_next"},
        {34, "text_key_ui_skillstat_PvpAP_curr", "text_key_ui_skillstat_PvpAP_next"},
        {37, "text_key_ui_skillstat_PveDP_curr", "text_key_ui_skillstat_PveDP_next"},
        // The two ancient passives have no "_next" form.
        {38, "text_key_ui_skillstat_maxLvup_curr", "text_key_ui_skillstat_maxLvup_curr"},
        {39, "text_key_ui_skillstat_cooldown_curr", "text_key_ui_skillstat_cooldown_curr"},
        {40, "", ""},
        {100, "", ""},
        {254, "", ""},
        {255, "", ""},
    };
    for (const auto& [iType, strCurrent, strNext] : vCases) {
        EXPECT_EQ(JQ_SkillComponentBase::GetCurrentStatTypePerformance(static_cast<T>(iType)), strCurrent)
            << iType;
        EXPECT_EQ(JQ_SkillComponentBase::GetNextStatTypePerformance(static_cast<T>(iType)), strNext) << iType;
    }
}

// The panel decides in a fixed order: the maximum first, then whether the skill is learned, then
// the character level. The first case is at its maximum and the second not learned, so neither
// reaches the prices.
TEST_F(SkillWidgetTest, StatUpPanelOffersGoldOnlyAtTheNeededLevel)
{
    struct Case {
        int iStatLevel, iMax, iNeed, iCharLevel;
        bool bLearn, bGold, bOdin;
        std::string strLimit, strGold, strZiro;
    };
    // Read the third row as stat level 1 of 3, a needed level of 9 and a character at 4: since 4
    // is below 9, odin is lit, its price 5 is written and the gold label keeps its dash.
    const std::vector<Case> vCases = {
        {3, 3, 1, 10, true, false, false, "max info", "-", "-"},
        {1, 3, 1, 10, false, false, false, "learn first", "-", "-"},
        // Below the needed level only odin is offered, with its price.
        {1, 3, 9, 4, true, false, true, "needs 9", "-", "5"},
        // At or past it the need is met, so no limit line shows.
        {1, 3, 9, 9, true, true, false, "", "300", "5"},
        {1, 3, 9, 30, true, true, false, "", "300", "5"},
    };
    for (const auto& vCase : vCases) {
        // SetUI leaves a price alone when it has nothing to offer. The dash makes that visible and
        // keeps the previous case's price from being taken for a new one.
        m_vPanel.m_GOLD->SetText("-");
        m_vPanel.m_ZIRO->SetText("-");
        // The two prices come first, ziro 5 and then gold 300. They are neighbouring integers, so
        // swapping them would still compile.
        m_vPanel.SetUI(5, 300, vCase.iNeed, vCase.iStatLevel, vCase.iMax, vCase.iCharLevel, vCase.bLearn);
        EXPECT_EQ(GoldOn(), vCase.bGold) << vCase.strLimit;
        EXPECT_EQ(OdinOn(), vCase.bOdin) << vCase.strLimit;
        EXPECT_EQ(Text(m_vPanel.m_LIMIT), vCase.strLimit);
        EXPECT_EQ(Text(m_vPanel.m_GOLD), vCase.strGold) << vCase.strLimit;
        // With the level reached the ziro price is written too, although the odin button is off.
        // Lit buttons and written prices are therefore checked separately.
        EXPECT_EQ(Text(m_vPanel.m_ZIRO), vCase.strZiro) << vCase.strLimit;
    }
}

TEST_F(SkillWidgetTest, PositionsTheRowOrTheRecordLacksAreUnused)
{
    // Three counted columns, the middle one empty: the row keeps AP and DP, so position
    // 2 has no stat; the record holds only one level, so position 1 has none either.
    auto vChar = Character(2);
    // One level in the record against two stats in the row: a position counts as used only when
    // both have an entry for it.
    auto vContent = Content(vChar, Skill(iWideSkill, true, {2}));
    EXPECT_EQ(vContent.GetStatType(0), static_cast<int>(JQ_StatType::AP));
    EXPECT_EQ(vContent.GetStatType(1), JQ_SkillContent::m_iUnusedStat);
    EXPECT_EQ(vContent.GetStatType(2), JQ_SkillContent::m_iUnusedStat);

    vContent.a_SELECT(true);
    const auto& vUsed = vContent.m_STAT[0];
    EXPECT_TRUE(vUsed.m_COLLIDER->IsEnabled());
    EXPECT_FALSE(vUsed.m_NOTUSE->IsEnabled());
    EXPECT_TRUE(vUsed.m_SELECT->IsEnabled());
    // Level 2 out of the three level rows the chart has for this skill.
    EXPECT_EQ(Text(vUsed.m_LEVEL), "2/3");
    for (int i : {1, 2}) {
        const auto& vRow = vContent.m_STAT[static_cast<std::size_t>(i)];
        EXPECT_FALSE(vRow.m_COLLIDER->IsEnabled()) << i;
        EXPECT_TRUE(vRow.m_NOTUSE->IsEnabled()) << i;
        EXPECT_FALSE(vRow.m_NAME->GetObject()->IsActiveSelf()) << i;
        EXPECT_FALSE(vRow.m_SELECT->IsEnabled()) << i;
    }
    // Its level row 2 needs character level 3: odin only.
    EXPECT_FALSE(vContent.CanSTATUP());
    EXPECT_FALSE(GoldOn());
    EXPECT_TRUE(OdinOn());
    // The 2 is the ziro cost in level row 2, the row of the current level.
    EXPECT_EQ(Text(m_vPanel.m_ZIRO), "2");
    EXPECT_EQ(Text(m_vPanel.m_LIMIT), "needs 3");

    // Unused positions cannot be selected; the selection stays on stat 0.
    vContent.SelectSTAT(2);
    // Index 3 lies past the three rows, while index 2 is a row without a stat. Both are refused
    // without touching the selection.
    vContent.SelectSTAT(3);
    EXPECT_EQ(vContent.a_IndexOfSTAT(), 0);
    EXPECT_TRUE(vUsed.m_SELECT->IsEnabled());

    // A one-stat skill shown in the same rows leaves no stat of the last one behind.
    for (auto& vRow : vContent.m_STAT) {
        // Puts each row into a used state on purpose. If the content skipped unused rows when
        // drawing, these values would still be visible afterwards.
        vRow.m_COLLIDER->SetEnabled(true);
        vRow.m_NOTUSE->SetEnabled(false);
        vRow.a_CanLEARN(true);
        vRow.a_Disable(false);
        vRow.SetPerformance("DP 9", "next DP 10");
    }
    // The same content receives another skill, as happens when a slot is reused, so its rows have
    // to be cleared and not only filled.
    vContent.a_vCharSkillBase(Skill(iPlainSkill, true));
    vContent.a_SELECT(true);
    for (int i : {1, 2}) {
        const auto& vRow = vContent.m_STAT[static_cast<std::size_t>(i)];
        EXPECT_FALSE(vRow.m_COLLIDER->IsEnabled()) << i;
        EXPECT_TRUE(vRow.m_NOTUSE->IsEnabled()) << i;
        EXPECT_EQ(vRow.m_ICON->SpriteName(), "") << i;
        EXPECT_FALSE(vRow.m_CanLEARN->IsActiveSelf()) << i;
        // The effect labels are hidden through their objects, so the old effect text cannot show
        // whatever the label still holds.
        EXPECT_FALSE(vRow.m_PERFORMANCE[0]->GetObject()->IsActiveSelf()) << i;
        EXPECT_FALSE(vRow.m_PERFORMANCE[1]->GetObject()->IsActiveSelf()) << i;
    }
}

TEST_F(SkillWidgetTest, LearnedSkillShowsItsEffectsAndItsMaximum)
{
    // Stat 0 starts at level 1 with room to grow, and stat 1 is already at 3, the last level row.
    auto vSkill = Skill(iWideSkill, true, {1, 3});
    auto vContent = Content(Character(10), vSkill);
    vContent.a_SELECT(true);
    const auto& vRow = vContent.m_STAT[0];
    EXPECT_TRUE(vContent.CanSTATUP());
    EXPECT_TRUE(vRow.m_CanLEARN->IsActiveSelf());
    EXPECT_TRUE(vRow.m_BASE->IsActiveSelf());
    // rfind with position 0 tests for a prefix. The number behind it comes from the stat
    // calculation and is not pinned down here.
    EXPECT_EQ(Text(vRow.m_PERFORMANCE[0]).rfind("AP ", 0), 0u);
    EXPECT_EQ(Text(vRow.m_PERFORMANCE[1]).rfind("next AP ", 0), 0u);
    EXPECT_TRUE(GoldOn());
    // The gold cost of level row 1, the current level. Character level 10 is above the needed 1,
    // so gold is offered.
    EXPECT_EQ(Text(m_vPanel.m_GOLD), "100");
    // The scratch record carries the raise: the shown skill keeps its levels.
    EXPECT_EQ(vSkill->a_iSkillLevel(), (std::vector<int>{1, 3}));

    // At the maximum: the max-level text, no next effect, both buttons off.
    vSkill->a_iSkillLevel({3, 3});
    EXPECT_TRUE(vContent.StrengthenSTAT());
    EXPECT_EQ(Text(vRow.m_LEVEL), "MAX");
    // Level 3 has no row after it, so the next effect is emptied; otherwise the text from level 1
    // would remain.
    EXPECT_EQ(Text(vRow.m_PERFORMANCE[1]), "");
    EXPECT_FALSE(vRow.m_CanLEARN->IsActiveSelf());
    EXPECT_FALSE(vContent.CanSTATUP());
    EXPECT_FALSE(GoldOn());
    EXPECT_FALSE(OdinOn());
    EXPECT_EQ(Text(m_vPanel.m_LIMIT), "max info");
}

TEST_F(SkillWidgetTest, SkillNotLearnedOffersOdinBelowItsLearnLevelAndGoldFrom)
{
    // The learn level is 5, and the two cases sit on either side of it: at 4 the skill costs 7
    // ziro, at 5 it costs 1000 gold.
    for (const auto& [iLevel, bOdin, strExplain] : std::vector<std::tuple<int, bool, std::string>>{
             {4, true, "odin below 5"}, {5, false, "learn at 5"}}) {
        auto vContent = Content(Character(iLevel), Skill(iWideSkill, false));
        vContent.a_SELECT(true);
        EXPECT_TRUE(vContent.m_SlotLock->IsEnabled());
        // The learn mark on the slot stands for the gold way only. At level 4 the skill could be
        // had for odin, yet the mark stays off.
        EXPECT_EQ(vContent.m_CanLearn->IsActiveSelf(), !bOdin) << iLevel;
        EXPECT_EQ(vContent.m_LearningBefore.a_ZiroUseLearn(), bOdin) << iLevel;
        EXPECT_EQ(Text(vContent.m_LearningBefore.m_LEARNNEEDLEVEL), strExplain);
        EXPECT_EQ(Text(bOdin ? vContent.m_LearningBefore.m_ODINCOST : vContent.m_LearningBefore.m_GOLDCOST),
                  bOdin ? "7" : "1000");
        EXPECT_FALSE(vContent.m_STAT[0].m_BASE->IsActiveSelf());
        // The stat-up panel is closed in both cases, whichever currency the learn panel offers.
        EXPECT_EQ(Text(m_vPanel.m_LIMIT), "learn first");
        EXPECT_FALSE(GoldOn());
        EXPECT_FALSE(OdinOn());
    }
}

TEST_F(SkillWidgetTest, GroupSelectsOnlyContentsWithASkill)
{
    auto vChar = Character(10);
    auto vGroup = engine::Object::Create("Group")->AddComponent<JQ_SkillTestGroup>();
    vGroup->Build(JQ_SkillGroupCtrl::SkillSlotType::Active_TakeDown, m_vPanel);
    vGroup->a_vMainChar(vChar);

    // One skill for two contents: both stay empty and neither can be selected.
    vGroup->a_vCharSkillBases({Skill(iPlainSkill, true)});
    // TakeDown skills belong to slot 1 of the character, the entry that is checked after each
    // equip switch below.
    EXPECT_EQ(vGroup->a_iSkillSlot(), 1);
    EXPECT_FALSE(vGroup->SelectSLOT(0));
    EXPECT_FALSE(vGroup->SelectSLOT(1));
    // Index 2 lies past the two contents and is refused like an empty one.
    EXPECT_FALSE(vGroup->SelectSLOT(2));
    EXPECT_EQ(vGroup->GetContent(), nullptr);

    auto vFirst = Skill(iWideSkill, true, {1, 1});
    auto vSecond = Skill(iPlainSkill, true);
    // Equipping has two sides, the flag on the skill and the entry in the character's slot. Both
    // are set before the group is given the skills, so it starts from a consistent state.
    vFirst->a_IsEquip(true);
    vChar->EquipSkill(vFirst, JQ_SkillSLOT::skill_TakeDown);
    vGroup->a_vCharSkillBases({vFirst, vSecond});
    auto& vContents = vGroup->a_GetContents();
    EXPECT_TRUE(vContents[0].a_EQUIPSTATE());
    EXPECT_FALSE(vContents[1].a_EQUIPSTATE());

    // Equipping the second replaces the first in the character's slot.
    ASSERT_TRUE(vGroup->SelectSLOT(1));
    EXPECT_EQ(vGroup->GetContent(), &vContents[1]);
    // The return value tells the new state of the selected skill, true for equipped. The switch
    // also clears the flag of the skill that held the slot and redraws the other content.
    EXPECT_TRUE(vGroup->OnActiveEquipSwitch());
    EXPECT_FALSE(vFirst->a_IsEquip());
    EXPECT_TRUE(vSecond->a_IsEquip());
    EXPECT_FALSE(vContents[0].a_EQUIPSTATE());
    EXPECT_EQ(vChar->a_vSkillSLOTs()[1], vSecond);
    // And again unequips it: the slot empties.
    EXPECT_FALSE(vGroup->OnActiveEquipSwitch());
    EXPECT_EQ(vChar->a_vSkillSLOTs()[1], nullptr);
}

TEST_F(SkillWidgetTest, RowSelectsTheEquippedThenTheLearnedSkillOfItsClampedFirstGroup)
{
    auto vChar = Character(10);
    auto vEquipped = Skill(iPlainSkill, true);
    vEquipped->a_IsEquip(true);
    // The learned skill goes in before the equipped one. If the row simply took the first learned
    // skill, it would choose index 0 and the test would notice.
    ASSERT_TRUE(vChar->AddSKILL(Skill(iWideSkill, true, {1, 1}), false));
    ASSERT_TRUE(vChar->AddSKILL(vEquipped, false));
    // Both skills must be in the TakeDown group: with fewer than two, the contents would stay
    // empty and nothing could be selected.
    ASSERT_EQ(vChar->GetBySkillGroups(JQ_SkillGroup::TakeDown).size(), 2u);

    struct Case {
        int iInit, iExpectGroup;
    };
    // With two groups the valid indexes are 0 and 1, so -1 becomes 0, while 2 and 7 become 1.
    for (const auto& vCase : std::vector<Case>{{-1, 0}, {0, 0}, {2, 1}, {7, 1}}) {
        auto vObject = engine::Object::Create("Row");
        std::vector<Ref<JQ_SkillGroupCtrl>> vGroups;
        for (auto eType : {JQ_SkillGroupCtrl::SkillSlotType::Active_TakeDown,
                           JQ_SkillGroupCtrl::SkillSlotType::Active_Airborne}) {
            // Fresh groups for each case, so a selection made in one case cannot carry over to the
            // next.
            auto vGroup = engine::Object::Create("Group")->AddComponent<JQ_SkillTestGroup>();
            vGroup->Build(eType, m_vPanel);
            vGroups.push_back(vGroup);
        }
        auto vRow = vObject->AddComponent<JQ_SkillTestSlotRow>();
        vRow->Build(vCase.iInit, vGroups);

        // Reset hands the character and panel on to the groups, fills them from the character's
        // skills and returns the group it starts with. The groups were given to the row beforehand
        // through Build.
        auto vFirst = vRow->Reset(vChar, m_vPanel, nullptr, JQ_SkillGroup::TakeDown);
        EXPECT_EQ(vFirst, vGroups[static_cast<std::size_t>(vCase.iExpectGroup)]) << vCase.iInit;
        if (vCase.iExpectGroup == 0) {
            // The equipped skill wins over the learned one before it.
            EXPECT_EQ(vRow->a_SLOTINDEX(), 1);
            // Compared by address: the selected content has to be the group's own second entry,
            // not an equal copy.
            EXPECT_EQ(vFirst->GetContent(), &vFirst->a_GetContents()[1]);
        } else {
            // AirBorne has no skills: nothing is selected.
            EXPECT_EQ(vFirst->GetContent(), nullptr);
        }
    }
}

} // namespace

namespace {

// A tab content that counts what the screen and its tab hand it.
class JQ_SkillTestContent : public JQ_SkillComponentBase {
    ENGINE_CLASS(JQ_SkillTestContent, JQ_SkillComponentBase)
public:
    // Counts instead of drawing, so a test can tell one reset from two.
    void ResetComponent() override { ++m_iResets; }
    void OnAPI_SKILL_UPDATE_FAILED() override { ++m_iFailures; }
    void OnAPI_SKILL_STATUP_COMPOLETE() override { ++m_iStatUps; }
    // This and the next two are reached by name, from a tab's message delegate or a box button,
    // and so need an entry in the description further down.
    void OnMessage() { ++m_iMessages; }
    void OnBuy() { ++m_iBuys; }
    void OnCancel() { ++m_iCancels; }

    int m_iResets = 0;
    int m_iFailures = 0;
    int m_iStatUps = 0;
    int m_iMessages = 0;
    int m_iBuys = 0;
    int m_iCancels = 0;
};

// A back loader that notes going back instead of loading a scene.
class JQ_SkillTestLoader : public JQ_SceneLoader {
    ENGINE_CLASS(JQ_SkillTestLoader, JQ_SceneLoader)
public:
    void GoBACK() override { ++m_iBacks; }

    int m_iBacks = 0;
};

} // namespace

// The three listed methods are the ones that templates and Callback::Make look up by string. The
// overrides above are ordinary virtual calls and need no entry.
ENGINE_DESCRIBE(JQ_SkillTestContent, METHOD(OnMessage), METHOD(OnBuy), METHOD(OnCancel))
ENGINE_DESCRIBE(JQ_SkillTestLoader)

namespace {

// Builds one tab as template text. Tab 1 refers to Content1 and to its own children On and Off, so
// ContentJson with the same number has to be in the same screen. The message delegate calls
// OnMessage on that content, which makes the opening of a tab countable.
std::string TabJson(int i)
{
    const auto strTab = "Tab" + std::to_string(i);
    const auto strContent = "#Content" + std::to_string(i) + ":JQ_SkillTestContent";
    return R"({"name": ")" + strTab + R"(", "components": [{"class": "JQ_SkillTabCtrl", "fields": {
        "m_vTabComponent": ")" +
           strContent + R"(", "m_vActive": "#)" + strTab + R"(/On",
        "m_vInActive": "#)" +
           strTab + R"(/Off",
        "m_vMsgDelegate": {"target": ")" +
           strContent + R"(", "method": "OnMessage", "args": []}}}],
        "children": [{"name": "On"}, {"name": "Off"}]})";
}

// The content refers to the object control on its own object. That control is what the tab uses to
// show or hide it, and a_IsEnable reflects the result.
std::string ContentJson(int i)
{
    const auto strName = "Content" + std::to_string(i);
    return R"({"name": ")" + strName + R"(", "components": [{"class": "JQ_GameObjCtrl"},
        {"class": "JQ_SkillTestContent", "fields": {"m_vObjectCtrl": "#)" +
           strName + R"(:JQ_GameObjCtrl"}}]})";
}

class SkillScreenTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        engine::Input::Install();
        // Input is shared static state, so it is cleared for each test; a key left down earlier
        // would otherwise count for this screen.
        engine::Input::Reset();
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        // The screen template names its loader, tabs and contents by object name. Renaming one in
        // the helpers above means changing these references too. Tab1 is the initial tab, which
        // the first test depends on.
        UseTemplates({
            {"Prefabs/Test/skill",
             R"({"name": "Screen", "components": [{"class": "JQ_SkillUI", "fields": {
                 "m_vPopupUIs": "#Popups", "m_vBackLoader": "#Back:JQ_SkillTestLoader",
                 "m_vInitalizeTab": "#Tab1:JQ_SkillTabCtrl",
                 "m_vTabCtrls": ["#Tab1:JQ_SkillTabCtrl", "#Tab2:JQ_SkillTabCtrl"]}}],
                "children": [{"name": "Popups"}, {"name": "Back", "components": [{"class": "JQ_SkillTestLoader"}]}, )" +
                 TabJson(1) + ", " + TabJson(2) + ", " + ContentJson(1) + ", " + ContentJson(2) + "]}"},
            // A two-button box: buy, cancel, and the dismiss trigger after them.
            {"Prefabs/Test/box", R"({"name": "Box", "components": [{"class": "JQ_MessageBoxCtrl", "fields": {
                 "m_vTwoButtonTriggers": ["#Two/Button1", "#Two/Button2", "#Two/Dismiss"],
                 "m_vButtonGroup": ["#One", "#Two", "#Three", "#None"]}}],
                "children": [{"name": "One"}, {"name": "Three"}, {"name": "None"}, {"name": "Two", "children": [
                  {"name": "Button1", "components": [{"class": "ClickTrigger"}]},
                  {"name": "Button2", "components": [{"class": "ClickTrigger"}]},
                  {"name": "Dismiss", "components": [{"class": "ClickTrigger"}]}]}]})"},
        });
        m_vScreen = Spawn("Prefabs/Test/skill");
        ASSERT_TRUE(m_vScreen);
        // The screen opens its initial tab as it starts up, so this frame has to pass before the
        // counters and the current tab mean anything.
        Frames(1);
        m_vUI = m_vScreen->GetComponent<JQ_SkillUI>();
        m_vContents = {m_vScreen->Find("Content1")->GetComponent<JQ_SkillTestContent>(),
                       m_vScreen->Find("Content2")->GetComponent<JQ_SkillTestContent>()};
        m_vTabs = {m_vScreen->Find("Tab1")->GetComponent<JQ_SkillTabCtrl>(),
                   m_vScreen->Find("Tab2")->GetComponent<JQ_SkillTabCtrl>()};
        // Stops the test here if a lookup came back empty, so the tests can use the members
        // without checking them again.
        ASSERT_TRUE(m_vUI && m_vContents[0] && m_vContents[1] && m_vTabs[0] && m_vTabs[1]);
    }

    // A full key stroke: down, a frame to handle it, up, and another frame. The release makes the
    // next call count as a new press, which the back key test needs for its second stroke.
    void PressBack()
    {
        engine::Input::PushKey("escape", true);
        Frames(1);
        engine::Input::PushKey("escape", false);
        Frames(1);
    }

    engine::Ref<engine::Object> m_vScreen;
    Ref<JQ_SkillUI> m_vUI;
    std::vector<Ref<JQ_SkillTestContent>> m_vContents;
    std::vector<Ref<JQ_SkillTabCtrl>> m_vTabs;
};

TEST_F(SkillScreenTest, OpensOnTheInitialTabAndSwitchesOnlyToAnotherTab)
{
    EXPECT_EQ(m_vUI->a_vCurrentTab(), m_vTabs[0]);
    // Opening counts one reset and one message for the first content; both come from the frame run
    // in SetUp.
    EXPECT_EQ(m_vContents[0]->m_iResets, 1);
    EXPECT_EQ(m_vContents[0]->m_iMessages, 1);
    EXPECT_TRUE(m_vContents[0]->a_IsEnable());
    EXPECT_FALSE(m_vContents[1]->a_IsEnable());
    EXPECT_TRUE(m_vScreen->Find("Tab1/On")->IsActiveSelf());
    EXPECT_FALSE(m_vScreen->Find("Tab1/Off")->IsActiveSelf());

    // The tab on show is not reset again.
    m_vUI->OnTabSelect(m_vTabs[0]);
    // Still 1: selecting the current tab again is ignored, so a second tap does not throw away
    // what the tab shows.
    EXPECT_EQ(m_vContents[0]->m_iResets, 1);

    m_vUI->OnTabSelect(m_vTabs[1]);
    EXPECT_EQ(m_vUI->a_vCurrentTab(), m_vTabs[1]);
    EXPECT_FALSE(m_vContents[0]->a_IsEnable());
    EXPECT_TRUE(m_vContents[1]->a_IsEnable());
    EXPECT_EQ(m_vContents[1]->m_iResets, 1);
    EXPECT_FALSE(m_vScreen->Find("Tab1/On")->IsActiveSelf());

    // Completions and failures reach the tab on show only.
    m_vUI->OnAPI_SKILL_STATUP_COMPLETE();
    m_vUI->OnAPI_SKILL_UPDATE_FAILED();
    EXPECT_EQ(m_vContents[1]->m_iStatUps, 1);
    EXPECT_EQ(m_vContents[1]->m_iFailures, 1);
    // The sum is 0 only if both counters are, since neither can go below it.
    EXPECT_EQ(m_vContents[0]->m_iStatUps + m_vContents[0]->m_iFailures, 0);
}

TEST_F(SkillScreenTest, BackKeyClosesABoxThroughItsLastButtonThenLeaves)
{
    auto vBox = Spawn("Prefabs/Test/box");
    ASSERT_TRUE(vBox);
    // Popups is the object the screen was given for its open boxes. The back key looks there
    // first, so the box has to be its child.
    vBox->SetParent(m_vScreen->Find("Popups"), false);
    auto vBoxCtrl = vBox->GetComponent<JQ_MessageBoxCtrl>();
    const auto& vContent = m_vContents[0];
    // One callback list per trigger: buy, cancel, dismiss. Dismiss also runs OnBuy, so a buy count
    // of 0 rules out both wrong buttons at once.
    vBoxCtrl->ResetMessageBox(JQ_MBType::TwoButton, "odin shortage", {},
                              {{engine::Callback::Make(vContent, "OnBuy")},
                               {engine::Callback::Make(vContent, "OnCancel")},
                               {engine::Callback::Make(vContent, "OnBuy")}});
    // The last button is the second one, although a third trigger follows it: the dismiss trigger
    // does not count as a button.
    ASSERT_EQ(vBoxCtrl->GetLastButton(), vBox->Find("Two/Button2"));

    PressBack();
    // The cancel button ran, neither the buy button nor the dismissal; the box is gone,
    // the buttons re-armed, and the screen stays.
    EXPECT_EQ(vContent->m_iCancels, 1);
    EXPECT_EQ(vContent->m_iBuys, 0);
    // After closing the box the screen calls the update-failed handler of the current tab, as if
    // the request had ended without success. This is how buttons waiting for an answer become
    // usable again.
    EXPECT_EQ(vContent->m_iFailures, 1);
    EXPECT_TRUE(m_vScreen->Find("Popups")->Children().empty());
    auto vLoader = m_vScreen->Find("Back")->GetComponent<JQ_SkillTestLoader>();
    EXPECT_EQ(vLoader->m_iBacks, 0);

    // With no box left the same key goes to the back loader. The failure count stays at 1, because
    // nothing was closed this time.
    PressBack();
    EXPECT_EQ(vLoader->m_iBacks, 1);
    EXPECT_EQ(vContent->m_iFailures, 1);
}

} // namespace
