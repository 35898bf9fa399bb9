// Poses on bones: found by name or path below the animator, blended over transitions,
// picked by the blend index, and overridden by late hooks.

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/NameHash.h"
#include "engine/scene/Object.h"
#include "engine/scene/Rotation.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// A clip holding `bone` at one height (and, when given, one heading).
Shared<AnimationClip> Hold(std::string name, std::string bone, float height, float heading = -1.0f)
{
    // The clip lasts one second and loops. Each curve has a single key, so the pose is the same at
    // every time and the tests need not care how far the clip has played.
    auto clip = Shared<AnimationClip>::Make(std::move(name), 1.0f, true);
    BoneTrack track;
    track.bone = std::move(bone);
    track.position.y = Curve({{0.0f, height, 0.0f, 0.0f}});
    // A negative heading means that the clip has no rotation keys at all. Zero is a real heading
    // and does get a key, which the transition test relies on to blend from 0 to 90 degrees.
    if (heading >= 0.0f) {
        track.rotation.y = Curve({{0.0f, heading, 0.0f, 0.0f}});
    }
    clip->AddTrack(track);
    return clip;
}

// Reads the bone as the late pass finds it, then moves it, as grab points do.
class LateMover : public Component {
    ENGINE_CLASS(LateMover, Component)
public:
    Ref<Object> bone;
    float seen = 0.0f;

protected:
    void OnLateFrame() override
    {
        // The read has to come before the write; otherwise `seen` would hold this component's own
        // 5 and not the animated height.
        seen = bone->LocalPosition().y;
        bone->SetLocalPosition({0.0f, 5.0f, 0.0f});
    }
};

} // namespace

ENGINE_DESCRIBE(LateMover)

class PoseTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        figure = Object::Create("figure");
        hips = Object::Create("hips", figure);
        auto spine = Object::Create("spine", hips);
        // The chain is figure/hips/spine/arm_r/hand_r. The rest offset of 0.3 in x is there so
        // that a test can tell a component left at rest from one reset to zero.
        hand = Object::Create("hand_r", Object::Create("arm_r", spine));
        hand->SetLocalPosition({0.3f, 0.0f, 0.0f});
    }

    // Puts the animator on the root of the skeleton, so tracks are looked up among the bones below
    // "figure". The graph is given first and the clips after it; no frame runs here, so a test can
    // still change bones or parameters before the first pose.
    Ref<Animator> Animate(Shared<AnimatorGraph> graph, std::vector<Shared<AnimationClip>> clips)
    {
        auto animator = figure->AddComponent<Animator>();
        animator->SetGraph(std::move(graph));
        animator->SetClips(std::move(clips));
        return animator;
    }

    Ref<Object> figure;
    Ref<Object> hips;
    Ref<Object> hand;
};

TEST_F(PoseTest, TracksFindBonesByNameAtAnyDepthOrByPath)
{
    auto graph = Shared<AnimatorGraph>::Make("g");
    graph->AddState({.name = "S", .clips = {"pose"}});
    // The three tracks name their bones in the three supported ways: by bare name for a bone four
    // levels down, by path from the animator, and by hash alone with an empty `bone`.
    auto clip = Hold("pose", "hand_r", 1.5f, 90.0f);
    BoneTrack byPath;
    byPath.bone = "hips/spine";
    byPath.position.z = Curve({{0.0f, 2.0f, 0.0f, 0.0f}});
    clip->AddTrack(byPath);
    BoneTrack byId;
    byId.boneHash = NameHash("arm_r");
    byId.scale.x = Curve({{0.0f, 3.0f, 0.0f, 0.0f}});
    clip->AddTrack(byId);
    Animate(graph, {clip});
    // No track has scale keys for hand_r, so this value has to survive the pose. Only position.y
    // and rotation.y of the hand are animated.
    hand->SetLocalScale({0.5f, 0.5f, 0.5f});

    Frames(1);
    EXPECT_FLOAT_EQ(hand->LocalPosition().y, 1.5f);
    EXPECT_FLOAT_EQ(hand->LocalPosition().x, 0.3f) << "components without keys keep their rest value";
    // EulerAngles is compared with the clip's local heading; that works because no parent of the
    // hand is rotated.
    EXPECT_NEAR(hand->EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(hand->LocalScale().x, 0.5f) << "channels no clip animates are left alone";
    EXPECT_FLOAT_EQ(figure->Find("hips/spine")->LocalPosition().z, 2.0f);
    EXPECT_FLOAT_EQ(figure->Find("hips/spine/arm_r")->LocalScale().x, 3.0f);
    EXPECT_FLOAT_EQ(figure->Find("hips/spine/arm_r")->LocalScale().y, 1.0f);
}

TEST_F(PoseTest, TransitionsBlendFromOnePoseToTheOther)
{
    auto graph = Shared<AnimatorGraph>::Make("g");
    graph->AddParameter("go", "bool");
    graph->AddState({.name = "Low", .clips = {"low"}});
    graph->AddState({.name = "High", .clips = {"high"}});
    graph->AddTransition("Low", AnimatorTransition::To("High").Over(0.4f).When("go", "==", 1));
    auto animator = Animate(graph, {Hold("low", "hips", 0.0f, 0.0f), Hold("high", "hips", 1.0f, 90.0f)});
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(hips->LocalPosition().y, 0.0f);

    animator->SetBool(NameHash("go"), true);
    // The frame that starts the transition adds nothing to its progress. The next one brings it to
    // 0.1 / 0.4 = 0.25, hence a height of 0.25 and a heading of 0.25 * 90 = 22.5. Three more
    // frames reach 0.4 s and end it.
    Frames(1, 0.1f); // the transition starts
    Frames(1, 0.1f);
    EXPECT_NEAR(hips->LocalPosition().y, 0.25f, 1e-5f);
    EXPECT_NEAR(hips->LocalEulerAngles().y, 22.5f, 1e-3f) << "rotations turn evenly";
    Frames(3, 0.1f);
    EXPECT_FLOAT_EQ(hips->LocalPosition().y, 1.0f);
    EXPECT_FALSE(animator->IsInTransition());
}

TEST_F(PoseTest, TheBlendParameterPicksAClipByItsWholePart)
{
    auto graph = Shared<AnimatorGraph>::Make("g");
    graph->AddParameter("m_fBlend", "float");
    graph->AddState({.name = "S", .clips = {"c0", "c1", "c2"}, .blendParameter = "m_fBlend"});
    auto animator =
        Animate(graph, {Hold("c0", "hips", 10.0f), Hold("c1", "hips", 11.0f), Hold("c2", "hips", 12.0f)});
    // The fraction is dropped, not rounded, so 1.99 still picks c1. Values outside the list are
    // clamped to its ends: 7 picks c2 and -3 picks c0.
    const std::pair<float, float> cases[] = {{0.0f, 10.0f}, {1.0f, 11.0f}, {1.99f, 11.0f},
                                             {2.0f, 12.0f}, {7.0f, 12.0f}, {-3.0f, 10.0f}};
    for (const auto& [blend, height] : cases) {
        animator->SetFloat(NameHash("m_fBlend"), blend);
        Frames(1);
        EXPECT_FLOAT_EQ(hips->LocalPosition().y, height) << "blend " << blend;
        // The clamp applies to the choice of clip only; the parameter itself keeps 7 or -3.
        EXPECT_FLOAT_EQ(animator->GetFloat(NameHash("m_fBlend")), blend) << "read back as written";
    }
}

TEST_F(PoseTest, LateHooksSeeThePoseAndOverrideIt)
{
    auto graph = Shared<AnimatorGraph>::Make("g");
    graph->AddState({.name = "S", .clips = {"pose"}});
    Animate(graph, {Hold("pose", "hips", 2.0f)});
    auto mover = figure->AddComponent<LateMover>();
    mover->bone = hips;
    // The second frame is the telling one. The first leaves the bone at 5, so reading 2 again
    // shows that the pose was written anew before the late hook ran.
    Frames(2);
    EXPECT_FLOAT_EQ(mover->seen, 2.0f) << "the animation phase ran before the late hooks";
    EXPECT_FLOAT_EQ(hips->LocalPosition().y, 5.0f) << "the late write stands until the next pose";
}

TEST_F(PoseTest, AStateWithoutItsClipLeavesThePoseAndIsAtItsEnd)
{
    auto graph = Shared<AnimatorGraph>::Make("g");
    graph->AddParameter("go", "bool");
    graph->AddState({.name = "Missing", .clips = {"absent"}});
    graph->AddState({.name = "Next", .tag = "next", .clips = {"pose"}});
    graph->AddTransition("Missing", AnimatorTransition::To("Next").AtExitTime().When("go", "==", 1));
    auto animator = Animate(graph, {Hold("pose", "hips", 2.0f)});
    // A height that no clip holds, so any write by the state without a clip would show.
    hips->SetLocalPosition({0.0f, 7.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(hips->LocalPosition().y, 7.0f);
    // A state with nothing to play counts as finished, so its exit-time transition is held back by
    // the "go" condition alone and is taken on the first frame after it is set.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.0f);
    animator->SetBool(NameHash("go"), true);
    Frames(1);
    EXPECT_EQ(animator->CurrentTag(), NameHash("next"));
    EXPECT_FLOAT_EQ(hips->LocalPosition().y, 2.0f);
}

TEST_F(PoseTest, GraphFaultsAreLoggedAndLeaveOutWhatTheyTouch)
{
    // Four faults are planted: the type "integer", the target "Nowhere", a condition on "n", which
    // was never accepted as a parameter, and the operator "~". The last transition is sound and
    // must keep working.
    auto graph = Shared<AnimatorGraph>::Make("broken");
    graph->AddParameter("n", "integer");
    graph->AddParameter("k", "int");
    graph->AddState({.name = "A", .tag = "a"});
    graph->AddState({.name = "B", .tag = "b"});
    graph->AddTransition("A", AnimatorTransition::To("Nowhere"));
    graph->AddTransition("A", AnimatorTransition::To("B").When("n", "==", 1));
    graph->AddTransition("A", AnimatorTransition::To("B").When("k", "~", 1));
    graph->AddTransition("A", AnimatorTransition::To("B").When("k", ">", 2));
    auto animator = Animate(graph, {});
    // The errors are counted before any frame has run, so the graph is checked while it is being
    // set up and not when a transition is first evaluated.
    EXPECT_EQ(TakeErrors().size(), 4u);

    animator->SetInteger(NameHash("n"), 1); // not a parameter: a warning only
    animator->SetInteger(NameHash("k"), 2);
    Frames(1);
    // 2 is not greater than 2, so the sound transition does not fire. This also shows that the
    // faulty ones were dropped whole: one kept without its condition would have led to B here.
    EXPECT_EQ(animator->CurrentTag(), NameHash("a"));
    animator->SetInteger(NameHash("k"), 3);
    Frames(1);
    EXPECT_EQ(animator->CurrentTag(), NameHash("b"));
    // The write of 1 to the rejected parameter was not stored, and reading it gives 0.
    EXPECT_EQ(animator->GetInteger(NameHash("n")), 0);
}
