// The packaged result row, icon store and reward popup: what their code reaches through
// the templates is bound.
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_MissionRewardType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/hud/JQ_BuffType.h"
#include "game/hud/JQ_RewardPopupCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ItemIconCtrl.h"
#include "tests/support/PackagedTemplateTest.h"

namespace {

// Make, from the base class, opens a packaged template by name. The paths given to Find below,
// such as Window/Time, are part of that contract: renaming a child in the template breaks these
// tests.
class RewardContentTest : public solvane::testing::PackagedTemplateTest {};

TEST_F(RewardContentTest, TheIconStoreGivesAnIconPerGradeAndTheReinforceBands)
{
    auto vStore = Make("ui_item_icon");
    ASSERT_TRUE(vStore);
    auto vIcons = vStore->GetComponent<JQ_ItemIconCtrl>();
    ASSERT_TRUE(vIcons);
    auto vItem = Shared<JQ_ItemBase>::Make();
    // An empty chart row is enough here. What matters is that the item has one, since an item that
    // was never initialized is refused further down.
    vItem->Initialize(Shared<JQ_ItemData>::Make());
    // Walks grade values 0 to 7 by cast and wants both sizes bound for each, so a single unbound
    // icon is reported with its grade.
    for (int iGrade = 0; iGrade < 8; ++iGrade) {
        vItem->a_eGrade(static_cast<JQ_ItemGradeType>(iGrade));
        EXPECT_TRUE(vIcons->GetItemIconOBJ(vItem, JQ_InventoryIconType::big)) << "grade " << iGrade;
        EXPECT_TRUE(vIcons->GetItemIconOBJ(vItem, JQ_InventoryIconType::small)) << "grade " << iGrade;
    }
    vItem->a_eGrade(JQ_ItemGradeType::none);
    // The item still has its chart row, so the missing icon can only come from the grade.
    EXPECT_FALSE(vIcons->GetItemIconOBJ(vItem, JQ_InventoryIconType::big));
    EXPECT_FALSE(vIcons->GetItemIconOBJ(Shared<JQ_ItemBase>::Make(), JQ_InventoryIconType::big))
        << "an item without a chart row";

    // The checks sit on band edges: 0 and 5 share a colour, 6 starts another, 15 and 16 differ,
    // and 16 to 20 match again.
    EXPECT_EQ(vIcons->GetReinforceColor(5), vIcons->GetReinforceColor(0));
    EXPECT_NE(vIcons->GetReinforceColor(6), vIcons->GetReinforceColor(5));
    EXPECT_EQ(vIcons->GetReinforceColor(20), vIcons->GetReinforceColor(16));
    EXPECT_NE(vIcons->GetReinforceColor(16), vIcons->GetReinforceColor(15));
    // One step past the last band falls back to plain white, which leaves a tinted sprite
    // unchanged.
    EXPECT_EQ(vIcons->GetReinforceColor(21), glm::vec4(1.0f));
}

TEST_F(RewardContentTest, AResultRowTintsItsFrameByGradeAndShowsReinforceOnlyAboveZero)
{
    auto vRow = Make("ui_item_dungeon_small");
    ASSERT_TRUE(vRow);
    auto vSlot = vRow->GetComponent<JQ_ItemCtrl>();
    ASSERT_TRUE(vSlot);
    auto vItem = Shared<JQ_ItemBase>::Make();
    vItem->Initialize(Shared<JQ_ItemData>::Make());
    // The grade is set before ResetITEM, because the frame is tinted during that call.
    vItem->a_eGrade(JQ_ItemGradeType::legend);
    vSlot->ResetITEM(vItem, JQ_InventoryIconType::small);
    EXPECT_EQ(vSlot->a_vItem(), vItem);
    EXPECT_EQ(vRow->Find("Frame")->GetComponent<engine::Sprite>()->Color(),
              JQ_ItemCtrl::GetGradeColor(JQ_ItemGradeType::legend));
    // A new item has no reinforcement, so the mark is expected to be hidden until the level is
    // raised to 3 and the row is filled again.
    EXPECT_FALSE(vRow->Find("Reinforce")->IsActiveSelf());

    vItem->a_iReinforce(3);
    // The same item is passed again on purpose: the row is refreshed through this call after the
    // level changes.
    vSlot->ResetITEM(vItem, JQ_InventoryIconType::small);
    EXPECT_TRUE(vRow->Find("Reinforce")->IsActiveSelf());

    // No item, or one without a row, leaves the slot as it was.
    vSlot->ResetITEM(Shared<JQ_ItemBase>::Make(), JQ_InventoryIconType::small);
    EXPECT_EQ(vSlot->a_vItem(), vItem);
}

TEST_F(RewardContentTest, ABuffPopupWithoutTimeShowsNoTimeAndNeverCloses)
{
    auto vPopup = Make("popup_reward_info");
    ASSERT_TRUE(vPopup);
    auto vCtrl = vPopup->GetComponent<JQ_RewardPopupCtrl>();
    ASSERT_TRUE(vCtrl);
    // A time of zero means no limit here, not one that has already run out: the buff icon shows,
    // but no time label.
    vCtrl->ResetBuffIconReward(JQ_BuffType::SubjugateGoldDown, nullptr, 0.0f);
    EXPECT_TRUE(vPopup->Find("Window/Buff0")->IsActiveSelf());
    EXPECT_FALSE(vPopup->Find("Window/Time")->IsActiveSelf());
    EXPECT_FALSE(vPopup->Find("Window/Shop")->IsActiveSelf());
    // Lets a few frames pass so that a countdown wrongly started from zero would have closed the
    // popup; its handle would then be empty.
    Frames(3);
    EXPECT_TRUE(vPopup);

    // 3661 seconds is 1 hour, 1 minute and 1 second, so hours, minutes and seconds are all in
    // play. The same popup is filled twice, which shows that a hidden time label comes back.
    vCtrl->ResetBuffIconReward(JQ_BuffType::SubjugateGoldDown, nullptr, 3661.0f);
    EXPECT_TRUE(vPopup->Find("Window/Time")->IsActiveSelf());
}

TEST_F(RewardContentTest, AMissionRewardTypePastTheScaleTableKeepsTheIconScale)
{
    auto vPopup = Make("popup_reward_info");
    ASSERT_TRUE(vPopup);
    auto vShop = vPopup->Find("Window/Shop");
    // A scale of 2 differs from the usual 1, so the check below can tell an untouched scale from
    // one that was reset.
    vShop->SetLocalScale(glm::vec3(2.0f));
    // The cast makes a type beyond the scale table. The icon and the name must still be set; only
    // the scaling is skipped.
    vPopup->GetComponent<JQ_RewardPopupCtrl>()->ResetMissionReward("icon_coin", "Forty", "", 3,
                                                                   static_cast<JQ_MissionRewardType>(40));
    EXPECT_TRUE(vShop->IsActiveSelf());
    EXPECT_FALSE(vPopup->Find("Window/Element")->IsActiveSelf());
    EXPECT_EQ(vShop->LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(vShop->GetComponent<engine::Sprite>()->SpriteName(), "icon_coin");
    EXPECT_EQ(vPopup->Find("Window/Name")->GetComponent<engine::Label>()->Text(), "Forty");
}

TEST_F(RewardContentTest, AShopBuffWithoutItsRowClosesThePopup)
{
    auto vPopup = Make("popup_reward_info");
    ASSERT_TRUE(vPopup);
    // The null argument was fine for SubjugateGoldDown above, and 30 seconds remain, so neither a
    // missing argument alone nor a spent time explains the closing.
    vPopup->GetComponent<JQ_RewardPopupCtrl>()->ResetBuffIconReward(JQ_BuffType::DamageUp, nullptr, 30.0f);
    Frames(1);
    EXPECT_FALSE(vPopup) << "the popup's handle empties once it is destroyed";
}

TEST_F(RewardContentTest, TheGoldPenaltyTextShowsTheRateAsWholePercent)
{
    const auto strTexts = engine::Resources::LoadText(engine::Localization::kAssetName);
    ASSERT_TRUE(strTexts);
    // The table has to be loaded and the language chosen before Get is called, as the expected
    // strings are the English ones.
    ASSERT_TRUE(engine::Localization::Load(*strTexts).Ok());
    engine::Localization::SetLanguage("English");
    // The reward popup passes the rate cut to a whole number, the penalty popup as it is.
    const std::string strText = engine::Localization::Get("text_key_ui_format_debuff_gold");
    // The same format takes an int and a float: -30 prints without decimals, while -30.5 keeps its
    // fraction.
    EXPECT_EQ(engine::Format(strText, -30), "Gold gained -30%");
    EXPECT_EQ(engine::Format(strText, -30.5f), "Gold gained -30.5%");
    // This test loads the shared table itself, so it also empties it for the tests that follow.
    engine::Localization::Clear();
}

} // namespace
