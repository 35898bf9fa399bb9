// The ancient force popup's choice of influence and element and what it shows.
#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Util.h"
#include "game/skills/JQ_AncientForcePopupCtrl.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;

// Builds the popup by hand and sets its fields through the class registry, keeping its own
// references to the widgets so that a test can read what the popup wrote. The groups to choose
// from lie in a static table, which each test fills with AddGroup.
class AncientForcePopupTest : public UnitBaseTest {
protected:
    void SetUp() override
    {
        UnitBaseTest::SetUp();
        auto vObj = engine::Object::Create("Popup");
        m_vPopup = vObj->AddComponent<JQ_AncientForcePopupCtrl>();
        m_vCategory = engine::Object::Create("Category", vObj)->AddComponent<engine::Localize>();
        m_vElement = engine::Object::Create("Element", vObj)->AddComponent<engine::Localize>();
        m_vBody = engine::Object::Create("Body", vObj)->AddComponent<engine::Label>();
        FieldOf<Ref<engine::Localize>>(m_vPopup, "m_vCategory") = m_vCategory;
        FieldOf<Ref<engine::Localize>>(m_vPopup, "m_vElement") = m_vElement;
        FieldOf<Ref<engine::Label>>(m_vPopup, "m_vInfoBody") = m_vBody;
        // One entry for each element, indexed by the element's value: 0 is Fire, 1 is Ice and 2 is
        // Thunder.
        for (int i = 0; i < 5; ++i) {
            m_vEntries.push_back(
                engine::Object::Create("Entry" + std::to_string(i), vObj)->AddComponent<engine::Localize>());
        }
        FieldOf<std::vector<Ref<engine::Localize>>>(m_vPopup, "m_vElementKEYsByCategory") = m_vEntries;
        // Rows would otherwise carry over from one test to the next, and the test of the first
        // choice needs a table in which nothing can match.
        JQ_ItemGroupData::a_dicCategoryDATA().clear();
    }

    // Appends to the influence's list, so the order of the calls is the order of the groups. The
    // tests for the first and the last matching set rely on that.
    static void AddGroup(JQ_InfluenceType eInfluence, int iID, JQ_ElementType eElement,
                         const std::string& strKEY)
    {
        // Every value goes in as text, the element as its number. strName3 holds the key that the
        // element label shows once the group is chosen.
        auto vGroup = LoadRow<JQ_ItemGroupData>({{"iID", std::to_string(iID)},
                                                 {"iElement", std::to_string(int(eElement))},
                                                 {"strName3", strKEY}});
        auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
        auto it = dicCategory.find(eInfluence);
        if (it == dicCategory.end()) {
            dicCategory.insert_or_assign(eInfluence, std::vector<Shared<JQ_ItemGroupData>>{vGroup});
        } else {
            it->second.push_back(vGroup);
        }
    }

    Ref<JQ_AncientForcePopupCtrl> m_vPopup;
    Ref<engine::Localize> m_vCategory;
    Ref<engine::Localize> m_vElement;
    Ref<engine::Label> m_vBody;
    std::vector<Ref<engine::Localize>> m_vEntries;
};

TEST_F(AncientForcePopupTest, TheFirstChoiceNeverFallsOnTheLastInfluenceOrElement)
{
    // The choice is random, so a single draw would prove little. Fixed seeds make every run draw
    // the same 40 choices.
    for (int iSeed = 1; iSeed <= 40; ++iSeed) {
        JQ_Util::RandomSeed(iSeed);
        m_vPopup->ResetCTRL(nullptr);
        const int iInfluence = static_cast<int>(m_vPopup->a_eCurrInfluenceType());
        const int iElement = static_cast<int>(m_vPopup->a_eCurrElementType());
        EXPECT_TRUE(iInfluence >= 1 && iInfluence <= 3) << iInfluence;
        // Dark has the value 4 and is the last element, so 3 is the highest choice allowed.
        EXPECT_TRUE(iElement >= 0 && iElement <= 3) << iElement;
    }
    EXPECT_FALSE(m_vBody->GetObject()->IsActiveSelf()) << "no group was ever found";
}

TEST_F(AncientForcePopupTest, AChoiceShowsTheFirstMatchingSetAndAMissOneKeepsTheLabel)
{
    // Two fire sets under one influence: a search that took the last match would end on 12 and
    // "set_fire_b".
    AddGroup(JQ_InfluenceType::Andarasa, 11, JQ_ElementType::Fire, "set_fire_a");
    AddGroup(JQ_InfluenceType::Andarasa, 12, JQ_ElementType::Fire, "set_fire_b");
    AddGroup(JQ_InfluenceType::Britrah, 21, JQ_ElementType::Ice, "set_ice");
    // The arguments are enum values: category 1 is Andarasa and element 0 is Fire. The category
    // label's key ends in the same number, so 1 gives text_key_item_category_01.
    m_vPopup->OnChangeCategory(1);
    m_vPopup->OnChangeElement(0);
    ASSERT_TRUE(m_vPopup->a_vCurrDATA());
    EXPECT_EQ(m_vPopup->a_vCurrDATA()->a_iID(), 11);
    EXPECT_EQ(m_vElement->Key(), "set_fire_a");
    EXPECT_EQ(m_vCategory->Key(), "text_key_item_category_01");
    EXPECT_TRUE(m_vBody->GetObject()->IsActiveSelf());

    // Britrah has no fire set: the shown group and the label stay.
    m_vPopup->OnChangeCategory(2);
    // The category label follows the choice even when no group matches.
    EXPECT_EQ(m_vCategory->Key(), "text_key_item_category_02");
    EXPECT_EQ(m_vPopup->a_vCurrDATA()->a_iID(), 11);
    EXPECT_EQ(m_vElement->Key(), "set_fire_a");

    // Britrah with Ice does match, so the shown group moves from 11 to 21 and catches up with the
    // category chosen before.
    m_vPopup->OnChangeElement(1);
    EXPECT_EQ(m_vPopup->a_vCurrDATA()->a_iID(), 21);
    // The current choice again changes nothing.
    m_vElement->SetKey("shown");
    // The planted key would give way to "set_ice" if either call searched again.
    m_vPopup->OnChangeElement(1);
    m_vPopup->OnChangeCategory(2);
    EXPECT_EQ(m_vElement->Key(), "shown");
}

TEST_F(AncientForcePopupTest, TheElementListShowsTheLastSetOfEachElement)
{
    // Two fire sets lie around a thunder one. The list lets a later set overwrite an earlier one,
    // so Fire ends on "fire_2", unlike a choice, which takes the first match.
    AddGroup(JQ_InfluenceType::Deva, 1, JQ_ElementType::Fire, "fire_1");
    AddGroup(JQ_InfluenceType::Deva, 2, JQ_ElementType::Thunder, "thunder");
    AddGroup(JQ_InfluenceType::Deva, 3, JQ_ElementType::Fire, "fire_2");
    m_vPopup->OnChangeCategory(3);
    // Ice has no set under Deva, so this planted key shows whether the entry is written or
    // skipped.
    m_vEntries[1]->SetKey("untouched");
    auto vPanel = engine::Object::Create("List")->AddComponent<JQ_GameObjCtrl>();
    // The panel starts inactive, so finding it active afterwards proves that the call opened it.
    vPanel->GetObject()->SetActive(false);
    m_vPopup->OpenChangeElement(vPanel);
    EXPECT_TRUE(vPanel->GetObject()->IsActiveSelf());
    EXPECT_EQ(m_vEntries[0]->Key(), "fire_2");
    EXPECT_EQ(m_vEntries[1]->Key(), "untouched") << "an element without a set keeps its text";
    EXPECT_EQ(m_vEntries[2]->Key(), "thunder");
    // A null panel has to be accepted: the call only needs to return, and nothing is checked after
    // it.
    m_vPopup->OpenChangeElement(nullptr);
}

} // namespace
