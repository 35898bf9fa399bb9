// The ancient force screen: where it opens, how the arrows and the group icons move the
// selection, which gear it offers for registration, what a registration sends, how
// input comes back after it, and what the back key closes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Input.h"
#include "engine/scene/Callback.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/inventory/JQ_EventUIType.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_StatusButtonCtrl.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/skills/JQ_AncientPartFlag.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "tests/support/UiTest.h"

namespace {

using Category = JQ_InfluenceType;

// The character row in SetUp and the rows built by Record both carry this number, so the records
// name the character the tests run with. Change it in one place only.
constexpr std::int64_t kSerial = 11;

// Notes the item saves instead of sending them.
class JQ_AncientScreenTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_AncientScreenTestAccount, JQ_AccountCtrl)
public:
    // The routine finishes without touching vResponse, so nothing here reports the save as done.
    // Tests that need the step after the save call ItemRegistCheck on the screen themselves.
    engine::Routine DoAPI_SAVE_ITEM_ANCIENT(int iSetGroupID, JQ_AncientPartFlag eRegPart,
                                            std::vector<std::int64_t> iReleaseGroupID,
                                            Shared<Callback> vResponse) override
    {
        // The part flags are kept as a plain int so that a test can compare the whole mask with
        // one number, and the list is moved because the routine owns its copy.
        m_vSaves.push_back({iSetGroupID, static_cast<int>(eRegPart), std::move(iReleaseGroupID)});
        co_return;
    }

    struct Save {
        int iGroupID;
        int iRegPart;
        std::vector<std::int64_t> vGUIDs;
    };
    std::vector<Save> m_vSaves;
};

// A back loader that notes going back instead of loading a scene.
class JQ_AncientScreenTestLoader : public JQ_SceneLoader {
    ENGINE_CLASS(JQ_AncientScreenTestLoader, JQ_SceneLoader)
public:
    // Only the count changes, so the screen stays alive after it is left and the back key test can
    // go on inspecting it.
    void GoBACK() override { ++m_iBacks; }
    int m_iBacks = 0;
};

// Stands for the buttons of a box.
class JQ_AncientScreenTestButtons : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AncientScreenTestButtons, JQ_SimpleComp)
public:
    void OnOK() { ++m_iOKs; }
    void OnCancel() { ++m_iCancels; }
    int m_iOKs = 0;
    int m_iCancels = 0;
};

} // namespace

// The anonymous namespace is closed around these lines and opened again below. OnOK and OnCancel
// are described by name because the back key test binds them with Callback::Make and a string.
ENGINE_DESCRIBE(JQ_AncientScreenTestAccount)
ENGINE_DESCRIBE(JQ_AncientScreenTestLoader)
ENGINE_DESCRIBE(JQ_AncientScreenTestButtons, METHOD(OnOK), METHOD(OnCancel))

namespace {

// In m_vObject, entry 0 is the list, 4 its character info and 5 its open tab; entries 1 to 3 stay
// null. The list starts inactive and the board active, and tests watch the two swap. Child names
// matter twice, in the "#" paths here and in the Find calls of the tests, so a rename has to reach
// both.
const char* kScreen = R"({"name": "Screen", "components": [{"class": "JQ_AncientForceUI", "fields": {
    "m_vUICamera": "#Camera", "m_vPopupUIs": "#Popups", "m_vBackLoader": "#Back:JQ_AncientScreenTestLoader",
    "m_vAncientForceSkillCtrl": "#Panel",
    "m_vObject": ["#List", null, null, null, "#List/CharInfo", "#List/OpenTab"],
    "m_vGrid": ["#List/CharInfo/Grid:Grid"], "m_vHideSetting": ["#Board"]}}],
  "children": [
    {"name": "Camera", "components": [{"class": "InputCamera"}]},
    {"name": "Popups"},
    {"name": "Back", "components": [{"class": "JQ_AncientScreenTestLoader"}]},
    {"name": "Panel", "components": [{"class": "JQ_AncientForceSkillCtrl"}]},
    {"name": "Board"},
    {"name": "Buttons", "components": [{"class": "JQ_AncientScreenTestButtons"}]},
    {"name": "List", "active": false, "children": [
      {"name": "CharInfo", "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]},
      {"name": "OpenTab"}]}]})";

// The list slot: its mark is the "Picked" child.
const char* kSlot = R"({"name": "ui_item_small", "components": [{"class": "JQ_ItemCtrl",
    "fields": {"m_vItemMaterialSet": "#Picked"}}], "children": [{"name": "Picked", "active": false}]})";

// The selection popup, with a board and grid per kind (category 0, group 1), and its row.
const char* kSelectPopup = R"({"name": "Select", "components": [{"class": "JQ_SelectItemAtlasCtrl",
    "fields": {"m_vBackBoard": ["#Category", "#Group"], "m_vGrid": ["#Category/Grid:Grid", "#Group/Grid:Grid"]}}],
  "children": [
    {"name": "Category", "active": false, "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]},
    {"name": "Group", "active": false, "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]}]})";
// The caption is bound to m_vLabel, so the text the screen gives a row can be read back from the
// "Caption" child.
const char* kSelectRow = R"({"name": "Row", "components": [{"class": "JQ_StatusButtonCtrl",
    "fields": {"m_vLabel": "#Caption:Label"}}], "children": [{"name": "Caption", "components": [{"class": "Label"}]}]})";

// A two-button box: OK, cancel, and the dismiss trigger after them.
const char* kBox = R"({"name": "Box", "components": [{"class": "JQ_MessageBoxCtrl", "fields": {
    "m_vTwoButtonTriggers": ["#Two/Button1", "#Two/Button2", "#Two/Dismiss"],
    "m_vButtonGroup": ["#One", "#Two", "#Three", "#None"]}}],
  "children": [{"name": "One"}, {"name": "Three"}, {"name": "None"}, {"name": "Two", "children": [
    {"name": "Button1", "components": [{"class": "ClickTrigger"}]},
    {"name": "Button2", "components": [{"class": "ClickTrigger"}]},
    {"name": "Dismiss", "components": [{"class": "ClickTrigger"}]}]}]})";

// Builds an item chart row from string fields, the way a chart would load it. The set group and
// the part are the two values the tests vary; btType is fixed at 0.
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

// Builds a small world with one character, one class and four categories of gear groups, then
// drives a spawned screen through its public methods. Tests add gear and records first and call
// Open after them, since the screen picks its starting group from the records when it opens.
// OpenList needs an opened screen, and the slots it returns belong to that opening of the list.
class AncientScreenTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        // Templates are written before anything spawns. Open and the box test name theirs by path,
        // while the slot, popup and row are stored under paths that no test spawns itself, so
        // those strings must match what the screen asks for.
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/ancient", kScreen},
             {"Prefabs/UI/Common/ui_item_small", kSlot},
             {"Prefabs/Test/box", kBox},
             {"Prefabs/UI/Common/popup_select_item_ancient_category", kSelectPopup},
             {"Prefabs/UI/Common/ui_AncientForce_select_atlas", kSelectRow}});
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_AncientScreenTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        ASSERT_TRUE(JQ_GlobalChartMGR::a_inst());
        // One class row with ID 1 is enough, because the character loaded below has Class ID 1.
        // Changing either number means changing the other.
        auto vClass = Shared<JQ_ClassData>::Make();
        auto vClassNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vClassNode, "iID", "1");
        vClass->Load(vClassNode);
        JQ_GlobalChartMGR::a_inst()->GetChartDB(JQ_ChartType::Class)->PushData(vClass);

        auto vCHARs = engine::Json::Array();
        auto vChar = engine::Json::Object();
        JQ_JSONCtrl::SetData(vChar, "Slot Index", "0");
        JQ_JSONCtrl::SetData(vChar, "Class ID", "1");
        JQ_JSONCtrl::SetData(vChar, "Serial No", std::to_string(kSerial));
        vCHARs.Add(std::move(vChar));
        // The character is loaded from a one-entry array and then chosen by slot 0, the same "Slot
        // Index" its row carries. Only after that does GetCharacterDB give the model that gear and
        // records are added to.
        ASSERT_TRUE(m_vAccount->LoadCHARs(vCHARs));
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
        m_vCHAR = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCHAR);

        // Five groups per class in each category, of the elements 0 to 4 in turn;
        // category 3's groups are all of element 0.
        JQ_ItemGroupData::a_dicCategoryDATA().clear();
        // First IDs are 101, 201, 301 and 401, so a group's hundreds digit is its category: 207
        // belongs to category 2. Category 3 gets one element throughout, which lets a test ask it
        // for an element it does not have.
        for (int k = 1; k <= 4; ++k) {
            SetCategory(static_cast<Category>(k), 100 * k + 1, k == 3);
        }
    }

    void TearDown() override
    {
        // The category table is static and outlives the world, so it is emptied here as well as in
        // SetUp. Rows left behind would otherwise reach the next test.
        JQ_ItemGroupData::a_dicCategoryDATA().clear();
        WorldTest::TearDown();
    }

    // The name is derived from the ID, so group 104 is called "set_104" and a popup row's text
    // tells which group it was built from.
    static Shared<JQ_ItemGroupData> GroupRow(int iID, Category eCategory, int iElement)
    {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, "iID", std::to_string(iID));
        JQ_JSONCtrl::SetData(vNode, "btCategoryID", std::to_string(static_cast<int>(eCategory)));
        JQ_JSONCtrl::SetData(vNode, "iElement", std::to_string(iElement));
        JQ_JSONCtrl::SetData(vNode, "strName3", "set_" + std::to_string(iID));
        auto vRow = Shared<JQ_ItemGroupData>::Make();
        vRow->Load(vNode);
        return vRow;
    }

    // Fifteen rows make three classes of five groups, with i % 5 as the element. For category 2,
    // ID 207 is index 6 and 212 is index 11, and both come out as element 1. The rows go into the
    // chart, for lookup by ID, and into the category table in the same order; the position in that
    // table is what gives a group its index.
    static void SetCategory(Category eCategory, int iFirstID, bool bOneElement)
    {
        std::vector<Shared<JQ_ItemGroupData>> vRows;
        for (int i = 0; i < 15; ++i) {
            auto vRow = GroupRow(iFirstID + i, eCategory, bOneElement ? 0 : i % 5);
            JQ_GlobalChartMGR::a_inst()->GetChartDB(JQ_ChartType::ItemGroup)->PushData(vRow);
            vRows.push_back(vRow);
        }
        JQ_ItemGroupData::a_dicCategoryDATA().insert_or_assign(eCategory, std::move(vRows));
    }

    // Gives the character a record of registered parts for a group. iRegPart is a mask of part
    // flags, where 0 means no part. With bApplying left false the group has registered parts but
    // is not the applied one, so the screen still opens on the first group.
    void Record(int iGroupID, int iRegPart, bool bApplying = false)
    {
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, "Serial No", std::to_string(kSerial));
        JQ_JSONCtrl::SetData(vRow, "SetGroupID", std::to_string(iGroupID));
        JQ_JSONCtrl::SetData(vRow, "RegPart", std::to_string(iRegPart));
        JQ_JSONCtrl::SetData(vRow, "Applying", bApplying ? "1" : "0");
        m_vCHAR->ParseAncientForceData(vRow);
    }

    // The item ID comes from the part alone, 50002 for part 2, so two helmets share an item ID and
    // differ only by lGUID. Tests therefore give every piece its own lGUID and find slots by it.
    Shared<JQ_GearItem> Gear(std::int64_t lGUID, int iSetGroup, int iPart, JQ_ItemGradeType eGrade,
                             int iUpgrade)
    {
        auto vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(ItemRow(50000 + iPart, iSetGroup, iPart));
        vGear->a_lGUID(lGUID);
        vGear->a_eGrade(eGrade);
        vGear->a_iUpgrade(iUpgrade);
        m_vCHAR->AddITEM(vGear, false);
        return vGear;
    }

    // Can be called again within a test: the former screen is destroyed and one frame runs before
    // the next is spawned, so the two do not overlap. It returns void because the ASSERT macros
    // need that.
    void Open()
    {
        if (m_vObject) {
            engine::Object::Destroy(m_vObject);
            Frames(1);
        }
        m_vObject = solvane::testing::SpawnTemplate("Prefabs/Test/ancient");
        ASSERT_TRUE(m_vObject);
        m_vScreen = m_vObject->GetComponent<JQ_AncientForceUI>();
        ASSERT_TRUE(m_vScreen);
        m_vCamera = m_vObject->Find("Camera")->GetComponent<engine::InputCamera>();
        Frames(2);
    }

    // Opens the active skill tab: the list of gear that can be registered.
    std::vector<Ref<JQ_ItemCtrl>> OpenList()
    {
        // The frame after the call lets the list settle, and children already marked destroyed are
        // skipped, so slots of an earlier listing are not counted among the new ones.
        m_vScreen->OnSkillInfo(JQ_AncientForceUI::JQ_SkillInfoType::skill_active);
        Frames(1);
        std::vector<Ref<JQ_ItemCtrl>> vSlots;
        for (const auto& vChild : m_vObject->Find("List/CharInfo/Grid")->Children()) {
            if (!vChild->IsDestroyed()) {
                vSlots.push_back(vChild->GetComponent<JQ_ItemCtrl>());
            }
        }
        return vSlots;
    }

    // The listed slot of that serial number.
    static Ref<JQ_ItemCtrl> SlotOf(const std::vector<Ref<JQ_ItemCtrl>>& vSlots, std::int64_t lGUID)
    {
        // Gives null when no slot holds that number, so a test can use the result directly as its
        // check that an item is listed.
        for (const auto& vSlot : vSlots) {
            if (vSlot && vSlot->a_vItem() && vSlot->a_vItem()->a_lGUID() == lGUID) {
                return vSlot;
            }
        }
        return nullptr;
    }

    static bool IsPicked(const Ref<JQ_ItemCtrl>& vSlot)
    {
        // Reads the child that kSlot binds to m_vItemMaterialSet. It takes the active flag of the
        // child itself, so the answer does not depend on whether the list around it is shown.
        return vSlot->GetObject()->Find("Picked")->IsActiveSelf();
    }

    // The serial numbers of the candidates by part, 0 where a part has none.
    std::vector<std::int64_t> Candidates() const
    {
        // The position in the result is the part number, so entry 2 is the helmet. The screen
        // holds its candidates weakly; a slot that is gone and a slot without an item both read as
        // 0, the same as a part with no candidate.
        std::vector<std::int64_t> vGUIDs;
        for (const auto& vSlot : m_vScreen->a_vSaveReadyItem()) {
            auto vLive = vSlot.TryLock();
            vGUIDs.push_back(vLive && vLive->a_vItem() ? vLive->a_vItem()->a_lGUID() : 0);
        }
        return vGUIDs;
    }

    void PressBack()
    {
        // The key goes down for one frame and up for the next. Without the release, a second call
        // would not be a new press, and the back key test relies on three separate ones.
        engine::Input::PushKey("escape", true);
        Frames(1);
        engine::Input::PushKey("escape", false);
        Frames(1);
    }

    Ref<JQ_IndexCtrl> Index(int iIndex)
    {
        // Makes the index component a clicked button would pass along. It is a child of the
        // screen's object, so it goes away when the screen is destroyed.
        auto vCtrl = engine::Object::Create("Index", m_vObject)->AddComponent<JQ_IndexCtrl>();
        vCtrl->a_iIndex(iIndex);
        return vCtrl;
    }

    // Finds a field by its name in the class description and returns a reference into the live
    // component, so writing through it changes the screen itself. T must be exactly the field's
    // type, as the address is cast unchecked, and the reference lasts only as long as the
    // component.
    template <class T> static T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
    {
        auto vLive = vComponent.Lock();
        const auto* vField = vLive->GetClass().FindField(strName);
        EXPECT_TRUE(vField) << strName;
        return *static_cast<T*>(vField->address(static_cast<engine::Component*>(vLive.get())));
    }

    Ref<JQ_AncientScreenTestAccount> m_vAccount;
    Shared<JQ_CharacterDB> m_vCHAR;
    Ref<engine::Object> m_vObject;
    Ref<JQ_AncientForceUI> m_vScreen;
    Ref<engine::InputCamera> m_vCamera;
};

TEST_F(AncientScreenTest, OpensOnTheAppliedGroupOrOnTheFirstWhenItCannotBeFound)
{
    struct Case {
        const char* strWhat;
        int iApplied; // 0: nothing applied
        bool bRowInChart;
        Category eCategory;
        int iGroup;
    };
    // 207 is category 2's group of element 1 (ice) for class 0; 300s are category 3,
    // whose list has no group of element 2.
    const std::vector<Case> vCases = {
        {"applied group", 207, true, Category::Britrah, 1},
        {"another class's row of the same element", 212, true, Category::Britrah, 1},
        {"nothing applied", 0, true, Category::Andarasa, 0},
        {"applied group without a row", 999, false, Category::Andarasa, 0},
        {"element the category's list lacks", 990, true, Category::Andarasa, 0},
    };
    // Row 990 enters the chart but not the category table. It can therefore be found by ID and
    // says category 3, element 2, while category 3's list holds only element 0, so the screen has
    // to fall back to the first group. ID 999 fails a step earlier, having no row.
    JQ_GlobalChartMGR::a_inst()
        ->GetChartDB(JQ_ChartType::ItemGroup)
        ->PushData(GroupRow(990, Category::Deva, 2));
    for (const auto& vCase : vCases) {
        // The cases share one character, so the record of the case before is cleared; otherwise
        // the "nothing applied" case would still find group 212.
        m_vCHAR->ClearAncient();
        if (vCase.iApplied) {
            Record(vCase.iApplied, 0, true);
        }
        Open();
        EXPECT_EQ(m_vScreen->a_eCurrentCategory(), vCase.eCategory) << vCase.strWhat;
        EXPECT_EQ(m_vScreen->a_iCurrentSelectGroup(), vCase.iGroup) << vCase.strWhat;
    }
}

TEST_F(AncientScreenTest, ArrowsStepThroughGroupsAndWrapAroundTheCategories)
{
    struct Case {
        int iCategory, iGroup;
        bool bRight;
        int iWantCategory, iWantGroup;
    };
    // Categories count from 1 and groups from 0. Stepping right from 4/4, the last group of the
    // last category, gives 1/0, and stepping left from 1/0 gives 4/4. The last two cases stay
    // inside a category.
    const std::vector<Case> vCases = {
        {4, 4, true, 1, 0},  {1, 0, false, 4, 4}, {2, 4, true, 3, 0},
        {3, 0, false, 2, 4}, {2, 1, true, 2, 2},  {2, 1, false, 2, 0},
    };
    Open();
    for (const auto& vCase : vCases) {
        // ResetSelectEquip takes a zero-based category, hence the minus one, but the group as it
        // is. For case 4/4 the calls are (0, 3) and (1, 4).
        m_vScreen->ResetSelectEquip(0, vCase.iCategory - 1);
        m_vScreen->ResetSelectEquip(1, vCase.iGroup);
        if (vCase.bRight) {
            m_vScreen->CategoryRightButtonUpdate();
        } else {
            m_vScreen->CategoryLeftButtonUpdate();
        }
        EXPECT_EQ(static_cast<int>(m_vScreen->a_eCurrentCategory()), vCase.iWantCategory)
            << vCase.iCategory << "/" << vCase.iGroup << (vCase.bRight ? " right" : " left");
        EXPECT_EQ(m_vScreen->a_iCurrentSelectGroup(), vCase.iWantGroup)
            << vCase.iCategory << "/" << vCase.iGroup << (vCase.bRight ? " right" : " left");
    }

    // The popup's category keeps the group; a group icon picks both.
    m_vScreen->ResetSelectEquip(1, 2);
    m_vScreen->ResetSelectEquip(0, 2);
    EXPECT_EQ(m_vScreen->a_eCurrentCategory(), Category::Deva);
    EXPECT_EQ(m_vScreen->a_iCurrentSelectGroup(), 2);
    // An icon index counts through the categories five groups at a time: 13 / 5 is 2, the third
    // category, and 13 % 5 is 3, the group.
    m_vScreen->OnPointClick(Index(13));
    EXPECT_EQ(m_vScreen->a_eCurrentCategory(), Category::Deva);
    EXPECT_EQ(m_vScreen->a_iCurrentSelectGroup(), 3);
}

TEST_F(AncientScreenTest, TheSelectionPopupOffersTheCategoriesOrTheFirstClassGroupsAndHandsBackTheChoice)
{
    Open();
    // The rows' texts of the popup opened under vButton for that kind.
    auto OpenPopup = [&](const char* strButton, int iKind) {
        // Every popup gets a button of its own, so the category popup can stay open while the
        // group popup is used, and each is found again by its button's name.
        auto vButton = engine::Object::Create(strButton, m_vObject);
        m_vScreen->OnClickCategoryGroupSet(vButton, Index(iKind));
        std::vector<Ref<JQ_StatusButtonCtrl>> vRows;
        auto vPopup = vButton->Find("Select");
        EXPECT_TRUE(vPopup);
        // A lambda with a result cannot use ASSERT, so it returns no rows and the size check at
        // the caller stops the test.
        if (!vPopup) {
            return vRows;
        }
        for (const auto& vRow : vPopup->Find(iKind == 0 ? "Category/Grid" : "Group/Grid")->Children()) {
            vRows.push_back(vRow->GetComponent<JQ_StatusButtonCtrl>());
        }
        return vRows;
    };
    auto TextOf = [](const Ref<JQ_StatusButtonCtrl>& vRow) {
        return vRow->GetObject()->Find("Caption")->GetComponent<engine::Label>()->Text();
    };

    // The category button counts the groups per class less one: the four categories.
    auto vCategories = OpenPopup("CategoryButton", 0);
    // The size is asserted before the loop because the loop indexes the rows directly. The popup's
    // row index is zero-based while the text keys run from 01 to 04.
    ASSERT_EQ(vCategories.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(TextOf(vCategories[i]), "text_key_item_category_0" + std::to_string(i + 1));
        EXPECT_EQ(vCategories[i]->a_iIndex(), i);
        EXPECT_EQ(vCategories[i]->a_btType(), 0);
    }

    // The group button names the first class's five groups, whatever the slot.
    auto vGroups = OpenPopup("GroupButton", 1);
    ASSERT_EQ(vGroups.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(TextOf(vGroups[i]), "set_" + std::to_string(101 + i));
        EXPECT_EQ(vGroups[i]->a_btType(), 1);
    }

    // A row pressed hands its choice to the screen and closes its popup.
    vGroups[3]->OnClickAncientForceCategoryGroupSet();
    EXPECT_EQ(m_vScreen->a_iCurrentSelectGroup(), 3);
    // Looked up with no frame in between, so the popup must be out of reach as soon as the row is
    // pressed.
    EXPECT_FALSE(m_vObject->Find("GroupButton/Select"));
    // The category popup was opened before the group changed. Its choice must move the category
    // alone and leave group 3 in place.
    vCategories[2]->OnClickAncientForceCategoryGroupSet();
    EXPECT_EQ(m_vScreen->a_eCurrentCategory(), Category::Deva);
    EXPECT_EQ(m_vScreen->a_iCurrentSelectGroup(), 3);
}

TEST_F(AncientScreenTest, ListsOnlyGrownLastingGearOfTheGroupForPartsNotRegistered)
{
    using Grade = JQ_ItemGradeType;
    // Each rejected piece breaks just one condition, so a wrong listing points at the rule
    // concerned. Piece 3, for example, has level 25 and the right group, and only its grade keeps
    // it out. Pieces 1 and 6, with levels 20 and 30, show that 20 is a lower bound and not an
    // exact value.
    Gear(1, 101, 2, Grade::imperishability, 20); // listed
    Gear(2, 101, 3, Grade::imperishability, 19); // one level short
    Gear(3, 101, 4, Grade::mythology, 25);       // a grade below
    Gear(4, 102, 5, Grade::imperishability, 20); // another group
    Gear(5, 101, 0, Grade::imperishability, 20); // the weapon is registered
    Gear(6, 101, 9, Grade::imperishability, 30); // listed
    Record(101, static_cast<int>(JQ_AncientPartFlag::weapon));
    Open();
    auto vSlots = OpenList();
    ASSERT_EQ(vSlots.size(), 2u);
    EXPECT_TRUE(SlotOf(vSlots, 1));
    EXPECT_TRUE(SlotOf(vSlots, 6));
    EXPECT_EQ(vSlots[0]->a_eUIType(), JQ_EventUIType::ancientforce);

    // A group with nothing to offer lists nothing.
    m_vScreen->ResetSelectEquip(1, 3);
    EXPECT_TRUE(m_vObject->Find("List/CharInfo/Grid")->Children().empty() ||
                m_vObject->Find("List/CharInfo/Grid")->Children().front()->IsDestroyed());
}

TEST_F(AncientScreenTest, PicksOneCandidatePerPartAndSendsTheRecordsPartsWithTheNewOnes)
{
    using Grade = JQ_ItemGradeType;
    Gear(11, 101, 2, Grade::imperishability, 20);
    Gear(12, 101, 2, Grade::imperishability, 21);
    Gear(13, 101, 9, Grade::imperishability, 20);
    Record(101, static_cast<int>(JQ_AncientPartFlag::weapon) | static_cast<int>(JQ_AncientPartFlag::armor));
    Open();
    auto vSlots = OpenList();
    ASSERT_EQ(vSlots.size(), 3u);

    // The same helmet twice: no candidate. Two helmets: the second.
    m_vScreen->ResetItemInfo(SlotOf(vSlots, 11));
    m_vScreen->ResetItemInfo(SlotOf(vSlots, 11));
    EXPECT_EQ(Candidates()[2], 0);
    EXPECT_FALSE(IsPicked(SlotOf(vSlots, 11)));
    // Picked again after being dropped, so that helmet 12 has to replace a real candidate and take
    // the mark from its slot.
    m_vScreen->ResetItemInfo(SlotOf(vSlots, 11));
    m_vScreen->ResetItemInfo(SlotOf(vSlots, 12));
    EXPECT_EQ(Candidates()[2], 12);
    EXPECT_FALSE(IsPicked(SlotOf(vSlots, 11)));
    EXPECT_TRUE(IsPicked(SlotOf(vSlots, 12)));
    m_vScreen->ResetItemInfo(SlotOf(vSlots, 13));

    m_vScreen->OnRegistItem();
    ASSERT_EQ(m_vAccount->m_vSaves.size(), 1u);
    const auto& vSave = m_vAccount->m_vSaves[0];
    EXPECT_EQ(vSave.iGroupID, 101);
    // 519 is 1 + 2 + 4 + 512: weapon and armor from the record, plus the bits of parts 2 and 9
    // just picked. Sending only the new parts would give 516.
    EXPECT_EQ(vSave.iRegPart, 519);
    // One entry per part, in part order. The weapon and armor entries stay 0 although their bits
    // are set, because the record already holds them and no new gear is given for them.
    EXPECT_EQ(vSave.vGUIDs, (std::vector<std::int64_t>{0, 0, 12, 0, 0, 0, 0, 0, 0, 13}));
    EXPECT_FALSE(m_vCamera->IsEnabled()) << "input waits for the save";

    // A part registered meanwhile stops the whole registration.
    m_vCamera->SetEnabled(true);
    // Helmet 12 is still a candidate when its part becomes registered. Part 9 would still be free,
    // but nothing may be sent, so the number of saves stays at one.
    Record(101, static_cast<int>(JQ_AncientPartFlag::helmet));
    m_vScreen->OnRegistItem();
    EXPECT_EQ(m_vAccount->m_vSaves.size(), 1u);
    EXPECT_TRUE(m_vCamera->IsEnabled());
}

TEST_F(AncientScreenTest, TheSaveEndsOnceAndBringsInputBackWithOrWithoutFades)
{
    Gear(21, 101, 2, JQ_ItemGradeType::imperishability, 20);
    Gear(22, 101, 9, JQ_ItemGradeType::imperishability, 20);
    Open();

    // No fade to wait for: the end step runs at once.
    auto vSlots = OpenList();
    m_vScreen->ResetItemInfo(SlotOf(vSlots, 21));
    m_vScreen->OnRegistItem();
    ASSERT_FALSE(m_vCamera->IsEnabled());
    // Called by hand in place of the save's answer. The template sets no effects or fades, so
    // there is no tween whose end could bring input back.
    m_vScreen->ItemRegistCheck();
    EXPECT_TRUE(m_vCamera->IsEnabled());

    // Two fades: input comes back when the first ends, and the second does not run the
    // end step again.
    auto& vEffects = FieldOf<std::vector<Ref<engine::Object>>>(m_vScreen, "m_vRegistItemEffect");
    auto& vFades = FieldOf<std::vector<Ref<engine::TweenAlpha>>>(m_vScreen, "m_vRegistItemFades");
    // Both lists are indexed by part and sized for ten. Only the parts of the two picked pieces, 2
    // and 9, get an effect; the others stay null.
    vEffects.assign(10, nullptr);
    vFades.assign(10, nullptr);
    for (int p : {2, 9}) {
        auto vEffect = engine::Object::Create("Effect" + std::to_string(p), m_vObject);
        // The effect and its fade start switched off, so finding the effect active later proves
        // that the screen turned it on.
        vEffect->SetActive(false);
        auto vFade = vEffect->AddComponent<engine::TweenAlpha>();
        vFade->SetEnabled(false);
        vFade->SetDuration(p == 2 ? 0.1f : 0.5f);
        // Both fades report to the same end step, so it is called twice for one save and the
        // screen has to act on the first call only.
        vFade->AddOnFinished(engine::Callback::Make(m_vScreen, "OnSaveItemEnd"));
        vEffects[p] = vEffect;
        vFades[p] = vFade;
    }
    vSlots = OpenList();
    m_vScreen->ResetItemInfo(SlotOf(vSlots, 21));
    m_vScreen->ResetItemInfo(SlotOf(vSlots, 22));
    m_vScreen->OnRegistItem();
    m_vScreen->ItemRegistCheck();
    EXPECT_FALSE(m_vCamera->IsEnabled());
    EXPECT_TRUE(vEffects[2]->IsActiveSelf());
    EXPECT_TRUE(vEffects[9]->IsActiveSelf());
    // These frames must outlast the 0.1 second fade yet stop before the 0.5 second one. Adjust the
    // count if the durations change.
    Frames(12);
    EXPECT_TRUE(m_vCamera->IsEnabled());
    // Input is switched off by hand so that a second run of the end step would show up as input
    // coming back on. The forty frames have to cover the rest of the longer fade.
    m_vCamera->SetEnabled(false);
    Frames(40);
    EXPECT_FALSE(m_vCamera->IsEnabled()) << "the end step ran twice";
}

TEST_F(AncientScreenTest, AGroupIconDropsTheCandidatesOfTheGroupBefore)
{
    Gear(31, 101, 2, JQ_ItemGradeType::imperishability, 20);
    Open();
    auto vSlots = OpenList();
    auto vHelmet = SlotOf(vSlots, 31);
    m_vScreen->ResetItemInfo(vHelmet);
    ASSERT_EQ(Candidates()[2], 31);

    // Icon 6 is 6 / 5 = 1, the second category, and 6 % 5 = 1, its second group. This differs from
    // the opening group in both category and group.
    m_vScreen->OnPointClick(Index(6));
    EXPECT_EQ(m_vScreen->a_eCurrentCategory(), Category::Britrah);
    EXPECT_EQ(m_vScreen->a_iCurrentSelectGroup(), 1);
    EXPECT_EQ(Candidates(), std::vector<std::int64_t>(10, 0));
    // The slot is read before another frame runs, so the mark must be taken off by the click
    // itself and not merely vanish along with the list.
    EXPECT_FALSE(IsPicked(vHelmet));
    EXPECT_FALSE(m_vObject->Find("List")->IsActiveSelf());
    EXPECT_TRUE(m_vObject->Find("Board")->IsActiveSelf());
}

TEST_F(AncientScreenTest, BackKeyClosesABoxThroughItsLastButtonThenTheListThenLeaves)
{
    Gear(41, 101, 2, JQ_ItemGradeType::imperishability, 20);
    Open();
    auto vSlots = OpenList();
    // A candidate is picked so the test can tell the two closings apart: closing the box must keep
    // it, closing the list must drop it.
    m_vScreen->ResetItemInfo(SlotOf(vSlots, 41));
    auto vLoader = m_vObject->Find("Back")->GetComponent<JQ_AncientScreenTestLoader>();
    auto vButtons = m_vObject->Find("Buttons")->GetComponent<JQ_AncientScreenTestButtons>();

    auto vBox = solvane::testing::SpawnTemplate("Prefabs/Test/box");
    ASSERT_TRUE(vBox);
    // The box is placed under the object bound to m_vPopupUIs, which is where the screen looks for
    // something to close before it turns to the list.
    vBox->SetParent(m_vObject->Find("Popups"), false);
    // Two callbacks are given in button order, OK and then cancel, although the box has three
    // triggers. The back key must end in the cancel callback, and must not run OK.
    vBox->GetComponent<JQ_MessageBoxCtrl>()->ResetMessageBox(
        JQ_MBType::TwoButton, "register?", {},
        {{engine::Callback::Make(vButtons, "OnOK")}, {engine::Callback::Make(vButtons, "OnCancel")}});
    PressBack();
    EXPECT_EQ(vButtons->m_iCancels, 1);
    EXPECT_EQ(vButtons->m_iOKs, 0);
    EXPECT_TRUE(m_vObject->Find("Popups")->Children().empty() ||
                m_vObject->Find("Popups")->Children().front()->IsDestroyed());
    EXPECT_TRUE(m_vObject->Find("List")->IsActiveSelf());
    EXPECT_EQ(Candidates()[2], 41);

    // The list closes and drops its candidates; then the screen is left.
    PressBack();
    EXPECT_FALSE(m_vObject->Find("List")->IsActiveSelf());
    EXPECT_TRUE(m_vObject->Find("Board")->IsActiveSelf());
    EXPECT_EQ(Candidates(), std::vector<std::int64_t>(10, 0));
    // Closing the list uses up this press. Leaving takes a further one, so the loader's count is
    // still zero here.
    EXPECT_EQ(vLoader->m_iBacks, 0);
    PressBack();
    EXPECT_EQ(vLoader->m_iBacks, 1);
}

} // namespace
