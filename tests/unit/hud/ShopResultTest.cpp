// The card-turning result popup: layouts, the state steps behind the back key, random
// resources of a mission reward, mail cards judged one by one, and the highlight depth.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/shop/JQ_RandomResourceItem.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/social/JQ_MailMGR.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"
#include "tests/unit/stage/PlaySceneFixture.h"

namespace solvane::testing {
namespace {

// The loop runs to 10 inclusive, giving eleven references: 0 to 9 for the ten-card layout and 10
// for the single card. Refs("C") starts with "#C0" and ends with "#C10".
std::string Refs(const std::string& strPrefix, const std::string& strSuffix = {})
{
    std::string strRefs;
    for (int i = 0; i <= 10; ++i) {
        strRefs += std::string(i ? ", " : "") + "\"#" + strPrefix + std::to_string(i) + strSuffix + "\"";
    }
    return "[" + strRefs + "]";
}

std::string PopupTemplate()
{
    std::string strChildren = R"({"name": "One", "active": false}, {"name": "Ten", "active": false},
        {"name": "Open", "children": [{"name": "Text", "components": [{"class": "Label"}]}]},
        {"name": "Close"}, {"name": "Back"}, {"name": "Sparkle", "active": false})";
    for (int i = 0; i <= 10; ++i) {
        const std::string strIndex = std::to_string(i);
        // The raw literal stops right after the C so that the index completes the name, as in C3.
        // Face is left active while the card is not, so a test that finds it hidden knows the
        // popup turned the card face down. The rotation lasts 0.6, the length that the highlight
        // test counts in.
        strChildren +=
            R"(, {"name": "C)" + strIndex + R"(", "active": false, "components": [{"class": "JQ_ItemCtrl"},
            {"class": "TweenRotation", "enabled": false, "fields": {"m_duration": 0.6, "m_to": [0, 180, 0]}}],
            "children": [{"name": "Face"}]})";
        // P, F and S fill the particle, front particle and item show arrays. They start hidden, so
        // a visible one was switched on by the popup.
        for (const char* strKind : {"P", "F", "S"}) {
            strChildren += R"(, {"name": ")" + std::string(strKind) + strIndex + R"(", "active": false})";
        }
        // Highlights need a Sprite because the depth test reads its Depth.
        strChildren +=
            R"(, {"name": "H)" + strIndex + R"(", "active": false, "components": [{"class": "Sprite"}]})";
    }
    return R"({"name": "popup_shop_result", "components": [{"class": "JQ_ShopResultItemCtrl", "fields": {
        "m_vBackGround": "#Back", "m_vResultCardType": ["#One", "#Ten"], "m_vCards": )" +
           Refs("C") +
           R"(, "m_vAllOpenButton": "#Open", "m_vCloseButton": "#Close", "m_vOpenButtonText": "#Open/Text",
        "m_vParticleBackGround": "#Sparkle", "m_vParticle": )" +
           Refs("P") + R"(, "m_vFrontParticle": )" + Refs("F") + R"(, "m_vItemShow": )" + Refs("S") +
           R"(, "m_vHighlights": )" + Refs("H") + R"(}}], "children": [)" + strChildren + "]}";
}

// Builds the popup on a bare screen without opening a play scene. SetUp goes to ChartTest::SetUp
// directly, while TearDown still runs the whole PlaySceneTest chain.
class ShopResultTest : public PlaySceneTest {
protected:
    void SetUp() override
    {
        // The folder and the template must be in place before the base SetUp, in the same order as
        // in the result window's fixture.
        UseFreshPackageFolder();
        WriteBuiltInTemplates({{"Prefabs/UI/Common/popup_shop_result", PopupTemplate()}});
        ChartTest::SetUp();
        LoadStages({});
        ASSERT_TRUE(
            engine::Localization::Load("KEY,English\ntext_key_ui_open,Open\ntext_key_all_open,Open all\n")
                .Ok());
        m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_UIBase>();
        m_vRoot = m_vScreen->AddDynamicUI("Prefabs/UI/Common/popup_shop_result");
        ASSERT_TRUE(m_vRoot);
        m_vPopup = m_vRoot->GetComponent<JQ_ShopResultItemCtrl>();
        // The screen is told about its popup, as the back key test later expects that reference to
        // be gone once the popup closes.
        m_vScreen->a_vShopResultCTRL(m_vPopup);
    }
    void TearDown() override
    {
        engine::Localization::Clear();
        PlaySceneTest::TearDown();
    }

    Ref<engine::Object> Card(int i) const { return m_vRoot->Find("C" + std::to_string(i)); }
    // Dereferences the lookup without a check, so the path must exist in the template.
    bool Shown(const std::string& strPath) const { return m_vRoot->Find(strPath)->IsActiveSelf(); }
    std::string OpenText() const { return m_vRoot->Find("Open/Text")->GetComponent<engine::Label>()->Text(); }

    // Puts one resource on the shop manager's shared list, going through FromJSON with the item's
    // own key names. The popup reads that list, so how many entries remain shows whether it used
    // them.
    void AddRandomResource()
    {
        auto vNode = engine::Json::Object();
        JQ_JSONCtrl::SetData(vNode, JQ_RandomResourceItem::m_strTypeKEY, "101");
        JQ_JSONCtrl::SetData(vNode, JQ_RandomResourceItem::m_strValueKEY, "7");
        auto vItem = Shared<JQ_RandomResourceItem>::Make();
        vItem->FromJSON(vNode);
        JQ_ShopMGR::a_inst()->a_vRandResourceItem().push_back(vItem);
    }

    Ref<JQ_UIBase> m_vScreen;
    Ref<engine::Object> m_vRoot;
    Ref<JQ_ShopResultItemCtrl> m_vPopup;
};

TEST_F(ShopResultTest, TenCardsAtMostAndOneCardAlone)
{
    // 15 cards are asked for and 10 are kept, the size of the larger layout.
    m_vPopup->ResetShopResultItem(JQ_ShopResultItemType::Ten, JQ_RewardType::Shop, SHOW_ACTION_TYPE::Pick,
                                  15);
    EXPECT_EQ(m_vPopup->a_iCurrentCardCount(), 10);
    EXPECT_TRUE(Shown("Ten"));
    EXPECT_FALSE(Shown("One"));
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Card(i)->IsActiveSelf()) << i;
        EXPECT_FALSE(Card(i)->Find("Face")->IsActiveSelf()) << "face down";
    }
    EXPECT_FALSE(Shown("Open"));
    EXPECT_FALSE(Shown("Close"));
    // The tests call this by hand instead of waiting for the cards to fly in. It moves the popup
    // from ing to arrive, and only then may the open button appear.
    m_vPopup->OnLastItemTweenFinished();
    EXPECT_TRUE(Shown("Open"));
    EXPECT_EQ(OpenText(), "Open all");
    EXPECT_EQ(m_vPopup->a_eCurrentCardState(), JQ_CardCurrentState::arrive);
}

TEST_F(ShopResultTest, TheSingleCardIsCardTen)
{
    // Switched on beforehand, so finding it hidden later proves that the reset clears cards of the
    // other layout.
    Card(3)->SetActive(true);
    m_vPopup->ResetShopResultItem(JQ_ShopResultItemType::One, JQ_RewardType::Raid, SHOW_ACTION_TYPE::Raid, 1);
    EXPECT_TRUE(Card(10)->IsActiveSelf());
    EXPECT_FALSE(Card(3)->IsActiveSelf());
    EXPECT_TRUE(Shown("One"));
    EXPECT_TRUE(Shown("Back")) << "only the shop hides the backdrop";
    m_vPopup->OnLastItemTweenFinished();
    EXPECT_EQ(OpenText(), "Open");
}

TEST_F(ShopResultTest, TheBackKeyOpensAllAfterLandingAndClosesOnceACardIsTurned)
{
    m_vPopup->ResetShopResultItem(JQ_ShopResultItemType::Ten, JQ_RewardType::Raid, SHOW_ACTION_TYPE::Pick, 3);
    // The back key depends on the state: ing ignores it, arrive opens all cards and open closes
    // the popup. This call covers the first case and the two later ones cover the rest.
    m_vPopup->CheckShowPopup();
    EXPECT_EQ(m_vPopup->a_eCurrentCardState(), JQ_CardCurrentState::ing) << "nothing while the cards fly";
    m_vPopup->OnLastItemTweenFinished();
    m_vPopup->CheckShowPopup();
    EXPECT_TRUE(Shown("H0")) << "open all turns the face-down cards";
    EXPECT_TRUE(Shown("H2"));

    // Only card 1 of 0 to 2 is reported as turned. One card is enough to reach the open state,
    // while the close button waits for all three.
    m_vPopup->OnRotationFinished(Card(1));
    EXPECT_EQ(m_vPopup->a_eCurrentCardState(), JQ_CardCurrentState::open);
    EXPECT_TRUE(Card(1)->Find("Face")->IsActiveSelf());
    EXPECT_TRUE(Shown("P1"));
    EXPECT_FALSE(Shown("Close")) << "two cards are still face down";
    // Must not step the state back from open, or the next back key would open cards instead of
    // closing the popup.
    m_vPopup->ResetCurrentCardState();
    EXPECT_EQ(m_vPopup->a_eCurrentCardState(), JQ_CardCurrentState::open);

    // Closes although two cards are still face down; the frame after it lets the destruction take
    // effect before the handles are checked.
    m_vPopup->CheckShowPopup();
    Frames(1);
    EXPECT_FALSE(m_vPopup);
    EXPECT_FALSE(m_vScreen->a_vShopResultCTRL());
}

TEST_F(ShopResultTest, AMissionsRandomResourceTurnsOnceAndIsUsedUp)
{
    // Queued before the popup is set up, so that the mission reward has a resource for its single
    // card.
    AddRandomResource();
    m_vPopup->ResetShopResultItem(JQ_ShopResultItemType::One, JQ_RewardType::Mission,
                                  SHOW_ACTION_TYPE::Achieve, 1);
    m_vPopup->OnLastItemTweenFinished();
    m_vPopup->PickCard(Card(10));
    // The flag marks a card that shows a resource and no item, which turns once.
    EXPECT_TRUE(Card(10)->GetComponent<JQ_ItemCtrl>()->a_bMaterialRotation());
    // Finishing the only card completes the set: the close button replaces the open button, and
    // the resource is taken off the shared list.
    m_vPopup->OnRotationFinished(Card(10));
    EXPECT_TRUE(Shown("Close"));
    EXPECT_FALSE(Shown("Open"));
    EXPECT_TRUE(Shown("H10"));
    EXPECT_TRUE(JQ_ShopMGR::a_inst()->a_vRandResourceItem().empty());
}

TEST_F(ShopResultTest, AShopDrawIgnoresRandomResourcesLeftFromAMissionAndCloseClearsThem)
{
    AddRandomResource();
    // The leftover resource is already on the list, so only the Shop reward type can keep the
    // popup from treating card 10 as a resource card.
    m_vPopup->ResetShopResultItem(JQ_ShopResultItemType::One, JQ_RewardType::Shop, SHOW_ACTION_TYPE::Pick, 1);
    EXPECT_TRUE(Shown("S10")) << "a gear card";
    m_vPopup->OnLastItemTweenFinished();
    m_vPopup->PickCard(Card(10));
    EXPECT_FALSE(Card(10)->GetComponent<JQ_ItemCtrl>()->a_bMaterialRotation()) << "not a resource card";
    m_vPopup->OnRotationFinished(Card(10));
    EXPECT_EQ(JQ_ShopMGR::a_inst()->a_vRandResourceItem().size(), 1u) << "the leftover is not shown";
    EXPECT_TRUE(Shown("P10"));

    // A second popup meets the same leftover, this time as a mission reward. It is closed before
    // any card lands, so the list must be emptied by the closing itself and not by a turned card.
    auto vMission =
        m_vScreen->AddDynamicUI("Prefabs/UI/Common/popup_shop_result")->GetComponent<JQ_ShopResultItemCtrl>();
    vMission->ResetShopResultItem(JQ_ShopResultItemType::Ten, JQ_RewardType::Mission,
                                  SHOW_ACTION_TYPE::Achieve, 2);
    vMission->OnCloseBtnClicked();
    EXPECT_TRUE(JQ_ShopMGR::a_inst()->a_vRandResourceItem().empty()) << "a closed mission reward leaves none";
}

TEST_F(ShopResultTest, AMailItemTheAccountLacksMakesOnlyItsOwnCardItemless)
{
    auto vHeld = Shared<JQ_ItemBase>::Make();
    vHeld->Initialize(Shared<JQ_ItemData>::Make());
    // 900 is the id the account holds, while 901 in the mail list below has no item behind it.
    vHeld->a_lGUID(900);
    m_vCharDB->AddITEM(vHeld, false);
    // List positions match card indices: 900 belongs to card 0 and 901 to card 1, so each card is
    // judged by its own id.
    JQ_MailMGR::a_inst()->a_vResultItemGUID() = {900, 901};
    m_vPopup->ResetShopResultItem(JQ_ShopResultItemType::Ten, JQ_RewardType::Mail, SHOW_ACTION_TYPE::Pick, 2);
    m_vPopup->OnLastItemTweenFinished();
    m_vPopup->PickCard(Card(0));
    m_vPopup->PickCard(Card(1));
    EXPECT_FALSE(Card(0)->GetComponent<JQ_ItemCtrl>()->a_bMaterialRotation())
        << "the held item turns as usual";
    EXPECT_TRUE(Card(1)->GetComponent<JQ_ItemCtrl>()->a_bMaterialRotation()) << "the missing one turns once";

    m_vPopup->OnRotationFinished(Card(0));
    EXPECT_TRUE(Card(0)->Find("Face")->IsActiveSelf());
    EXPECT_FALSE(Shown("Close")) << "the other card is still face down";
    // Both kinds of card count towards completion, so the close button appears only after the
    // itemless one has finished too.
    m_vPopup->OnRotationFinished(Card(1));
    EXPECT_TRUE(Shown("Close"));
}

TEST_F(ShopResultTest, TheHighlightRisesDuringTheTurnsSecondAndThirdSixthAndAfterItsFifth)
{
    m_vPopup->ResetShopResultItem(JQ_ShopResultItemType::One, JQ_RewardType::Raid, SHOW_ACTION_TYPE::Raid, 1);
    m_vPopup->ResetHighlight(true, 10);
    auto vHighlight = m_vRoot->Find("H10")->GetComponent<engine::Sprite>();
    // With a turn of 0.6, a sixth is 0.1. This frame ends at 0.15, in the second sixth, where the
    // highlight is raised to 115.
    Frames(1, 0.15f);
    EXPECT_EQ(vHighlight->Depth(), 115);
    // Four steps of 0.05 bring the time to 0.35, in the fourth sixth, and the depth drops back to
    // 107.
    Frames(4, 0.05f);
    EXPECT_EQ(vHighlight->Depth(), 107);
    // Another four reach 0.55, past the fifth sixth's end at 0.5, so it rises again. The sample
    // times stay clear of the boundaries, where rounding could decide the result.
    Frames(4, 0.05f);
    EXPECT_EQ(vHighlight->Depth(), 115);
}

} // namespace
} // namespace solvane::testing
