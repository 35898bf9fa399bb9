// The packaged result window and popups: every view array is bound in index order, the
// grade tweens play their own marks and the arena view's figures stand beside their titles.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/hub/JQ_ContinuityExploreResultCtrl.h"
#include "game/hub/JQ_EntranceCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "tests/support/PackagedTemplateTest.h"

namespace {

using S = JQ_ResultCtrl::eSuccessGroups;
using D = JQ_ResultCtrl::eDeathGroups;
using F = JQ_ResultCtrl::eFailGroups;
using P = JQ_ResultCtrl::ePauseGroups;
using A = JQ_ResultCtrl::eArenaGroups;
using H = JQ_ResultCtrl::eArenaInActiveGroup;
using L = JQ_ResultCtrl::eLabelGroups;

// Gives a missing object a printable name, so an unbound entry fails as "(none)" against the
// expected name instead of crashing on a null reference.
std::string NameOf(const Ref<engine::Object>& vObject)
{
    return vObject ? vObject->Name() : std::string("(none)");
}

// Loads the packaged templates by name through the base class. A template that can't be made gives
// an empty reference, which the tests assert on before they use the window.
class ResultTemplateTest : public solvane::testing::PackagedTemplateTest {};

TEST_F(ResultTemplateTest, EveryViewArrayIsBoundInIndexOrder)
{
    auto vRoot = Make("result_window");
    ASSERT_TRUE(vRoot);
    auto vWindow = vRoot->GetComponent<JQ_ResultCtrl>();
    ASSERT_TRUE(vWindow);
    // An enumerator serves as an index into its view array, so the template has to list its
    // objects in the enum's order. If one entry were dropped, the later ones would move up by one
    // and S::perfect, for instance, would answer with its neighbour. The samples are spread over
    // the arrays to catch such a shift; when an enum gains a member, the template's array needs
    // its object at the same place.
    const std::vector<std::pair<Ref<engine::Object>, std::string>> vCases = {
        {vWindow->GetSuccessUI(S::btt_go_lobby), "Lobby"},
        {vWindow->GetSuccessUI(S::perfect), "Perfect"},
        {vWindow->GetSuccessUI(S::magnification), "Magnification"},
        {vWindow->GetSuccessUI(S::btt_retry_raid), "RetryRaid"},
        {vWindow->GetDeathUI(D::btt_revival_enable), "RevivalEnable"},
        {vWindow->GetDeathUI(D::death_msg_label), "DeathMsg"},
        {vWindow->GetFailUI(F::fail), "FailLabel"},
        {vWindow->GetFailUI(F::rtr_cant_revival_label), "RtrCantRevivalLabel"},
        {vWindow->GetPauseUI(P::btt_resume), "Resume"},
        {vWindow->GetArenaUI(A::tier_bronze), "TierBronze"},
        {vWindow->GetArenaUI(A::btt_retry_arena_enable), "RetryEnable"},
        {vWindow->GetArenaUI(A::successive_restore_title), "StreakRestoreTitle"},
        {vWindow->GetArenaInActiveUI(H::item_group_box), "ItemBox"},
        {vWindow->GetArenaInActiveUI(H::labels_group), "Gains"},
    };
    for (const auto& [vObject, strName] : vCases) {
        EXPECT_EQ(NameOf(vObject), strName);
    }
    const std::vector<std::pair<L, std::string>> vLabels = {
        {L::Title, "Title"},         {L::death_counter, "DeathCounter"}, {L::revival_cost_enable, "Cost"},
        {L::magnification, "Value"}, {L::retry_item, "RetryItem"},       {L::plunder_notice, "PlunderNotice"},
    };
    for (const auto& [eLabel, strName] : vLabels) {
        auto vLabel = vWindow->GetLabels(eLabel);
        // GetLabels answers with the label component, so the name comes from the object that
        // carries it. An unbound label is passed on as null and reads "(none)".
        EXPECT_EQ(NameOf(vLabel ? vLabel->GetObject() : nullptr), strName);
    }
    // Index count lies one past the end of its array, and the accessors must answer with an empty
    // reference instead of reading there.
    EXPECT_FALSE(vWindow->GetSuccessUI(S::count));
    EXPECT_FALSE(vWindow->GetDeathUI(D::count));
    EXPECT_FALSE(vWindow->GetFailUI(F::count));
    EXPECT_FALSE(vWindow->GetPauseUI(P::count));
    EXPECT_FALSE(vWindow->GetArenaUI(A::count));
    EXPECT_FALSE(vWindow->GetArenaInActiveUI(H::count));
    EXPECT_FALSE(vWindow->GetLabels(L::count));
    // The labels are also checked without gaps: each index from 0 to count - 1 must be bound,
    // whatever its name.
    for (int i = 0; i < static_cast<int>(L::count); ++i) {
        EXPECT_TRUE(vWindow->GetLabels(static_cast<L>(i))) << "label " << i;
    }
}

TEST_F(ResultTemplateTest, EachGradePlaysItsOwnMark)
{
    auto vRoot = Make("result_window");
    ASSERT_TRUE(vRoot);
    auto vWindow = vRoot->GetComponent<JQ_ResultCtrl>();
    // The window is fresh, so a perfect mark that is enabled afterwards could only come from a
    // tween bound to the wrong grade.
    vWindow->PlayTween(JQ_StageResult::NotBad);
    auto vNotBad = vWindow->GetSuccessUI(S::notbad)->GetComponent<engine::TweenScale>();
    auto vPerfect = vWindow->GetSuccessUI(S::perfect)->GetComponent<engine::TweenScale>();
    ASSERT_TRUE(vNotBad && vPerfect);
    EXPECT_TRUE(vNotBad->IsEnabled());
    EXPECT_FALSE(vPerfect->IsEnabled());
}

// The experience bar and the raid board's share bars are each sized by one slider, so
// the fill shows the share instead of staying empty.
TEST_F(ResultTemplateTest, TheExperienceBarFillsToTheLevelShare)
{
    auto vRoot = Make("result_window");
    ASSERT_TRUE(vRoot);
    auto vWindow = vRoot->GetComponent<JQ_ResultCtrl>();
    // The frames before the call let the new objects start, and those after it let the bar pass
    // its new value on to the fill before the sprite is read.
    Frames(2);
    vWindow->ResetExpRate(450, 1000);
    Frames(2);
    auto vFill = vRoot->Find("Level/ExpBar/Fill");
    ASSERT_TRUE(vFill);
    auto vSprite = vFill->GetComponent<engine::Sprite>();
    ASSERT_TRUE(vSprite);
    EXPECT_GT(vSprite->Alpha(), 0.5f);
    // 450 of 1000 is a share of 0.45, which makes the fill 104 wide. The number depends on the
    // bar's size in the template and changes with it.
    EXPECT_EQ(vSprite->Width(), 104);
    for (const char* strBar : {"Level/ExpBar", "Board/Row0/Bar", "Board/Row2/Bar"}) {
        auto vBar = vRoot->Find(strBar);
        ASSERT_TRUE(vBar) << strBar;
        // Two sliders on one bar would both set the size of the same fill, so the count must be
        // exactly one.
        EXPECT_EQ(vBar->GetComponents<engine::ProgressBar>().size(), 1u) << strBar;
    }
}

// The reward column says that it holds nothing rather than showing an empty box.
TEST_F(ResultTemplateTest, AnEmptyRewardColumnSaysSo)
{
    auto vRoot = Make("result_window");
    ASSERT_TRUE(vRoot);
    Frames(1);
    auto vNote = vRoot->Find("ItemBox/Empty");
    ASSERT_TRUE(vNote);
    // The note's own active flag is read, so the answer does not depend on whether the objects
    // above it are visible.
    EXPECT_TRUE(vNote->IsActiveSelf());
    auto vGrid = vRoot->Find("ItemBox/ItemView/Grid");
    ASSERT_TRUE(vGrid);
    // A plain object counts as a row: the note goes by whether the grid has children, not by what
    // they hold. It changes with the next frame, so one has to run before the check.
    engine::Object::Create("row", vGrid);
    Frames(1);
    EXPECT_FALSE(vNote->IsActiveSelf());
}

// A real-time raid death still offers a revival: the group it shares with the view that
// has none left says nothing of its own, and only the countdown line tells what follows.
TEST_F(ResultTemplateTest, TheRealTimeRaidRevivalLineIsTheOnlyWordOnRevival)
{
    auto vRoot = Make("result_window");
    ASSERT_TRUE(vRoot);
    auto vWindow = vRoot->GetComponent<JQ_ResultCtrl>();
    ASSERT_TRUE(vWindow);
    auto vGroup = vWindow->GetFailUI(F::rtr_cant_revival);
    ASSERT_TRUE(vGroup);
    // The countdown line must carry a label itself, as checked below. It therefore can't be moved
    // under this group without breaking this check.
    EXPECT_FALSE(vGroup->GetComponentInChildren<engine::Label>(true));
    auto vLine = vWindow->GetFailUI(F::rtr_cant_revival_label);
    ASSERT_TRUE(vLine);
    EXPECT_TRUE(vLine->GetComponent<engine::Label>());
}

// The battlefield's note sits inside the left box, and the real-time raid's return line,
// which runs under both columns, stands clear of it.
TEST_F(ResultTemplateTest, TheBattlefieldNoteAndTheRaidReturnLineKeepInsideTheirRoom)
{
    auto vRoot = Make("result_window");
    ASSERT_TRUE(vRoot);
    auto vBox = vRoot->Find("Deco/Back");
    auto vNote = vRoot->Find("Gains/BattlefieldExplain");
    auto vLine = vRoot->Find("Fail/RtrCantRevivalLabel");
    ASSERT_TRUE(vBox && vNote && vLine);
    // Positions are centres, so an edge of the box is its centre plus or minus half its size.
    const glm::vec3 vBoxAt = vBox->Position();
    const float fHalfWidth = vBox->GetComponent<engine::Sprite>()->Width() / 2.0f;
    const float fHalfHeight = vBox->GetComponent<engine::Sprite>()->Height() / 2.0f;

    // Printed sizes need the game's fonts: the labels' own boxes, which their text shrinks
    // to, must stay in the room.
    auto vNoteText = vNote->GetComponent<engine::Label>();
    EXPECT_EQ(vNoteText->GetOverflow(), engine::Overflow::ShrinkContent);
    const float fNoteX = vNote->Position().x;
    // Both ends of the note have to lie inside the box. For example, in a box 400 wide centred on
    // 0, with edges at -200 and 200, a note 300 wide at x = 40 spans -110 to 190 and fits; at x =
    // 60 it would reach 210 and fail.
    EXPECT_GE(fNoteX - vNoteText->Width() / 2.0f, vBoxAt.x - fHalfWidth);
    EXPECT_LE(fNoteX + vNoteText->Width() / 2.0f, vBoxAt.x + fHalfWidth);

    // The plunder's titles and note, shrunk to their boxes, stand inside the room too.
    for (const char* strPath :
         {"Gains/PlunderNotice", "Gains/PlunderScoreTitle", "Gains/PersonalPointTitle"}) {
        auto vTitle = vRoot->Find(strPath);
        ASSERT_TRUE(vTitle) << strPath;
        auto vText = vTitle->GetComponent<engine::Label>();
        // The overflow mode is checked along with the size, because the width of a label's box
        // bounds its text only while the text shrinks to fit it.
        EXPECT_EQ(vText->GetOverflow(), engine::Overflow::ShrinkContent) << strPath;
        const float fX = vTitle->Position().x;
        EXPECT_GE(fX - vText->Width() / 2.0f, vBoxAt.x - fHalfWidth) << strPath;
        EXPECT_LE(fX + vText->Width() / 2.0f, vBoxAt.x + fHalfWidth) << strPath;
    }

    auto vLineText = vLine->GetComponent<engine::Label>();
    EXPECT_EQ(vLineText->GetOverflow(), engine::Overflow::ShrinkContent);
    const glm::vec3 vLineAt = vLine->Position();
    // Y grows upwards: the line's top edge, its centre plus half its height, must not rise above
    // the bottom edge of the box. Touching is allowed.
    EXPECT_LE(vLineAt.y + vLineText->Height() / 2.0f, vBoxAt.y - fHalfHeight)
        << "line at (" << vLineAt.x << ", " << vLineAt.y << ")";
}

// The arena view reads as rows of the left box, each figure on its title's line to its
// right; every grey button still says what it is, and the next fight's price rides on its
// button so that it never shows without it.
TEST_F(ResultTemplateTest, TheArenaViewSetsEachFigureBesideItsTitle)
{
    auto vRoot = Make("result_window");
    ASSERT_TRUE(vRoot);
    auto vWindow = vRoot->GetComponent<JQ_ResultCtrl>();
    ASSERT_TRUE(vWindow);
    auto vBox = vRoot->Find("Deco/Back");
    ASSERT_TRUE(vBox);
    const float fBoxLeft = vBox->Position().x - vBox->GetComponent<engine::Sprite>()->Width() / 2.0f;
    const float fBoxRight = vBox->Position().x + vBox->GetComponent<engine::Sprite>()->Width() / 2.0f;
    // The pairs are listed from the top row to the bottom one. The loop relies on this order when
    // it compares a row with the one before it.
    const std::vector<std::pair<A, A>> vRows = {
        {A::successive_win_score_title, A::successive_win_score_value},
        {A::total_point_title, A::total_point_value},
        {A::running_time_title, A::runing_time_value},
        {A::successive_win_point_title, A::successive_win_point_label},
        {A::reward_honor_point_title, A::reward_honor_value},
    };
    // Starts far above any row, so that the first one passes the comparison.
    float fPreviousY = 1e9f;
    for (const auto& [eTitle, eValue] : vRows) {
        auto vTitle = vWindow->GetArenaUI(eTitle);
        auto vValue = vWindow->GetArenaUI(eValue);
        ASSERT_TRUE(vTitle && vValue) << static_cast<int>(eTitle);
        EXPECT_EQ(vTitle->Position().y, vValue->Position().y) << NameOf(vTitle);
        EXPECT_LT(vTitle->Position().y, fPreviousY) << NameOf(vTitle) << " lies below the row before";
        fPreviousY = vTitle->Position().y;
        // With a left pivot the title's position is its left edge, and with a right pivot the
        // figure's position is its right edge. That is why the checks below compare positions with
        // the box directly, without half widths.
        EXPECT_EQ(vTitle->GetComponent<engine::Label>()->GetPivot(), engine::Pivot::Left);
        EXPECT_EQ(vValue->GetComponent<engine::Label>()->GetPivot(), engine::Pivot::Right);
        EXPECT_GE(vTitle->Position().x, fBoxLeft) << NameOf(vTitle);
        EXPECT_LE(vValue->Position().x, fBoxRight) << NameOf(vValue);
        // Measured from the title's left edge to the figure's right edge, so the two texts share
        // these 250 units; it is not the gap between them.
        EXPECT_GT(vValue->Position().x - vTitle->Position().x, 250.0f)
            << NameOf(vValue) << " clears its title";
    }
    for (auto eButton : {A::btt_continue_successive_win_disable, A::btt_continue_successive_win_enable,
                         A::btt_exit, A::btt_retry_arena_enable, A::btt_retry_arena_disable}) {
        auto vButton = vWindow->GetArenaUI(eButton);
        ASSERT_TRUE(vButton);
        EXPECT_TRUE(vButton->Find("Caption")) << NameOf(vButton) << " has a caption";
    }
    // A child is hidden together with its parent, so the price needs no switching of its own when
    // the enabled retry button goes away. Both price icons hang there, whichever of them is in
    // use.
    auto vRetry = vWindow->GetArenaUI(A::btt_retry_arena_enable);
    for (auto ePrice : {A::retry_price_icon_ziro, A::retry_price_icon_key, A::retry_price_value}) {
        auto vPrice = vWindow->GetArenaUI(ePrice);
        ASSERT_TRUE(vPrice);
        EXPECT_TRUE(vPrice->IsChildOf(vRetry)) << NameOf(vPrice);
    }
    // Walks the enum by number, so the tiers must stay next to each other, with bronze first and
    // master last. An enumerator put between them would be taken for a tier and need an emblem.
    for (int i = static_cast<int>(A::tier_bronze); i <= static_cast<int>(A::tier_master); ++i) {
        auto vTier = vWindow->GetArenaUI(static_cast<A>(i));
        ASSERT_TRUE(vTier);
        EXPECT_TRUE(vTier->Find("Emblem")) << NameOf(vTier) << " shows its league's emblem";
    }
}

TEST_F(ResultTemplateTest, ThePopupsCarryTheirControls)
{
    auto vContinuity = Make("popup_continuity_result_info");
    ASSERT_TRUE(vContinuity);
    // The control has to sit on the popup's root object, since GetComponent is asked there and not
    // on the children.
    EXPECT_TRUE(vContinuity->GetComponent<JQ_ContinuityExploreResultCtrl>());
    auto vEntrance = Make("popup_entrance");
    ASSERT_TRUE(vEntrance);
    EXPECT_TRUE(vEntrance->GetComponent<JQ_EntranceCtrl>());
}

} // namespace
