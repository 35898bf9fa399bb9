/*
 * Drives the game clock and the timers with frames of fixed length and checks the exact times they
 * report. A counter component receives the timers' callbacks, so its count tells how often a timer
 * fired. Plain timers move only when a test calls UpdateTimer after a frame, while the timer
 * component counts by itself. The clock, the frame time and the time scale are shared by the whole
 * world, so the order of frames, pauses and scale changes matters in each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/foundation/JQ_Timer.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "tests/support/WorldTest.h"

namespace {

// Sits on an object of the test world and counts the callbacks that reach it. Tests set the count
// back to 0 between timers.
class JQ_TickCounter : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TickCounter, JQ_SimpleComp)
public:
    void Count() { ++m_iCount; }
    int m_iCount = 0;
};

class TimeTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        m_vCounter = engine::Object::Create("counter")->AddComponent<JQ_TickCounter>();
    }

    Shared<Callback> CountCallback() { return ENGINE_CALLBACK(m_vCounter, JQ_TickCounter, Count); }
    int Count() { return m_vCounter->m_iCount; }

    Ref<JQ_TickCounter> m_vCounter;
};

TEST_F(TimeTest, TheClockStartsAfterItsFirstFrameAndPauses)
{
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    ASSERT_TRUE(vTimeMGR);
    EXPECT_FLOAT_EQ(vTimeMGR->a_fTime(), 0.0f);
    EXPECT_FLOAT_EQ(vTimeMGR->a_fDelta(), 0.0f);

    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(vTimeMGR->a_fTime(), 0.25f) << "the first frame only starts it; this frame's delta shows";
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(vTimeMGR->a_fDelta(), 0.25f);
    // The time shown is the sum so far plus the current frame's delta. The first frame adds
    // nothing to the sum, the next two make it 0.5, and the delta of 0.25 gives 0.75.
    EXPECT_FLOAT_EQ(vTimeMGR->a_fTime(), 0.75f);

    vTimeMGR->Pause();
    Frames(4, 0.25f);
    EXPECT_TRUE(vTimeMGR->a_bPause());
    EXPECT_FLOAT_EQ(vTimeMGR->a_fDelta(), 0.0f);
    // While paused the delta is 0 and only the sum of 0.5 is left, so the time shown drops from
    // 0.75.
    EXPECT_FLOAT_EQ(vTimeMGR->a_fTime(), 0.5f);
    vTimeMGR->Continue();
    Frames(1, 0.25f);
    // The four paused frames are lost. This frame raises the sum to 0.75, and its own delta brings
    // the time shown to 1.
    EXPECT_FLOAT_EQ(vTimeMGR->a_fTime(), 1.0f);

    vTimeMGR->Initialize();
    EXPECT_FLOAT_EQ(vTimeMGR->a_fTime(), 0.0f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(vTimeMGR->a_fTime(), 0.25f);
}

TEST_F(TimeTest, ASceneChangeEndsTheClockAndTheScale)
{
    auto vOld = JQ_TimeMGR::a_inst();
    Frames(3, 0.5f);
    // Changes the engine's global scale, which would freeze the next scene too if the change of
    // scene did not put it back to 1.
    vOld->ResetTimeScale(0.0f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f) << "the current screen does not use the sockets";

    engine::World::ReplaceScene(std::make_shared<engine::Scene>("next"));
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
    auto vNew = JQ_TimeMGR::a_inst();
    ASSERT_TRUE(vNew);
    EXPECT_FALSE(vNew == vOld);
    EXPECT_FLOAT_EQ(vNew->a_fTime(), 0.0f);
    EXPECT_FLOAT_EQ(vNew->a_fDelta(), 0.0f);
    Frames(1, 0.5f);
    EXPECT_FALSE(vOld);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(vNew->a_fTime(), 1.0f) << "its first frame added nothing";
}

TEST_F(TimeTest, TimersCountFrameTimeOnceOrOverAndOver)
{
    JQ_Timer vOnce(2.0f);
    vOnce.a_vDelegates({CountCallback()});
    vOnce.ResetTimer();
    for (int i = 0; i < 7; ++i) {
        Frames(1, 0.5f);
        vOnce.UpdateTimer();
        // Four frames of 0.5 reach the period of 2, so the timer fires at i = 3. The later updates
        // leave the count at 1, as it does not repeat.
        EXPECT_EQ(Count(), i >= 3 ? 1 : 0) << "frame " << i;
    }
    vOnce.ResetTimer();
    EXPECT_FLOAT_EQ(vOnce.a_fRemainTime(), 2.0f);

    m_vCounter->m_iCount = 0;
    JQ_Timer vEvery(0.0f);
    vEvery.a_bAutoReset(true);
    // The null entry is skipped, so each firing adds 2: once on the reset and once on each of two
    // updates makes 6.
    vEvery.a_vDelegates({CountCallback(), nullptr, CountCallback()});
    vEvery.ResetTimer();
    EXPECT_EQ(Count(), 2) << "a period of 0 fires at once";
    Frames(1);
    vEvery.UpdateTimer();
    Frames(1);
    vEvery.UpdateTimer();
    EXPECT_EQ(Count(), 6) << "and on every frame after";

    m_vCounter->m_iCount = 0;
    JQ_Timer vRepeat(1.0f);
    vRepeat.a_bAutoReset(true);
    vRepeat.a_vDelegates({CountCallback()});
    vRepeat.ResetTimer();
    for (int i = 0; i < 4; ++i) {
        Frames(1, 0.75f);
        vRepeat.UpdateTimer();
    }
    // The elapsed time goes 0.75, 1.5 (fires, keeps 0.5), 1.25 (fires, keeps 0.25), 1.0 (fires,
    // keeps 0). Dropping the overrun would give only two firings.
    EXPECT_EQ(Count(), 3) << "an overrun carries into the next period";
    EXPECT_FLOAT_EQ(vRepeat.a_fRemainTime(), 1.0f);
}

TEST_F(TimeTest, GameTimeTimersStopWithTheClockAndBothWithTheScale)
{
    JQ_Timer vGame(1.0f);
    vGame.a_bUseGameTime(true);
    vGame.a_vDelegates({CountCallback()});
    JQ_Timer vReal(1.0f);
    vReal.a_vDelegates({CountCallback()});
    vGame.ResetTimer();
    vReal.ResetTimer();
    auto vTick = [&](float fSeconds) {
        Frames(1, fSeconds);
        vGame.UpdateTimer();
        vReal.UpdateTimer();
    };

    vTick(0.5f);
    EXPECT_FLOAT_EQ(vGame.a_fRemainTime(), 1.0f) << "the clock made by the timer has not started";
    EXPECT_FLOAT_EQ(vReal.a_fRemainTime(), 0.5f);

    JQ_TimeMGR::a_inst()->Pause();
    vTick(0.25f);
    EXPECT_FLOAT_EQ(vGame.a_fRemainTime(), 1.0f);
    EXPECT_FLOAT_EQ(vReal.a_fRemainTime(), 0.25f);

    JQ_TimeMGR::a_inst()->Continue();
    engine::Time::SetScale(0.0f);
    vTick(0.25f);
    EXPECT_FLOAT_EQ(vGame.a_fRemainTime(), 1.0f);
    EXPECT_FLOAT_EQ(vReal.a_fRemainTime(), 0.25f);

    engine::Time::SetScale(2.0f);
    // The frame of 0.25 counts as 0.5 at double scale. The game timer goes from 1 to 0.5, and the
    // real-time timer had 0.25 left and fires.
    vTick(0.25f);
    EXPECT_FLOAT_EQ(vGame.a_fRemainTime(), 0.5f);
    EXPECT_EQ(Count(), 1) << "the real-time timer fired once";
    engine::Time::SetScale(1.0f);
}

TEST_F(TimeTest, ATimerComponentRestartsWhenShownAgain)
{
    auto vObject = engine::Object::Create("fx");
    auto vTimerCtrl = vObject->AddComponent<JQ_TimerCtrl>();
    vTimerCtrl->a_vTimer().a_fTime(1.0f);
    vTimerCtrl->a_vTimer().a_vDelegates({CountCallback()});
    vTimerCtrl->ResetTimer();
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(vTimerCtrl->a_vTimer().a_fRemainTime(), 0.25f);

    vTimerCtrl->SetEnabled(false);
    // These frames add up to 0.5, more than the 0.25 left, so a timer that kept counting would
    // have fired.
    Frames(2, 0.25f);
    EXPECT_EQ(Count(), 0) << "a disabled timer does not count";
    vTimerCtrl->SetEnabled(true);
    EXPECT_FLOAT_EQ(vTimerCtrl->a_vTimer().a_fRemainTime(), 1.0f);
    Frames(4, 0.25f);
    EXPECT_EQ(Count(), 1);

    vTimerCtrl->a_bAutoStart(false);
    vTimerCtrl->SetEnabled(false);
    vTimerCtrl->SetEnabled(true);
    // With auto start off, showing the component again leaves the finished timer at 0.
    EXPECT_FLOAT_EQ(vTimerCtrl->a_vTimer().a_fRemainTime(), 0.0f);
}

TEST_F(TimeTest, ATimerThatDestroysItsOwnObject)
{
    auto vObject = engine::Object::Create("fx");
    auto vObjCtrl = vObject->AddComponent<JQ_GameObjCtrl>();
    auto vTimerCtrl = vObject->AddComponent<JQ_TimerCtrl>();
    EXPECT_FALSE(vTimerCtrl->HasDestroyMethod());
    // The counter comes before Destroy, so the count shows that the callbacks ahead of it still
    // ran.
    vTimerCtrl->a_vTimer().a_vDelegates({CountCallback(), Callback::Make(vObjCtrl, "Destroy")});
    EXPECT_TRUE(vTimerCtrl->HasDestroyMethod());

    vTimerCtrl->a_vTimer().a_fTime(0.5f);
    vTimerCtrl->ResetTimer();
    // The timer is due on the second frame, and the third leaves time for the object to go.
    Frames(3, 0.25f);
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(vObject) << "the effect is gone";
}

TEST_F(TimeTest, ACopiedEffectDestroysItselfAndNotItsTemplate)
{
    auto vTemplate = engine::Object::CreateTemplate("fx");
    auto vObjCtrl = vTemplate->AddComponent<JQ_GameObjCtrl>();
    auto vTimerCtrl = vTemplate->AddComponent<JQ_TimerCtrl>();
    vTimerCtrl->a_vTimer().a_fTime(0.5f);
    vTimerCtrl->a_vTimer().a_vDelegates({Callback::Make(vObjCtrl, "Destroy")});

    // The template's callback names the template's own controller. The copy has to point it at its
    // own, or its timer would destroy the template.
    auto vCopy = engine::Object::Instantiate(engine::Ref<engine::Object>(vTemplate));
    ASSERT_TRUE(vCopy);
    auto vCopyTimer = vCopy->GetComponent<JQ_TimerCtrl>();
    ASSERT_TRUE(vCopyTimer);
    EXPECT_TRUE(vCopyTimer->HasDestroyMethod()) << "the callback names the copy's own controller";
    Frames(1, 0.25f);
    EXPECT_TRUE(vCopy);
    // The copy's timer was never reset by hand: it started by itself and is due on the second
    // frame.
    Frames(2, 0.25f);
    EXPECT_FALSE(vCopy);
    EXPECT_FALSE(vTemplate->IsDestroyed());
}

} // namespace

ENGINE_DESCRIBE(JQ_TickCounter, METHOD(Count))
