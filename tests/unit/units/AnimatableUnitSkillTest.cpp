// Skills in play and the AI of animatable units: button presses, the AI's pause,
// cool-downs, the leash, fixed units, random target resets, series steps and the
// ancient group cool time.

#include <gtest/gtest.h>

#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "tests/unit/units/AnimatableFixture.h"

using namespace solvane::testing;
using Unit = JQ_AnimatableUnit;

namespace {

// Whole units are run frame by frame, and the tests read back which skill, target and animation
// state come out. A test puts its skills into a record, hands the record to MakeUnit, advances
// time with Frames and then looks at the unit. Slots hold what a button starts, vAutos what the AI
// may choose by itself, and vSeries the later steps of a chain. Most skills are test skills whose
// fields are set directly, while CharSkill builds real ones from a chart row. Tests that loop over
// cases destroy their units and run one more frame, so that no unit of one pass can be a target in
// the next.
class AnimatableUnitSkillTest : public AnimatableTest {
protected:
    using Columns = std::vector<std::pair<const char*, const char*>>;

    // A character skill made from a row of these columns, aimed at enemies within 10.
    static Shared<JQ_CharSkillBase> CharSkill(const Columns& vColumns)
    {
        auto vNode = engine::Json::Object();
        // These defaults are written before the caller's columns, and no caller here names one of
        // them again.
        for (const auto& [strKey, strValue] : Columns{{"btType", "1"},
                                                      {"btTargetType", "1"},
                                                      {"fRangeMAX", "10"},
                                                      {"fDirCosMIN", "-1"},
                                                      {"fDirCosMAX", "1"}}) {
            JQ_JSONCtrl::SetData(vNode, strKey, strValue);
        }
        for (const auto& [strKey, strValue] : vColumns) {
            JQ_JSONCtrl::SetData(vNode, strKey, strValue);
        }
        // The skill is built from the row, so the row must be loaded before CreateSkill sees it.
        auto vRow = JQ_ChartData::CreateChartData(JQ_ChartType::CharSkill).As<JQ_CharSkillData>();
        vRow->Load(vNode);
        return JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vRow);
    }

    // A skill of the ancient group, played as a skill state.
    static Shared<JQ_CharSkillBase> AncientSkill()
    {
        // Animation id 220 is the tag that the units map to m_iAnimSkill, which is why this plays
        // as a skill state.
        return CharSkill({{"iID", "1020"}, {"btGroupType", "10"}, {"iAnimID", "220"}});
    }

    // Frame times, from now, at which the unit's model entered the state.
    std::vector<float> EntryTimes(const Ref<JQ_AnimatableUnit>& vUnit, int iAnimState, float fSeconds)
    {
        std::vector<float> vTimes;
        // Starting from the current state means a unit that is already in iAnimState is not
        // counted until it has left and come back.
        int iLast = vUnit->a_iActiveAnimState();
        // Counting from 1 gives the time at the end of each frame: 5 s are 300 frames, and an
        // entry during the first one is reported as 1/60 s.
        for (int i = 1; i <= static_cast<int>(fSeconds * 60.0f); ++i) {
            Frames(1);
            const int iNow = vUnit->a_iActiveAnimState();
            // Only the change into the state counts, not the frames spent in it. Idle, Attack,
            // Attack, Idle, Attack gives two entries, at 2/60 and 5/60 s. The state is sampled
            // once a frame, so leaving and re-entering within one frame would go unnoticed.
            if (iNow == iAnimState && iLast != iAnimState) {
                vTimes.push_back(static_cast<float>(i) / 60.0f);
            }
            iLast = iNow;
        }
        return vTimes;
    }
};

// The result of InvokeSkill tells whether the press is used up, not whether a skill began: it is
// true for three slots that start nothing and false for the basic attack that does start.
TEST_F(AnimatableUnitSkillTest, AButtonPressIsSpentOrKeptByWhatTheSkillCanDo)
{
    auto vRecord = Shared<TestRecord>::Make();
    auto vBasic = MakeSkill(100, Unit::m_iAnimAttack);
    vBasic->bCanBreak = true;
    vBasic->eGroup = JQ_SkillGroup::Basic;
    auto vNoState = MakeSkill(101, Unit::m_iAnimNone);
    auto vCooling = MakeSkill(102);
    vCooling->fReuse = 5.0f;
    // The reuse time is set before Invoke, so this skill is already cooling down for 5 s when the
    // unit is made.
    vCooling->Invoke();
    vRecord->vSlots[0] = vBasic;
    vRecord->vSlots[1] = vNoState;
    vRecord->vSlots[2] = vCooling;
    auto vUnit = MakeUnit("Player", JQ_RelationType::alliance, glm::vec3(0.0f), vRecord);
    Frames(1);

    // Nothing to start: the press is spent.
    EXPECT_TRUE(vUnit->InvokeSkill(JQ_SkillSLOT::skill_start));
    EXPECT_TRUE(vUnit->InvokeSkill(JQ_SkillSLOT::skill_AirBorne));
    EXPECT_TRUE(vUnit->InvokeSkill(JQ_SkillSLOT::skill_Stun));

    // No enemy in reach: the basic attack starts where the unit stands, and since it can
    // be cut short the press stays for the next frame.
    EXPECT_FALSE(vUnit->InvokeSkill(JQ_SkillSLOT::basic_attack));
    EXPECT_TRUE(vUnit->a_vActiveSkill() == vBasic);
    EXPECT_FALSE(vUnit->a_vTarget());
    // InvokeSkill sets the active skill at once, but the model reaches the attack state only when
    // a frame runs.
    Frames(1);
    EXPECT_EQ(vUnit->a_iActiveAnimState(), Unit::m_iAnimAttack);
    // Refused while that attack is the performed skill.
    EXPECT_FALSE(vUnit->InvokeSkill(JQ_SkillSLOT::basic_attack));
    // The second press also returns false, so the result alone cannot tell a start from a refusal.
    // The state shows that the refused press left the attack in place.
    EXPECT_EQ(vUnit->a_iCurAnimState(), Unit::m_iAnimAttack);
}

TEST_F(AnimatableUnitSkillTest, ABreakCheckOfTheClipCutsABreakableSkillShortUnlessItsButtonIsHeld)
{
    for (const bool bHeld : {false, true}) {
        auto vRecord = Shared<TestRecord>::Make();
        auto vBasic = MakeSkill(100, Unit::m_iAnimAttack);
        vBasic->bCanBreak = true;
        vBasic->eGroup = JQ_SkillGroup::Basic;
        vRecord->vSlots[0] = vBasic;
        auto vUnit = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), vRecord);
        auto vClips = MakeUnitClips();
        // The event is added before SetClips hands the clips to the animator. The list is made
        // anew in each pass, so the event is not added twice to one clip.
        for (auto& vClip : vClips) {
            if (vClip->Name() == "swing") {
                vClip->AddEvent({.time = 0.2f, .method = "CheckSkillBreak"});
            }
        }
        vUnit->a_vAnimator()->SetClips(vClips);
        auto vStick = Shared<TestNetstick>::Make();
        // The attack is started by the direct InvokeSkill call below. The stick only has to report
        // whether the button is touched, which it does even while it cannot be used; the held case
        // depends on that.
        vStick->bCanUse = false;
        if (bHeld) {
            vStick->vTouched = {JQ_JoyCMD::Attack};
        }
        vUnit->ResetNetstick(vStick);
        Frames(1);

        vUnit->InvokeSkill(JQ_SkillSLOT::basic_attack);
        // At 60 frames a second the event at 0.2 s falls near frame 12, which leaves about six
        // frames for the cancel to be requested and reached.
        Frames(18); // 0.3 s: past the check and the end of its frame
        EXPECT_EQ(vUnit->a_iActiveAnimState(), bHeld ? Unit::m_iAnimAttack : Unit::m_iAnimCancel) << bHeld;
        engine::Object::Destroy(vUnit->GetObject());
        Frames(1);
    }
}

TEST_F(AnimatableUnitSkillTest, AHeldBasicAttackRunsThroughItsBlendsAndStopsAfterTheLast)
{
    auto vRecord = Shared<TestRecord>::Make();
    // The row names itself as its next skill, so the combination is one skill repeated with
    // another blend each time: 7, then 8, then 9.
    vRecord->vSlots[0] = CharSkill({{"iID", "1010"},
                                    {"btGroupType", "0"},
                                    {"iAnimID", "200"},
                                    {"iNextID", "1010"},
                                    {"iBlendCount", "3"},
                                    {"iBlend0", "7"},
                                    {"iBlend1", "8"},
                                    {"iBlend2", "9"}});
    // No column here is named for breaking, so CanBreak is checked first: how a held button acts
    // on the skill depends on it.
    ASSERT_TRUE(vRecord->vSlots[0] && vRecord->vSlots[0]->CanBreak());
    auto vHero = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), vRecord);
    MakeUnit("Enemy", JQ_RelationType::enemy, glm::vec3(2.0f, 0.0f, 0.0f));
    auto vStick = Shared<TestNetstick>::Make();
    // Nothing in this test calls InvokeSkill; the touched button is what starts the attack during
    // the frames.
    vStick->vTouched = {JQ_JoyCMD::Attack};
    vHero->ResetNetstick(vStick);
    Frames(1);

    const int iBlend = engine::NameHash("m_fBlend");
    std::vector<float> vBlends;
    int iLast = vHero->a_iActiveAnimState();
    // 180 frames are 3 s, enough for all three blends.
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        const int iNow = vHero->a_iActiveAnimState();
        // The blend is read in the frame of entry. Each step therefore has to show up as a new
        // entry, with the attack state left for at least one sampled frame in between.
        if (iNow == Unit::m_iAnimAttack && iLast != Unit::m_iAnimAttack) {
            vBlends.push_back(vHero->a_vAnimator()->GetFloat(iBlend));
        }
        iLast = iNow;
    }
    // Held all along, the press would start the combination again after its end.
    ASSERT_GE(vBlends.size(), 3u);
    EXPECT_EQ(std::vector<float>(vBlends.begin(), vBlends.begin() + 3),
              (std::vector<float>{7.0f, 8.0f, 9.0f}));
    // A fourth entry within the 3 s is not required, but if there is one it must begin again at
    // the first blend, not stay at 9.
    if (vBlends.size() > 3) {
        EXPECT_EQ(vBlends[3], 7.0f);
    }
}

TEST_F(AnimatableUnitSkillTest, AMonsterStrikesAfterItsPauseAndAgainOnlyAfterTheCoolDown)
{
    auto vRecord = Shared<TestRecord>::Make();
    auto vSwing = MakeSkill(200, Unit::m_iAnimAttack);
    vSwing->fReuse = 3.0f;
    // This is added to the AI's own pause of 1.2 s once the skill has been used, giving 1.7 s.
    vSwing->fDelay = 0.5f;
    vRecord->vAutos = {vSwing};
    auto vMonster = MakeUnit("Monster", JQ_RelationType::enemy, glm::vec3(0.0f), vRecord);
    auto vPlayer = MakeUnit("Player", JQ_RelationType::alliance, glm::vec3(2.0f, 0.0f, 0.0f));

    // The AI needs these frames to choose its skill and target. They are part of the pause, so the
    // first strike comes slightly before 1.2 s on the clock of EntryTimes, well within the
    // tolerance of three frames.
    Frames(2);
    EXPECT_TRUE(vMonster->a_vAISkill() == vSwing);
    EXPECT_TRUE(vMonster->a_vTarget() == vPlayer);
    EXPECT_EQ(vMonster->a_eAISkill(), JQ_SkillStatus::Ready);
    EXPECT_FLOAT_EQ(vMonster->GetAIDelay(), 1.2f);

    // Strikes are due near 1.2 s and 4.2 s. A third would come near 7.2 s, so a window of 5 s must
    // hold exactly two.
    const auto vStrikes = EntryTimes(vMonster, Unit::m_iAnimAttack, 5.0f);
    ASSERT_EQ(vStrikes.size(), 2u);
    EXPECT_NEAR(vStrikes[0], 1.2f, 0.05f);
    // The pause after the strike is 1.7 s, but the 3 s cool-down holds it longer.
    EXPECT_NEAR(vStrikes[1] - vStrikes[0], 3.0f, 0.05f);
}

TEST_F(AnimatableUnitSkillTest, AMonsterLedBeyondItsReturnRangeTurnsForHome)
{
    // The return skill expected below is not among the record's own skills, which hold just the
    // swing. The common rows are pushed before the first unit is made.
    PushCommonSkillRows();
    // The player stands 8 away. That is beyond a return range of 5, whereas a range of 0 means no
    // leash at all and not a leash that every target exceeds.
    for (const float fReturnRange : {5.0f, 0.0f}) {
        auto vRecord = Shared<TestRecord>::Make();
        vRecord->fReturnRange = fReturnRange;
        auto vSwing = MakeSkill(200, Unit::m_iAnimAttack);
        vRecord->vAutos = {vSwing};
        auto vMonster = MakeUnit("Monster", JQ_RelationType::enemy, glm::vec3(0.0f), vRecord);
        auto vPlayer = MakeUnit("Player", JQ_RelationType::alliance, glm::vec3(8.0f, 0.0f, 0.0f));

        // Both passes wait for the same state, since the return skill plays as an attack too. The
        // state therefore cannot tell the cases apart, and the chosen skill and its target are
        // compared instead. Two seconds leave room for the 1.2 s pause.
        ASSERT_GT(FramesUntilState(vMonster, Unit::m_iAnimAttack, 2.0f), 0.0f);
        auto vChosen = vMonster->a_vAISkill();
        ASSERT_TRUE(vChosen);
        if (fReturnRange > 0.0f) {
            EXPECT_TRUE(vChosen->IsReturnSKILL());
            // Going home is a skill the monster aims at itself, so the player is no longer its
            // target.
            EXPECT_TRUE(vMonster->a_vTarget() == vMonster);
        } else {
            EXPECT_TRUE(vChosen == vSwing);
            EXPECT_TRUE(vMonster->a_vTarget() == vPlayer);
        }
        engine::Object::Destroy(vMonster->GetObject());
        engine::Object::Destroy(vPlayer->GetObject());
        Frames(1);
    }
}

TEST_F(AnimatableUnitSkillTest, AUnitThatCannotWalkDropsASkillItsTargetWalkedOutOf)
{
    for (const auto eType : {JQ_SpawnType::Turret, JQ_SpawnType::Moveable}) {
        auto vRecord = Shared<TestRecord>::Make();
        auto vShot = MakeSkill(300, Unit::m_iAnimSkill);
        // With a range of 5 the player is in reach at 3 and out of reach at 12.
        vShot->fRangeMax = 5.0f;
        vRecord->vAutos = {vShot};
        auto vMonster = MakeUnit("Monster", JQ_RelationType::enemy, glm::vec3(0.0f), vRecord, 0, eType);
        auto vPlayer = MakeUnit("Player", JQ_RelationType::alliance, glm::vec3(3.0f, 0.0f, 0.0f));
        Frames(2);
        ASSERT_TRUE(vMonster->a_vAISkill() == vShot);

        // The player is moved only after the AI has chosen the shot, so the test covers a choice
        // that becomes impossible, not one that was never made.
        vPlayer->GetObject()->SetPosition(glm::vec3(12.0f, 0.0f, 0.0f));
        Frames(2);
        if (eType == JQ_SpawnType::Turret) {
            EXPECT_FALSE(vMonster->a_vAISkill());
        } else {
            // A unit that can walk keeps its choice and marks it TooFar, since it can still close
            // the distance.
            EXPECT_TRUE(vMonster->a_vAISkill() == vShot);
            EXPECT_EQ(vMonster->a_eAISkill(), JQ_SkillStatus::TooFar);
        }
        engine::Object::Destroy(vMonster->GetObject());
        engine::Object::Destroy(vPlayer->GetObject());
        Frames(1);
    }
}

TEST_F(AnimatableUnitSkillTest, ARandomResetDropsTheTargetOnceItsPeriodRanOut)
{
    for (const int iRate : {100, 0}) {
        auto vRecord = Shared<TestRecord>::Make();
        auto vShot = MakeSkill(300, Unit::m_iAnimSkill);
        vShot->fReuse = 100.0f; // cooling down: the choice stays and nothing starts
        vShot->Invoke();
        vRecord->vAutos = {vShot};
        // The reset fields are set on the template before the unit is made from it. The rate is
        // accessed as an int although its name starts like a float's.
        auto vMonster = MakeUnit("Monster", JQ_RelationType::enemy, glm::vec3(0.0f), vRecord, 0,
                                 JQ_SpawnType::Moveable, true, [&](const Ref<JQ_TestAnimatable>& vTemplate) {
                                     FieldOf<bool>(vTemplate, "m_bUsingResetTarget") = true;
                                     FieldOf<float>(vTemplate, "m_fResetTargetTime") = 2.0f;
                                     FieldOf<int>(vTemplate, "m_fResetTargetRate") = iRate;
                                 });
        auto vPlayer = MakeUnit("Player", JQ_RelationType::alliance, glm::vec3(4.0f, 0.0f, 0.0f));
        Frames(2);
        ASSERT_TRUE(vMonster->a_vTarget() == vPlayer);

        // The choice stays and the pause ran out long ago.
        Frames(110);
        EXPECT_TRUE(vMonster->a_vTarget() == vPlayer);
        // With the 2 frames before, 112 frames or about 1.87 s have passed: longer than the 1.2 s
        // pause, but still short of the 2 s reset period.
        EXPECT_LE(vMonster->a_fAITime(), 0.0f);
        // Two seconds of checks: the reset drops target and skill, and the step chooses
        // anew with a fresh pause.
        Frames(15);
        // Now 127 frames or about 2.12 s have passed. A reset at 2 s started a new pause of 1.2 s,
        // of which about 1.08 s are left, so many more frames here would break the bound of 1.0.
        if (iRate == 100) {
            EXPECT_GT(vMonster->a_fAITime(), 1.0f);
        } else {
            EXPECT_LE(vMonster->a_fAITime(), 0.0f);
        }
        // The player is the only enemy and is chosen again after a reset, so the target looks the
        // same in both passes. The AI time is what shows whether a reset took place.
        EXPECT_TRUE(vMonster->a_vTarget() == vPlayer);
        engine::Object::Destroy(vMonster->GetObject());
        engine::Object::Destroy(vPlayer->GetObject());
        Frames(1);
    }
}

TEST_F(AnimatableUnitSkillTest, ASeriesStepThatAsksForANewTargetTakesTheLastOfTheList)
{
    for (const bool bReTarget : {true, false}) {
        auto vRecord = Shared<TestRecord>::Make();
        auto vFirst = MakeSkill(400, Unit::m_iAnimSkill);
        auto vSecond = MakeSkill(401, Unit::m_iAnimSkill);
        vSecond->bReTarget = bReTarget;
        // The second step is linked from the first and listed in vSeries, but kept out of vAutos
        // so that the AI opens with the first.
        vFirst->vNext = vSecond;
        vRecord->vAutos = {vFirst};
        vRecord->vSeries = {vSecond};
        auto vUnit = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), vRecord);
        auto vNear = MakeUnit("Near", JQ_RelationType::enemy, glm::vec3(2.0f, 0.0f, 0.0f));
        // Far is both more distant and made later than Near, so this test does not settle which of
        // the two decides the order of the list.
        auto vFar = MakeUnit("Far", JQ_RelationType::enemy, glm::vec3(6.0f, 0.0f, 0.0f));

        ASSERT_GT(FramesUntilState(vUnit, Unit::m_iAnimSkill, 2.0f), 0.0f);
        EXPECT_TRUE(vUnit->a_vActiveTarget() == vNear);
        // The first step ends: the series goes on with its next step.
        ASSERT_GT(FramesUntilState(vUnit, Unit::m_iAnimIdle, 2.0f), 0.0f);
        EXPECT_TRUE(vUnit->a_vAISkill() == vSecond);
        // Without the request for a new target the series stays on the enemy its first step was
        // aimed at.
        EXPECT_TRUE(vUnit->a_vTarget() == (bReTarget ? vFar : vNear));
        for (const auto& vGone : {vUnit, vNear, vFar}) {
            engine::Object::Destroy(vGone->GetObject());
        }
        Frames(1);
    }
}

TEST_F(AnimatableUnitSkillTest, ABreakableComboGoesOnOnlyWhileItsButtonIsTouched)
{
    for (const bool bHeld : {true, false}) {
        auto vRecord = Shared<TestRecord>::Make();
        auto vFirst = MakeSkill(500, Unit::m_iAnimAttack);
        auto vSecond = MakeSkill(501, Unit::m_iAnimAttack);
        for (const auto& vStep : {vFirst, vSecond}) {
            vStep->bCanBreak = true;
            vStep->eGroup = JQ_SkillGroup::Basic;
        }
        vFirst->vNext = vSecond;
        vRecord->vSlots[0] = vFirst;
        vRecord->vSeries = {vSecond};
        auto vUnit = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), vRecord);
        auto vEnemy = MakeUnit("Enemy", JQ_RelationType::enemy, glm::vec3(2.0f, 0.0f, 0.0f));
        auto vStick = Shared<TestNetstick>::Make();
        vStick->vTouched = {JQ_JoyCMD::Attack};
        vUnit->ResetNetstick(vStick);
        // The monster above waits 1.2 s, but this unit has no pause, so the touched button starts
        // the combo well within the second allowed below.
        EXPECT_FLOAT_EQ(vUnit->GetAIDelay(), 0.0f);

        ASSERT_GT(FramesUntilState(vUnit, Unit::m_iAnimAttack, 1.0f), 0.0f);
        EXPECT_TRUE(vUnit->a_vActiveSkill() == vFirst);
        EXPECT_TRUE(vUnit->a_vActiveTarget() == vEnemy);
        // The button is released only once the first step is running, so both passes start alike.
        // The unit shares the stick object and sees the change without another ResetNetstick.
        if (!bHeld) {
            vStick->vTouched.clear();
        }
        // 45 frames or 0.75 s reach past the first step. Held, the second step is then active;
        // released, no skill is active at all, not even the first.
        Frames(45);
        EXPECT_TRUE(vUnit->a_vActiveSkill() == (bHeld ? vSecond : nullptr));
        for (const auto& vGone : {vUnit, vEnemy}) {
            engine::Object::Destroy(vGone->GetObject());
        }
        Frames(1);
    }
}

TEST_F(AnimatableUnitSkillTest, AnAncientSkillPutsTheThreeSkillSlotsOnTheGroupCoolTime)
{
    auto vRecord = Shared<TestRecord>::Make();
    std::vector<Shared<TestSkill>> vSkills;
    for (int i = 1; i <= 3; ++i) {
        vSkills.push_back(MakeSkill(600 + i));
        // Slots 1 to 3 get the skills 601 to 603, and the ancient skill goes into slot 4, the one
        // that skill_end starts.
        vRecord->vSlots[static_cast<std::size_t>(i)] = vSkills.back();
    }
    vRecord->vSlots[4] = AncientSkill();
    ASSERT_TRUE(vRecord->vSlots[4]);
    auto vUnit = MakeUnit("Hero", JQ_RelationType::alliance, glm::vec3(0.0f), vRecord);
    Frames(1);

    // A plain skill leaves the others alone.
    vUnit->InvokeSkill(JQ_SkillSLOT::skill_start);
    for (const auto& vSkill : vSkills) {
        EXPECT_EQ(vSkill->iAncientGroupTimes, 0);
    }
    // The plain skill gets time to play out, so that it does not stand in the way of the next
    // press.
    Frames(40);
    vUnit->InvokeSkill(JQ_SkillSLOT::skill_end);
    EXPECT_TRUE(vUnit->a_vActiveSkill() == vRecord->vSlots[4]);
    // Each of the three is put on the group time exactly once, whether or not it was used before.
    for (const auto& vSkill : vSkills) {
        EXPECT_EQ(vSkill->iAncientGroupTimes, 1);
    }
}

TEST_F(AnimatableUnitSkillTest, ASkillStartedByTheSceneWaitsForTheAIStepOfTheNextFrame)
{
    auto vRecord = Shared<TestRecord>::Make();
    auto vCast = MakeSkill(700, Unit::m_iAnimSkill);
    vRecord->vAutos = {vCast};
    auto vMonster = MakeUnit("Monster", JQ_RelationType::enemy, glm::vec3(0.0f), vRecord);
    auto vPlayer = MakeUnit("Player", JQ_RelationType::alliance, glm::vec3(2.0f, 0.0f, 0.0f));
    Frames(2); // the AI chose and waits 1.2 s

    // This overload takes a skill id instead of a slot. The AI had already chosen the same skill,
    // so the pause dropping from about 1.2 s to 0 is what shows that the call had an effect.
    vMonster->InvokeSkill(700);
    EXPECT_TRUE(vMonster->a_vAISkill() == vCast);
    EXPECT_FLOAT_EQ(vMonster->a_fAITime(), 0.0f);
    // The call itself starts nothing. The AI step of the following frames does, and without the
    // call the skill state would be more than a second away.
    Frames(2);
    EXPECT_EQ(vMonster->a_iActiveAnimState(), Unit::m_iAnimSkill);
    EXPECT_TRUE(vMonster->a_vActiveTarget() == vPlayer);

    // An id the record lacks changes nothing.
    vMonster->InvokeSkill(9999);
    // The AI may hold no skill at this point, so the pointer is tested before its id is read.
    EXPECT_FALSE(vMonster->a_vAISkill() && vMonster->a_vAISkill()->a_iID() == 9999);
}

} // namespace
