// Scroll views, springs, wrap-around lists, centring, anchors and widgets in the world.
#include <gtest/gtest.h>

#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/EdgeAnchor.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/WrapList.h"
#include "tests/unit/widgets/WidgetTestSupport.h"

namespace widgets_test {

using namespace engine;

namespace {

// Keeps the real indices that a wrap-around list announces, by row name.
class RowFiller : public Component {
    ENGINE_CLASS(RowFiller, Component)
public:
    // Both arguments come from the list, because the callback is made without bound ones. An entry
    // reads "row0=6".
    void Fill(Ref<Object> row, int index)
    {
        Recorder::Log().push_back(row->Name() + "=" + std::to_string(index));
    }
};

} // namespace

} // namespace widgets_test

// Registers Fill under the name the wrap-list test passes to Callback::Make.
ENGINE_DESCRIBE(widgets_test::RowFiller, METHOD(Fill))

namespace widgets_test {

// Adds a ready-made list to the widget fixture. The numbers the tests expect follow from its
// geometry, so changing a size here changes them too.
class ScrollTest : public WidgetTest {
protected:
    // A vertical list 400 units tall with `rows` rows of 100 under a grid.
    Ref<ScrollView> MakeList(int rows, Ref<Object>* content = nullptr)
    {
        auto view = MakeObject("view");
        auto panel = view->AddComponent<Panel>();
        panel->SetClipping(Clipping::SoftClip);
        panel->SetBaseClipRegion({0, 0, 300, 400});
        auto scroll = view->AddComponent<ScrollView>();
        // The window spans 200 to -200. With the grid at 150 the first row, 90 high, reaches from
        // 195 to 105, which leaves 5 units free above it.
        auto grid = MakeObject("grid", view, {0, 150, 0});
        grid->AddComponent<Grid>()->SetCellSize(300, 100);
        grid->GetComponent<Grid>()->SetArrangement(GridArrangement::Vertical);
        for (int i = 0; i < rows; ++i) {
            auto row = MakeTouchable("row" + std::to_string(i), {0, 0, 0}, 90, 1, grid);
            row->GetComponent<Sprite>()->SetSize(280, 90);
        }
        // The rows are all created at the origin and get their places only here, 100 apart going
        // down, so this has to come after the loop.
        grid->GetComponent<Grid>()->Reposition();
        // Only tests that need the rows themselves pass a pointer for the grid.
        if (content) {
            *content = grid;
        }
        return scroll;
    }
};

TEST_F(ScrollTest, DraggingARowMovesTheContentAndTheClipOffsetTogetherThenSpringsBack)
{
    auto scroll = MakeList(8);
    auto recorder = scroll->GetObject()->AddComponent<Recorder>();
    scroll->OnDragStartedList().push_back(Callback::Make(recorder, "Mark", {Value("started")}));
    scroll->OnDragFinishedList().push_back(Callback::Make(recorder, "Mark", {Value("finished")}));
    auto panel = scroll->GetPanel();
    Frames(1);

    // Up by 150: the content follows and the window stays where it was.
    Press({0, 50});
    Move({0, 70});
    Move({0, 200});
    // The finger went from 50 to 200, and the content moved by that whole distance, counted from
    // the press and not from the first move. Eight rows allow up to 395, so nothing pulls it back
    // on release.
    EXPECT_NEAR(scroll->GetObject()->LocalPosition().y, 150.0f, 0.01f);
    // The clip region is relative to the object that moves, so it has to shift by the opposite
    // amount for the window to stay in place. The two always add up to zero.
    EXPECT_NEAR(panel->ClipOffset().y, -150.0f, 0.01f);
    Release({0, 200});
    // Two moves make one drag, so "started" is logged once.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"started", "finished"}));

    // Dragged past the start, it springs back so the first row is at the top.
    scroll->ResetPosition();
    const float top = scroll->GetObject()->LocalPosition().y;
    Press({0, 50});
    Move({0, 30});
    Move({0, -170});
    Release({0, -170});
    // The finger went down by 220, from 50 to -170. The check asks for only 50 of that, so it does
    // not fix how closely the content follows past its end.
    EXPECT_LT(scroll->GetObject()->LocalPosition().y, top - 50.0f);
    // The spring works over many frames; after these it only has to be within 0.6 of the start.
    Frames(120);
    EXPECT_NEAR(scroll->GetObject()->LocalPosition().y, top, 0.6f);
    EXPECT_NEAR(scroll->GetObject()->LocalPosition().y + panel->ClipOffset().y, 0.0f, 0.01f);
}

TEST_F(ScrollTest, TheMouseWheelOverAListScrollsItAStepANotchWithinItsEnds)
{
    auto scroll = MakeList(8);
    auto recorder = scroll->GetObject()->AddComponent<Recorder>();
    scroll->OnStoppedMovingList().push_back(Callback::Make(recorder, "Mark", {Value("stopped")}));
    // Something touchable beside the list, for the step that turns the wheel over another object.
    MakeTouchable("outside", {500, 0, 0}, 80, 1);
    auto panel = scroll->GetPanel();
    Frames(1);
    auto y = [&] { return scroll->GetObject()->LocalPosition().y; };
    ASSERT_NEAR(y(), 0.0f, 0.01f);

    // Rows span 195 down to -595 under a window from 200 to -200: the content moves
    // 60 a notch, up as the wheel turns toward the player, and stops at either end.
    struct Step {
        glm::vec2 pointer;
        float notches;
        float expected;
    };
    // The content stops at 200 - 195 = 5 at one end and at -200 + 595 = 395 at the other. The
    // first step goes from 0 to 60, the second would reach 1260 and stops at 395, the third takes
    // 180 off, and the fourth would pass 5 and stops there. The last two point at another object
    // and at empty space, so nothing moves.
    const Step steps[] = {
        {{0, 50}, -1.0f, 60.0f}, {{0, 50}, -20.0f, 395.0f}, {{0, -150}, 3.0f, 215.0f},
        {{0, 50}, 10.0f, 5.0f},  {{500, 0}, -2.0f, 5.0f},   {{400, 300}, -2.0f, 5.0f},
    };
    for (const auto& step : steps) {
        Move(step.pointer);
        // The wheel is only queued here and takes effect in the next frame.
        Input::PushWheel({0.0f, step.notches});
        Frames(1);
        EXPECT_NEAR(y(), step.expected, 0.01f) << step.notches << " notches at " << step.pointer.x;
        EXPECT_NEAR(y() + panel->ClipOffset().y, 0.0f, 0.01f);
    }
    // One entry for each of the four steps that moved the list; the two that missed it never
    // started a movement, so they report no stop.
    EXPECT_EQ(Recorder::Log().size(), 4u);

    // While a finger holds the list the wheel leaves it to the finger.
    Press({0, 50});
    Input::PushWheel({0.0f, -1.0f});
    Frames(1);
    // One notch would have taken it from 5 to 65 if the finger were not down.
    EXPECT_NEAR(y(), 5.0f, 0.01f);
    Release({0, 50});
}

TEST_F(ScrollTest, RowsScrolledOutOfTheWindowTakeNoTouch)
{
    Ref<Object> content;
    auto scroll = MakeList(8, &content);
    auto trigger = content->Find("row0")->AddComponent<Recorder>();
    Frames(1);
    // Row 3 was at 150 - 300 = -150 and comes to 150, where row 0 used to be. Row 0 is now at 450,
    // well above the window's top edge at 200.
    scroll->MoveRelative({0, 300, 0});
    Frames(1);
    InputCamera::Hit hit;
    ASSERT_TRUE(InputCamera::Raycast(Screen({0, 150}), hit));
    EXPECT_EQ(hit.object->Name(), "row3");
    // Row 0 now lies above the window: its old place shows nothing touchable.
    EXPECT_FALSE(InputCamera::Raycast(Screen({0, 450}), hit));
}

TEST_F(ScrollTest, WrapListMovesRowsAcrossAndAnnouncesTheirRealIndex)
{
    Ref<Object> content;
    auto scroll = MakeList(0, &content);
    // The grid from MakeList goes, so the view holds only the rows made below.
    content->Destroy(content);
    auto wrapObject = MakeObject("wrap", scroll->GetObject(), {0, 150, 0});
    for (int i = 0; i < 6; ++i) {
        MakeObject("row" + std::to_string(i), wrapObject, {0, -100.0f * static_cast<float>(i), 0});
    }
    auto wrap = wrapObject->AddComponent<WrapList>();
    wrap->SetItemSize(100);
    wrap->OnInitializeItemList().push_back(Callback::Make(wrapObject->AddComponent<RowFiller>(), "Fill"));
    // The first frames announce the initial rows, and the log is cleared afterwards so that only
    // the scrolling is recorded.
    Frames(2);
    Recorder::Log().clear();

    // Six rows around the window's centre show rows -1 to 4. Scrolled down by three,
    // the rows that left at the top come in at the bottom as rows 5 to 7.
    scroll->MoveRelative({0, 300, 0});
    Frames(1);
    // The order in which rows are announced does not matter, so the log is sorted before it is
    // compared.
    std::sort(Recorder::Log().begin(), Recorder::Log().end());
    // With six rows a recycled one moves on by six: row 5 was showing index -1 and becomes 5, row
    // 0 becomes 6 and row 1 becomes 7. The three that stayed in view are not announced again.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"row0=6", "row1=7", "row5=5"}));

    // Limited to rows 0 to 6, row 7 is never made.
    scroll->MoveRelative({0, -300, 0});
    Frames(1);
    // Both ends belong to the range, as index 6 still appears below. The log is cleared after this
    // call, so anything announced while scrolling back is not counted.
    wrap->SetRange(0, 6);
    Recorder::Log().clear();
    scroll->MoveRelative({0, 300, 0});
    Frames(1);
    std::sort(Recorder::Log().begin(), Recorder::Log().end());
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"row0=6", "row5=5"}));
}

TEST_F(ScrollTest, CenterOnChildSpringsTheChosenRowToTheMiddle)
{
    Ref<Object> content;
    auto scroll = MakeList(8, &content);
    auto center = content->AddComponent<CenterOnChild>();
    Frames(1);
    // Row 5 lies at 150 - 500 = -350, so the view has to move up by 350. That is inside the end at
    // 395, so the row can really reach the middle.
    center->CenterOn(content->Find("row5"));
    Frames(120);
    EXPECT_EQ(center->CenteredObject(), content->Find("row5"));
    auto panel = scroll->GetPanel();
    // The row's position is taken into the view's own space, where the clip region is given too.
    // The region's y is its centre with the clip offset included.
    glm::vec3 local = scroll->GetObject()->InverseTransformPoint(content->Find("row5")->Position());
    EXPECT_NEAR(local.y, panel->FinalClipRegion().y, 0.6f);
}

TEST_F(WidgetTest, AnchorsFollowTheTargetAndTheRootFitsTheWindow)
{
    auto frame = MakeObject("frame")->AddComponent<Sprite>();
    frame->SetSize(400, 300);
    auto inner = MakeObject("inner", frame->GetObject())->AddComponent<Sprite>();
    inner->SetAnchor(frame->GetObject(), 10, 20, -30, -40);
    // The frame spans -200 to 200 and -150 to 150. The offsets are left, bottom, right and top, so
    // the inner one spans -190 to 170 and -130 to 110. That is 360 by 240 with its centre at (-10,
    // -10).
    EXPECT_EQ(inner->Width(), 360);
    EXPECT_EQ(inner->Height(), 240);
    EXPECT_EQ(inner->GetObject()->LocalPosition(), glm::vec3(-10, -10, 0));
    frame->SetSize(500, 300);
    // Setting an anchor takes effect at once, but a later change of the target is followed in the
    // next frame. The width is then 500 - 10 - 30 = 460.
    Frames(1);
    EXPECT_EQ(inner->Width(), 460);

    auto root = Root()->GetComponent<UiRoot>();
    EXPECT_EQ(root->ActiveHeight(), 720);
    Window::SetSize(1000, 1000);
    EXPECT_EQ(root->ActiveHeight(), 1280) << "a narrow window keeps the design width";
    Window::SetSize(2560, 1080);
    EXPECT_EQ(root->ActiveHeight(), 720);
    // The root's height follows the window immediately, while the camera takes it over in a frame.
    // Its orthographic size is half the height, 720 / 2.
    Frames(1);
    EXPECT_FLOAT_EQ(UiCamera()->OrthographicSize(), 360.0f);
}

TEST_F(WidgetTest, WhatIsTiedToTheRootFollowsTheWindowsEdges)
{
    // A dim over the whole screen, a bar along the top, and groups kept to corners,
    // one of them inside the bar.
    auto dim = MakeObject("dim")->AddComponent<Sprite>();
    // With all offsets at zero the sprite covers exactly the root's rectangle.
    dim->SetAnchor(Root(), 0, 0, 0, 0);
    auto bar = MakeObject("bar", nullptr, {0, 322, 0});
    // The distance to keep comes from the position in the design layout: 322 is 38 below the top
    // edge at 360.
    bar->AddComponent<EdgeAnchor>()->SetSide(Pivot::Top);
    auto shortcuts = MakeObject("shortcuts", bar, {0, -632, 0});
    // Its parent moves with the top edge while it follows the bottom right corner. In the design
    // it stands at 322 - 632 = -310, which is 50 above the bottom edge at -360, and 640 left of
    // the right edge.
    shortcuts->AddComponent<EdgeAnchor>()->SetSide(Pivot::BottomRight);
    auto stick = MakeObject("stick", nullptr, {-500, -220, 0});
    stick->AddComponent<EdgeAnchor>()->SetSide(Pivot::BottomLeft);
    auto middle = MakeObject("middle", nullptr, {30, 40, 0});
    // No side is set here, so this one keeps its position whatever the window does.
    middle->AddComponent<EdgeAnchor>();

    struct Case {
        int width;
        int height;
        glm::vec2 window;
    };
    // The window in UI units: the design's height on wide windows, its width on
    // narrow ones.
    const Case cases[] = {
        {1280, 720, {1280, 720}},
        {1000, 1000, {1280, 1280}},
        {2560, 1080, {1707, 720}},
        {720, 1280, {1280, 2276}},
    };
    for (const auto& c : cases) {
        Window::SetSize(c.width, c.height);
        Frames(1);
        // Half of the rounded size. For 2560 by 1080 the width is 720 * 2560 / 1080 = 1706.67,
        // listed as 1707. The tolerance of 0.01 below tells 853.5 from 853.33, so the anchors have
        // to use the whole number too.
        const glm::vec2 half = c.window * 0.5f;
        EXPECT_EQ(dim->Width(), static_cast<int>(c.window.x)) << c.width << "x" << c.height;
        EXPECT_EQ(dim->Height(), static_cast<int>(c.window.y)) << c.width << "x" << c.height;
        EXPECT_NEAR(dim->GetObject()->Position().y, 0.0f, 0.6f);
        // Each keeps its authored distance to its side.
        EXPECT_NEAR(bar->Position().y, half.y - 38.0f, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(bar->Position().x, 0.0f, 0.01f);
        EXPECT_NEAR(shortcuts->Position().x, half.x - 640.0f, 0.01f) << c.width << "x" << c.height;
        EXPECT_NEAR(shortcuts->Position().y, -half.y + 50.0f, 0.01f) << c.width << "x" << c.height;
        // The stick was placed at (-500, -220), which is 140 from both the left edge at -640 and
        // the bottom edge at -360.
        EXPECT_NEAR(stick->Position().x, -half.x + 140.0f, 0.01f);
        EXPECT_NEAR(stick->Position().y, -half.y + 140.0f, 0.01f);
        EXPECT_EQ(middle->Position(), glm::vec3(30, 40, 0));
    }
    // The window size is shared through static calls, so it is put back to the design size for
    // whatever runs next.
    Window::SetSize(UiRoot::kDesignWidth, UiRoot::kDesignHeight);
}

TEST_F(WidgetTest, WorldWidgetsDrawOnTheirLayerAndCopiesAreIndependent)
{
    auto billboard = Object::CreateTemplate("damage");
    billboard->SetLayer("Default");
    auto panel = billboard->AddComponent<Panel>();
    // The flag has to survive copying and reach every batch of the copies, which is checked in the
    // loop below.
    panel->SetTurn180(true);
    auto digits = billboard->CreateTemplateChild("digits");
    digits->SetLayer("Default");
    auto label = digits->AddComponent<Label>();
    label->SetOverflow(Overflow::ResizeFreely);
    label->SetText("1250");

    auto first = Object::Instantiate(billboard);
    first->SetPosition({3, 2, 10});
    first->SetLocalScale(glm::vec3(0.01f));
    // Made after the first copy was moved and scaled, which must not have touched the template.
    auto second = Object::Instantiate(billboard);
    second->Find("digits")->GetComponent<Label>()->SetText("[FF4040]99[-]");
    // The width is in the label's own units, so the copy's scale of 0.01 does not shrink it.
    EXPECT_GT(first->Find("digits")->GetComponent<Label>()->Width(), 20) << "measured on copy";
    Frames(1);

    int worldBatches = 0;
    for (const auto& list : DrawQueue::Take()) {
        for (const auto& batch : list->Batches()) {
            // The layer set on the template tells these batches apart from those of the interface.
            if (batch.layer == "Default") {
                ++worldBatches;
                EXPECT_TRUE(batch.turn180);
            }
        }
    }
    // One batch for each copy; the template itself is not drawn.
    EXPECT_EQ(worldBatches, 2);
    auto drawn = first->GetComponent<Panel>()->Refresh();
    ASSERT_FALSE(drawn->Batches().empty());
    // The translation column holds the copy's world position, where z was set to 10.
    EXPECT_FLOAT_EQ(drawn->Batches()[0].toWorld[3].z, 10.0f);
    EXPECT_EQ(first->Find("digits")->GetComponent<Label>()->Text(), "1250");
}

} // namespace widgets_test
