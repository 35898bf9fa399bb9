// Animation states of animatable units: requests by priority, the one-shot parameter,
// the reactions to reached states, the spawn flag, blocks, hit reactions and the clip
// controller.

#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "game/units/JQ_AnimationCtrl.h"
#include "game/units/JQ_ColliderObjCtrl.h"
#include "tests/unit/units/AnimatableFixture.h"

using solvane::testing::AnimatableTest;
using solvane::testing::TestRecord;
using Unit = JQ_AnimatableUnit;

namespace {

// Units are put into animation states, asked for others, and checked for what they take, what the
// model reaches and how they react. A request through ResetAnimation is judged by priority and
// recorded at once in the current state and blend, while the active state follows only when frames
// run. Tests therefore call Frames between a request and a check of the active state, and leave it
// out where requests are meant to compete within one frame. The last test covers the clip
// controller, which works on a plain object without a unit.
class AnimatableUnitStateTest : public AnimatableTest {};

TEST_F(AnimatableUnitStateTest, RequestsCompeteByPriorityWithTheStateAndWithEachOther)
{
    struct Case {
        int iRunning;
        int iRequest;
        bool bTaken;
    };
    const Case vCases[] = {
        {Unit::m_iAnimSkill, Unit::m_iAnimSkill, false},  // already there, whatever the blend
        {Unit::m_iAnimSkill, Unit::m_iAnimAttack, false}, // 20 below 30
        {Unit::m_iAnimAttack, Unit::m_iAnimSkill, true},  // 30 over 20
        {Unit::m_iAnimSkill, Unit::m_iAnimHit, false},    // 15 below 30
        {Unit::m_iAnimSkill, Unit::m_iAnimCancel, true},  // 80 over a skill
        {Unit::m_iAnimHit, Unit::m_iAnimCancel, true},    // and over a hit
        {Unit::m_iAnimUI, Unit::m_iAnimCancel, true},     // and over a screen state
        {Unit::m_iAnimDie, Unit::m_iAnimCancel, false},   // not over dying
        {Unit::m_iAnimIdle, Unit::m_iAnimEmote, true},    // 10 over 0
        {Unit::m_iAnimPowerHit, Unit::m_iAnimHit, false}, // 15 below 25
    };
    // The dead outrank everything (a unit in Dead leaves at once).
    EXPECT_EQ(MakeUnit("Probe", JQ_RelationType::enemy, glm::vec3(0.0f))->GetAnimPriority(Unit::m_iAnimDead),
              100);
    // Each case gets a new unit, so a request taken in one case cannot compete in the next.
    for (const auto& vCase : vCases) {
        auto vUnit = MakeUnit("Unit", JQ_RelationType::enemy, glm::vec3(0.0f));
        Frames(1);
        Enter(vUnit, vCase.iRunning);
        // Without this check a unit still in Idle would take nearly any request, and the cases
        // that expect true would pass for the wrong reason.
        ASSERT_EQ(vUnit->a_iActiveAnimState(), vCase.iRunning);
        EXPECT_EQ(vUnit->ResetAnimation(vCase.iRequest, 3), vCase.bTaken)
            << vCase.iRunning << " then " << vCase.iRequest;
        engine::Object::Destroy(vUnit->GetObject());
        Frames(1);
    }
}

TEST_F(AnimatableUnitStateTest, ARequestOfTheSameFrameCompetesWithTheOnesTakenBeforeIt)
{
    auto vUnit = MakeUnit("Unit", JQ_RelationType::enemy, glm::vec3(0.0f));
    Frames(1);
    // No frame runs between these calls, so each one faces the request taken before it. Attack at
    // 20 gives way to Attack at 20 and the blend becomes 2; Hit at 15 is refused and its blend 5
    // is dropped; Skill at 30 is taken.
    EXPECT_TRUE(vUnit->ResetAnimation(Unit::m_iAnimAttack, 1));
    EXPECT_TRUE(vUnit->ResetAnimation(Unit::m_iAnimAttack, 2)); // equal priority replaces
    EXPECT_FALSE(vUnit->ResetAnimation(Unit::m_iAnimHit, 5));
    EXPECT_TRUE(vUnit->ResetAnimation(Unit::m_iAnimSkill, Unit::m_iBlendNone));
    EXPECT_EQ(vUnit->a_iCurAnimState(), Unit::m_iAnimSkill);
    EXPECT_EQ(vUnit->a_iCurBlend(), 2); // blend -1 keeps the requested blend
}

TEST_F(AnimatableUnitStateTest, TheModelReachesTheRequestAndTheParameterIsWithdrawn)
{
    auto vUnit = MakeUnit("Unit", JQ_RelationType::enemy, glm::vec3(0.0f));
    Frames(1);
    auto vAnimator = vUnit->a_vAnimator();
    const int iParam = engine::NameHash("m_iAnimState");
    const int iBlend = engine::NameHash("m_fBlend");

    vUnit->ResetAnimation(Unit::m_iAnimSkill, 4);
    Frames(1);
    EXPECT_EQ(vUnit->a_iActiveAnimState(), Unit::m_iAnimSkill);
    EXPECT_EQ(vUnit->a_iLazeAnimState(), Unit::m_iAnimSkill);
    // The state parameter goes back to -1 once the state is reached, so it cannot send the model
    // into the skill again after the clip. The blend parameter is left at its value.
    EXPECT_EQ(vAnimator->GetInteger(iParam), -1);
    EXPECT_EQ(vAnimator->GetFloat(iBlend), 4.0f);

    // The skill clip ends and the model goes back to Idle by itself.
    Frames(40);
    EXPECT_EQ(vUnit->a_iActiveAnimState(), Unit::m_iAnimIdle);
    // The recorded state returns to Idle as well; otherwise later requests would still have to
    // outrank the finished skill's 30.
    EXPECT_EQ(vUnit->a_iCurAnimState(), Unit::m_iAnimIdle);
}

TEST_F(AnimatableUnitStateTest, ASpawningUnitCannotActOrBeHitUntilItLeavesTheSpawnState)
{
    auto vSpawning =
        MakeUnit("Spawning", JQ_RelationType::enemy, glm::vec3(0.0f), nullptr, Unit::m_iAnimSpawn);
    // The second unit is made the normal way and serves as the comparison: what is refused above
    // must be due to the spawn state.
    auto vIdle = MakeUnit("Idle", JQ_RelationType::enemy, glm::vec3(3.0f, 0.0f, 0.0f));
    Frames(1);
    EXPECT_EQ(vSpawning->a_iActiveAnimState(), Unit::m_iAnimSpawn);
    EXPECT_TRUE(vSpawning->a_bIsSpawnANI());
    EXPECT_FALSE(vSpawning->CanControl());
    EXPECT_FALSE(vSpawning->CanAttack());
    EXPECT_FALSE(vSpawning->CanDefend(true));
    EXPECT_FALSE(vSpawning->CanRenderDynamicCtrl());

    EXPECT_FALSE(vIdle->a_bIsSpawnANI());
    EXPECT_TRUE(vIdle->CanControl());
    EXPECT_TRUE(vIdle->CanAttack());

    // 40 frames outlast the spawn clip, and the flag falls with the state without any call from
    // outside.
    Frames(40);
    EXPECT_EQ(vSpawning->a_iActiveAnimState(), Unit::m_iAnimIdle);
    EXPECT_FALSE(vSpawning->a_bIsSpawnANI());
    EXPECT_TRUE(vSpawning->CanAttack());
}

TEST_F(AnimatableUnitStateTest, DeathPlaysDyingThenDeadAndTheUnitLeavesOnce)
{
    auto vUnit = MakeUnit("Unit", JQ_RelationType::enemy, glm::vec3(0.0f));
    Frames(1);
    ASSERT_NE(vUnit->a_iID(), 0);
    // The id is copied while the unit exists, because it is needed below after the unit has gone
    // and its reference is empty.
    const int iID = vUnit->a_iID();

    EXPECT_TRUE(vUnit->DoDIE());
    Frames(1);
    EXPECT_EQ(vUnit->a_iActiveAnimState(), Unit::m_iAnimDie);
    EXPECT_TRUE(vUnit->IsDead());
    EXPECT_FALSE(vUnit->CanControl());
    EXPECT_FALSE(vUnit->CanRenderDynamicCtrl());

    Frames(40);
    // The unit has to be gone from the screen's table as well as destroyed, which the emptied
    // reference shows.
    EXPECT_FALSE(m_vScreen->a_dicUNIT().contains(iID));
    EXPECT_FALSE(vUnit);
}

TEST_F(AnimatableUnitStateTest, AUnitCreatedDeadLeavesAsWell)
{
    auto vUnit = MakeUnit("Unit", JQ_RelationType::enemy, glm::vec3(0.0f), nullptr, Unit::m_iAnimDead);
    // No dying clip has to play first, so three frames are enough here.
    Frames(3);
    EXPECT_FALSE(vUnit);
}

TEST_F(AnimatableUnitStateTest, OverAFallZoneAHitOutranksDyingAndAGrabOutranksBoth)
{
    auto vUnit = MakeUnit("Unit", JQ_RelationType::enemy, glm::vec3(0.0f));
    Frames(1);
    EXPECT_EQ(vUnit->GetAnimPriority(Unit::m_iAnimHit), 15);
    EXPECT_EQ(vUnit->GetAnimPriority(Unit::m_iAnimGrabHit), 50);
    // An unknown state has priority 0, the same as Idle, and causes no error.
    EXPECT_EQ(vUnit->GetAnimPriority(12345), 0);

    // The unit counts as able to fall once a collider has been enabled for it. The same hit states
    // then rise from 15 or 25 to 91, and the grab from 50 to 92.
    auto vFall = engine::Object::Create("Fall")->AddComponent<JQ_ColliderObjCtrl>();
    vUnit->EnableFall(vFall, true);
    ASSERT_TRUE(vUnit->CanFall());
    for (const int iHit :
         {Unit::m_iAnimHit, Unit::m_iAnimDoHit, Unit::m_iAnimPowerHit, Unit::m_iAnimDoPowerHit}) {
        EXPECT_EQ(vUnit->GetAnimPriority(iHit), 91);
    }
    EXPECT_EQ(vUnit->GetAnimPriority(Unit::m_iAnimGrabHit), 92);

    Enter(vUnit, Unit::m_iAnimDie);
    // Dying lies between 80 and 91: a hit over a fall zone gets through, while a cancel at 80 does
    // not. By the second call the cancel also faces the hit just taken.
    EXPECT_TRUE(vUnit->ResetAnimation(Unit::m_iAnimHit, 0));
    EXPECT_FALSE(vUnit->ResetAnimation(Unit::m_iAnimCancel, 0));
}

TEST_F(AnimatableUnitStateTest, HitReactionsFollowTheHitStateAndWhatTheUnitDoes)
{
    using DR = JQ_UnitBase::DamageResult;
    auto vUnit = MakeUnit("Unit", JQ_RelationType::enemy, glm::vec3(0.0f));
    Frames(1);
    // A power hit plays even when it misses.
    EXPECT_EQ(vUnit->CheckAnimHit(Unit::m_iAnimPowerHit, DR::Miss), DR::Success);
    // The unit is idle here, so even a plain hit gets its full reaction.
    EXPECT_EQ(vUnit->CheckAnimHit(Unit::m_iAnimHit, DR::Success), DR::Success);
    Enter(vUnit, Unit::m_iAnimAttack);
    // An attacking unit takes a plain hit without reaction.
    EXPECT_EQ(vUnit->CheckAnimHit(Unit::m_iAnimHit, DR::Success), DR::DamageOnly);
    // Unlike the power hit above, a plain hit that misses stays a miss, and DoHit gets through an
    // attack where Hit does not.
    EXPECT_EQ(vUnit->CheckAnimHit(Unit::m_iAnimHit, DR::Miss), DR::Miss);
    EXPECT_EQ(vUnit->CheckAnimHit(Unit::m_iAnimDoHit, DR::Success), DR::Success);
}

TEST_F(AnimatableUnitStateTest, ReleasingABlockCancelsAPowerHitAtTheFrameEndOnly)
{
    auto vUnit = MakeUnit("Unit", JQ_RelationType::enemy, glm::vec3(0.0f));
    Frames(1);
    vUnit->BlockByPowerHIT();
    Enter(vUnit, Unit::m_iAnimPowerHit);
    EXPECT_TRUE(vUnit->IsBlocked());
    EXPECT_FALSE(vUnit->CanUseNetstick(JQ_JoyCMD::Attack, -1));

    // Blocked, the power hit holds past its clip.
    Frames(30);
    EXPECT_EQ(vUnit->a_iActiveAnimState(), Unit::m_iAnimPowerHit);

    vUnit->ReleaseBLOCK();
    // The release clears the flag at once but changes no animation yet, so the requested state is
    // still the power hit.
    EXPECT_FALSE(vUnit->IsBlocked());
    EXPECT_EQ(vUnit->a_iCurAnimState(), Unit::m_iAnimPowerHit);
    Frames(1); // the cancel is asked for at the end of this frame
    // The cancel requested at the end of the previous frame is reached by the model in this one.
    Frames(1);
    EXPECT_EQ(vUnit->a_iActiveAnimState(), Unit::m_iAnimCancel);

    // Elsewhere a release only clears the flag.
    auto vOther = MakeUnit("Other", JQ_RelationType::enemy, glm::vec3(3.0f, 0.0f, 0.0f));
    Frames(1);
    Enter(vOther, Unit::m_iAnimSkill);
    vOther->BlockByPowerHIT();
    vOther->ReleaseBLOCK();
    Frames(2);
    // A cancel at 80 would have beaten the skill's 30, so a unit still in its skill shows that
    // none was requested.
    EXPECT_EQ(vOther->a_iActiveAnimState(), Unit::m_iAnimSkill);
}

TEST_F(AnimatableUnitStateTest, AModelWithoutStateMachineReadsIdleAndStillRecordsRequests)
{
    // The last argument leaves out the state machine. Requests are still judged and recorded, but
    // there is nothing to carry them out, so the active state stays Idle.
    auto vUnit =
        MakeUnit("Bare", JQ_RelationType::enemy, glm::vec3(0.0f), nullptr, 0, JQ_SpawnType::Moveable, false);
    Frames(1);
    EXPECT_EQ(vUnit->GetCurrentAnimState(), Unit::m_iAnimIdle);
    EXPECT_EQ(vUnit->GetNextAnimState(), Unit::m_iAnimIdle);
    EXPECT_TRUE(vUnit->ResetAnimation(Unit::m_iAnimSkill, 2));
    EXPECT_EQ(vUnit->a_iCurAnimState(), Unit::m_iAnimSkill);
    Frames(1);
    EXPECT_EQ(vUnit->a_iActiveAnimState(), Unit::m_iAnimIdle);
}

TEST_F(AnimatableUnitStateTest, AStateTagIsRegisteredOnceAndTheFirstPriorityWins)
{
    auto vUnit = MakeUnit("Unit", JQ_RelationType::enemy, glm::vec3(0.0f));
    // The registration is static and not tied to this unit, so a second entry that took effect
    // would change the priority for other units too.
    JQ_AnimatableUnit::InitAnimState({Unit::m_iAnimSkill, 99});
    EXPECT_EQ(vUnit->GetAnimPriority(Unit::m_iAnimSkill), 30);
    // Tags are looked up by the hash of the state's number as text, and a hash that matches none
    // gives m_iAnimNone.
    EXPECT_EQ(vUnit->GetAnimStateFromTag(engine::NameHash("220")), Unit::m_iAnimSkill);
    EXPECT_EQ(vUnit->GetAnimStateFromTag(0), Unit::m_iAnimNone);
}

TEST_F(AnimatableUnitStateTest, TheClipControllerPlaysItsClipOnceThenSwitchesOff)
{
    auto vObject = engine::Object::Create("Prop");
    auto vPlayer = vObject->AddComponent<engine::ClipPlayer>();
    vPlayer->SetClips({Shared<engine::AnimationClip>::Make("pop", 0.2f, false),
                       Shared<engine::AnimationClip>::Make("other", 1.0f, true)});
    // Player and controller both start switched off, so it is Play that has to switch the player
    // on.
    vPlayer->SetEnabled(false);
    auto vCtrl = vObject->AddComponent<JQ_AnimationCtrl>();
    vCtrl->SetEnabled(false);
    FieldOf<Ref<engine::ClipPlayer>>(vCtrl, "m_vAnimation") = vPlayer;
    FieldOf<std::string>(vCtrl, "m_strClipName") = "pop";

    vCtrl->Play();
    EXPECT_TRUE(vPlayer->IsEnabled());
    EXPECT_TRUE(vPlayer->IsPlaying());
    // 30 frames or 0.5 s are well past the 0.2 s of the clip, which does not loop.
    Frames(30);
    EXPECT_FALSE(vPlayer->IsEnabled());
    EXPECT_FALSE(vCtrl->IsEnabled());

    // An unknown clip starts nothing; the controller goes off at its next frame.
    FieldOf<std::string>(vCtrl, "m_strClipName") = "missing";
    vCtrl->Play();
    EXPECT_FALSE(vPlayer->IsEnabled());
    Frames(1);
    EXPECT_FALSE(vCtrl->IsEnabled());
}

} // namespace
