// The packaged value-change popup: its arrow points the way the value went and stands
// between the amount and the change, over neither.
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/JQ_DirectValueCtrl.h"
#include "game/ui/JQ_DirectValueData.h"
#include "tests/support/PackagedTemplateTest.h"

namespace {

constexpr const char* kTexts = "KEY,English\n"
                               "text_key_status_AP,Attack\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_ui_format_up_value,\"+{0:#,0}\"\n"
                               "text_key_ui_format_down_value,\"-{0:#,0}\"\n";

class DirectValueTemplateTest : public solvane::testing::PackagedTemplateTest {
protected:
    void SetUp() override
    {
        PackagedTemplateTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
    }

    // The popup a moment after it opened on a change from `lBefore` to `lAfter`.
    Ref<engine::Object> Show(std::int64_t lBefore, std::int64_t lAfter)
    {
        auto vRoot = Make("popup_direct_value");
        if (!vRoot) {
            return nullptr;
        }
        auto vData = Shared<JQ_DirectValueData>::Make();
        vData->a_strKey("text_key_status_AP");
        vData->a_lBeforeValue(lBefore);
        vData->a_lAfterValue(lAfter);
        vRoot->GetComponent<JQ_DirectValueCtrl>()->ResetValues(vData);
        FramesFor(1.2);
        return vRoot;
    }
};

// Degrees anticlockwise from "right" in which the arrow's picture points on the screen.
// The skin's chevron points right and its back button's arrow left; each quarter turn of
// a sprite turns its picture clockwise.
double PointingAngle(const Ref<engine::Sprite>& vArrow)
{
    const std::string strName = vArrow->SpriteName();
    double fAngle = strName == "arrow_next" ? 0.0 : 180.0;
    fAngle -= 90.0 * vArrow->QuarterTurns();
    const glm::quat vTurn = vArrow->GetObject()->LocalRotation();
    fAngle += glm::degrees(2.0 * std::atan2(static_cast<double>(vTurn.z), static_cast<double>(vTurn.w)));
    return std::fmod(std::fmod(fAngle, 360.0) + 360.0, 360.0);
}

TEST_F(DirectValueTemplateTest, AGainPointsUpAndAFallDownWithTheArrowClearOfTheAmount)
{
    struct Case {
        std::int64_t lBefore;
        std::int64_t lAfter;
        const char* strChange;
        double fAngle;
    };
    for (const Case& vCase : {Case{637, 682, "+45", 90.0}, Case{682, 637, "-45", 270.0}}) {
        auto vRoot = Show(vCase.lBefore, vCase.lAfter);
        ASSERT_TRUE(vRoot);
        auto vCurrent = vRoot->Find("Board/Current")->GetComponent<engine::Label>();
        auto vChange = vRoot->Find("Board/Change")->GetComponent<engine::Label>();
        auto vArrow = vRoot->Find("Board/Change/Arrow")->GetComponent<engine::Sprite>();
        ASSERT_TRUE(vCurrent && vChange && vArrow);
        EXPECT_FALSE(vCurrent->Text().empty());
        EXPECT_EQ(vChange->Text(), vCase.strChange);
        EXPECT_NEAR(PointingAngle(vArrow), vCase.fAngle, 1.0) << vCase.strChange;

        // The amount and the change both stand left-aligned on the board; the arrow is
        // centred on its place inside the change's.
        const float fAmountRight =
            vCurrent->GetObject()->LocalPosition().x + static_cast<float>(vCurrent->Width());
        const float fArrowLeft = vChange->GetObject()->LocalPosition().x +
                                 vArrow->GetObject()->LocalPosition().x -
                                 static_cast<float>(vArrow->Width()) / 2.0f;
        const float fArrowRight = fArrowLeft + static_cast<float>(vArrow->Width());
        EXPECT_GE(fArrowLeft, fAmountRight) << vCase.strChange;
        EXPECT_LE(fArrowRight, vChange->GetObject()->LocalPosition().x) << vCase.strChange;
        engine::Object::Destroy(vRoot);
        Frames(1);
    }
}

} // namespace
