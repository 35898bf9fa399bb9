// The selection popup: the board of its kind, one row per key with its index, type and
// popup, the ancient force's row template, and lists that end early.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ScrollView.h"
#include "game/inventory/JQ_SelectItemAtlasCtrl.h"
#include "game/inventory/JQ_StatusButtonCtrl.h"
#include "tests/support/UiTest.h"
#include "tests/support/WorldTest.h"

namespace {

// Gives the template text of one board, named by the caller, with the fixed path List/Grid below
// it that Rows follows. The board starts inactive, so a test that finds it active knows Init
// switched it on.
std::string Board(const std::string& strName)
{
    return R"({"name": ")" + strName + R"(", "active": false, "children": [{"name": "List",
        "components": [{"class": "Panel"}, {"class": "ScrollView", "fields": {"m_onDragStarted": [],
        "m_onDragFinished": [], "m_onStoppedMoving": []}}],
        "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]}]})";
}

// Gives the template text of one row. With bButton false the component list comes out empty while
// the Caption label stays, so the row spawns normally but has no status button to find.
std::string Row(const std::string& strName, bool bButton)
{
    // The field binds the button's label to the Label on the Caption child, which is where the
    // tests read the row's text.
    const std::string strButton =
        bButton ? R"({"class": "JQ_StatusButtonCtrl", "fields": {"m_vLabel": "#Caption:Label"}})" : "";
    return R"({"name": ")" + strName + R"(", "components": [)" + strButton +
           R"(], "children": [{"name": "Caption", "components": [{"class": "Label"}]}]})";
}

class SelectItemAtlasTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        WorldTest::SetUp();
        // The three arrays of the popup run in the order Category, Group, Set, so type 2 means the
        // Set board. The row templates are built here too, and this is the moment m_bBareAtlasRow
        // is read.
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/screen", R"({"name": "Screen", "components": [{"class": "JQ_UIBase",
               "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups"}}],
               "children": [{"name": "Root"}, {"name": "Popups"}]})"},
             {"Prefabs/Test/select_popup",
              R"({"name": "Select", "components": [{"class": "JQ_SelectItemAtlasCtrl", "fields": {
                 "m_vBackBoard": ["#Category", "#Group", "#Set"],
                 "m_vScrollView": ["#Category/List:ScrollView", "#Group/List:ScrollView", "#Set/List:ScrollView"],
                 "m_vGrid": ["#Category/List/Grid:Grid", "#Group/List/Grid:Grid", "#Set/List/Grid:Grid"]}}],
                 "children": [)" +
                  Board("Category") + ", " + Board("Group") + ", " + Board("Set") + "]}"},
             {"Prefabs/UI/Common/ui_item_select_atlas", Row("atlas_row", !m_bBareAtlasRow)},
             {"Prefabs/UI/Common/ui_AncientForce_select_atlas", Row("ancient_row", true)}});
        ASSERT_TRUE(engine::Localization::Load("KEY,English\nset_a,First set\nset_b,Second set\n").Ok());
        solvane::testing::SpawnTemplate("Prefabs/Test/screen");
        Frames(1);
        m_vPopup = solvane::testing::SpawnTemplate("Prefabs/Test/select_popup");
    }

    std::vector<Ref<engine::Object>> Rows(const std::string& strBoard) const
    {
        // Reads the grid's children at the time of the call, so a test has to call it again after
        // anything that adds or removes rows.
        return m_vPopup->Find(strBoard + "/List/Grid")->Children();
    }

    Ref<JQ_SelectItemAtlasCtrl> Ctrl() const { return m_vPopup->GetComponent<JQ_SelectItemAtlasCtrl>(); }

    Ref<engine::Object> m_vPopup;
    // The collection's row template lacks its status button.
    bool m_bBareAtlasRow = false;
};

class SelectItemAtlasBareRowTest : public SelectItemAtlasTest {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which writes the flag's effect into the row template;
        // set afterwards it would change nothing.
        m_bBareAtlasRow = true;
        SelectItemAtlasTest::SetUp();
    }
};

TEST_F(SelectItemAtlasTest, RowsCarryTheirKeyIndexTypeAndPopup)
{
    // The arguments are the row count, the keys, the type that picks the board, and whether the
    // ancient force's template is used.
    Ctrl()->Init(2, {"set_a", "set_b"}, 2, false);
    EXPECT_TRUE(m_vPopup->Find("Set")->IsActiveSelf());
    EXPECT_FALSE(m_vPopup->Find("Category")->IsActiveSelf());
    // The scroll view is off on the chosen board alone; Group's is still enabled, so Init has not
    // touched the other lists.
    EXPECT_FALSE(m_vPopup->Find("Set/List")->GetComponent<engine::ScrollView>()->IsEnabled());
    EXPECT_TRUE(m_vPopup->Find("Group/List")->GetComponent<engine::ScrollView>()->IsEnabled());

    auto vRows = Rows("Set");
    ASSERT_EQ(vRows.size(), 2u);
    const char* strTexts[] = {"First set", "Second set"};
    for (int i = 0; i < 2; ++i) {
        auto vButton = vRows[static_cast<std::size_t>(i)]->GetComponent<JQ_StatusButtonCtrl>();
        EXPECT_EQ(vRows[static_cast<std::size_t>(i)]->Name(), "atlas_row");
        EXPECT_EQ(vButton->a_iIndex(), i);
        EXPECT_EQ(vButton->a_btType(), 2);
        // The parent is the popup's root object, not the grid the row hangs under.
        EXPECT_EQ(vButton->a_vParent(), m_vPopup);
        EXPECT_EQ(vRows[static_cast<std::size_t>(i)]->Find("Caption")->GetComponent<engine::Label>()->Text(),
                  strTexts[i]);
    }
}

TEST_F(SelectItemAtlasTest, NoCountShowsTheBoardAlone)
{
    Ctrl()->Init(0, {}, 0, false);
    EXPECT_TRUE(m_vPopup->Find("Category")->IsActiveSelf());
    EXPECT_TRUE(Rows("Category").empty());
}

TEST_F(SelectItemAtlasTest, TheAncientForceTakesItsOwnRows)
{
    // The keys and the row count work as for the collection; the last argument alone swaps
    // atlas_row for ancient_row.
    Ctrl()->Init(1, {"set_a"}, 1, true);
    auto vRows = Rows("Group");
    ASSERT_EQ(vRows.size(), 1u);
    EXPECT_EQ(vRows[0]->Name(), "ancient_row");
}

TEST_F(SelectItemAtlasBareRowTest, ARowWithoutButtonIsRemovedAndEndsTheList)
{
    // Three rows are asked for, but the first one spawned already lacks its button, so neither it
    // nor the two after it may remain.
    Ctrl()->Init(3, {"set_a", "set_b", "set_a"}, 0, false);
    // The frame gives the removal of the spawned row time to take effect before the grid is read.
    Frames(1);
    EXPECT_TRUE(Rows("Category").empty());
}

TEST_F(SelectItemAtlasTest, FewerKeysThanRowsEndTheListAtTheLastKey)
{
    // With a count of 3 and one key, index 1 would already lie past the end of the keys, so the
    // list has to stop after row 0.
    Ctrl()->Init(3, {"set_a"}, 1, true);
    EXPECT_EQ(Rows("Group").size(), 1u);
}

} // namespace
