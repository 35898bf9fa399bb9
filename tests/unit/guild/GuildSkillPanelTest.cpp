// The guild skill panel: its labels, who may raise and reset, the boxes that stop a
// raise, what a confirmed raise or reset sends and announces, and a guild whose skill
// rows are missing or short.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildSkillData.h"
#include "game/guild/JQ_GuildSkillKind.h"
#include "game/guild/JQ_GuildSkillMgrCtrl.h"
#include "tests/support/ChartRows.h"
#include "tests/unit/guild/GuildFixture.h"

namespace solvane::testing {
namespace {

using Position = JQ_GuildMemberPositionType;
using Kind = JQ_GuildSkillKind;

// The tests compare whole sentences, so these texts fix the order of the arguments. The wealth
// format is quoted because it holds a comma, which would otherwise end its CSV field.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_level,Lv.{0}\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_ui_guild_buffskill_percent_applied,{0}%\n"
                               "text_key_ui_guild_skill_weapon_buff_explanation,{0}% a grade\n"
                               "text_key_ui_guild_skill_error_001,no points\n"
                               "text_key_ui_guild_skill_error_002,at maximum\n"
                               "text_key_ui_guild_msg_001,{0} point(s) for {1}: {2}% to {3}%\n"
                               "text_key_ui_guild_msg_002,reset for {0}\n"
                               "noun_weapon,Weapon\n"
                               "noun_sub,Sub-weapon\n"
                               "noun_armor,Armour\n"
                               "noun_accessory,Accessory\n";

// The label list has no keys of its own, so its order matters: grade and points, then level and
// percent for each buff, with the price last. The weapon buff alone has a third label, for its
// note.
constexpr const char* kPanel =
    R"({"name": "panel", "components": [{"class": "JQ_GuildSkillMgrCtrl", "fields": {
  "m_vLabels": ["#Grade:Label", "#Points:Label", "#WLevel:Label", "#WPercent:Label", "#WNote:Label",
                "#SLevel:Label", "#SPercent:Label", "#ALevel:Label", "#APercent:Label", "#CLevel:Label",
                "#CPercent:Label", "#Price:Label"],
  "m_vOnOffUIs": ["#Raise"]}}],
  "children": [{"name": "Grade", "components": [{"class": "Label"}]}, {"name": "Points", "components": [{"class": "Label"}]},
    {"name": "WLevel", "components": [{"class": "Label"}]}, {"name": "WPercent", "components": [{"class": "Label"}]},
    {"name": "WNote", "components": [{"class": "Label"}]}, {"name": "SLevel", "components": [{"class": "Label"}]},
    {"name": "SPercent", "components": [{"class": "Label"}]}, {"name": "ALevel", "components": [{"class": "Label"}]},
    {"name": "APercent", "components": [{"class": "Label"}]}, {"name": "CLevel", "components": [{"class": "Label"}]},
    {"name": "CPercent", "components": [{"class": "Label"}]}, {"name": "Price", "components": [{"class": "Label"}]},
    {"name": "Raise"}]})";

// Builds the skill through its own JSON reader, with both numbers as strings, so the tests also
// depend on that reader and its keys.
Shared<JQ_GuildSkill> Skill(Kind eKind, int iLevel)
{
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, JQ_GuildSkill::m_strSkillKindKEY, std::to_string(static_cast<int>(eKind)));
    JQ_JSONCtrl::SetData(vNode, JQ_GuildSkill::m_strLevelKEY, std::to_string(iLevel));
    auto vSkill = Shared<JQ_GuildSkill>::Make();
    vSkill->FromJSON(vNode);
    return vSkill;
}

// SetUp fills the chart rows, the guild's skill levels and the player's money, then spawns the
// panel. A raise or reset first opens a box; PressYes sends the request, and invoking the recorded
// callback stands for the reply that leads to a notice.
class GuildSkillPanelTest : public GuildTest {
protected:
    Templates MoreTemplates() const override { return {{"Prefabs/Test/panel", kPanel}}; }

    void SetUp() override
    {
        GuildTest::SetUp();
        ASSERT_TRUE(engine::Localization::Merge(kTexts));
        JQ_GuildChartDataMgr::m_dicBasicDATA[JQ_GuildBasicType::GuildSkillResetPrice] = 500;
        // The weapon buff takes 3% a grade; the armour buff 2.9% a level counts as 2%.
        AddRow(Kind::WeaponBuff, "noun_weapon", "3", 1, 10);
        AddRow(Kind::SubWeaponBuff, "noun_sub", "5", 1, 5);
        AddRow(Kind::ArmorBuff, "noun_armor", "2.9", 3, 5);
        AddRow(Kind::AccessoryBuff, "noun_accessory", "1", 1, 5);
        // Levels are in the order of the kinds: weapon 2, sub-weapon 0, armour 3, accessory 0. The
        // armour tests count on the 3.
        SetLevels({2, 0, 3, 0});
        m_vPanelOBJ = Spawn("Prefabs/Test/panel");
        m_vPanel = m_vPanelOBJ->GetComponent<JQ_GuildSkillMgrCtrl>();
        // 600 covers the reset price of 500, so money does not stop a reset unless a test lowers
        // it.
        m_vAccount->a_lZiro(600);
    }

    // Writes over the row already held for that kind. The per-level value is passed as text, as a
    // chart would give it, so "2.9" goes through the real parsing.
    static void AddRow(Kind eKind, const char* strNoun, const char* strPerLevel, int iNeed, int iMax)
    {
        JQ_GuildChartDataMgr::m_dicGuildSkillDATA[eKind] =
            ReadChartRow<JQ_GuildSkillData>({{"iID", std::to_string(static_cast<int>(eKind))},
                                             {"btSkillType", "1"},
                                             {"strNounKEY", strNoun},
                                             {"fPerLevel", strPerLevel},
                                             {"iNeedPoint", std::to_string(iNeed)},
                                             {"iMaxLevel", std::to_string(iMax)}});
    }

    void SetLevels(const std::vector<int>& vLevels)
    {
        std::vector<Shared<JQ_GuildSkill>> vSkills;
        for (std::size_t i = 0; i < vLevels.size(); ++i) {
            // Kinds start at 1 and the list at 0: index 2 becomes kind 3, the armour buff. A list
            // shorter than four simply lacks the later kinds.
            vSkills.push_back(Skill(static_cast<Kind>(i + 1), vLevels[i]));
        }
        m_vAccount->a_vGuild()->a_vSKILLs(vSkills);
    }

    engine::Ref<engine::Object> m_vPanelOBJ;
    Ref<JQ_GuildSkillMgrCtrl> m_vPanel;
};

TEST_F(GuildSkillPanelTest, LabelsShowLevelsTimesTheWholePerLevelValue)
{
    m_vPanel->ResetCTRL();
    EXPECT_EQ(TextOf(m_vPanelOBJ, "Points"), "5");
    EXPECT_EQ(TextOf(m_vPanelOBJ, "WLevel"), "Lv.2");
    // Level 2 times 3 a level gives 6%. For the armour below, 2.9 is cut to 2 before multiplying,
    // so level 3 gives 6% as well; cutting afterwards would turn 8.7 into 8%.
    EXPECT_EQ(TextOf(m_vPanelOBJ, "WPercent"), "6%");
    EXPECT_EQ(TextOf(m_vPanelOBJ, "ALevel"), "Lv.3");
    EXPECT_EQ(TextOf(m_vPanelOBJ, "APercent"), "6%");
    // The weapon buff's note gives the weapon buff's own step, not the sub-weapon's.
    EXPECT_EQ(TextOf(m_vPanelOBJ, "WNote"), "3% a grade");
    EXPECT_EQ(TextOf(m_vPanelOBJ, "Price"), "500");
    EXPECT_TRUE(Shown(m_vPanelOBJ, "Raise"));

    SetMyPosition(Position::subowner);
    // A change of position shows only after a redraw, so the panel is refreshed before the button
    // is looked for.
    m_vPanel->ResetUI();
    EXPECT_FALSE(Shown(m_vPanelOBJ, "Raise"));
}

TEST_F(GuildSkillPanelTest, ConfirmedRaiseSendsAndTheNoticeCarriesTheLevel)
{
    m_vPanel->OnUpgradeArmorBuff();
    ASSERT_EQ(Boxes().size(), 1u);
    // The cost is the row's 3 points. The percentages run from level 3 to level 4 at a whole 2 a
    // level: 3 x 2 = 6 and 4 x 2 = 8.
    EXPECT_EQ(Boxes()[0].strMSG, "3 point(s) for Armour: 6% to 8%");
    EXPECT_EQ(Boxes()[0].vKEYs, (std::vector<std::string>{"text_key_ui_yes", "text_key_ui_no"}));
    EXPECT_TRUE(Calls().empty());

    PressYes(0);
    ASSERT_EQ(Calls().size(), 1u);
    // The first value is 2 for a raise and 4 for a reset. Then come the guild, the player, an
    // unused 0 and the kind, 3 for armour.
    EXPECT_EQ(Calls()[0].vArgs, (std::vector<std::int64_t>{2, kGuildNo, kMe, 0, 3}));
    Calls()[0].vCallback->Invoke();
    // The notice names kind 3 and the level reached, 4, so whoever receives it can set the level
    // without adding to it.
    EXPECT_EQ(Notices(), (std::vector<JQ_GuildTestSession::Notice>{{5, 3, 4, "Armour"}}));
    // The level changes when the notice comes back, not on the reply.
    EXPECT_EQ(m_vAccount->a_vGuild()->a_vSKILLs()->at(2)->a_btLevel(), 3);
}

TEST_F(GuildSkillPanelTest, RaiseStopsWithoutPointsAtMaximumAndForOthers)
{
    // One point passes even for a skill that costs three: the server weighs the cost.
    m_vAccount->a_vGuild()->a_btSkillPoint(1);
    m_vPanel->OnUpgradeArmorBuff();
    ASSERT_EQ(Boxes().size(), 1u);
    // Three characters are enough to tell the question "3 point(s) for..." from the refusals "no
    // points" and "at maximum".
    EXPECT_EQ(Boxes()[0].strMSG.substr(0, 3), "3 p");

    m_vAccount->a_vGuild()->a_btSkillPoint(0);
    m_vPanel->OnUpgradeArmorBuff();
    EXPECT_EQ(Boxes().back().strMSG, "no points");

    m_vAccount->a_vGuild()->a_btSkillPoint(5);
    // The sub-weapon row ends at level 5. Points are put back to 5 first, so that the maximum is
    // the reason for the refusal and not a lack of points.
    SetLevels({0, 5, 0, 0});
    m_vPanel->OnUpgradeSubWeaponBuff();
    EXPECT_EQ(Boxes().back().strMSG, "at maximum");

    // The count is kept because boxes from the steps above are still listed; a deputy's raise and
    // reset must add none.
    const auto iBoxes = Boxes().size();
    SetMyPosition(Position::subowner);
    m_vPanel->OnUpgradeAccessoryBuff();
    m_vPanel->OnResetETCbuff();
    EXPECT_EQ(Boxes().size(), iBoxes);
    EXPECT_TRUE(Calls().empty());
}

TEST_F(GuildSkillPanelTest, MissingOrShortSkillListsChangeNothing)
{
    // The first round has no skill list at all. The second has two entries, so armour and
    // accessory have none, and although the sub-weapon is raised the reset must not ask either.
    for (const auto& vLevels : {std::optional<std::vector<int>>{}, std::optional<std::vector<int>>{{1, 1}}}) {
        if (vLevels) {
            SetLevels(*vLevels);
        } else {
            m_vAccount->a_vGuild()->a_vSKILLs(std::nullopt);
        }
        m_vPanel->ResetCTRL();
        m_vPanel->OnUpgradeArmorBuff();
        m_vPanel->OnUpgradeAccessoryBuff();
        m_vPanel->OnResetETCbuff();
    }
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Calls().empty());
    // The label keeps its empty text: a missing skill is not shown as level 0.
    EXPECT_EQ(TextOf(m_vPanelOBJ, "ALevel"), "");
}

TEST_F(GuildSkillPanelTest, ResetNeedsRaisedLevelsAndTheOdin)
{
    // The weapon buff alone is raised, and this reset does not count it, so there is nothing to
    // give back and no box opens.
    SetLevels({4, 0, 0, 0});
    m_vPanel->OnResetETCbuff();
    EXPECT_TRUE(Boxes().empty());

    SetLevels({4, 1, 0, 2});
    // One short of the price of 500 is refused, and the exact price further down is accepted,
    // which pins the limit itself.
    m_vAccount->a_lZiro(499);
    m_vPanel->OnResetETCbuff();
    EXPECT_TRUE(Boxes().empty());

    m_vAccount->a_lZiro(500);
    m_vPanel->OnResetETCbuff();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].strMSG, "reset for 500");
    PressYes(0);
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].vArgs, (std::vector<std::int64_t>{4, kGuildNo, kMe, 0, 0}));
    Calls()[0].vCallback->Invoke();
    // A reset concerns no single skill, so the kind and level are 0 and the name is empty.
    EXPECT_EQ(Notices(), (std::vector<JQ_GuildTestSession::Notice>{{4, 0, 0, ""}}));
}

} // namespace
} // namespace solvane::testing
