// The sample humanoid of content: its skeleton and its clips on the shared graph.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"
#include "tests/unit/animation/UnitGraph.h"

using namespace engine;
using namespace solvane::testing;

namespace {

// Calls made on the component land here in order, so a test can compare the whole sequence. The
// list outlives each test, which is why SetUp clears it.
std::vector<std::string> g_weapon;

// Stands for the unit's weapon switches that the attack clip calls.
class WeaponSwitch : public Component {
    ENGINE_CLASS(WeaponSwitch, Component)
public:
    void EnableWeapon(int index) { g_weapon.push_back("on " + std::to_string(index)); }
    void DisableWeapon() { g_weapon.push_back("off"); }
};

} // namespace

ENGINE_DESCRIBE(WeaponSwitch, METHOD(EnableWeapon), METHOD(DisableWeapon))

class HumanoidTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        g_weapon.clear();
        const auto shared = Resources::LoadTemplate("Prefabs/Animation/humanoid");
        ASSERT_TRUE(shared) << "the package lacks Prefabs/Animation/humanoid";
        figure = Object::Instantiate(shared);
        // The component goes on the same object as the animator before the first frame runs, so it
        // is in place for anything the attack clip calls.
        figure->AddComponent<WeaponSwitch>();
        animator = figure->GetComponent<Animator>();
        Frames(1);
    }

    Ref<Object> Bone(const char* path) const { return figure->Find(path); }

    Ref<Object> figure;
    Ref<Animator> animator;
};

TEST_F(HumanoidTest, HasTheSharedSkeleton)
{
    for (const char* path :
         {"root", "root/hips", "root/hips/spine", "root/hips/spine/head", "root/hips/spine/arm_l",
          "root/hips/spine/arm_r", "root/hips/spine/arm_r/hand_r", "root/hips/leg_l", "root/hips/leg_r"}) {
        EXPECT_TRUE(Bone(path)) << path;
    }
    EXPECT_NEAR(Bone("root/hips/spine/head")->Position().y, 1.6f, 1e-4f);
}

TEST_F(HumanoidTest, TheSwingSwitchesTheWeaponOnAfterItsEntryAndOffAgain)
{
    animator->SetInteger(kAnimState, 200);
    Frames(1, 1.0f / 60.0f);
    // The request is withdrawn after one evaluation. Left at 200, it would start the attack again
    // as soon as the state had returned to Idle.
    animator->SetInteger(kAnimState, -1);
    EXPECT_EQ(animator->CurrentTag(), TagOf(200));
    EXPECT_TRUE(g_weapon.empty()) << "nothing at the entry";
    const glm::vec3 rest = Bone("root/hips/spine/arm_r/hand_r")->Position();
    Frames(15, 1.0f / 60.0f);
    EXPECT_GT(Bone("root/hips/spine/arm_r/hand_r")->Position().y, rest.y + 0.5f) << "the hand is raised";
    // With the entry frame this makes 1 + 15 + 45 = 61 frames, just over a second. By then the
    // swing must have switched the weapon both ways and gone back to Idle.
    Frames(45, 1.0f / 60.0f);
    EXPECT_EQ(g_weapon, (std::vector<std::string>{"on 0", "off"}));
    EXPECT_EQ(animator->CurrentTag(), TagOf(0));
}

TEST_F(HumanoidTest, DyingLaysTheFigureDown)
{
    const float standing = Bone("root/hips/spine/head")->Position().y;
    animator->SetInteger(kAnimState, 400);
    Frames(1, 1.0f / 60.0f);
    animator->SetInteger(kAnimState, -1);
    // 90 frames are 1.5 s, enough for Die to play out and pass to Dead.
    Frames(90, 1.0f / 60.0f);
    EXPECT_EQ(animator->CurrentTag(), TagOf(410));
    // The limit scales with the measured height: a head standing at 1.6 must end below 0.32.
    EXPECT_LT(Bone("root/hips/spine/head")->Position().y, 0.2f * standing);
}
