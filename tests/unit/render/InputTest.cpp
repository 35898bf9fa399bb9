// The input queue without a window: events pushed by code, taken in the frame.
#include <gtest/gtest.h>

#include "engine/device/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"

namespace {

using namespace engine;
using Kind = InputEvent::Kind;

// Pushes made-up pointer, key, text and window events into the static Input queue and checks what
// a component would read after the next frame. Events wait in the queue until Frames steps the
// world, so each check follows the order push, step, read. The queue and the held keys are shared
// by all tests of the process, so SetUp installs and resets Input once the world is ready. A small
// probe component records the pause calls that window events cause.
class InputTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Input::Install();
        Input::Reset();
    }

    static void Pointer(Kind kind, int pointer, float x, float y)
    {
        Input::PushPointer(kind, pointer, glm::vec2(x, y));
    }
};

TEST_F(InputTest, MouseIsTouchZeroThroughItsPhases)
{
    Pointer(Kind::PointerMove, 0, 5, 5);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0) << "a mouse without a button held is no touch";
    EXPECT_EQ(Input::MousePosition(), glm::vec2(5, 5));

    Pointer(Kind::PointerDown, 0, 10, 20);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touch(0).id, 0);
    EXPECT_EQ(Input::Touch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touch(0).position, glm::vec2(10, 20));

    // With no event in this frame the held touch stays in the list and turns Stationary.
    Frames(1);
    EXPECT_EQ(Input::Touch(0).phase, TouchPhase::Stationary);

    // The delta is measured from the last position: (14, 17) minus (10, 20) is (4, -3).
    Pointer(Kind::PointerMove, 0, 14, 17);
    Frames(1);
    EXPECT_EQ(Input::Touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touch(0).delta, glm::vec2(4, -3));

    // A lifted touch stays listed for one frame as Ended, so a reader can see the release, and is
    // gone in the next.
    Pointer(Kind::PointerUp, 0, 14, 17);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touch(0).phase, TouchPhase::Ended);
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TapWithinOneFrameIsNotLost)
{
    Pointer(Kind::PointerDown, 0, 1, 1);
    Pointer(Kind::PointerUp, 0, 1, 1);
    Pointer(Kind::PointerDown, 0, 2, 2);
    Pointer(Kind::PointerUp, 0, 2, 2);
    // One pointer goes through one press or release a frame, so four queued events need four
    // frames. Draining them all at once would leave no trace of either tap.
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                   TouchPhase::Ended};
    for (const TouchPhase phase : expected) {
        Frames(1);
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touch(0).phase, phase);
    }
    EXPECT_EQ(Input::Touch(0).position, glm::vec2(2, 2));
    Frames(1);
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, TwoTouchesMoveApartInIdOrder)
{
    // The higher id is pushed first, so the order of the list must come from the ids and not from
    // arrival.
    Pointer(Kind::PointerDown, 2, 300, 100);
    Pointer(Kind::PointerDown, 1, 100, 100);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::Touch(0).id, 1);
    EXPECT_EQ(Input::Touch(1).id, 2);

    // The stick finger holds still while the button finger lifts.
    Pointer(Kind::PointerMove, 1, 120, 100);
    Pointer(Kind::PointerUp, 2, 300, 100);
    // Events of different pointers are taken in the same frame; one finger does not make the other
    // wait.
    Frames(1);
    EXPECT_EQ(Input::Touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touch(1).phase, TouchPhase::Ended);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touch(0).id, 1);
    EXPECT_EQ(Input::Touch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::Touch(5).phase, TouchPhase::Began) << "outside the list: a default touch";
}

TEST_F(InputTest, AxesFromLettersAndArrows)
{
    // Letters and arrows feed the same two axes. Opposite keys cancel, so a and d give -1 + 1 = 0,
    // and a diagonal is not shortened: w with right gives 1 and 1.
    const struct {
        std::vector<const char*> keys;
        float horizontal;
        float vertical;
    } cases[] = {
        {{}, 0, 0},           {{"d"}, 1, 0},          {{"left"}, -1, 0},
        {{"a", "d"}, 0, 0},   {{"w", "right"}, 1, 1}, {{"s", "down"}, 0, -1},
        {{"up", "a"}, -1, 1},
    };
    for (const auto& c : cases) {
        // The cases never release their keys. Without this reset the d of one case would still be
        // held in the next and cancel its left arrow to 0.
        Input::Reset();
        for (const char* key : c.keys) {
            Input::PushKey(key, true);
        }
        Frames(1);
        EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.keys.size();
        EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical) << c.keys.size();
    }
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, KeysBackAndVirtualButtons)
{
    // Either key is enough for the button; the test presses space and leaves j alone.
    Input::SetButtonKeys("Attack", {"j", "space"});
    Input::PushKey("escape", true);
    Input::PushKey("space", true);
    Frames(1);
    EXPECT_TRUE(Input::BackPressed());
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetButtonDown("Attack"));
    EXPECT_TRUE(Input::GetButton("Attack"));
    EXPECT_FALSE(Input::GetButton("Dodge"));

    Frames(1);
    EXPECT_FALSE(Input::BackPressed()) << "only in the frame it went down";
    EXPECT_TRUE(Input::GetKey("escape"));
    EXPECT_FALSE(Input::GetButtonDown("Attack"));
    EXPECT_TRUE(Input::GetButton("Attack"));

    // A press and a release queued together: down in one frame, up in the next.
    Input::PushKey("escape", false);
    Input::PushKey("escape", true);
    Input::PushKey("escape", false);
    Input::PushKey("space", false);
    Input::PushKey("k", true);
    // Escape is still held from before, so its three queued changes come out one a frame as up,
    // down, up. Space and k have a single change each and are both taken in this first frame.
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp("escape"));
    EXPECT_TRUE(Input::GetButtonUp("Attack"));
    EXPECT_TRUE(Input::GetButton("k")) << "a button without keys of its own is the key of its name";
    Frames(1);
    EXPECT_TRUE(Input::BackPressed());
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp("escape"));
    EXPECT_FALSE(Input::GetKey("escape"));
}

TEST_F(InputTest, TypedTextLastsOneFrame)
{
    // Texts pushed before the same frame are joined in order, multi-byte characters included, and
    // not spread over frames as repeated presses of one key are.
    Input::PushText("가");
    Input::PushText("b");
    Frames(1);
    EXPECT_EQ(Input::TypedText(), "가b");
    Frames(1);
    EXPECT_EQ(Input::TypedText(), "");
}

// Keeps every pause call in order, so a test can check both how many came and which way they went.
class PauseProbe : public Component {
    ENGINE_CLASS(PauseProbe, Component)
public:
    std::vector<bool> pauses;

protected:
    void OnPause(bool paused) override { pauses.push_back(paused); }
};

TEST_F(InputTest, MinimisingPausesOnceAndQuitIsRequested)
{
    auto probe = Object::Create("probe")->AddComponent<PauseProbe>();
    // Each event is doubled, and all four are taken in one frame. Only a change of state reaches
    // the component, so four events give two calls: true, then false.
    for (Kind kind : {Kind::Minimise, Kind::Minimise, Kind::Restore, Kind::Restore}) {
        InputEvent event;
        event.kind = kind;
        Input::Push(event);
    }
    Frames(1);
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(World::QuitRequested());
    InputEvent quit;
    quit.kind = Kind::Quit;
    Input::Push(quit);
    Frames(1);
    EXPECT_TRUE(World::QuitRequested());
}

} // namespace

// Stands outside the unnamed namespace, whose names remain visible to the rest of this source
// file.
ENGINE_DESCRIBE(PauseProbe)
