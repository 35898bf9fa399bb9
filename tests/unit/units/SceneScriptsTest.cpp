// The small scene scripts: a fading light, a waving mesh, a spinning prop and a
// breakable one.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/SceneScripts.h"
#include "tests/support/WorldTest.h"

namespace solvane::testing {
namespace {

class SceneScriptsTest : public WorldTest {
protected:
    // Finds a described field by name and returns a reference into the live component. The cast to
    // T is unchecked and the lookup result is dereferenced directly, so strName must exist and T
    // must be the field's exact type.
    template <class T> static T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
    {
        auto vLive = vComponent.Lock();
        return *static_cast<T*>(
            vLive->GetClass().FindField(strName)->address(static_cast<engine::Component*>(vLive.get())));
    }
};

TEST_F(SceneScriptsTest, ALightWithoutTimersFadesOutAndStops)
{
    auto vOBJ = engine::Object::Create("Lamp");
    auto vLight = vOBJ->AddComponent<engine::Light>();
    vOBJ->AddComponent<Lighting>();
    Frames(1, 0.25f);
    Frames(1, 0.25f);
    EXPECT_NEAR(vLight->Intensity(), 0.5f, 1e-4f);
    // Six quarter-second frames in total run past the end of the fade, so an exact zero shows that
    // the intensity stops there instead of going negative.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(vLight->Intensity(), 0.0f);
}

TEST_F(SceneScriptsTest, AWavingMeshIsRebuiltFromItsRestingVerticesEachFrame)
{
    auto vOBJ = engine::Object::Create("Flag");
    auto vFilter = vOBJ->AddComponent<engine::MeshFilter>();
    vFilter->SetSharedMesh(engine::Mesh::Plane(2.0f, 2.0f));
    auto vCloth = vOBJ->AddComponent<Cloth>();
    Frames(1, 0.1f);
    // A frame has to run first so that Cloth has filled baseHeight. The vector is copied, so later
    // frames cannot alter the reference heights.
    const auto vRest = FieldOf<std::vector<glm::vec3>>(vCloth, "baseHeight");
    ASSERT_FALSE(vRest.empty());
    for (int i = 0; i < 20; ++i) {
        Frames(1, 0.1f);
        const auto& vNow = vFilter->OwnMesh()->Vertices();
        for (std::size_t v = 0; v < vRest.size(); ++v) {
            // Only heights move, and never further than the wave's scale.
            EXPECT_FLOAT_EQ(vNow[v].x, vRest[v].x);
            // Measuring from the resting height, not the previous frame, catches offsets that pile
            // up: over 20 frames they could drift past 0.3.
            EXPECT_LE(std::abs(vNow[v].y - vRest[v].y), 0.3f + 1e-4f);
        }
    }
}

TEST_F(SceneScriptsTest, ASpinningPropTurnsAboutTheWorldsUpAtItsRate)
{
    auto vOBJ = engine::Object::Create("Crystal");
    vOBJ->AddComponent<Rotate>();
    Frames(1, 0.5f);
    // 40 degrees in half a second means 80 degrees per second. Forward starts at +z, so its x
    // becomes sin(40°), about 0.643.
    EXPECT_NEAR(vOBJ->Forward().x, std::sin(glm::radians(40.0f)), 1e-3f);
    EXPECT_NEAR(vOBJ->Forward().y, 0.0f, 1e-5f);
}

TEST_F(SceneScriptsTest, ABreakablePropShattersOnlyUnderAWeapon)
{
    auto vProp = engine::Object::Create("Barrel");
    engine::Object::Create("Stave", vProp)->AddComponent<engine::MeshFilter>();
    vProp->AddComponent<destroyobject>();
    Frames(2);
    // The test gives the stave no body of its own; it is there only once destroyobject has run.
    auto vPiece = vProp->Find("Stave")->GetComponent<engine::RigidBody>();
    ASSERT_TRUE(vPiece);
    EXPECT_TRUE(vPiece->IsFrozen(engine::Freeze::All));

    // The harmless body must come first, because the weapon leaves the piece unfrozen.
    for (const bool bWeapon : {false, true}) {
        auto vOther = engine::Object::Create(bWeapon ? "Sword" : "Body");
        vOther->SetPosition({0, 0, 0.2f});
        vOther->AddComponent<engine::BoxCollider>();
        vOther->AddComponent<JQ_ColliderCtrl>()->a_bIsWeapon(bWeapon);
        Frames(3);
        EXPECT_EQ(vPiece->IsFrozen(engine::Freeze::All), !bWeapon);
        engine::Object::Destroy(vOther);
        Frames(1);
    }
    // The pieces fall apart, then the prop goes.
    Frames(10, 1.0f);
    EXPECT_FALSE(vProp);
}

} // namespace
} // namespace solvane::testing
