// The ancient force screen's marks, preview, element lines, weapon turn and the glow
// ends that bring input back after a liberation or a passive opening.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Callback.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/skills/JQ_AncientPassiveFlag.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

using solvane::testing::ChartRow;
using Grade = JQ_ItemGradeType;

// Written into the character row in SetUp and into the records made by Record(); the two must
// agree.
constexpr std::int64_t kSerial = 11;
// The same number as iMaterialID0 in LiberateRow, so holding this resource means holding the first
// material of a group.
constexpr int kResource0 = 701;
// The three colours repeat m_vAncientNewPointColor of the template in its order: gear, materials,
// liberation. A change in one place needs the same change in the other.
const glm::vec4 kItemColour{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kResourceColour{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kLiberateColour{0.0f, 0.0f, 1.0f, 1.0f};

// Each message has its own wording, so the text of a box tells which check answered. The number
// formats are quoted because they contain the column separator.
constexpr const char* kTexts = "KEY,한국어,English\n"
                               "name_p1,P1,P1\n"
                               "name_final,Final,Final\n"
                               "name_strike,Strike,Strike\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\",\"{0:#,0}\"\n"
                               "text_key_ui_ancient_active_skill_not_item,{0} misses,{0} misses\n"
                               "text_key_item_category_01,Cat1,Cat1\n"
                               "text_key_ui_gold_shortage,gold,gold\n"
                               "text_key_ui_ancient_already_open_skill,{0} open,{0} open\n"
                               "text_key_ui_ancient_skill_liberate,open {0} for {1}?,open {0} for {1}?\n"
                               "text_key_ui_ancient_final_skill_not_ready,{0} waits,{0} waits\n"
                               "text_key_ui_ancient_category_skill_not_ready,{0} needs {1},{0} needs {1}\n";

// Lists three materials whatever iCount says. With iCount 2 the third material is still in the
// row, but the declared count is too low. The cost of 1000 is the edge that the tests probe with
// 999 and 1000 gold.
ChartRow LiberateRow(int iGroupID, int iCount)
{
    return {{"iID", std::to_string(iGroupID)},
            {"iMaterialCount", std::to_string(iCount)},
            {"iMaterialID0", "701"},
            {"iMaterialID1", "702"},
            {"iMaterialID2", "703"},
            {"lNeed0", "10"},
            {"lNeed1", "5"},
            {"lNeed2", "1"},
            {"lLiberateCost", "1000"}};
}

// Builds a row that belongs to no chart yet; the test hands it to an item or puts it into the book
// list.
Shared<JQ_ItemData> ItemRow(int iID, int iSetGroup, int iPart)
{
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(iID));
    JQ_JSONCtrl::SetData(vNode, "iSetGroup", std::to_string(iSetGroup));
    JQ_JSONCtrl::SetData(vNode, "btEquipPartID", std::to_string(iPart));
    JQ_JSONCtrl::SetData(vNode, "btType", "0");
    auto vRow = Shared<JQ_ItemData>::Make();
    vRow->Load(vNode);
    return vRow;
}

// The group rows of a category: the three classes' groups in turn.
void SetCategory(JQ_InfluenceType eCategory, int iFirstID, int iPerClass, int iElement = 0)
{
    // Numbers the groups without gaps. From 101 with five per class come 101 to 115, of which the
    // first class has 101 to 105; from 111 with two per class come 111 to 116, of which it has 111
    // and 112.
    std::vector<Shared<JQ_ItemGroupData>> vRows;
    for (int i = 0; i < iPerClass * 3; ++i) {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(iFirstID + i));
        JQ_JSONCtrl::SetData(vNode, "btCategoryID", std::to_string(static_cast<int>(eCategory)));
        JQ_JSONCtrl::SetData(vNode, "iElement", std::to_string(iElement));
        auto vRow = Shared<JQ_ItemGroupData>::Make();
        vRow->Load(vNode);
        vRows.push_back(vRow);
    }
    // Replaces the rows the category had, which lets a test change the element while the screen is
    // open.
    JQ_ItemGroupData::a_dicCategoryDATA().insert_or_assign(eCategory, std::move(vRows));
}

std::string Templates()
{
    // Marks, slots and passive icons are built in loops, because each needs both an entry in a
    // field's list and a child of the same name. A list entry and its child must keep the same
    // spelling.
    std::string strMarks;
    std::string strChildren;
    for (int i = 0; i < 20; ++i) {
        const std::string strName = "Mark" + std::to_string(i);
        strMarks += (i ? ", \"#" : "\"#") + strName + "\"";
        // Marks start inactive, so a mark found active was switched on by the screen. The comma at
        // the end of each child is valid because fixed children follow these in the final text.
        strChildren +=
            R"({"name": ")" + strName + R"(", "active": false, "components": [{"class": "Sprite"}]},)";
    }
    std::string strSlots;
    for (int i = 0; i < 10; ++i) {
        const std::string strName = "Slot" + std::to_string(i);
        strSlots += (i ? ", \"#" : "\"#") + strName + "\"";
        strChildren += R"({"name": ")" + strName + R"(", "components": [{"class": "JQ_ItemCtrl"}]},)";
    }
    std::string strPassives;
    for (int i = 0; i < 5; ++i) {
        const std::string strName = "Passive" + std::to_string(i);
        strPassives += (i ? ", \"#" : "\"#") + strName + "\"";
        strChildren += R"({"name": ")" + strName + R"(", "components": [{"class": "Sprite"}]},)";
    }
    // The widths of DP (120) and Value0 (31) enter the position expected in the element test, so
    // they can't be changed alone.
    return R"({"name": "ancient", "components": [{"class": "JQ_AncientForceUI", "fields": {
        "m_vUICamera": "#Camera", "m_vAncientForceSkillCtrl": "#Panel", "m_vPopupUIs": "#Popups",
        "m_vLocalize": ["#Title", "#Category"],
        "m_vAncientCategoryGroupICONs": ["#Icon0", "#Icon1", "#Icon2", "#Icon3", "#Icon4"],
        "m_vElementMat": {"class": "Material", "fields": {"m_name": "sealed"}},
        "m_vAncientNewPoint": [)" +
           strMarks + R"(],
        "m_vAncientNewPointColor": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]],
        "m_vAncientPassiveICONs": [)" +
           strPassives + R"(],
        "m_vChemistryName": ["#AP", "#DP"], "m_vElementNameIcon": ["#Name0"], "m_vElementValueIcon": ["#Value0"],
        "m_vItemCtrl": [)" +
           strSlots + R"(], "m_vCharSLOTs": ["#Turn"]}}],
      "children": [)" +
           strChildren + R"(
        {"name": "Camera", "components": [{"class": "InputCamera"}]},
        {"name": "Panel", "components": [{"class": "JQ_AncientForceSkillCtrl"}]},
        {"name": "Turn"}, {"name": "Popups"},
        {"name": "Icon0", "components": [{"class": "Sprite"}]}, {"name": "Icon1", "components": [{"class": "Sprite"}]},
        {"name": "Icon2", "components": [{"class": "Sprite"}]}, {"name": "Icon3", "components": [{"class": "Sprite"}]},
        {"name": "Icon4", "components": [{"class": "Sprite"}]},
        {"name": "Title", "components": [{"class": "Label"}, {"class": "Localize"}]},
        {"name": "Category", "components": [{"class": "Label"}, {"class": "Localize"}]},
        {"name": "AP", "components": [{"class": "Label"}, {"class": "Localize"}]},
        {"name": "DP", "components": [{"class": "Label", "fields": {"m_width": 120}}, {"class": "Localize"}]},
        {"name": "Name0", "components": [{"class": "Sprite"}]},
        {"name": "Value0", "components": [{"class": "Sprite", "fields": {"m_width": 31}}]}]})";
}

class AncientLiberateTest : public solvane::testing::ChartTest {
protected:
    // Templates are written before the base SetUp, and the charts are patched before LoadAll reads
    // them. The category table is filled after LoadAll, so loading can't alter the rows set here.
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/ancient", Templates()},
             {"Prefabs/Base/UI/Common/popup_msgbox",
              R"({"name": "Box", "components": [{"class": "JQ_MessageBoxCtrl", "fields": {"m_vMessageLabel": "#Text"}}],
                  "children": [{"name": "Text", "components": [{"class": "Label"}]}]})"}});
        ChartTest::SetUp();
        // Three classes, matching the three runs of groups that SetCategory makes.
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}}});
        // Groups 101 to 105 belong to class 0; 111 has a row of two materials.
        WritePatched("jq_item_chart",
                     {{"JQ_ANCIENT_SKILL_LIBERATE_CHART",
                       {LiberateRow(101, 3), LiberateRow(102, 3), LiberateRow(103, 3), LiberateRow(104, 3),
                        LiberateRow(105, 3), LiberateRow(111, 2), LiberateRow(1, 3), LiberateRow(5, 3)}}});
        // Through kTexts these skills are named P1, Final and Strike, the names that the boxes
        // show.
        WritePatched("jq_skill_chart", {{"JQ_CHARSKILL_CHART",
                                         {{{"iID", "1000001"}, {"strNameKey", "name_p1"}},
                                          {{"iID", "1000005"}, {"strNameKey", "name_final"}},
                                          {{"iID", "1010"}, {"strNameKey", "name_strike"}}}}});
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        ASSERT_TRUE(LoadAll());
        // Drops whatever is in the table, so only the two categories set below have groups.
        JQ_ItemGroupData::a_dicCategoryDATA().clear();
        SetCategory(JQ_InfluenceType::Andarasa, 101, 5);
        // Two groups per class: the other three marks have nothing to show.
        SetCategory(JQ_InfluenceType::Britrah, 111, 2);

        m_vAccount = JQ_GlobalChartMGR::CurrentAccount().TryLock();
        ASSERT_TRUE(m_vAccount);
        auto vCHARs = engine::Json::Array();
        auto vChar = engine::Json::Object();
        JQ_JSONCtrl::SetData(vChar, "Slot Index", "0");
        JQ_JSONCtrl::SetData(vChar, "Class ID", "1");
        JQ_JSONCtrl::SetData(vChar, "Serial No", std::to_string(kSerial));
        vCHARs.Add(std::move(vChar));
        // The character must be loaded before its slot can be selected, and the slot selected
        // before the character is fetched.
        ASSERT_TRUE(m_vAccount->LoadCHARs(vCHARs));
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
        m_vCHAR = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCHAR);
    }

    // Both tables are static and outlive the fixture; rows left in them would show up in the next
    // test.
    void TearDown() override
    {
        JQ_ItemGroupData::a_dicCategoryDATA().clear();
        JQ_ItemData::a_vBookItemData().clear();
        ChartTest::TearDown();
    }

    // iRegPart has one bit per part: 4 is part 2 alone, 511 is parts 0 to 8, and 1023 is all ten.
    // Tests call this again for the same group to change its state, as with 1023, 511 and 1023 for
    // group 101.
    void Record(int iGroupID, int iRegPart, std::vector<int> vStored, bool bLiberate = false)
    {
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "Serial No", std::to_string(kSerial));
        JQ_JSONCtrl::SetData(vRow, "SetGroupID", std::to_string(iGroupID));
        JQ_JSONCtrl::SetData(vRow, "RegPart", std::to_string(iRegPart));
        for (std::size_t k = 0; k < vStored.size(); ++k) {
            JQ_JSONCtrl::SetData(vRow, "Resource" + std::to_string(k), std::to_string(vStored[k]));
        }
        JQ_JSONCtrl::SetData(vRow, "Liberate", bLiberate ? "1" : "0");
        m_vCHAR->ParseAncientForceData(vRow);
    }

    // Spawns the screen and runs its first frame.
    void Open()
    {
        // Whatever a test records before this call is there when the screen first reads the
        // character; later changes need a call on the screen to show.
        auto vObject = solvane::testing::SpawnTemplate("Prefabs/Test/ancient");
        ASSERT_TRUE(vObject);
        m_vScreen = vObject->GetComponent<JQ_AncientForceUI>();
        ASSERT_TRUE(m_vScreen);
        m_vCamera = vObject->Find("Camera")->GetComponent<engine::InputCamera>();
        m_vTurn = vObject->Find("Turn");
        Frames(2);
    }

    // Five marks per category, in group order: 0 to 4 are groups 101 to 105, and 5 and 6 are
    // groups 111 and 112.
    Ref<engine::Object> Mark(int iIndex)
    {
        return m_vScreen->GetObject()->Find("Mark" + std::to_string(iIndex));
    }

    // The colour of a shown mark; transparent black for a hidden one.
    glm::vec4 MarkColour(int iIndex)
    {
        auto vMark = Mark(iIndex);
        // A mark that doesn't exist counts as hidden too. The result can't be taken for a real
        // mark colour, since those have an alpha of 1.
        if (!vMark || !vMark->IsActiveSelf()) {
            return glm::vec4(0.0f);
        }
        return vMark->GetComponent<engine::Sprite>()->Color();
    }

    // Makes a tween that reports its end to the screen. strEnd is the name of a screen method, so
    // it must match one the screen describes.
    Ref<engine::TweenPosition> Glow(const std::string& strName, float fSeconds,
                                    const char* strEnd = "OnLiberateEffectEnd")
    {
        auto vGlow =
            engine::Object::Create(strName, m_vScreen->GetObject())->AddComponent<engine::TweenPosition>();
        vGlow->SetDuration(fSeconds);
        vGlow->AddOnFinished(engine::Callback::Make(m_vScreen, strEnd));
        // Left inactive, so the tween does not run until the screen starts it.
        vGlow->GetObject()->SetActive(false);
        return vGlow;
    }

    // A described field of the screen, as its template would set it.
    template <class T> static T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
    {
        // The reference points into the live screen, so assigning through it changes the field at
        // once. T must be exactly the field's type, as the cast from the raw address checks
        // nothing.
        auto vLive = vComponent.Lock();
        const auto* vField = vLive->GetClass().FindField(strName);
        EXPECT_TRUE(vField) << strName;
        return *static_cast<T*>(vField->address(static_cast<engine::Component*>(vLive.get())));
    }

    // The text of the box opened last, and the boxes closed.
    std::string TakeBox()
    {
        auto vPopups = m_vScreen->GetObject()->Find("Popups");
        const auto vBoxes = vPopups->Children();
        if (vBoxes.empty()) {
            // Distinguishes a question that was silently dropped from one that opened a box with
            // no text.
            return "<none>";
        }
        const std::string strText = vBoxes.back()->Find("Text")->GetComponent<engine::Label>()->Text();
        // All boxes go, not just the one read, so the next call can't pick up the answer to an
        // earlier question.
        for (const auto& vBox : vBoxes) {
            engine::Object::Destroy(vBox);
        }
        Frames(1);
        return strText;
    }

    // The angle away from the unrotated state, without a sign or an axis. It shows how far the
    // weapon has turned but not in which direction.
    float TurnDegrees() { return glm::degrees(glm::angle(m_vTurn->LocalRotation())); }

    Shared<JQ_AccountCtrl> m_vAccount;
    Shared<JQ_CharacterDB> m_vCHAR;
    Ref<JQ_AncientForceUI> m_vScreen;
    Ref<engine::InputCamera> m_vCamera;
    Ref<engine::Object> m_vTurn;
};

// Sets up one state per group and then reads the marks by index. The account's gold and materials
// are shared by all groups, so a difference between two marks comes from the gear and the records.
TEST_F(AncientLiberateTest, MarksRankGearThenMaterialsThenLiberationAndSkipMissingGroups)
{
    // 101: gear to register. 102: materials held. 103: ready to liberate. 104: one
    // amount stored above its need. 105: liberated. 111: all in place but a row of two.
    auto vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(ItemRow(5001, 101, 2));
    vGear->a_iUpgrade(20);
    vGear->a_eGrade(Grade::imperishability);
    m_vCHAR->AddITEM(vGear, false);
    // Three of material 701 are held for all groups. Mark 0 still takes the gear colour, so gear
    // ranks above materials.
    m_vAccount->SetResources(static_cast<JQ_ResourceType>(kResource0), 3);
    // Exactly the cost, so the ready mark below also proves that equal gold is enough.
    m_vAccount->a_lGold(1000);
    // All ten parts, and stored amounts equal to the needs 10, 5 and 1.
    Record(103, 1023, {10, 5, 1});
    // Stores 11 where 10 are needed. The amount has to match, so this group gets no liberation
    // mark although nothing is lacking.
    Record(104, 1023, {11, 5, 1});
    Record(105, 1023, {10, 5, 1}, true);
    Record(111, 1023, {10, 5, 1});
    // A group whose registered part the gear is shows no gear mark.
    Record(102, 4, {0, 0, 0});
    Open();

    EXPECT_EQ(MarkColour(0), kItemColour);
    EXPECT_EQ(MarkColour(1), kResourceColour);
    EXPECT_EQ(MarkColour(2), kLiberateColour);
    EXPECT_EQ(MarkColour(3), glm::vec4(0.0f));
    EXPECT_EQ(MarkColour(4), glm::vec4(0.0f));
    EXPECT_EQ(MarkColour(5), glm::vec4(0.0f)) << "a liberate row of two materials counts as missing";
    // Starts at 7 because marks 5 and 6 belong to groups 111 and 112; 7 to 9 have no group behind
    // them.
    for (int i = 7; i < 10; ++i) {
        EXPECT_FALSE(Mark(i)->IsActiveSelf()) << i;
    }

    // Group icons stay sealed until liberated.
    auto vIcon = [&](int i) {
        return m_vScreen->GetObject()->Find("Icon" + std::to_string(i))->GetComponent<engine::Sprite>();
    };
    // The material override is the seal. Icon 0 is group 101, not liberated; icon 4 is group 105,
    // recorded as liberated.
    EXPECT_TRUE(vIcon(0)->MaterialOverride());
    EXPECT_FALSE(vIcon(4)->MaterialOverride());

    // One gold short: the ready group's mark goes.
    m_vAccount->a_lGold(999);
    // The gold was changed behind the screen's back, so the marks are recomputed by hand before
    // they are read.
    m_vScreen->ResetNewPoint();
    EXPECT_EQ(MarkColour(2), glm::vec4(0.0f));
}

// The slot of an item must come from its part and not from its place in the book list.
TEST_F(AncientLiberateTest, PreviewTakesTheBookItemOfEachPartWhateverTheirOrder)
{
    // Only two book rows, the ring listed before the weapon.
    auto& vBook = JQ_ItemData::a_vBookItemData();
    // Part 9 is at index 0 and part 0 at index 1, so a lookup by index would put the ring into the
    // weapon's slot.
    vBook = {ItemRow(6009, 101, 9), ItemRow(6000, 101, 0)};
    // Registers parts 0, 2 and 9, as 1 + 4 + 512 = 517. Part 2 has no book row, and part 5,
    // checked last, is not registered at all.
    Record(101, 1 | 4 | 512, {0, 0, 0});
    Open();

    auto vSlot = [&](int p) { return m_vScreen->GetObject()->Find("Slot" + std::to_string(p)); };
    ASSERT_TRUE(vSlot(0)->IsActiveSelf());
    auto vWeapon = vSlot(0)->GetComponent<JQ_ItemCtrl>()->a_vItem();
    ASSERT_TRUE(vWeapon);
    EXPECT_EQ(vWeapon->a_vItemData()->a_iID(), 6000);
    EXPECT_EQ(vWeapon->a_eGrade(), Grade::rare) << "the weapon of a group not liberated";
    auto vRing = vSlot(9)->GetComponent<JQ_ItemCtrl>()->a_vItem();
    ASSERT_TRUE(vRing);
    EXPECT_EQ(vRing->a_vItemData()->a_iID(), 6009);
    // The ring shows the high grade while the weapon of the same group shows rare, so the lower
    // grade is particular to the weapon.
    EXPECT_EQ(vRing->a_eGrade(), Grade::imperishability);
    EXPECT_FALSE(vSlot(2)->IsActiveSelf()) << "a registered part without a book row stays empty";
    EXPECT_FALSE(vSlot(5)->IsActiveSelf());
}

// Both keys are read again after the change, since a line that was blanked would be as wrong as
// one with a new element.
TEST_F(AncientLiberateTest, TheElementLinesFollowTheGroupAndAnUnknownElementLeavesThem)
{
    Open();
    auto vKey = [&](const char* strName) {
        return m_vScreen->GetObject()->Find(strName)->GetComponent<engine::Localize>()->Key();
    };
    EXPECT_EQ(vKey("AP"), "text_key_item_elementAP_fire");
    EXPECT_EQ(vKey("DP"), "text_key_item_elementDP_fire");
    // Beside a defence label 120 wide, a value icon 31 wide: 120 + 15 + 3.
    auto vValue = m_vScreen->GetObject()->Find("Value0");
    EXPECT_TRUE(vValue->IsActiveSelf());
    // The 15 is half of 31 rounded down; an unrounded 15.5 would give 138.5 and fail.
    EXPECT_FLOAT_EQ(vValue->LocalPosition().x, 138.0f);

    // The same group IDs with another element, so the element is the one thing that differs when
    // EquipItem runs again.
    SetCategory(JQ_InfluenceType::Andarasa, 101, 5, static_cast<int>(JQ_ElementType::None));
    m_vScreen->EquipItem();
    EXPECT_EQ(vKey("AP"), "text_key_item_elementAP_fire");
    EXPECT_EQ(vKey("DP"), "text_key_item_elementDP_fire");
}

// Input is switched off before each step, so an enabled camera proves that the end ran and a
// disabled one that it did not.
TEST_F(AncientLiberateTest, TheLiberationEndRunsOnceAndInputComesBackOnEveryPath)
{
    Open();
    // No glow, and no record for the group: the end still switches input on.
    m_vScreen->OnDisableUICamera();
    // m_vActiveGlows is not set by the template, so no tween could report an end here; the call
    // itself has to finish.
    m_vScreen->LiberateNext();
    EXPECT_TRUE(m_vCamera->IsEnabled());

    // Two glows: the first end finishes, the second changes nothing.
    auto vShort = Glow("Short", 0.1f);
    auto vLong = Glow("Long", 0.5f);
    // Fills the field that the template leaves out. From here on LiberateNext has glows to wait
    // for, and input stays off after the call.
    FieldOf<std::vector<Ref<engine::TweenPosition>>>(m_vScreen, "m_vActiveGlows") = {vShort, vLong};
    m_vScreen->OnDisableUICamera();
    m_vScreen->LiberateNext();
    EXPECT_FALSE(m_vCamera->IsEnabled());
    // Long enough for the glow of 0.1 seconds, whose end brings input back.
    Frames(15);
    EXPECT_TRUE(m_vCamera->IsEnabled());
    // Switched off again while the long glow still has its end to come. If that end finished the
    // liberation a second time, the camera would be enabled at the last check.
    m_vScreen->OnDisableUICamera();
    Frames(30);
    // Without this check the next one would prove nothing, as the second end might simply not have
    // come yet.
    EXPECT_FALSE(vLong->IsEnabled()) << "the long glow has ended";
    EXPECT_FALSE(m_vCamera->IsEnabled());
}

// No frame runs between a check call and its expectations, so the end step must happen within the
// call and not through a tween.
TEST_F(AncientLiberateTest, APassiveOpeningEndsAtOnceWhenNoGlowCanPlay)
{
    // 14 is 2 + 4 + 8: the first category's passive and the final one (16) are closed, so icons 0
    // and 4 begin sealed.
    m_vCHAR->a_eAncientPassive(static_cast<JQ_AncientPassiveFlag>(14));
    Open();
    auto vPassive = [&](int i) {
        return m_vScreen->GetObject()->Find("Passive" + std::to_string(i))->GetComponent<engine::Sprite>();
    };
    ASSERT_TRUE(vPassive(0)->MaterialOverride());
    ASSERT_TRUE(vPassive(4)->MaterialOverride());

    // No category glows at all.
    m_vCHAR->a_eAncientPassive(static_cast<JQ_AncientPassiveFlag>(15));
    m_vScreen->OnDisableUICamera();
    m_vScreen->CheckCategoryPassiveOpen();
    EXPECT_TRUE(m_vCamera->IsEnabled());
    EXPECT_FALSE(vPassive(0)->MaterialOverride()) << "the end step ran";

    // The final glow under a hidden parent, as the board is while the item list shows.
    auto vBoard = engine::Object::Create("Board", m_vScreen->GetObject());
    auto vGlow = Glow("FinalGlow", 0.1f, "OnFinalPassiveOpenEnd");
    // Under the inactive board the glow can't play and would never report its end. The list is not
    // empty, so testing for an empty list would not be enough to bring input back.
    vGlow->GetObject()->SetParent(vBoard);
    vBoard->SetActive(false);
    FieldOf<std::vector<Ref<engine::TweenPosition>>>(m_vScreen, "m_vFinalGlows") = {vGlow};
    // From 15 to 31 adds bit 16, the final passive, shown by icon 4.
    m_vCHAR->a_eAncientPassive(static_cast<JQ_AncientPassiveFlag>(31));
    m_vScreen->OnDisableUICamera();
    m_vScreen->CheckFinalPassiveOpen();
    EXPECT_TRUE(m_vCamera->IsEnabled());
    EXPECT_FALSE(vPassive(4)->MaterialOverride());
}

// Changes one condition at a time and reads the box after each question. Argument 0 asks for the
// first category's passive and 1 for the final one.
TEST_F(AncientLiberateTest, PassiveQuestionsTestGoldFirstThenWhatIsOpenAndReady)
{
    // Leaves out 105, so the category is one group short until it is recorded further down.
    for (int iGroupID = 101; iGroupID <= 104; ++iGroupID) {
        Record(iGroupID, 1023, {10, 5, 1}, true);
    }
    m_vCHAR->a_eAncientPassive(JQ_AncientPassiveFlag::andaratsa);
    // One below the cost. The passive is open as well, so two refusals would fit and the box shows
    // which is tested first.
    m_vAccount->a_lGold(999);
    Open();
    m_vScreen->AncientPassiveOpen(0);
    EXPECT_EQ(TakeBox(), "gold") << "the gold test comes first, also when open";
    m_vAccount->a_lGold(1000);
    m_vScreen->AncientPassiveOpen(0);
    EXPECT_EQ(TakeBox(), "P1 open");

    // Closes the passive again, so the question gets past the "already open" answer and reaches
    // the groups.
    m_vCHAR->a_eAncientPassive(JQ_AncientPassiveFlag::none);
    m_vScreen->AncientPassiveOpen(0);
    EXPECT_EQ(TakeBox(), "P1 needs Cat1") << "four of five groups liberated";
    Record(105, 1023, {10, 5, 1}, true);
    m_vScreen->AncientPassiveOpen(0);
    EXPECT_EQ(TakeBox(), "open P1 for 1000?");

    // 7 is 1 + 2 + 4, three of the four category passives, so the final one has to wait; 15 below
    // completes them.
    m_vCHAR->a_eAncientPassive(static_cast<JQ_AncientPassiveFlag>(7));
    m_vScreen->AncientPassiveOpen(1);
    EXPECT_EQ(TakeBox(), "Final waits");
    m_vCHAR->a_eAncientPassive(static_cast<JQ_AncientPassiveFlag>(15));
    m_vScreen->AncientPassiveOpen(1);
    // The cost appears without a separator here, whereas the liberation question shows 1,000.
    EXPECT_EQ(TakeBox(), "open Final for 1000?");
}

// SkillOpenCheck asks for the group the screen shows after opening, 101, while SkillOpen is given
// the group and the skill row directly.
TEST_F(AncientLiberateTest, LiberationAsksOnlyWithTenPartsAndEveryMaterialStored)
{
    // Far above the cost, so a refusal in this test can't come from the gold.
    m_vAccount->a_lGold(100000);
    Open();
    m_vScreen->SkillOpenCheck();
    EXPECT_EQ(TakeBox(), "Strike misses") << "no record of the group";

    Record(101, 1023, {10, 5, 1});
    m_vScreen->SkillOpenCheck();
    EXPECT_EQ(TakeBox(), "open Strike for 1,000?");

    auto vRow = JQ_GlobalChartMGR::a_inst()->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, 1010);
    ASSERT_TRUE(vRow);
    // 511 sets nine bits and leaves out part 9; the materials are complete, so the missing part
    // alone decides.
    Record(101, 511, {10, 5, 1});
    m_vScreen->SkillOpen(101, vRow);
    EXPECT_EQ(TakeBox(), "<none>") << "nine parts: nothing, silently";
    // The character has not gained the skill either, so the call stopped before that step.
    EXPECT_FALSE(m_vCHAR->FindSKILL(1010));

    // All ten parts, but 4 of the 5 needed of the second material. This passes the test of the
    // parts and fails the one of the materials.
    Record(101, 1023, {10, 4, 1});
    m_vScreen->SkillOpen(101, vRow);
    EXPECT_EQ(TakeBox(), "Strike misses");
    EXPECT_TRUE(m_vCHAR->FindSKILL(1010)) << "the skill joins before the materials are judged";
    EXPECT_TRUE(m_vCamera->IsEnabled()) << "nothing was sent";
}

// Measures the turn of one frame first and uses it as the yardstick, so the test doesn't depend on
// the turning speed.
TEST_F(AncientLiberateTest, TheWeaponTurnsOnceAFrameHoweverOftenItIsStarted)
{
    Open();
    // A release starts the turn; a press, further down, stops it.
    m_vScreen->OnPress(false);
    Frames(1);
    const float fOne = TurnDegrees();
    ASSERT_GT(fOne, 0.0f);

    // Back to no rotation, because TurnDegrees measures from there and the next frame has to be
    // comparable with fOne.
    m_vTurn->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    m_vScreen->OnPress(false);
    // A second start before any frame has run. If both starts turned the weapon, the angle would
    // be twice fOne.
    m_vScreen->WaeponAutoRot();
    Frames(1);
    EXPECT_NEAR(TurnDegrees(), fOne, 0.01f);

    m_vScreen->OnPress(true);
    Frames(1);
    // Taken one frame after the press; two more frames must leave it unchanged.
    const float fHeld = TurnDegrees();
    Frames(2);
    EXPECT_NEAR(TurnDegrees(), fHeld, 0.001f) << "a press stops the turn";
    // A drag of -30 adds 30 degrees: one degree per unit, with a negative x turning the same way
    // as the automatic turn.
    m_vScreen->OnDrag(-30.0f, 0.0f);
    EXPECT_NEAR(TurnDegrees(), fHeld + 30.0f, 0.01f);
}

} // namespace
