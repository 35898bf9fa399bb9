// The packaged damage numbers, overhead gauge, speech bubble and result cards: the
// behaviour their templates carry.
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "game/hud/JQ_BillboardCtrl.h"
#include "game/hud/JQ_DamageCtrl.h"
#include "game/hud/JQ_DamageType.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/hud/JQ_DynamicSpeechBubbleCtrl.h"
#include "game/hud/JQ_NumberCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "tests/support/PackagedTemplateTest.h"

namespace solvane::testing {
namespace {

class BillboardTemplateTest : public PackagedTemplateTest {};

// The numbers are set first and Exec then starts them. The critical number must finish before the
// element's number appears, and the root goes after the last one.
TEST_F(BillboardTemplateTest, AHitsNumbersPlayInTurnAndTheBillboardThenGoes)
{
    auto vRoot = Make("in_game_damage");
    ASSERT_TRUE(vRoot);
    auto vDamage = vRoot->GetComponent<JQ_DamageCtrl>();
    vDamage->ResetDamage(JQ_DamageType::critical, 4321);
    vDamage->ResetElementDamage(static_cast<JQ_ElementType>(2), 80);
    vDamage->Exec();
    auto vCritical = vRoot->Find("Critical")->GetComponent<JQ_NumberCtrl>();
    EXPECT_TRUE(vCritical->GetObject()->IsActiveSelf());
    // 4321 has four digits, so four digit objects are made.
    EXPECT_EQ(vCritical->a_vDIGITs().size(), 4u);
    EXPECT_FALSE(vCritical->a_bFinished()) << "its rise is playing";
    // 40 frames of 1/60 second are about 0.67 seconds, enough for one number to play. The second
    // run of 40 covers the element's number and the removal.
    Frames(40, 1.0f / 60.0f);
    EXPECT_TRUE(vCritical->a_bFinished());
    EXPECT_TRUE(vRoot->Find("Thunder")->IsActiveSelf()) << "the element followed";
    Frames(40, 1.0f / 60.0f);
    // A Ref turns false once its object is destroyed, so the held root can be tested without
    // touching a dead object.
    EXPECT_FALSE(vRoot) << "all played, the billboard removed itself";
}

TEST_F(BillboardTemplateTest, AMissShowsItsWordAndNoDigits)
{
    auto vRoot = Make("in_game_damage");
    ASSERT_TRUE(vRoot);
    auto vDamage = vRoot->GetComponent<JQ_DamageCtrl>();
    // An amount of 1 would make one digit if it were drawn, so the empty digit list below shows
    // that the type decides.
    vDamage->ResetDamage(JQ_DamageType::miss, 1);
    vDamage->Exec();
    auto vMiss = vRoot->Find("Miss")->GetComponent<JQ_NumberCtrl>();
    EXPECT_TRUE(vMiss->GetObject()->IsActiveSelf());
    EXPECT_TRUE(vMiss->a_vDIGITs().empty()) << "the amount of a miss is not drawn";
    EXPECT_TRUE(vRoot->Find("Miss/Word")->IsActiveInHierarchy());
    Frames(40, 1.0f / 60.0f);
    EXPECT_FALSE(vRoot) << "the word played, the billboard removed itself";
}

TEST_F(BillboardTemplateTest, AHitThatStartsNothingIsRemovedByItsTimer)
{
    auto vRoot = Make("in_game_damage");
    ASSERT_TRUE(vRoot);
    // Exec runs without any damage set, so no number can finish and trigger the removal. The root
    // is still there after 3 seconds and gone by 5, which puts the timer between the two.
    vRoot->GetComponent<JQ_DamageCtrl>()->Exec();
    Frames(3, 1.0f);
    EXPECT_TRUE(vRoot);
    Frames(2, 1.0f);
    EXPECT_FALSE(vRoot);
}

TEST_F(BillboardTemplateTest, GaugeAndBubbleGoWhenTheirUnitGoes)
{
    auto vGauge = Make("in_game_dynamic_gauge_base");
    auto vBubble = Make("in_game_speech_bubble");
    ASSERT_TRUE(vGauge && vBubble);
    vBubble->GetComponent<JQ_DynamicSpeechBubbleCtrl>()->SetSpeechNPC("a line");
    EXPECT_TRUE(vBubble->Find("Body/Chat")->IsActiveSelf());
    Frames(5, 1.0f);
    EXPECT_FALSE(vBubble->Find("Body/Chat")->IsActiveSelf()) << "the timer hid the line";
    // The delete delegates are called directly in place of a unit that goes away. The frame after
    // them lets the removal take effect before the Refs are checked.
    vGauge->GetComponent<JQ_DynamicGaugeCtrl>()->ExeuteDeleteDelegate();
    vBubble->GetComponent<JQ_DynamicSpeechBubbleCtrl>()->ExeuteDeleteDelegate();
    Frames(1);
    EXPECT_FALSE(vGauge);
    EXPECT_FALSE(vBubble);
}

TEST_F(BillboardTemplateTest, AChatLineStaysInsideItsBubble)
{
    auto vBubble = Make("in_game_speech_bubble");
    ASSERT_TRUE(vBubble);
    auto vCtrl = vBubble->GetComponent<JQ_DynamicSpeechBubbleCtrl>();
    auto vText = vBubble->Find("Body/Chat/Text")->GetComponent<engine::Label>();
    // The room is read before any line is set, because setting a line can change the label's
    // width. The later checks compare with these untouched sizes.
    const int iRoom = vText->Width();
    const int iRoomHeight = vText->Height();

    vCtrl->SetSpeeshBubble("hi", GROUP_TYPE::CHAT_CHANNEL, SHOW_TYPE::None);
    EXPECT_LT(vText->Width(), iRoom) << "a short line keeps its own width";

    const std::string strLong =
        "a long line that keeps going well past the edges of any small bubble, and on";
    vCtrl->SetSpeeshBubble(strLong, GROUP_TYPE::CHAT_CHANNEL, SHOW_TYPE::None);
    EXPECT_EQ(vText->Width(), iRoom);
    EXPECT_EQ(vText->Height(), iRoomHeight);
    // The half unit allows for rounding in the measured text size.
    EXPECT_LE(vText->PrintedSize().x, static_cast<float>(iRoom) + 0.5f) << "the line wraps inside";
    EXPECT_LE(vText->PrintedSize().y, static_cast<float>(iRoomHeight) + 0.5f) << "and is cut at the bottom";

    // A short line after a long one sizes the bubble again.
    vCtrl->SetSpeeshBubble("ok", GROUP_TYPE::CHAT_CHANNEL, SHOW_TYPE::None);
    // The long line left the label at full width. A width below the room shows that it is measured
    // afresh and not kept from the line before.
    EXPECT_LT(vText->Width(), iRoom);
}

TEST_F(BillboardTemplateTest, GaugeAndBubbleReadLeftToRightToTheCamera)
{
    for (const char* strTemplate : {"in_game_dynamic_gauge_base", "in_game_speech_bubble"}) {
        auto vBillboard = Make(strTemplate);
        ASSERT_TRUE(vBillboard) << strTemplate;
        // A camera above and to one side, so that the billboard must turn to face it.
        auto vCamera = engine::Object::Create("Camera");
        vCamera->SetPosition({-12.0f, 4.0f, 3.0f});
        vCamera->LookAt(vBillboard->Position(), {0.0f, 1.0f, 0.0f});
        // The camera is handed over directly, and the frames that follow give the billboard its
        // updates to turn in.
        vBillboard->GetComponent<JQ_BillboardCtrl>()->a_vCamera(vCamera);
        Frames(2);
        const auto vBody = vBillboard->Find("Body");
        // A dot product above 0.9 keeps the two right axes within about 26 degrees of each other.
        // A mirrored body would come out near -1.
        ASSERT_TRUE(vBody) << strTemplate;
        // Names, lines and the health fill run the way the camera's right does, not mirrored.
        EXPECT_GT(glm::dot(vBody->Right(), vCamera->Right()), 0.9f) << strTemplate;
        // The camera stands higher than the billboard, yet the body may turn only about the
        // vertical axis and must not tilt up towards it.
        EXPECT_NEAR(vBody->Up().y, 1.0f, 1e-4f) << strTemplate << " stands upright";
    }
}

TEST_F(BillboardTemplateTest, TheCardsLandAndThenOpen)
{
    auto vRoot = Make("popup_shop_result");
    ASSERT_TRUE(vRoot);
    auto vPopup = vRoot->GetComponent<JQ_ShopResultItemCtrl>();
    vPopup->ResetShopResultItem(JQ_ShopResultItemType::Ten, JQ_RewardType::Raid, SHOW_ACTION_TYPE::Pick, 3);
    EXPECT_EQ(vPopup->a_eCurrentCardState(), JQ_CardCurrentState::ing);
    // 90 frames of 1/60 second give the cards 1.5 seconds to land. The state is "ing" right after
    // the reset and "arrive" only once they are down.
    Frames(90, 1.0f / 60.0f);
    EXPECT_EQ(vPopup->a_eCurrentCardState(), JQ_CardCurrentState::arrive);
    EXPECT_TRUE(vRoot->Find("OpenAll")->IsActiveSelf());
    // Rest is a child of the card, but its local position is read as the place where the card
    // itself must stop.
    EXPECT_EQ(vRoot->Find("Ten/C1")->LocalPosition(), vRoot->Find("Ten/C1/Rest")->LocalPosition());
}

} // namespace
} // namespace solvane::testing
