/*
 * Runs the routine that rolls a number on a label from one value to another and checks what the
 * label shows at each frame. Roll starts the routine and samples the text through Shown, once
 * straight after the start and once per frame until the routine is done. The amount added depends
 * on the frame time, so tests that expect a gradual rise run one frame first.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

class RollingLabelTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The table maps the key to a bare "{0}", so the label holds nothing but the number and
        // Shown can parse it.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_test_value,{0}\n").Ok());
        m_vLabel = engine::Object::Create("Value")->AddComponent<engine::Label>();
    }

    // Starts the roll on the label's own object and notes what it shows each frame.
    std::vector<std::int64_t> Roll(std::int64_t lFrom, std::int64_t lTo, float fMaxTime, int iFrames)
    {
        m_vHandle = m_vLabel->StartRoutine(
            JQ_UIBase::OnRealtimeChangeLabelValue(m_vLabel, "text_key_test_value", lFrom, lTo, fMaxTime));
        std::vector<std::int64_t> vShown{Shown()};
        // Stops early once the routine ends, so the result has at most iFrames + 1 entries and its
        // last one is the final text.
        for (int i = 0; i < iFrames && !m_vHandle.IsDone(); ++i) {
            Frames(1);
            vShown.push_back(Shown());
        }
        return vShown;
    }

    // Text that is not a number, such as an empty label, reads as -1, which no roll here passes
    // through.
    std::int64_t Shown() const { return engine::TryParseLong(m_vLabel->Text()).value_or(-1); }

    Ref<engine::Label> m_vLabel;
    engine::RoutineHandle m_vHandle;
};

TEST_F(RollingLabelTest, RisesFrameByFrameAndEndsExactlyOnTheGoal)
{
    Frames(1);
    const auto vShown = Roll(0, 100, 1.0f, 90);
    ASSERT_TRUE(m_vHandle.IsDone());
    EXPECT_EQ(vShown.back(), 100);
    // About 1.67 a frame, truncated: 1, 3, 5, 6, ...
    ASSERT_GE(vShown.size(), 4u);
    // The first step runs inside StartRoutine, so entry 0 is already 100 / 60 = 1.67, cut to 1.
    // The next are 3.33, 5 and 6.67.
    EXPECT_EQ(vShown[0], 1);
    EXPECT_EQ(vShown[1], 3);
    EXPECT_EQ(vShown[2], 5);
    EXPECT_EQ(vShown[3], 6);
    for (std::size_t i = 1; i < vShown.size(); ++i) {
        EXPECT_LE(vShown[i - 1], vShown[i]);
    }
    EXPECT_LE(vShown.size(), 62u) << "a second at 60 frames a second";
}

TEST_F(RollingLabelTest, LargeAmountsKeepAllTheirDigits)
{
    Frames(1);
    // Past both a float's 24 bits and a 32-bit int.
    const std::int64_t lGoal = 9'007'199'254'740'993;
    const auto vShown = Roll(5'000'000'000, lGoal, 0.1f, 20);
    ASSERT_TRUE(m_vHandle.IsDone());
    // This goal is 2^53 + 1, which a double cannot hold either: it would come out ending in 992.
    EXPECT_EQ(m_vLabel->Text(), "9007199254740993");
    EXPECT_GT(vShown.front(), 5'000'000'000);
}

TEST_F(RollingLabelTest, NoTimeOrAFrameLongerThanTheTimeShowsTheGoalAtOnce)
{
    for (const float fMaxTime : {0.0f, -1.0f}) {
        SCOPED_TRACE(fMaxTime);
        // Clears the "20" left by the previous pass, which would otherwise satisfy the check.
        m_vLabel->SetText({});
        Roll(10, 20, fMaxTime, 0);
        EXPECT_TRUE(m_vHandle.IsDone());
        EXPECT_EQ(m_vLabel->Text(), "20");
    }
    // The first frame already exceeds the time.
    Frames(1, 0.5f);
    // With zero frames to run, the routine must finish in its first step: 0.5 seconds have passed
    // against the 0.25 allowed.
    Roll(0, 7, 0.25f, 0);
    EXPECT_TRUE(m_vHandle.IsDone());
    EXPECT_EQ(m_vLabel->Text(), "7");
}

} // namespace
