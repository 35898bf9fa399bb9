// The tower window: the lowest floor not cleared perfectly is selected, floors above it
// are locked and refused, the key is checked first, the highest floor cleared, and a
// shop tab shorter than the floor list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/hub/JQ_KayaPrepareCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/ui/JQ_MBType.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

// Opens a JQ_KayaPrepareCtrl on a chart of four floors and checks which floor it selects, which
// ones it locks and which rewards it shows. SetUp loads the floors; each test then loads its shop
// rows and stage results and calls Open, in that order, because Init works out the selected floor
// and the list from them. Afterwards UpdateStageInfo changes the floor and OnClick_InsertDungeon
// tries to enter it. The attempt shows up as a box on the test screen or as a start on the test
// account.
constexpr int kKayaTab = static_cast<int>(JQ_ShopTabType::kaya);
// Expected texts such as top 4, the calls for floor 4 and the list's resting position all depend
// on this number; with five floors or more the list no longer rests at -16.
constexpr int kFloors = 4;

// Holds the window and two readers for its rows. Positions in the row list count from 0 and floors
// from 1, so position 2 is floor 3.
class KayaTowerTest : public PlayModeTest {
protected:
    // Two templates are needed: the window, and the row that stands for one floor in its list. In
    // the row, m_vRewardIcon and m_vRewardSprite both point to the Reward child, so the same
    // object is hidden when there is no reward and carries the icon when there is one.
    TemplateList Templates() const override
    {
        return {{"Prefabs/UI/NPCMenu/tower_of_kaya_prepare_popup",
                 R"({"name": "tower", "components": [{"class": "JQ_KayaPrepareCtrl", "fields": {
                    "m_vScrollView": "#Floors", "m_vGrid": "#Floors/Grid", "m_vStageTopClearFloor": "#Top",
                    "m_vStageClearCount": "#Count", "m_vCompleteIcon": "#Complete",
                    "m_vRewardItemIcon": ["#Icon0", "#Icon1"], "m_vRewardItemCount": ["#Count0", "#Count1"],
                    "m_vNpcTalkKEYs": ["only line"], "m_vNpcTalk": "#Talk", "m_vNpcTalkNextCursor": "#Cursor"}}],
                    "children": [{"name": "Floors", "components": [{"class": "Panel"}, {"class": "ScrollView"}],
                                  "children": [{"name": "Grid", "components": [{"class": "Grid",
                                                "fields": {"m_cellHeight": 70}}]}]},
                                 {"name": "Top", "components": [{"class": "Label"}]},
                                 {"name": "Count", "components": [{"class": "Label"}]}, {"name": "Complete"},
                                 {"name": "Icon0", "components": [{"class": "Sprite"}]},
                                 {"name": "Icon1", "components": [{"class": "Sprite"}]},
                                 {"name": "Count0", "components": [{"class": "Label"}]},
                                 {"name": "Count1", "components": [{"class": "Label"}]},
                                 {"name": "Talk", "components": [{"class": "Label"}]}, {"name": "Cursor"}]})"},
                {"Prefabs/UI/Common/ui_kaya_stage_item",
                 R"({"name": "floor", "components": [{"class": "JQ_KayaStageItemCtrl", "fields": {
                    "m_vLock": ["#Lock"], "m_vButton": ["#On", "#Off"], "m_vRewardIcon": ["#Reward"],
                    "m_vRewardSprite": ["#Reward"], "m_vSelectArrow": "#Arrow"}}],
                    "children": [{"name": "Lock"}, {"name": "On"}, {"name": "Off"}, {"name": "Arrow"},
                                 {"name": "Reward", "components": [{"class": "Sprite"}]}]})"}};
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        // Warnings are left out of the table, so the tests compare their boxes with the bare keys.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_top_stage_clear,top {0}\n"
                                               "text_key_ui_format_val,{0}\ntext_key_ui_format_wealth,{0}\n"
                                               "text_key_stage_clear_count,cleared {0}\n")
                        .Ok());
        std::vector<ChartRow> vStages;
        for (int iFloor = 1; iFloor <= kFloors; ++iFloor) {
            // The last digit of the ID is the floor: floor 3 is stage 90103 and mission 3.
            vStages.push_back({{"iID", std::to_string(90100 + iFloor)},
                               {"btType", "4"},
                               {"iMission", std::to_string(iFloor)},
                               {"iCoreLevel", "5"}});
        }
        LoadStages(vStages);
    }

    void TearDown() override
    {
        engine::Localization::Clear();
        PlayModeTest::TearDown();
    }

    // The whole tab: first rewards, then second rewards, one each per floor.
    void LoadFullTab()
    {
        // Row order matters to whoever edits this: with four floors, floor 3 has its first reward
        // at index 2 and its second at 4 + 2 = 6.
        std::vector<ShopRow> vRows;
        for (int iFloor = 1; iFloor <= kFloors; ++iFloor) {
            vRows.push_back({kKayaTab, 7, iFloor, 1, 0, iFloor, iFloor, "first" + std::to_string(iFloor)});
        }
        for (int iFloor = 1; iFloor <= kFloors; ++iFloor) {
            // Second rewards use amounts of 100 per floor and icons of their own, so a mix-up with
            // the first rewards shows in both count and icon.
            vRows.push_back(
                {kKayaTab, 6, iFloor, 0, 0, 100 * iFloor, 100 * iFloor, "second" + std::to_string(iFloor)});
        }
        LoadShop(vRows);
    }

    // Shop rows and results have to be in place before this call, since Init selects the floor
    // from them.
    void Open()
    {
        m_vRoot = Make("Prefabs/UI/NPCMenu/tower_of_kaya_prepare_popup");
        ASSERT_TRUE(m_vRoot);
        m_vPopup = m_vRoot->GetComponent<JQ_KayaPrepareCtrl>();
        m_vPopup->Init();
    }

    // Reads the Lock child of the row, so it tells what the player sees and not what the
    // controller holds.
    bool Locked(int iPosition) const
    {
        return m_vPopup->a_vStageItemList().at(iPosition)->GetObject()->Find("Lock")->IsActiveSelf();
    }
    // On is the first of the row's two m_vButton objects; it shows for a floor that is open.
    bool Active(int iPosition) const
    {
        return m_vPopup->a_vStageItemList().at(iPosition)->GetObject()->Find("On")->IsActiveSelf();
    }

    Ref<engine::Object> m_vRoot;
    Ref<JQ_KayaPrepareCtrl> m_vPopup;
};

TEST_F(KayaTowerTest, NothingClearedSelectsTheLowestFloorAndLocksTheRest)
{
    LoadFullTab();
    Open();
    // With no results at all, the lowest floor not cleared is floor 1, and it is the only one left
    // unlocked.
    EXPECT_EQ(m_vPopup->a_iCurrentLevel(), 1);
    EXPECT_EQ(m_vPopup->a_vCurrentStage()->a_iID(), 90101);
    ASSERT_EQ(m_vPopup->a_vStageItemList().size(), static_cast<std::size_t>(kFloors));
    EXPECT_EQ(m_vPopup->a_vStageItemList()[0]->a_iSelectStageLevel(), 1);
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Active(0));
    for (int i = 1; i < kFloors; ++i) {
        EXPECT_TRUE(Locked(i)) << i;
        EXPECT_FALSE(Active(i)) << i;
    }
    // Top names the highest floor cleared, not the one selected, so it is 0 here while the level
    // is 1.
    EXPECT_EQ(Text(m_vRoot, "Top"), "top 0");
    EXPECT_EQ(m_vPopup->a_vFirstReward()->a_strIcon(), "first1");
    EXPECT_EQ(m_vPopup->a_vSecondReward()->a_strIcon(), "second1");
    // This is the second reward of floor 1: 100 * 1.
    EXPECT_EQ(Text(m_vRoot, "Count1"), "100");
    // Uncleared floors show their first reward's icon.
    EXPECT_EQ(m_vPopup->a_vStageItemList()[2]
                  ->GetObject()
                  ->Find("Reward")
                  ->GetComponent<engine::Sprite>()
                  ->SpriteName(),
              "first3");
    // One talk line: no cursor; fewer than five floors: the list rests at -16.
    EXPECT_FALSE(Shown(m_vRoot, "Cursor"));
    EXPECT_EQ(m_vRoot->Find("Floors")->LocalPosition().y, -16.0f);
    // The clip offset is the opposite of the position, -16 + 16 = 0, so the visible area stays put
    // while the list moves.
    EXPECT_EQ(m_vRoot->Find("Floors")->GetComponent<engine::Panel>()->ClipOffset().y, 16.0f);
}

TEST_F(KayaTowerTest, EntryNeedsAKeyAndAFloorNoHigherThanTheLowestUncleared)
{
    LoadFullTab();
    SetResult(90101, JQ_StageResult::Perfect);
    // A floor cleared short of perfect stays the one to beat.
    SetResult(90102, JQ_StageResult::Good);
    Open();
    // Good does not count as cleared here: one floor is cleared, and floor 2 stays selected
    // although it has a result.
    EXPECT_EQ(m_vPopup->a_iCurrentClear(), 1);
    EXPECT_EQ(m_vPopup->a_iCurrentLevel(), 2);
    EXPECT_EQ(Text(m_vRoot, "Top"), "top 1");

    // Floor 2 is allowed, so the missing key is the only reason to refuse.
    m_vPopup->OnClick_InsertDungeon();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "text_key_ui_warning_need_key");
    EXPECT_TRUE(m_vAccount->m_vPveStarts.empty());

    m_vAccount->SetResources(JQ_ResourceType::kaya_key, 1);
    // The key is now held, but floor 3 lies above floor 2, the lowest one not cleared, so the box
    // changes to the one about the previous stage.
    m_vPopup->UpdateStageInfo(3);
    m_vPopup->OnClick_InsertDungeon();
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 2u);
    EXPECT_EQ(m_vScreen->m_vBoxes[1].strMSG, "text_key_previous_stage_noclear");
    EXPECT_EQ(m_vScreen->m_vBoxes[1].eType, JQ_MBType::OneButton);
    EXPECT_TRUE(m_vAccount->m_vPveStarts.empty());

    // A floor below may be played again.
    m_vPopup->UpdateStageInfo(1);
    m_vPopup->OnClick_InsertDungeon();
    // Still a single start after three attempts: the two refused ones must not reach the account.
    ASSERT_EQ(m_vAccount->m_vPveStarts.size(), 1u);
    EXPECT_EQ(m_vAccount->m_vPveStarts[0].iStageID, 90101);
    EXPECT_EQ(m_vAccount->m_vPveStarts[0].eGoods, JQ_ShopGoodsType::item);
    EXPECT_EQ(m_vAccount->m_vPveStarts[0].iRate, 1);

    // The selection was left on floor 1 and must return to the floor to beat, with its stage.
    m_vPopup->OnClick_NextStageSort();
    EXPECT_EQ(m_vPopup->a_iCurrentLevel(), 2);
    EXPECT_EQ(m_vPopup->a_vCurrentStage()->a_iID(), 90102);
}

TEST_F(KayaTowerTest, EveryFloorClearedSelectsTheTopOne)
{
    LoadFullTab();
    for (int iFloor = 1; iFloor <= kFloors; ++iFloor) {
        SetResult(90100 + iFloor, JQ_StageResult::Perfect);
    }
    Open();
    // No floor is left to beat, so the selection stops at the top one instead of moving on to a
    // fifth.
    EXPECT_EQ(m_vPopup->a_iCurrentLevel(), kFloors);
    EXPECT_EQ(Text(m_vRoot, "Top"), "top 4");
    // This is the count for the selected floor, cleared once; the number of floors cleared would
    // be 4.
    EXPECT_EQ(Text(m_vRoot, "Count"), "cleared 1");
    EXPECT_TRUE(Shown(m_vRoot, "Complete"));
    // Cleared floors show their second reward's icon.
    EXPECT_EQ(m_vPopup->a_vStageItemList()[0]
                  ->GetObject()
                  ->Find("Reward")
                  ->GetComponent<engine::Sprite>()
                  ->SpriteName(),
              "second1");
}

TEST_F(KayaTowerTest, AShortShopTabLeavesRowsWithoutIconsButListsEveryFloor)
{
    // Only the first two floors' first rewards.
    LoadShop({{kKayaTab, 7, 1, 1, 0, 1, 1, "first1"}, {kKayaTab, 7, 2, 1, 0, 1, 1, "first2"}});
    Open();
    ASSERT_EQ(m_vPopup->a_vStageItemList().size(), static_cast<std::size_t>(kFloors));
    for (int i = 0; i < kFloors; ++i) {
        // The list is built from the stage chart, so the missing shop rows must neither shorten it
        // nor shift the floor numbers.
        EXPECT_EQ(m_vPopup->a_vStageItemList()[i]->a_iSelectStageLevel(), i + 1);
    }
    EXPECT_TRUE(m_vPopup->a_vStageItemList()[1]->GetObject()->Find("Reward")->IsActiveSelf());
    // Floor 4 has no icon to show, so its Reward object is hidden and does not keep an earlier
    // picture.
    EXPECT_FALSE(m_vPopup->a_vStageItemList()[3]->GetObject()->Find("Reward")->IsActiveSelf());
    // The first floor has no second reward; a floor without rows shows none at all.
    EXPECT_TRUE(m_vPopup->a_vFirstReward());
    // A missing reward is an empty reference, and the window hides its icon to match.
    EXPECT_FALSE(m_vPopup->a_vSecondReward());
    EXPECT_FALSE(Shown(m_vRoot, "Icon1"));
    // Moves from a floor with one reward to a floor with none, so the icon shown for floor 1 must
    // go away as well.
    m_vPopup->UpdateStageInfo(4);
    m_vPopup->UpdateItemButton();
    EXPECT_FALSE(m_vPopup->a_vFirstReward());
    EXPECT_FALSE(Shown(m_vRoot, "Icon0"));
}

} // namespace
} // namespace solvane::testing
