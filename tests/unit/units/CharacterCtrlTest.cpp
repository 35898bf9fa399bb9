// Dressing a character: the set-wide chemistry effect of a gear set, its chemistry
// grade, and the grade effects each part and the weapon show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_LinkedSkillSLOT.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/unit/data/ChartFixture.h"

namespace solvane::testing {
namespace {

// Fire is element 0, so a missing element needs a value of its own, 255; a test against zero would
// take fire for none.
constexpr int kIce = 1;
constexpr int kFire = 0;
constexpr int kNoElement = 255;
// Item ids: 100 x kind + equip part.
constexpr int kIceSet = 1000;
// Same set group as the ice set, so swapping in one of these items changes the element and nothing
// else about the set.
constexpr int kNoElementSet = 1100;
// The last digit is the equip part: 1201 and 1301 are both armor, part 1. This one keeps the ice
// element but has group 600, while the next keeps group 500 but has the fire element.
constexpr int kOtherGroupArmor = 1201;
constexpr int kFireArmor = 1301;
constexpr int kSkill = 100000;

// Builds one item chart row, with every value as text. Parts 0 to 6 use the mesh part of the same
// number; parts 7 to 9 get 255, as the character built in SetUp has seven mesh parts.
ChartRow Gear(int iID, int iPart, int iElement, int iSetGroup)
{
    return {{"iID", std::to_string(iID)},
            {"btType", "0"},
            {"btEquipPartID", std::to_string(iPart)},
            {"btMeshPartID", std::to_string(iPart < 7 ? iPart : 255)},
            {"btElementType", std::to_string(iElement)},
            {"iSetGroup", std::to_string(iSetGroup)}};
}

class CharacterCtrlTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        std::vector<ChartRow> vItems;
        // Gives two full sets of ten, ids 1000 to 1009 and 1100 to 1109, both in group 500.
        for (int iPart = 0; iPart < 10; ++iPart) {
            vItems.push_back(Gear(kIceSet + iPart, iPart, kIce, 500));
            vItems.push_back(Gear(kNoElementSet + iPart, iPart, kNoElement, 500));
        }
        vItems.push_back(Gear(kOtherGroupArmor, 1, kIce, 600));
        vItems.push_back(Gear(kFireArmor, 1, kFire, 500));
        // The charts have to be written before LoadAll reads them. Class 1 is the one that Wearing
        // builds its characters from.
        WritePatched("jq_class_chart", {{"JQ_CLASS_CHART", {{{"iID", "1"}}}}});
        // Chemistry pairs: weapon and armor, helmet and shoulder, cape and gauntlet.
        WritePatched("jq_item_chart", {{"JQ_ITEM_CHART", vItems},
                                       {"JQ_ITEM_CHEMI_CHART",
                                        {{{"iID", "1"}, {"iPartOne", "0"}, {"iPartTwo", "1"}},
                                         {{"iID", "2"}, {"iPartOne", "2"}, {"iPartTwo", "3"}},
                                         {{"iID", "3"}, {"iPartOne", "4"}, {"iPartTwo", "5"}}}}});
        // One skill of each group: basic, take-down, airborne, stun, and the three linked.
        std::vector<ChartRow> vSkills;
        // Ids run from 100000 to 100006, so a skill's group is its id minus kSkill; Skill relies
        // on this to look one up.
        for (int iGroup = 0; iGroup <= 6; ++iGroup) {
            vSkills.push_back({{"iID", std::to_string(kSkill + iGroup)},
                               {"btType", "1"},
                               {"btGroupType", std::to_string(iGroup)},
                               {"IsLearning", "1"}});
        }
        WritePatched("jq_skill_chart", {{"JQ_CHARSKILL_CHART", vSkills}});
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with
        // charts that failed to load.
        ASSERT_TRUE(LoadAll());

        auto vOBJ = engine::Object::Create("Character");
        // Kept switched off until the end of SetUp, so that the component first becomes active
        // with its effect and part lists filled.
        vOBJ->SetActive(false);
        m_vChar = vOBJ->AddComponent<JQ_CharacterCtrl>();
        for (int i = 0; i < 5; ++i) {
            m_vComplete.push_back(engine::Object::Create("Complete" + std::to_string(i), vOBJ));
            m_vInComplete.push_back(engine::Object::Create("InComplete" + std::to_string(i), vOBJ));
        }
        for (int iPart = 0; iPart < 7; ++iPart) {
            m_vParts.push_back(engine::Object::Create("Part" + std::to_string(iPart), vOBJ));
        }
        // These are templates, made outside the character and found by grade: index 3 is hero and
        // 5 is legend. Their names are what EffectsOn reports.
        for (int iGrade = 0; iGrade < 8; ++iGrade) {
            m_vChemiFXs.push_back(engine::Object::Create("chemi" + std::to_string(iGrade)));
            m_vGradeFXs.push_back(engine::Object::Create("grade" + std::to_string(iGrade)));
        }
        Field<std::vector<Ref<engine::Object>>>("m_vCompleteChemiFXs") = m_vComplete;
        Field<std::vector<Ref<engine::Object>>>("m_vInCompleteChemiFXs") = m_vInComplete;
        Field<std::vector<Ref<engine::Object>>>("m_vMeshParts") = m_vParts;
        Field<std::vector<Ref<engine::Object>>>("m_vChemiGradeFXs") = m_vChemiFXs;
        Field<std::vector<Ref<engine::Object>>>("m_vGradeFXs") = m_vGradeFXs;
        vOBJ->SetActive(true);
    }

    // Reaches a member by its name through the engine's reflection. T has to be the exact declared
    // type, because the cast from a raw address checks nothing. The returned reference is good
    // only as long as the component lives.
    template <class T> T& Field(std::string_view strName)
    {
        auto vLive = m_vChar.Lock();
        return *static_cast<T*>(
            vLive->GetClass().FindField(strName)->address(static_cast<engine::Component*>(vLive.get())));
    }

    // A character wearing these items, each of the grade given, else hero.
    Shared<JQ_CharacterDB> Wearing(const std::vector<int>& vItemIDs,
                                   const std::vector<JQ_ItemGradeType>& vGrades = {})
    {
        auto vRecord = JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(
            m_vChartMGR->GetData<JQ_ClassData>(JQ_ChartType::Class, 1));
        for (std::size_t i = 0; i < vItemIDs.size(); ++i) {
            auto vItem = JQ_ItemBase::CreateItem<JQ_GearItem>(
                m_vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, vItemIDs[i]));
            // EXPECT and not ASSERT, since this function returns a value and ASSERT can be used
            // only in functions that return void.
            EXPECT_TRUE(vItem) << vItemIDs[i];
            auto vJSON = engine::Json::Object();
            // Ten times the item id, so the items of a set have different GUIDs: 1000 gives 10000
            // and 1001 gives 10010.
            JQ_JSONCtrl::SetData(vJSON, "GUID", std::to_string(vItemIDs[i] * 10));
            vItem->FromJSON(vJSON);
            // Set after FromJSON, so that nothing read there can replace the grade the test asks
            // for. Items past the end of vGrades become hero.
            vItem->a_eGrade(i < vGrades.size() ? vGrades[i] : JQ_ItemGradeType::hero);
            vRecord->AddITEM(vItem, false);
            vRecord->EquipGEAR(vItem);
        }
        return vRecord;
    }

    // Ids follow each other, so position i holds equip part i and a test can swap a part by index.
    // A count of 9 leaves out part 9.
    static std::vector<int> Set(int iFirst, int iCount = 10)
    {
        std::vector<int> vIDs;
        for (int i = 0; i < iCount; ++i) {
            vIDs.push_back(iFirst + i);
        }
        return vIDs;
    }

    // Which set-wide effect shows: "complete 1", "incomplete 1" or "" for none.
    std::string Shown() const
    {
        // The number is the element, so the ice set shows as 1. The first active effect is
        // returned, complete before incomplete at the same number.
        for (int i = 0; i < 5; ++i) {
            if (m_vComplete[i]->IsActiveSelf()) {
                return "complete " + std::to_string(i);
            }
            if (m_vInComplete[i]->IsActiveSelf()) {
                return "incomplete " + std::to_string(i);
            }
        }
        return "";
    }

    // The names of the effects hanging under a mesh part.
    std::vector<std::string> EffectsOn(int iPart) const
    {
        std::vector<std::string> vNames;
        for (const auto& vChild : m_vParts[iPart]->Children()) {
            // Effects can be replaced without a frame in between, so a destroyed one that is still
            // among the children must not be counted.
            if (!vChild->IsDestroyed()) {
                vNames.push_back(vChild->Name());
            }
        }
        return vNames;
    }

    // Makes a learned skill of the group and adds it to the record. Equipping it as a linked skill
    // is left to the caller.
    Shared<JQ_SkillBase> Skill(Shared<JQ_CharacterDB> vRecord, int iGroup)
    {
        auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(
            m_vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, kSkill + iGroup));
        EXPECT_TRUE(vSkill) << iGroup;
        auto vJSON = engine::Json::Object();
        JQ_JSONCtrl::SetData(vJSON, "Learning", "1");
        vSkill->FromJSON(vJSON);
        EXPECT_TRUE(vRecord->AddSKILL(vSkill, false));
        return vSkill;
    }

    Ref<JQ_CharacterCtrl> m_vChar;
    std::vector<Ref<engine::Object>> m_vComplete, m_vInComplete, m_vParts, m_vChemiFXs, m_vGradeFXs;
};

TEST_F(CharacterCtrlTest, TheChemistryOfAGearSetShowsOneSetWideEffect)
{
    struct Case {
        const char* strName;
        std::vector<int> vItems;
        std::string strShown;
        JQ_ItemGradeType eGrade;
    };
    auto vOtherGroup = Set(kIceSet);
    vOtherGroup[1] = kOtherGroupArmor;
    auto vMixed = Set(kIceSet);
    vMixed[1] = kFireArmor;
    // Parts without an element may lead (though the weapon's pair then fails); after an
    // element they break the set.
    auto vLeading = Set(kIceSet);
    vLeading[0] = kNoElementSet;
    auto vTrailing = Set(kIceSet);
    vTrailing[9] = kNoElementSet + 9;
    // Grade and effect are separate results. A set with no element at all still returns rare while
    // showing nothing, whereas a missing part or a broken element gives neither. The wrong group
    // or a failed pair costs only the complete form.
    const Case vCases[] = {
        {"one group", Set(kIceSet), "complete 1", JQ_ItemGradeType::rare},
        {"two groups", vOtherGroup, "incomplete 1", JQ_ItemGradeType::rare},
        {"missing part", Set(kIceSet, 9), "", JQ_ItemGradeType::none},
        {"two elements", vMixed, "", JQ_ItemGradeType::none},
        {"no elements", Set(kNoElementSet), "", JQ_ItemGradeType::rare},
        {"leading", vLeading, "incomplete 1", JQ_ItemGradeType::rare},
        {"trailing", vTrailing, "", JQ_ItemGradeType::none},
    };
    // All cases dress the same character, so each one also checks that the effect of the case
    // before is switched off, as when "missing part" follows "incomplete 1".
    for (const auto& vCase : vCases) {
        // The lowest of the grades is the set's chemistry grade.
        std::vector<JQ_ItemGradeType> vGrades(10, JQ_ItemGradeType::legend);
        // Part 4 is in every case, also in the one with nine items, so rare is the lowest grade
        // throughout.
        vGrades[4] = JQ_ItemGradeType::rare;
        auto vRecord = Wearing(vCase.vItems, vGrades);
        EXPECT_EQ(m_vChar->ResetChemiFXs(vRecord), vCase.eGrade) << vCase.strName;
        EXPECT_EQ(Shown(), vCase.strShown) << vCase.strName;
    }
    // A null record is accepted and gives no grade and no effect.
    EXPECT_EQ(m_vChar->ResetChemiFXs(nullptr), JQ_ItemGradeType::none);
    EXPECT_EQ(Shown(), "");
}

TEST_F(CharacterCtrlTest, EveryPartShowsTheSetsChemistryGradeButTheWeaponItsOwn)
{
    std::vector<JQ_ItemGradeType> vGrades(10, JQ_ItemGradeType::hero);
    // The lowest grade is still hero, 3, so the other parts show chemi3. The weapon ignores it and
    // shows its own legend, 5, in both effects.
    vGrades[0] = JQ_ItemGradeType::legend;
    m_vChar->ResetGEARs(Wearing(Set(kIceSet), vGrades));
    EXPECT_EQ(EffectsOn(1), (std::vector<std::string>{"chemi3", "grade3"}));
    EXPECT_EQ(EffectsOn(6), (std::vector<std::string>{"chemi3", "grade3"}));
    EXPECT_EQ(EffectsOn(0), (std::vector<std::string>{"chemi5", "grade5"}));
    EXPECT_EQ(Shown(), "complete 1");

    // Dressing again replaces the effects rather than adding to them.
    m_vChar->ResetGEARs(Wearing(Set(kIceSet, 9)));
    // Part 9 is missing, so there is no chemistry grade and chemi3 goes; grade3 stays, because
    // Wearing makes items hero when no grades are given.
    EXPECT_EQ(EffectsOn(1), (std::vector<std::string>{"grade3"}));
}

TEST_F(CharacterCtrlTest, AGradeBeyondTheTemplatesAndAPartSwitchedOffShowNothing)
{
    // Items of no grade: no grade effect, and the set's grade stays at its start.
    std::vector<JQ_ItemGradeType> vGrades(10, JQ_ItemGradeType::none);
    m_vChar->ResetGEARs(Wearing(Set(kIceSet), vGrades));
    // The starting grade picks the last of the eight chemistry templates, number 7.
    EXPECT_EQ(EffectsOn(1), (std::vector<std::string>{"chemi7"}));

    m_vParts[2]->SetActive(false);
    m_vChar->EquipGear(Wearing({kIceSet + 2})->GetGearItem(JQ_EquipPart::helmet), JQ_ItemGradeType::hero);
    // With the part switched off, a hero helmet neither adds chemi3 and grade3 nor removes the
    // chemi7 left from the dressing before.
    EXPECT_EQ(EffectsOn(2), (std::vector<std::string>{"chemi7"}));
}

TEST_F(CharacterCtrlTest, TakeDownAirborneAndStunSkillsChainTheirLinkedSkill)
{
    auto vRecord = Wearing({});
    std::vector<Shared<JQ_SkillBase>> vSkills;
    // Pushed in group order, so vSkills[i] is the skill of group i: 0 is basic, 1 to 3 can chain,
    // and 4 to 6 are the linked ones.
    for (int iGroup = 0; iGroup <= 6; ++iGroup) {
        vSkills.push_back(Skill(vRecord, iGroup));
    }
    // Slots 0, 1 and 2 take the skills of groups 4, 5 and 6. Take-down, airborne and stun then
    // find theirs three places on in vSkills: 1 to 4, 2 to 5 and 3 to 6.
    for (int iSlot = 0; iSlot < 3; ++iSlot) {
        vRecord->EquipLinkedSkill(vSkills[4 + iSlot].As<JQ_CharSkillBase>(),
                                  static_cast<JQ_LinkedSkillSLOT>(iSlot));
    }
    // The character finds linked skills through its record, so the record is handed over once the
    // slots are filled.
    m_vChar->ResetDB(vRecord, nullptr, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), -1, 0);

    EXPECT_FALSE(m_vChar->GetLinkedSkill(vSkills[0]));
    EXPECT_EQ(m_vChar->GetLinkedSkill(vSkills[1]), vSkills[4]);
    EXPECT_EQ(m_vChar->GetLinkedSkill(vSkills[2]), vSkills[5]);
    EXPECT_EQ(m_vChar->GetLinkedSkill(vSkills[3]), vSkills[6]);
    // A linked skill chains nothing further.
    EXPECT_FALSE(m_vChar->GetLinkedSkill(vSkills[4]));
    EXPECT_FALSE(m_vChar->GetLinkedSkill(nullptr));
}

} // namespace
} // namespace solvane::testing
