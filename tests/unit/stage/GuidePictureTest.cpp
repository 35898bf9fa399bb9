// Where the guide pages' pictures stand: beside what they explain, never over the
// message board or over the screen's own headers and lists.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Sprite.h"
#include "tests/support/PackagedTemplateTest.h"

namespace {

struct Box {
    float fLeft, fBottom, fRight, fTop;
};

bool Overlaps(const Box& a, const Box& b)
{
    return a.fLeft < b.fRight && b.fLeft < a.fRight && a.fBottom < b.fTop && b.fBottom < a.fTop;
}

// The 1280 x 720 design screen, centred on the origin.
constexpr Box kScreen{-640, -360, 640, 360};
// The message board of every guide: 900 x 300, centred 180 below the middle.
constexpr Box kBoard{-450, -330, 450, -30};
// The skill screen's tab row, and the top of the category panels under it.
constexpr Box kSkillTabs{-514, 238, 14, 286};
constexpr float kSkillPanelsTop = 190;

class GuidePictureTest : public solvane::testing::PackagedTemplateTest {
protected:
    // The picture as the message panel hangs it: under a parent at (0, 80).
    Box Place(const std::string& strName)
    {
        auto vParent = engine::Object::Create("Picture");
        vParent->SetLocalPosition({0.0f, 80.0f, 0.0f});
        auto vPicture = Make(strName);
        EXPECT_TRUE(vPicture) << strName;
        if (!vPicture) {
            return {};
        }
        vPicture->SetParent(vParent, false);
        Frames(1);
        auto vCard = vPicture->GetComponent<engine::Sprite>();
        EXPECT_TRUE(vCard) << strName;
        if (!vCard) {
            return {};
        }
        const auto vCorners = vCard->WorldCorners();
        return {vCorners[0].x, vCorners[0].y, vCorners[2].x, vCorners[2].y};
    }
};

TEST_F(GuidePictureTest, TheIntrosSkillPictureStandsBesideTheSkillButtons)
{
    const Box vCard = Place("msg_skill_buttons");
    EXPECT_FALSE(Overlaps(vCard, kBoard))
        << vCard.fLeft << " " << vCard.fBottom << " " << vCard.fRight << " " << vCard.fTop;
    EXPECT_GE(vCard.fLeft, kScreen.fLeft);
    EXPECT_LE(vCard.fRight, kScreen.fRight);
    // The skill buttons stand at the lower right, as the attack button does.
    EXPECT_GT(vCard.fLeft, 320.0f);
    EXPECT_LT(vCard.fBottom, 0.0f);
}

TEST_F(GuidePictureTest, TheSkillScreensPicturesCoverNoTabNorList)
{
    for (const char* strName : {"msg_skill", "msg_linked", "msg_passive"}) {
        const Box vCard = Place(strName);
        EXPECT_FALSE(Overlaps(vCard, kBoard)) << strName;
        EXPECT_FALSE(Overlaps(vCard, kSkillTabs)) << strName;
        EXPECT_GT(vCard.fBottom, kSkillPanelsTop) << strName;
        EXPECT_LE(vCard.fTop, kScreen.fTop) << strName;
        EXPECT_LE(vCard.fRight, kScreen.fRight) << strName;
    }
}

} // namespace
