// The ancient skill panel: the liberation conditions, the active skill's caps and
// hints, the passive conditions, the price forms, the reuse time and the stat-up button.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/skills/JQ_AncientForceSkillCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "tests/unit/skills/AncientFixture.h"

namespace {

using Info = JQ_AncientForceSkillCtrl::JQ_SkillInfoButtonType;
using solvane::testing::AncientTest;

// Drives JQ_AncientForceSkillCtrl through its public calls and reads the result back from plain
// widgets, with no packaged screen. The fixture builds the widgets, puts them into the panel's
// fields by name and resets the panel. A test then writes chart rows, character records and the
// account double, calls ResetActive or ResetPassive, and compares labels, button visibility and
// localize keys. The panel shows what it read at its last redraw, so the data has to be in place
// before that call. The stat-up test also runs frames, because the request ends in a later frame.
constexpr int kGroup = 101;
// A group's active skill has the group id times ten, so group 101 owns skill 1010. The name key
// name_1010 and the loop over six groups further down rest on the same rule.
constexpr int kSkillID = kGroup * 10;
constexpr int kCategoryPassiveID = 1000001;

class AncientSkillPanelTest : public AncientTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first: the formula, skill and account helpers used from here on
        // belong to it.
        AncientTest::SetUp();
        // Category passive row: upgrade count 2, passive cap 5, active caps 10 and 15.
        Formula(JQ_StatType::AncientCategoryPassive, {2, 5, 10, 15});
        // The 5 is a percentage per level of the final passive: at level 3 the reuse time drops by
        // 15 percent, from 20 to 17.
        Formula(JQ_StatType::AncientFinalPassive, {5});
        Materials(999);

        auto vObj = engine::Object::Create("Panel");
        m_vPanel = vObj->AddComponent<JQ_AncientForceSkillCtrl>();
        // Two of everything that exists per stat. The vectors run in parallel, so index i means
        // the same stat in icons, levels, selection marks and learn marks. The two column vectors
        // are indexed differently: their entry 1 holds the next level's effect.
        for (int i = 0; i < 2; ++i) {
            const auto strIndex = std::to_string(i);
            auto vIcon = engine::Object::Create("Icon" + strIndex, vObj);
            m_vIcons.push_back(vIcon->AddComponent<engine::Sprite>());
            m_vIconColliders.push_back(vIcon->AddComponent<engine::TouchCollider>());
            m_vLevels.push_back(NewLabel("Level" + strIndex, vObj));
            m_vSelects.push_back(engine::Object::Create("Select" + strIndex, vObj));
            m_vCanLearn.push_back(engine::Object::Create("CanLearn" + strIndex, vObj));
            m_vColumns.push_back(NewLabel("Column" + strIndex, vObj));
            m_vPassiveColumns.push_back(NewLabel("PassiveColumn" + strIndex, vObj));
        }
        // Five condition rows. An active skill's conditions fill four of them, three materials and
        // the part count, and the fifth has to come out blank.
        for (int i = 0; i < 5; ++i) {
            m_vNames.push_back(NewLabel("Name" + std::to_string(i), vObj));
            m_vValues.push_back(NewLabel("Value" + std::to_string(i), vObj));
        }
        for (int i = 0; i < 3; ++i) {
            m_vButtons.push_back(engine::Object::Create("Button" + std::to_string(i), vObj));
        }
        // The collider sits on the third button's own object. Its enabled state is separate from
        // the object's active state: Shown reads the latter, the stat-up test the former.
        m_vUpgrade = m_vButtons[2]->AddComponent<engine::TouchCollider>();
        m_vGoldType = engine::Object::Create("GoldType", vObj)->AddComponent<engine::Localize>();
        m_vGold = NewLabel("Gold", vObj);
        // The icon is a child of the price label, so its local position is measured from the
        // label. The price test depends on this when it works out the offset from the label's
        // width.
        m_vGoldIcon = engine::Object::Create("GoldIcon", m_vGold->GetObject());
        m_vHint = NewLabel("Hint", vObj);
        m_vPassiveLevel = NewLabel("PassiveLevel", vObj);
        m_vNoneItem = engine::Object::Create("NoneItem", vObj);
        m_vCondition = engine::Object::Create("Condition", vObj);

        // The fields are reached by name and by exact type. The names are plain strings, so
        // renaming a field in the panel means changing it here as well.
        FieldOf<std::vector<Ref<engine::Sprite>>>(m_vPanel, "m_vActiveIcon") = m_vIcons;
        FieldOf<std::vector<Ref<engine::TouchCollider>>>(m_vPanel, "m_vActiveSelectCollider") =
            m_vIconColliders;
        FieldOf<std::vector<Ref<engine::Label>>>(m_vPanel, "m_vActiveLevelLabel") = m_vLevels;
        FieldOf<std::vector<Ref<engine::Object>>>(m_vPanel, "m_vActiveSelect") = m_vSelects;
        FieldOf<std::vector<Ref<engine::Object>>>(m_vPanel, "m_vActiveCanLearn") = m_vCanLearn;
        FieldOf<std::vector<Ref<engine::Label>>>(m_vPanel, "m_vActiveColumnValueLabel") = m_vColumns;
        FieldOf<std::vector<Ref<engine::Label>>>(m_vPanel, "m_vPassiveColumnValueLabel") = m_vPassiveColumns;
        FieldOf<std::vector<Ref<engine::Label>>>(m_vPanel, "m_vSkillOpenConditionNameLabel") = m_vNames;
        FieldOf<std::vector<Ref<engine::Label>>>(m_vPanel, "m_vOpenConditionValueLabel") = m_vValues;
        FieldOf<std::vector<Ref<engine::Object>>>(m_vPanel, "m_vSkillInfoButtons") = m_vButtons;
        FieldOf<Ref<engine::TouchCollider>>(m_vPanel, "m_vUpgradeButtonCollider") = m_vUpgrade;
        FieldOf<Ref<engine::Localize>>(m_vPanel, "m_vSkillGoldTYPE") = m_vGoldType;
        FieldOf<Ref<engine::Label>>(m_vPanel, "m_vSkillGoldValueLabel") = m_vGold;
        FieldOf<Ref<engine::Object>>(m_vPanel, "m_vSkillGoldICON") = m_vGoldIcon;
        FieldOf<Ref<engine::Label>>(m_vPanel, "m_vActiveSkillUpExplain") = m_vHint;
        FieldOf<Ref<engine::Label>>(m_vPanel, "m_vPassiveLevelLabel") = m_vPassiveLevel;
        FieldOf<Ref<engine::Object>>(m_vPanel, "m_vNoneItemTextObj") = m_vNoneItem;
        FieldOf<Ref<engine::Object>>(m_vPanel, "m_vSkillOpenCondition") = m_vCondition;
        // Reset comes after the last field is filled, so the panel starts with its complete set of
        // widgets.
        m_vPanel->ResetComponent();
    }

    // The enum value is used directly as the index, so the button order made in SetUp has to match
    // the values of JQ_SkillInfoButtonType. It reads the button's own flag and takes no account of
    // its parents.
    bool Shown(Info eType) const { return m_vButtons[static_cast<std::size_t>(eType)]->IsActiveSelf(); }

    // A liberated group 101 of category 1 whose skill has two stats at those levels,
    // twenty level rows, and the category passive at a level (none: not open).
    Shared<JQ_CharSkillBase> LiberatedGroup(std::vector<int> vLevels, int iPassiveLevel)
    {
        // 1023 is ten set bits, one for each of the ten parts, and the last argument marks the
        // group as liberated. The stored materials can therefore stay at 0.
        Ancient(kGroup, 1023, {0, 0, 0}, true);
        Liberate(kGroup, {10, 5, 1}, 50000);
        auto vSkill = Skill(kSkillID, {1, 2}, std::move(vLevels), 20);
        // Level 0 does two things at once: the passive is not opened and no record is made for it.
        // A test that wants it open without a record calls OpenPassives itself.
        if (iPassiveLevel > 0) {
            OpenPassives({JQ_InfluenceType::Andarasa});
            Skill(kCategoryPassiveID, {39}, {iPassiveLevel}, 10);
        }
        return vSkill;
    }

    // The component under test. It holds the same widget references as the members below, so
    // whatever it draws can be read through them.
    Ref<JQ_AncientForceSkillCtrl> m_vPanel;
    std::vector<Ref<engine::Sprite>> m_vIcons;
    std::vector<Ref<engine::TouchCollider>> m_vIconColliders;
    std::vector<Ref<engine::Label>> m_vLevels;
    std::vector<Ref<engine::Object>> m_vSelects;
    std::vector<Ref<engine::Object>> m_vCanLearn;
    std::vector<Ref<engine::Label>> m_vColumns;
    std::vector<Ref<engine::Label>> m_vPassiveColumns;
    // Names and values are paired by row: m_vNames[i] labels the condition whose progress stands
    // in m_vValues[i].
    std::vector<Ref<engine::Label>> m_vNames;
    std::vector<Ref<engine::Label>> m_vValues;
    std::vector<Ref<engine::Object>> m_vButtons;
    Ref<engine::TouchCollider> m_vUpgrade;
    Ref<engine::Localize> m_vGoldType;
    Ref<engine::Label> m_vGold;
    Ref<engine::Object> m_vGoldIcon;
    Ref<engine::Label> m_vHint;
    Ref<engine::Label> m_vPassiveLevel;
    Ref<engine::Object> m_vNoneItem;
    Ref<engine::Object> m_vCondition;
};

TEST_F(AncientSkillPanelTest, AGroupNotLiberatedShowsItsMaterialsAndRegisteredParts)
{
    Liberate(kGroup, {10, 5, 1}, 50000);
    // The mask has bits 0, 2 and 9 set, which makes three registered parts and the text 3/10. The
    // materials 4, 5 and 0 stand against needs of 10, 5 and 1.
    Ancient(kGroup, 0b1000000101, {4, 5, 0}, false);
    // A marker text shows whether the call drew at all: it survives only if ResetActive returns
    // before filling the rows.
    m_vValues[0]->SetText("kept");
    m_vPanel->ResetActive(0, 0);
    EXPECT_EQ(TextOf(m_vValues[0]), "kept") << "a group id below 1 changes nothing";

    m_vPanel->ResetActive(kGroup, 0);
    EXPECT_TRUE(m_vCondition->IsActiveSelf());
    // The order is fixed: three materials as stored/needed, then the parts out of ten, then an
    // empty row.
    const std::vector<std::string> vValues = {"4/10", "5/5", "0/1", "3/10", ""};
    for (std::size_t i = 0; i < vValues.size(); ++i) {
        EXPECT_EQ(TextOf(m_vValues[i]), vValues[i]) << i;
    }
    EXPECT_EQ(TextOf(m_vNames[3]), engine::Localization::Get("text_key_btn_reg_item"));
    EXPECT_EQ(TextOf(m_vNames[4]), "");
    // The first short material offers the storage; nothing to liberate yet.
    EXPECT_TRUE(Shown(Info::resources));
    EXPECT_FALSE(Shown(Info::item));
    EXPECT_FALSE(Shown(Info::skill));
    EXPECT_TRUE(m_vNoneItem->IsActiveSelf());

    // Everything stored and all ten parts in: the liberation with its price.
    Ancient(kGroup, 1023, {10, 5, 1}, false);
    m_vPanel->a_bAncentItme(true);
    m_vPanel->ResetActive(kGroup, 0);
    EXPECT_FALSE(Shown(Info::resources));
    EXPECT_TRUE(Shown(Info::item));
    EXPECT_TRUE(Shown(Info::skill));
    EXPECT_EQ(m_vGoldType->Key(), "text_key_ui_skill_learn");
    // The price comes from the liberate row, grouped by thousands because it is below a million.
    EXPECT_EQ(TextOf(m_vGold), "50,000");
    EXPECT_FALSE(m_vNoneItem->IsActiveSelf());
}

TEST_F(AncientSkillPanelTest, ALiberateRowWithoutThreeMaterialsCountsAsMissing)
{
    // Two materials where the panel needs three. The row is treated as if there were none: the
    // condition labels keep their text, and neither the storage nor the liberation is offered.
    Liberate(kGroup, {10, 5}, 50000);
    Ancient(kGroup, 0, {0, 0, 0}, false);
    m_vValues[0]->SetText("kept");
    m_vPanel->ResetActive(kGroup, 0);
    EXPECT_EQ(TextOf(m_vValues[0]), "kept");
    EXPECT_FALSE(Shown(Info::resources));
    EXPECT_FALSE(Shown(Info::skill));
}

TEST_F(AncientSkillPanelTest, TheActiveCapFollowsTheCategoryPassive)
{
    struct Case {
        int iPassiveLevel;
        bool bOpen;
        std::string strLevel;
    };
    // Closed: the formula's first active cap; open at 2 with an upgrade count of 2: 14;
    // open without its skill record: 10.
    for (const auto& vCase : std::vector<Case>{{0, false, "3/10"}, {2, true, "3/14"}, {0, true, "3/10"}}) {
        // Drops the skill records of the previous case. The loop has no step that closes the
        // passive again, as the next test does with a_eAncientPassive, so the closed case has to
        // stay first in the list.
        m_vChar->ClearCharSkill();
        LiberatedGroup({3, 4}, vCase.iPassiveLevel);
        if (vCase.bOpen) {
            // For the third case this is the only opening: LiberatedGroup got level 0 and made no
            // record. An open passive without a record adds nothing, so the cap stays at 10.
            OpenPassives({JQ_InfluenceType::Andarasa});
        }
        m_vPanel->ResetActive(kGroup, 0);
        // The cap is the base of 10 plus two per passive level, so level 2 gives 10 + 2 * 2 = 14.
        // The number before the slash is the stat's own level and does not move.
        EXPECT_EQ(TextOf(m_vLevels[0]), vCase.strLevel) << vCase.iPassiveLevel;
        EXPECT_TRUE(m_vCanLearn[0]->IsActiveSelf());
        EXPECT_TRUE(Shown(Info::skill));
        EXPECT_EQ(m_vGoldType->Key(), "text_key_ui_skill_up");
        // The price of the next raise of the selected stat: level 3's row.
        EXPECT_EQ(TextOf(m_vGold), "300");
    }
}

TEST_F(AncientSkillPanelTest, AStatAtItsCapBelowTheMaximumNamesThePassiveThatLiftsIt)
{
    // Passive at 1: cap 12; the skill has 20 levels.
    LiberatedGroup({12, 4}, 1);
    m_vPanel->ResetActive(kGroup, 0);
    EXPECT_FALSE(m_vCanLearn[0]->IsActiveSelf());
    EXPECT_TRUE(m_vCanLearn[1]->IsActiveSelf());
    EXPECT_EQ(TextOf(m_vLevels[0]), "12/12");
    // The button follows the selected stat. Stat 0 is at its cap, so no raise is offered although
    // stat 1 could take one.
    EXPECT_FALSE(Shown(Info::skill));
    EXPECT_TRUE(m_vHint->GetObject()->IsActiveSelf());
    EXPECT_EQ(TextOf(m_vHint),
              engine::Format(engine::Localization::Get("text_key_ui_ancient_skill_upgrade02"),
                             {engine::Localization::Get("name_1000001")}));
    // Entry 1 is the next level's effect. The skill has twenty level rows, so level 13 exists even
    // though the cap of 12 holds the stat back.
    EXPECT_FALSE(TextOf(m_vColumns[1]).empty()) << "the next level's effect is still shown";

    // At the first cap with the passive closed the hint asks to open it.
    m_vChar->ClearCharSkill();
    LiberatedGroup({10, 4}, 0);
    // The first part opened the passive, so it is closed explicitly here. With it left open, the
    // hint would not be the one that asks to open it.
    m_vChar->a_eAncientPassive(static_cast<JQ_AncientPassiveFlag>(0));
    m_vPanel->ResetActive(kGroup, 0);
    EXPECT_EQ(TextOf(m_vLevels[0]), "10/10");
    EXPECT_EQ(TextOf(m_vHint),
              engine::Format(engine::Localization::Get("text_key_ui_ancient_skill_upgrade01"),
                             {engine::Localization::Get("name_1000001")}));

    // A cap at the skill's maximum reads as the maximum level; no hint.
    m_vChar->ClearCharSkill();
    // Passive level 5 lifts the cap to 10 + 2 * 5 = 20, which equals the skill's twenty rows. No
    // passive could raise the stat further, so the hint has nothing to name.
    LiberatedGroup({20, 4}, 5);
    m_vPanel->ResetActive(kGroup, 0);
    EXPECT_EQ(TextOf(m_vLevels[0]), engine::Localization::Get("text_key_ui_max_level"));
    EXPECT_EQ(TextOf(m_vColumns[1]), engine::Localization::Get("text_key_ui_max_level"));
    EXPECT_FALSE(m_vHint->GetObject()->IsActiveSelf());
}

TEST_F(AncientSkillPanelTest, AOneStatSkillHidesItsSecondStatAndSelectsTheFirst)
{
    Ancient(kGroup, 1023, {0, 0, 0}, true);
    Liberate(kGroup, {10, 5, 1}, 50000);
    // Stat type 255 marks the second position as unused, and the record carries a single level. A
    // redraw must not read a second one.
    Skill(kSkillID, {1, 255}, {3}, 20);
    // Index 1 asks for the stat that does not exist. The panel falls back to 0, and the selection
    // mark has to follow the corrected index.
    m_vPanel->ResetActive(kGroup, 1);
    EXPECT_EQ(m_vPanel->a_btIndex(), 0);
    EXPECT_TRUE(m_vSelects[0]->IsActiveSelf());
    EXPECT_FALSE(m_vSelects[1]->IsActiveSelf());
    EXPECT_TRUE(m_vIcons[0]->GetObject()->IsActiveSelf());
    EXPECT_FALSE(m_vIcons[1]->GetObject()->IsActiveSelf());
    EXPECT_FALSE(m_vLevels[1]->GetObject()->IsActiveSelf());
    // Hiding the icon is not the only check: the collider is off too, so the missing stat cannot
    // be picked by touch.
    EXPECT_FALSE(m_vIconColliders[1]->IsEnabled());
    EXPECT_EQ(TextOf(m_vLevels[0]), "3/10");

    // Clicking the selected stat draws the same view.
    auto vIndex = engine::Object::Create("Index")->AddComponent<JQ_IndexCtrl>();
    // The new index control has had no index set and stands for the first stat, which is already
    // selected.
    m_vPanel->ClickStatIconSelect(vIndex);
    EXPECT_EQ(m_vPanel->a_btIndex(), 0);
    EXPECT_EQ(TextOf(m_vLevels[0]), "3/10");
}

TEST_F(AncientSkillPanelTest, PricesFromAMillionAreShownInThousands)
{
    // Complete but not liberated: in this state the gold label carries the liberation price, which
    // the loop varies.
    Ancient(kGroup, 1023, {10, 5, 1}, false);
    struct Case {
        std::int64_t lPrice;
        std::string strShown;
    };
    // The thousands are cut, not rounded: 1234567 gives 1234K, where rounding would give 1235K.
    // The short form has no comma, and 999999 is the last value written out in full.
    for (const auto& vCase : std::vector<Case>{{999999, "999,999"}, {1000000, "1000K"}, {1234567, "1234K"}}) {
        Liberate(kGroup, {10, 5, 1}, vCase.lPrice);
        m_vPanel->ResetActive(kGroup, 0);
        EXPECT_EQ(TextOf(m_vGold), vCase.strShown);
        // The gold icon sits left of the price.
        EXPECT_FLOAT_EQ(m_vGoldIcon->LocalPosition().x, -30.0f - static_cast<float>(m_vGold->Width()));
    }
}

TEST_F(AncientSkillPanelTest, TheFinalPassiveShortensTheReuseTime)
{
    Skill(kSkillID, {1, 2}, {1, 1}, 20, 1, 20.0f);
    EXPECT_FLOAT_EQ(m_vPanel->GetSkillIReuseTime(kGroup), 20.0f);
    OpenPassives({JQ_InfluenceType::Final});
    EXPECT_FLOAT_EQ(m_vPanel->GetSkillIReuseTime(kGroup), 20.0f) << "no record of the final passive";
    // Three levels at five percent make 15 percent, and 15 percent of 20 is 3, which leaves 17.
    // Both the opened flag and this record are needed; with the flag alone the full time stood
    // above.
    Skill(JQ_CharSkillBase::m_iAncientFinalPassiveID, {40}, {3}, 10, 5);
    // Five percent a level at level 3.
    EXPECT_FLOAT_EQ(m_vPanel->GetSkillIReuseTime(kGroup), 17.0f);
    EXPECT_FLOAT_EQ(m_vPanel->GetSkillIReuseTime(0), 0.0f);
    EXPECT_EQ(m_vPanel->GetSkilNameKey(kGroup), "name_1010");
    // An id without a skill gives an empty key, just as group 0 gives a time of 0.
    EXPECT_EQ(m_vPanel->GetSkilNameKey(999), "");
}

TEST_F(AncientSkillPanelTest, PassiveConditionsWalkOnlyTheClassesOwnGroups)
{
    // Two groups per class (six in all): the rows past them stay blank.
    Skill(kCategoryPassiveID, {39}, {0}, 10);
    std::vector<Shared<JQ_ItemGroupData>> vGroups;
    for (int iGroup = 101; iGroup <= 106; ++iGroup) {
        vGroups.push_back(Row<JQ_ItemGroupData>({{"iID", std::to_string(iGroup)}}));
        Skill(iGroup * 10, {1, 2}, {1, 1}, 20);
    }
    // The category list is reached through a static accessor. insert_or_assign replaces a list
    // already stored under this category, where a plain insert would keep the old one.
    JQ_ItemGroupData::a_dicCategoryDATA().insert_or_assign(JQ_InfluenceType::Andarasa, vGroups);
    // Only the second group is liberated, so the two rows have to differ: 0/1 for group 101 and
    // 1/1 for group 102.
    Ancient(102, 1023, {0, 0, 0}, true);
    // Old text in the five names lets the test tell a row that was cleared from one that was never
    // touched.
    for (auto& vLabel : m_vNames) {
        vLabel->SetText("old");
    }
    m_vPanel->ResetPassive(1);
    EXPECT_TRUE(m_vCondition->IsActiveSelf());
    EXPECT_EQ(TextOf(m_vPassiveLevel), "0/5");
    EXPECT_EQ(TextOf(m_vNames[0]), "name_1010");
    EXPECT_EQ(TextOf(m_vNames[1]), "name_1020");
    EXPECT_EQ(TextOf(m_vValues[0]), "0/1");
    EXPECT_EQ(TextOf(m_vValues[1]), "1/1");
    EXPECT_EQ(TextOf(m_vNames[2]), "");
    EXPECT_EQ(TextOf(m_vNames[4]), "");
    EXPECT_TRUE(Shown(Info::skill));
    EXPECT_EQ(m_vGoldType->Key(), "text_key_ui_skill_learn");
}

TEST_F(AncientSkillPanelTest, TheStatUpButtonComesBackWithOrWithoutTheCompletion)
{
    LiberatedGroup({3, 4}, 0);
    // Selects the second stat, so the index that reaches the account is 1 and cannot be mistaken
    // for a default of 0.
    m_vPanel->ResetActive(kGroup, 1);
    m_vAccount->a_bDBSync(true);
    // The account double reports an accepted raise through this callback. It leads to the panel's
    // own completion method, which does the redraw.
    m_vAccount->m_vStatUpCompletion =
        ENGINE_CALLBACK(m_vPanel, JQ_AncientForceSkillCtrl, OnAPI_SKILL_STATUP_COMPLETE);

    // Refused (or a retry given up): the call's routine ends without the completion.
    m_vAccount->m_bRefuse = true;
    m_vPanel->AncientSkillUpgrade();
    Frames(2);
    // The double notes the request even when it refuses it, so one entry is expected here and a
    // second after the accepted call.
    ASSERT_EQ(m_vAccount->m_vStatUps, std::vector<int>{1});
    EXPECT_TRUE(m_vUpgrade->IsEnabled());

    m_vAccount->m_bRefuse = false;
    // The double does not raise the level, so the redrawn text is again 4/10. Without a stale text
    // in between, a missing redraw would go unnoticed.
    m_vLevels[1]->SetText("stale");
    m_vPanel->AncientSkillUpgrade();
    Frames(2);
    EXPECT_EQ(m_vAccount->m_vStatUps, (std::vector<int>{1, 1}));
    EXPECT_TRUE(m_vUpgrade->IsEnabled());
    EXPECT_EQ(TextOf(m_vLevels[1]), "4/10") << "the completion redraws the view";

    // A skill not learned sends nothing.
    m_vPanel->a_vSkillBase()->a_IsLearning(false);
    m_vPanel->AncientSkillUpgrade();
    Frames(1);
    // Still the two earlier requests: the learned flag is checked before anything is sent.
    EXPECT_EQ(m_vAccount->m_vStatUps.size(), 2u);
}

} // namespace
