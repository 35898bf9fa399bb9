// The packaged stick, panel and player line: what their code reaches through the
// templates is bound, in the order the code reads it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/device/Input.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchHandler.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_AutoPlayButtonType.h"
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_GoldDebuffCtrl.h"
#include "game/hud/JQ_JoyButtonCtrl.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "tests/support/PackagedTemplateTest.h"

namespace {

// Loads the packaged HUD templates one at a time and checks that the controls can reach their
// parts, mostly by comparing what a getter returns with the name of the object in the template.
// Other tests switch parts on, let a frame pass so that labels and layout settle, and then compare
// texts or the edges of neighbouring widgets. Those that read captions first load the packaged
// text table into the shared Localization and clear it at the end. A part renamed or reordered in
// a template shows up here.
class HudTemplateTest : public solvane::testing::PackagedTemplateTest {};

TEST_F(HudTemplateTest, TheStickHasItsSevenButtonsEachWithACoolDownAndAKey)
{
    auto vRoot = Make("in_game_stick");
    ASSERT_TRUE(vRoot);
    auto vStick = vRoot->GetComponentInChildren<JQ_JoystickCtrl>(true);
    ASSERT_TRUE(vStick);
    EXPECT_TRUE(vStick->a_vButtonBase());
    // Button names with the keys that drive them. A name has to match the button in the stick and
    // its virtual button alike, since the same string is used for GetButtonCtrl, GetTouched and
    // GetPressed.
    const std::vector<std::pair<std::string, std::string>> vKeys = {
        {"Attack", "j"}, {"Skill1", "k"}, {"Skill2", "l"},   {"Skill3", "u"},
        {"Skill4", "i"}, {"Craze", "o"},  {"Dodge", "space"}};
    for (const auto& [strName, strKey] : vKeys) {
        auto vButton = vStick->GetButtonCtrl(strName);
        ASSERT_TRUE(vButton) << strName;
        auto vPart = vButton->GetObject();
        EXPECT_TRUE(vPart->Find("CoolDown")) << strName;
        EXPECT_TRUE(vPart->Find("Counter")->GetComponent<engine::Label>()) << strName;

        // The key presses the button through its virtual button of the same name.
        engine::Input::PushKey(strKey, true);
        Frames(1);
        // The stick is updated by hand after the frame that took in the key; its touched and
        // pressed states are read from this update.
        vStick->OnUPDATE(nullptr, nullptr);
        EXPECT_TRUE(vStick->GetTouched(strName)) << strName;
        EXPECT_TRUE(vStick->GetPressed(strName)) << strName;
        // Releasing the key tests the way back and also leaves no key held when the loop reaches
        // the next button.
        engine::Input::PushKey(strKey, false);
        Frames(1);
        vStick->OnUPDATE(nullptr, nullptr);
        EXPECT_FALSE(vStick->GetPressed(strName)) << strName;
    }
}

TEST_F(HudTemplateTest, ThePanelBindsItsMarkersLabelsAndAutoPlayButtonsInIndexOrder)
{
    auto vRoot = Make("in_game_panel");
    ASSERT_TRUE(vRoot);
    auto vPanel = vRoot->GetComponent<JQ_GamePanelCtrl>();
    ASSERT_TRUE(vPanel);
    // The getters look up by enum value while the template binds a list, so comparing object names
    // catches entries bound in the wrong order.
    EXPECT_EQ(vPanel->GetTimePerStar(eTimePerStar::perfect)->Name(), "Perfect");
    EXPECT_EQ(vPanel->GetTimePerStar(eTimePerStar::notbad)->Name(), "NotBad");
    using PL = JQ_GamePanelCtrl::JQ_PlunderLabel;
    EXPECT_EQ(vPanel->GetPlunderLabel(PL::guild_plunder_rank)->GetObject()->Name(), "GuildRank");
    EXPECT_EQ(vPanel->a_vPlunderBuff()->GetObject()->Name(), "Buff");
    EXPECT_EQ(vPanel->GetPlunderLabel(PL::guild_core_alive_point_time)->GetObject()->Name(), "AlivePoint");
    // The count value is one past the last label and must give null, not a neighbouring entry.
    EXPECT_FALSE(vPanel->GetPlunderLabel(PL::count));
    EXPECT_TRUE(vPanel->a_vPotionCtrl());
    EXPECT_TRUE(vPanel->a_vKickVoteCtrl());
    EXPECT_TRUE(vPanel->a_vCutsceneCtrl());
    EXPECT_TRUE(vPanel->a_vCharHP());
    EXPECT_TRUE(vPanel->a_vBuffUI());

    // Each auto-play button stands for its mode and hands over to the next one.
    const std::vector<std::pair<std::string, JQ_AutoPlayType>> vModes = {
        {"AutoPlay/Off", JQ_AutoPlayType::none},
        {"AutoPlay/Active", JQ_AutoPlayType::useactive},
        {"AutoPlay/Basic", JQ_AutoPlayType::onlybasic}};
    for (const auto& [strPath, eType] : vModes) {
        EXPECT_EQ(vRoot->Find(strPath)->GetComponent<JQ_AutoPlayButtonType>()->a_Type(), eType) << strPath;
    }
    // The button is switched on first so that it can take the click. The click then hides Off and
    // shows Active, the next mode in the list above.
    vRoot->Find("AutoPlay/Off")->SetActive(true);
    engine::SendClick(vRoot->Find("AutoPlay/Off"));
    EXPECT_FALSE(vRoot->Find("AutoPlay/Off")->IsActiveSelf());
    EXPECT_TRUE(vRoot->Find("AutoPlay/Active")->IsActiveSelf());
}

// The hunting field's adventure points stand left of the clock: neither the amount nor
// the charge time ("MAX" when full) runs under the timer's plate or into each other.
TEST_F(HudTemplateTest, TheAdventurePointsStandClearOfTheClock)
{
    auto vRoot = Make("in_game_panel");
    ASSERT_TRUE(vRoot);
    auto vPoints = vRoot->Find("AdPoint");
    ASSERT_TRUE(vPoints);
    // Switched on for the test, so that its labels are laid out and their corners can be measured.
    vPoints->SetActive(true);
    auto vAmount = vRoot->Find("AdPoint/Amount")->GetComponent<engine::Label>();
    auto vCharge = vRoot->Find("AdPoint/Charge")->GetComponent<engine::Label>();
    auto vPlate = vRoot->Find("Clock/Plate")->GetComponent<engine::Sprite>();
    ASSERT_TRUE(vAmount && vCharge && vPlate);
    // The charge label can hold a word, a minute clock or an hour count, and each has its own
    // width; every one of them has to fit.
    for (const char* strCharge : {"MAX", "59:59", "23h"}) {
        vAmount->SetText("30/30");
        vCharge->SetText(strCharge);
        // The corners are read after a frame, so that they belong to the new texts and not to the
        // ones before.
        Frames(1);
        // Corner 2 gives a widget's right edge and corner 0 its left. Together the two checks
        // demand the order amount, charge, plate from left to right, with a gap at both joints.
        EXPECT_LT(vCharge->WorldCorners()[2].x, vPlate->WorldCorners()[0].x) << strCharge;
        EXPECT_LT(vAmount->WorldCorners()[2].x, vCharge->WorldCorners()[0].x) << strCharge;
    }
}

// The field's top bar counts adventure points under their own heart, not a sword.
TEST_F(HudTemplateTest, TheAdventurePointsShowTheirOwnIcon)
{
    auto vRoot = Make("in_game_panel");
    ASSERT_TRUE(vRoot);
    // The icon is the sprite on AdPoint itself, not on one of its children.
    auto vIcon = vRoot->Find("AdPoint")->GetComponent<engine::Sprite>();
    ASSERT_TRUE(vIcon);
    EXPECT_EQ(vIcon->SpriteName(), "icon_resource_adv_point");
}

// The buttons at the left edge that open the field's and the battlefield's player lists,
// and the player's share of the boss under the team gauge, say what they are.
TEST_F(HudTemplateTest, ThePlayerListButtonsAndTheBossShareCarryCaptions)
{
    const auto strTexts = engine::Resources::LoadText(engine::Localization::kAssetName);
    ASSERT_TRUE(strTexts);
    ASSERT_TRUE(engine::Localization::Load(*strTexts).Ok());
    // The expected captions are the English ones, so the language is set before the panel is made.
    engine::Localization::SetLanguage("English");
    auto vRoot = Make("in_game_panel");
    ASSERT_TRUE(vRoot);
    for (const char* strPath : {"PlayerListButtons/Subjugate", "PlayerListButtons/Battlefield"}) {
        auto vButton = vRoot->Find(strPath);
        ASSERT_TRUE(vButton) << strPath;
        vButton->SetActive(true);
        auto vIcon = vButton->Find("Icon");
        ASSERT_TRUE(vIcon) << strPath;
        EXPECT_EQ(vIcon->GetComponent<engine::Sprite>()->SpriteName(), "icon_list") << strPath;
        auto vCaption = vButton->Find("Caption");
        ASSERT_TRUE(vCaption) << strPath;
        // The caption gets a frame after its button is switched on, so that it can fill in its
        // text before it is read.
        Frames(1);
        EXPECT_EQ(vCaption->GetComponent<engine::Label>()->Text(), "Players") << strPath;
    }
    // The list around the share is switched on as well as the share itself, because a part under
    // an inactive parent stays inactive.
    vRoot->Find("BattlefieldList")->SetActive(true);
    auto vShare = vRoot->Find("BattlefieldList/TeamView/Share");
    ASSERT_TRUE(vShare);
    vShare->SetActive(true);
    auto vShareCaption = vShare->Find("Caption");
    ASSERT_TRUE(vShareCaption);
    Frames(1);
    EXPECT_EQ(vShareCaption->GetComponent<engine::Label>()->Text(), "Boss share");
    // The caption stands left of the figure, clear of it.
    vShare->GetComponent<engine::Label>()->SetText("100%");
    // "100%" is the longest figure a share can show. Its label needs this frame to take the new
    // width before the edges are compared.
    Frames(1);
    EXPECT_LT(vShareCaption->GetComponent<engine::Label>()->WorldCorners()[2].x,
              vShare->GetComponent<engine::Label>()->WorldCorners()[0].x);
    // The text table is shared by the whole process, so it is emptied to keep these texts out of
    // the tests that follow.
    engine::Localization::Clear();
}

// The auto-play and fixed-location switches show what each state does under its icon,
// since two of them share the sword.
TEST_F(HudTemplateTest, EachStateOfTheRightEdgeSwitchesSaysWhatItDoes)
{
    const auto strTexts = engine::Resources::LoadText(engine::Localization::kAssetName);
    ASSERT_TRUE(strTexts);
    ASSERT_TRUE(engine::Localization::Load(*strTexts).Ok());
    engine::Localization::SetLanguage("English");
    auto vRoot = Make("in_game_panel");
    ASSERT_TRUE(vRoot);
    // Paths of the switch states with their English captions; a state added to either switch needs
    // an entry here to be checked.
    const std::vector<std::pair<std::string, std::string>> vStates = {
        {"AutoPlay/Off", "Auto off"},      {"AutoPlay/Active", "Auto skills"},
        {"AutoPlay/Basic", "Auto attack"}, {"FixLocation/Fixed", "Hold spot"},
        {"FixLocation/Free", "Free move"},
    };
    for (const auto& [strPath, strText] : vStates) {
        auto vState = vRoot->Find(strPath);
        ASSERT_TRUE(vState) << strPath;
        vState->SetActive(true);
        Frames(1);
        auto vCaption = vState->Find("Caption");
        ASSERT_TRUE(vCaption) << strPath;
        EXPECT_EQ(vCaption->GetComponent<engine::Label>()->Text(), strText) << strPath;
        // Switched off again, so that the states are looked at one by one.
        vState->SetActive(false);
    }
    engine::Localization::Clear();
}

TEST_F(HudTemplateTest, TheLineAndTheGoldPenaltyPopupCarryTheirControls)
{
    auto vLine = Make("ui_item_field_playerlist");
    ASSERT_TRUE(vLine);
    auto vItem = vLine->GetComponent<JQ_FieldPlayerListItemCtrl>();
    ASSERT_TRUE(vItem);
    using UL = JQ_FieldPlayerListItemCtrl::JQ_UserLabel;
    EXPECT_EQ(vItem->GetItemLabel(UL::revival)->GetObject()->Name(), "Revival");
    // The enum name and the object name differ here: test2 is the label on the object "Idle".
    EXPECT_EQ(vItem->GetItemLabel(UL::test2)->GetObject()->Name(), "Idle");
    // A value outside the labels must give null, so a caller can test the result and no index runs
    // past the list.
    EXPECT_FALSE(vItem->GetItemLabel(static_cast<UL>(7)));

    auto vPopup = Make("popup_gold_debuff_display");
    ASSERT_TRUE(vPopup);
    EXPECT_TRUE(vPopup->GetComponent<JQ_GoldDebuffCtrl>());
}

TEST_F(HudTemplateTest, TheBuffIconFindsEveryElementPictureInItsAtlas)
{
    auto vRoot = Make("ui_item_buff");
    ASSERT_TRUE(vRoot);
    auto vIcon = vRoot->Find("Icon")->GetComponent<engine::Sprite>();
    // The sprite is tested before its atlas is asked for, so a missing sprite fails the check
    // instead of being dereferenced.
    ASSERT_TRUE(vIcon && vIcon->GetAtlas());
    // A name the atlas lacks would draw the whole skin in the icon's place.
    for (int iElement = 0; iElement < static_cast<int>(JQ_ElementType::Count); ++iElement) {
        // The loop runs over the element values from 0 up to Count, so a new element fails here
        // until the atlas has a picture under its icon name.
        const auto strName = JQ_ResMGR::GetElementIconName(static_cast<JQ_ElementType>(iElement));
        EXPECT_TRUE(vIcon->GetAtlas()->Has(strName)) << strName;
    }
}

} // namespace
