/*
 * Checks how a manager's single instance is found, made, kept and destroyed, and which callbacks
 * count as an object's own destroy call. The holder adopts a component already in the scene or
 * else makes an object named after the class. An adopted one goes with its scene, while a made one
 * outlasts it until DestroyInstance is called.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"
#include "tests/support/WorldTest.h"

namespace {

class JQ_TestMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_TestMGR, JQ_SimpleMGR)
public:
    static engine::Ref<JQ_TestMGR> a_inst() { return m_vInstance.a_inst(); }
    static void DestroyInstance() { m_vInstance.Destroy(); }

private:
    static inline JQ_SingletonOBJ<JQ_TestMGR> m_vInstance;
};

// Adds nothing to its base; it exists so that a derived controller can be tried.
class JQ_SpecialObjCtrl : public JQ_GameObjCtrl {
    ENGINE_CLASS(JQ_SpecialObjCtrl, JQ_GameObjCtrl)
};

} // namespace

ENGINE_DESCRIBE(JQ_TestMGR)
ENGINE_DESCRIBE(JQ_SpecialObjCtrl)

using BasesTest = solvane::testing::WorldTest;

TEST_F(BasesTest, SingleInstanceIsMadeOnceKeptAndRemadeAfterDestroy)
{
    auto vFirst = JQ_TestMGR::a_inst();
    ASSERT_TRUE(vFirst);
    EXPECT_TRUE(vFirst == JQ_TestMGR::a_inst());
    EXPECT_EQ(vFirst->GetObject()->Name(), "JQ_TestMGR");
    EXPECT_FALSE(vFirst->IsEnabled()) << "a simple manager turns itself off";

    engine::World::ReplaceScene(std::make_shared<engine::Scene>("other"));
    EXPECT_TRUE(vFirst == JQ_TestMGR::a_inst()) << "a made instance survives scene changes";

    JQ_TestMGR::DestroyInstance();
    // A frame runs before vFirst is checked, so the test doesn't demand that Destroy take effect
    // at once.
    Frames(1);
    EXPECT_FALSE(vFirst);
    auto vSecond = JQ_TestMGR::a_inst();
    ASSERT_TRUE(vSecond);
    EXPECT_FALSE(vSecond == vFirst);
}

TEST_F(BasesTest, FoundInstanceDiesWithItsScene)
{
    // Must come before the first a_inst call, or the holder would make its own instance.
    auto vPlaced = engine::Object::Create("placed")->AddComponent<JQ_TestMGR>();
    EXPECT_TRUE(JQ_TestMGR::a_inst() == vPlaced);
    engine::World::ReplaceScene(std::make_shared<engine::Scene>("other"));
    auto vMade = JQ_TestMGR::a_inst();
    ASSERT_TRUE(vMade);
    // The name tells the two apart: an adopted object would still be called "placed".
    EXPECT_EQ(vMade->GetObject()->Name(), "JQ_TestMGR");
    JQ_TestMGR::DestroyInstance();
}

TEST_F(BasesTest, IsDestroyMethodWantsExactlyTheObjectsOwnController)
{
    auto vHost = engine::Object::Create("fx");
    auto vOther = engine::Object::Create("other");
    auto vCtrl = vHost->AddComponent<JQ_GameObjCtrl>();
    auto vSpecial = vOther->AddComponent<JQ_SpecialObjCtrl>();
    // This reference owns nothing, so the component on vHost has to outlive it.
    JQ_OBJBase& vBase = *vCtrl.Lock();

    EXPECT_TRUE(vBase.IsDestroyMethod(Callback::Make(vCtrl, "Destroy"), vHost));
    EXPECT_FALSE(vBase.IsDestroyMethod(Callback::Make(vCtrl, "Destroy"), vOther));
    // Object and callback belong together here; what differs from the accepted case is that the
    // controller is of the derived type and isn't vBase.
    EXPECT_FALSE(vBase.IsDestroyMethod(Callback::Make(vSpecial, "Destroy"), vOther));
    EXPECT_FALSE(vBase.IsDestroyMethod(Callback::Make(vCtrl, "Disable"), vHost));
    EXPECT_FALSE(vBase.IsDestroyMethod(nullptr, vHost));
}
