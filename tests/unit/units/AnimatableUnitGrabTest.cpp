// Grabs, the network stick and the fixed location of animatable units.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/units/JQ_GrabCtrl.h"
#include "tests/unit/units/AnimatableFixture.h"

using namespace solvane::testing;
using Unit = JQ_AnimatableUnit;

namespace {

// Checks grabs, stick control and the fixed location on units that run real frames. Each test
// builds its units through MakeUnit, whose configure step fills fields that normally come from a
// template, then either runs frames or calls the unit directly. A grab needs three matching parts:
// a skill with a grab map, a controller in the holder's m_vGrabs, and an id in the victim's
// m_vGrabHit. Since units act on their own during frames, the checks depend on how many frames
// have passed.
class AnimatableUnitGrabTest : public AnimatableTest {
protected:
    // A grab controller on a new child of vParent, held by vHost when given.
    static Ref<JQ_GrabCtrl> AddGrab(const Ref<engine::Object>& vParent, const std::string& strName,
                                    const Ref<JQ_AnimatableUnit>& vHost = nullptr)
    {
        auto vGrab = engine::Object::Create(strName, vParent)->AddComponent<JQ_GrabCtrl>();
        // Without a host the controller serves only as a node in the hierarchy, which is enough
        // for the sorting test. The tests that seize a victim pass one.
        if (vHost) {
            FieldOf<Ref<JQ_AnimatableUnit>>(vGrab, "m_vHost") = vHost;
        }
        return vGrab;
    }

    // Builds a skill that seizes one victim. The map's key 1 is the grab id a victim has to list
    // in m_vGrabHit; the value 4 is not checked by these tests.
    static Shared<TestSkill> GrabSkill()
    {
        auto vSkill = MakeSkill(800, Unit::m_iAnimGrab);
        vSkill->iGrabCount = 1;
        vSkill->dicGrabs = Shared<JQ_SkillBase::GrabMap>::Make();
        vSkill->dicGrabs->insert_or_assign(1, 4);
        return vSkill;
    }
};

TEST_F(AnimatableUnitGrabTest, GrabsWithMoreControllersBelowThemWorkFirstThenTheHigherIndex)
{
    auto vUnit = MakeUnit("Holder", JQ_RelationType::enemy, glm::vec3(0.0f));
    auto vRoot = vUnit->GetObject();
    auto vSingleA = AddGrab(vRoot, "SingleA");
    auto vDouble = AddGrab(vRoot, "Double");
    // The tip stays out of m_vGrabs. It counts only as a controller below Double, so four entries
    // are sorted, not five.
    AddGrab(vDouble->GetObject(), "DoubleTip");
    auto vSingleB = AddGrab(vRoot, "SingleB");
    // List positions break ties: SingleA at 0 and SingleB at 2 both have nothing below them, so
    // SingleB comes first. The empty entry is kept and goes last.
    FieldOf<std::vector<Ref<JQ_GrabCtrl>>>(vUnit, "m_vGrabs") = {vSingleA, vDouble, vSingleB, nullptr};
    // The list was filled after the unit had been created, so the sorting has to be run again by
    // hand. Tests that fill it in the configure step need no such call.
    vUnit->InitGrabs();

    const auto& vSorted = vUnit->a_vSortedGrabs();
    ASSERT_EQ(vSorted.size(), 4u);
    EXPECT_TRUE(vSorted[0] == vDouble);
    EXPECT_TRUE(vSorted[1] == vSingleB);
    EXPECT_TRUE(vSorted[2] == vSingleA);
    EXPECT_FALSE(vSorted[3]);
    EXPECT_TRUE(vUnit->IsGrab(Unit::m_iAnimGrab));
    EXPECT_FALSE(vUnit->IsGrab(Unit::m_iAnimSkill));
}

TEST_F(AnimatableUnitGrabTest, AGrabbedUnitOffersTheIdsItAcceptsInItsOwnOrder)
{
    auto vUnit = MakeUnit("Victim", JQ_RelationType::alliance, glm::vec3(0.0f), nullptr, 0,
                          JQ_SpawnType::Moveable, true, [](const Ref<JQ_TestAnimatable>& vTemplate) {
                              FieldOf<std::vector<int>>(vTemplate, "m_vGrabHit") = {3, 1, 2};
                          });
    auto dicBlends = Shared<engine::OrderedMap<int, int>>::Make();
    dicBlends->insert_or_assign(2, 6);
    dicBlends->insert_or_assign(1, 5);
    // The second argument limits how many ids come back, and 0 means no limit. The unit's list is
    // 3, 1, 2 and the map has keys 1 and 2, so 3 drops out: a limit of 1 gives {1}, no limit gives
    // {1, 2}.
    EXPECT_EQ(vUnit->GetAvailGrab(dicBlends, 1), (std::vector<int>{1}));
    EXPECT_EQ(vUnit->GetAvailGrab(dicBlends, 0), (std::vector<int>{1, 2}));
    // With no map, or no id in common, the result is no list at all rather than an empty one.
    EXPECT_FALSE(vUnit->GetAvailGrab(nullptr, 0));
    auto dicOther = Shared<engine::OrderedMap<int, int>>::Make();
    dicOther->insert_or_assign(9, 1);
    EXPECT_FALSE(vUnit->GetAvailGrab(dicOther, 0));
}

TEST_F(AnimatableUnitGrabTest, AGrabSkillSeizesItsTargetHoldsItAndLetsGoWhenItEnds)
{
    auto vRecord = Shared<TestRecord>::Make();
    // As an auto skill it is picked by the unit itself, without Choose. Its default range of 0 to
    // 10 covers the victim, who stands 2 away.
    vRecord->vAutos = {GrabSkill()};
    Ref<JQ_GrabCtrl> vGrab;
    auto vHolder = MakeUnit("Holder", JQ_RelationType::enemy, glm::vec3(0.0f), vRecord, 0,
                            JQ_SpawnType::Moveable, true, [&](const Ref<JQ_TestAnimatable>& vTemplate) {
                                // The hand is made in the configure step so that it exists before
                                // the unit is created and its grabs are sorted. The reference
                                // capture keeps it for the checks below.
                                vGrab = AddGrab(vTemplate->GetObject(), "Hand", vTemplate);
                                FieldOf<std::vector<Ref<JQ_GrabCtrl>>>(vTemplate, "m_vGrabs") = {vGrab};
                            });
    auto vVictim = MakeUnit("Victim", JQ_RelationType::alliance, glm::vec3(0.0f, 0.0f, 2.0f), nullptr, 0,
                            JQ_SpawnType::Moveable, true, [](const Ref<JQ_TestAnimatable>& vTemplate) {
                                FieldOf<std::vector<int>>(vTemplate, "m_vGrabHit") = {1};
                            });
    ASSERT_EQ(vHolder->a_vSortedGrabs().size(), 1u);

    // FramesUntilState gives -1 when the time runs out and at least one frame's length otherwise,
    // so a result above 0 means the state was reached.
    ASSERT_GT(FramesUntilState(vHolder, Unit::m_iAnimGrab, 2.0f), 0.0f);
    EXPECT_TRUE(vGrab->a_vTarget() == vVictim);
    EXPECT_EQ(vVictim->a_iActiveAnimState(), Unit::m_iAnimGrabHit);
    EXPECT_FALSE(vVictim->CanControl());
    EXPECT_FALSE(vHolder->CanAttack());
    EXPECT_TRUE(vHolder->CanDefend(true));
    EXPECT_FALSE(vHolder->CanDefend(false));
    // The seized unit turned towards the one that holds it.
    EXPECT_NEAR(glm::dot(vVictim->GetObject()->Forward(), glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-4f);

    // The grab clip ends: every controller lets go.
    ASSERT_GT(FramesUntilState(vHolder, Unit::m_iAnimIdle, 2.0f), 0.0f);
    // No extra frame runs here: the target must already be gone when the holder's model is first
    // seen in Idle.
    EXPECT_FALSE(vGrab->a_vTarget());
}

TEST_F(AnimatableUnitGrabTest, AHeldUnitThatDiesIsLetGoAndTheHolderCancelsItsGrab)
{
    auto vRecord = Shared<TestRecord>::Make();
    vRecord->vAutos = {GrabSkill()};
    Ref<JQ_GrabCtrl> vGrab;
    auto vHolder = MakeUnit("Holder", JQ_RelationType::enemy, glm::vec3(0.0f), vRecord, 0,
                            JQ_SpawnType::Moveable, true, [&](const Ref<JQ_TestAnimatable>& vTemplate) {
                                vGrab = AddGrab(vTemplate->GetObject(), "Hand", vTemplate);
                                FieldOf<std::vector<Ref<JQ_GrabCtrl>>>(vTemplate, "m_vGrabs") = {vGrab};
                            });
    auto vVictim = MakeUnit("Victim", JQ_RelationType::alliance, glm::vec3(0.0f, 0.0f, 2.0f), nullptr, 0,
                            JQ_SpawnType::Moveable, true, [](const Ref<JQ_TestAnimatable>& vTemplate) {
                                FieldOf<std::vector<int>>(vTemplate, "m_vGrabHit") = {1};
                                // Set here and not in the test above, because this victim has to
                                // die while it is still held.
                                FieldOf<bool>(vTemplate, "m_bCanBeDieOnGrabHit") = true;
                            });
    ASSERT_GT(FramesUntilState(vHolder, Unit::m_iAnimGrab, 2.0f), 0.0f);
    ASSERT_TRUE(vGrab->a_vTarget() == vVictim);

    vVictim->a_iHP(0);
    // The release and the cancel are checked one frame apart: the first frame empties the
    // controller, the second shows the holder's new state.
    Frames(1);
    EXPECT_FALSE(vGrab->a_vTarget());
    Frames(1);
    // The cancel clip lasts 0.1 seconds, about six frames, before the graph returns to Idle, so
    // this check cannot wait much longer.
    EXPECT_EQ(vHolder->a_iActiveAnimState(), Unit::m_iAnimCancel);
}

TEST_F(AnimatableUnitGrabTest, GrabEventsWithABadIndexOrWithoutGripDoNothing)
{
    auto vUnit = MakeUnit("Holder", JQ_RelationType::enemy, glm::vec3(0.0f));
    EXPECT_FALSE(vUnit->OnGrab(engine::Object::Create("Event")));
    // The unit has no controllers yet, so even index 0 is out of range.
    EXPECT_FALSE(vUnit->OnGrabPull(0));
    auto vGrab = AddGrab(vUnit->GetObject(), "Hand", vUnit);
    FieldOf<std::vector<Ref<JQ_GrabCtrl>>>(vUnit, "m_vGrabs") = {vGrab, nullptr};
    EXPECT_FALSE(vUnit->OnGrab(engine::Object::Create("Event")));
    // With two entries in the list, -1 lies before it, 1 hits the empty entry and 2 lies just past
    // the end.
    EXPECT_FALSE(vUnit->OnGrabPull(-1));
    EXPECT_FALSE(vUnit->OnGrabPull(1));
    EXPECT_FALSE(vUnit->OnGrabPull(2));
    // These two return nothing to check; the test only needs them to come back from indices
    // outside the list.
    vUnit->ReleaseGrab(5);
    vUnit->ReleasePull(-3);
}

TEST_F(AnimatableUnitGrabTest, TheStickDrivesTheUnitOnlyWhenNoChosenSkillHasTheSay)
{
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f));
    auto vEnemy = MakeUnit("Enemy", JQ_RelationType::enemy, glm::vec3(0.0f, 0.0f, 3.0f));
    auto vStick = Shared<TestNetstick>::Make();
    vHero->ResetNetstick(vStick);
    Frames(1);

    auto vBasic = MakeSkill(1, Unit::m_iAnimAttack);
    vBasic->bCanBreak = true;
    vBasic->eGroup = JQ_SkillGroup::Basic;
    auto vHeavy = MakeSkill(2);
    auto vMove = MakeSkill(JQ_SkillBase::m_iMoveSkillID);
    vMove->bCanBreak = true;
    struct Case {
        Shared<TestSkill> vChosen;
        JQ_JoyCMD eCMD;
        int iMoveDIR;
        bool bDrives;
    };
    // vBasic and vMove can both be broken, yet only the move gives way to a pushed stick. A button
    // replaces a breakable choice unless it is that skill's own.
    const Case vCases[] = {
        {nullptr, JQ_JoyCMD::None, -1, true},   // idle stick, nothing chosen
        {nullptr, JQ_JoyCMD::None, 10, true},   // pushed
        {vBasic, JQ_JoyCMD::None, 10, false},   // the AI starts the chosen skill
        {vMove, JQ_JoyCMD::None, 10, true},     // a run may be steered away
        {vBasic, JQ_JoyCMD::Attack, -1, false}, // the chosen skill's own button
        {vBasic, JQ_JoyCMD::Skill1, -1, true},  // another button replaces it
        {vHeavy, JQ_JoyCMD::Skill1, -1, false}, // an unbreakable choice holds
        {vBasic, JQ_JoyCMD::None, -1, false},   // released stick, skill chosen
    };
    for (const auto& vCase : vCases) {
        // Choose overwrites both skill and target, so no row depends on the one before. No frame
        // runs in the loop, which keeps the AI from changing the choice before it is checked.
        vHero->Choose(vCase.vChosen, vEnemy);
        EXPECT_EQ(vHero->CanUseNetstick(vCase.eCMD, vCase.iMoveDIR), vCase.bDrives)
            << (vCase.vChosen ? vCase.vChosen->a_iID() : 0) << " " << static_cast<int>(vCase.eCMD) << " "
            << vCase.iMoveDIR;
    }

    // An announced skill keeps the stick off until it comes back; so does an unusable stick.
    vHero->Choose(nullptr, nullptr);
    // Set by hand, as nothing is announced offline. No skill here has the id 5; a value other than
    // 0 is enough to block the stick.
    vHero->a_iNetSKILL(5);
    EXPECT_FALSE(vHero->CanUseNetstick(JQ_JoyCMD::None, 10));
    // Cleared first, so that the last refusal can only come from the stick itself.
    vHero->a_iNetSKILL(0);
    vStick->bCanUse = false;
    EXPECT_FALSE(vHero->CanUseNetstick(JQ_JoyCMD::None, 10));
}

TEST_F(AnimatableUnitGrabTest, DrivingByStickDropsTheAIChoiceAndRunsTheButtonCommand)
{
    auto vRecord = Shared<TestRecord>::Make();
    auto vBasic = MakeSkill(1, Unit::m_iAnimAttack);
    vBasic->bCanBreak = true;
    vBasic->eGroup = JQ_SkillGroup::Basic;
    auto vOther = MakeSkill(2);
    vRecord->vSlots[0] = vBasic;
    vRecord->vSlots[1] = vOther;
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), vRecord);
    auto vStick = Shared<TestNetstick>::Make();
    vHero->ResetNetstick(vStick);
    Frames(1);

    // The AI's choice must be breakable, or the press of Skill1 would be refused and vOther in
    // slot 1 would never start.
    vHero->Choose(vBasic, nullptr);
    vStick->vTouched = {JQ_JoyCMD::Skill1};
    Frames(1);
    EXPECT_TRUE(vStick->a_bEnableCMD());
    // No enemy: the unbreakable skill starts where the unit stands and spends the press.
    EXPECT_TRUE(vHero->a_vActiveSkill() == vOther);
    // The test stick drops a press only through ResetTouched, so an empty list means the press was
    // used up and cannot start the skill again on the next frame.
    EXPECT_TRUE(vStick->vTouched.empty());
    EXPECT_FALSE(vHero->a_vAISkill());
}

TEST_F(AnimatableUnitGrabTest, AFixedLocationMarksWhereTheUnitStoodAndBecomesItsHome)
{
    auto vMarker = engine::Object::CreateTemplate("Marker");
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), nullptr, 0,
                          JQ_SpawnType::Moveable, true, [&](const Ref<JQ_TestAnimatable>& vTemplate) {
                              FieldOf<Ref<engine::Object>>(vTemplate, "m_vFixLocation") = vMarker;
                          });
    Frames(1);
    EXPECT_FALSE(vHero->a_IsFixLoaction());
    // Offline an auto-playing unit without target always goes home.
    EXPECT_TRUE(vHero->IsFixLocation());

    vHero->GetObject()->SetPosition(glm::vec3(3.0f, 0.0f, 1.0f));
    vHero->OnEntryFixLocation();
    ASSERT_TRUE(vHero->a_IsFixLoaction());
    // An exact comparison works because no frame runs between placing the unit and marking the
    // spot.
    EXPECT_EQ(vHero->a_vBasePOS(), glm::vec3(3.0f, 0.0f, 1.0f));
    // The marker is not hung under the unit, so it does not follow it.
    EXPECT_EQ(vHero->GetObject()->ChildCount(), 0);

    // Setting it again replaces the marker and moves the home.
    vHero->GetObject()->SetPosition(glm::vec3(-5.0f, 0.0f, 0.0f));
    // The unit must still stand at -5 after this frame, although its home is at (3, 0, 1) until
    // the next call.
    Frames(1);
    vHero->OnEntryFixLocation();
    EXPECT_EQ(vHero->a_vBasePOS(), glm::vec3(-5.0f, 0.0f, 0.0f));

    vHero->OnDestroyFixLocation();
    EXPECT_FALSE(vHero->a_IsFixLoaction());
    // With the marker gone, a picked point becomes the home as given, height included.
    vHero->PickAutoTarget(glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(vHero->a_vBasePOS(), glm::vec3(1.0f, 2.0f, 3.0f));
}

} // namespace
