// The looks of unit models: material presets over a renderer's own materials, mesh
// packs, mesh-part extras, element effects and background objects that a cleared stage
// hides or shows.

#include <gtest/gtest.h>

#include "engine/animation/NameHash.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/units/JQ_BGObjectCtrl.h"
#include "game/units/JQ_ElementCtrl.h"
#include "game/units/JQ_MaterialCtrl.h"
#include "game/units/JQ_MeshPackCtrl.h"
#include "game/units/JQ_MeshPartsCtrl.h"
#include "tests/support/WorldTest.h"

namespace solvane::testing {
namespace {

using MaterialList = std::vector<Shared<engine::Material>>;

// Checks how unit models get their looks, through small scenes built from bare engine objects.
// Presets and private lists are written straight into the components' described fields by name,
// standing in for what a template would fill in. Most material tests then follow one path: a
// renderer gets its own materials, a controller or part changes them, and the result is read back
// from the renderer's shared materials. Textures and materials carry telling names, so a check can
// say which one ended up in a slot. The mesh pack, element and background tests build their own
// objects and leave the shared renderer unused.
class MaterialCtrlTest : public WorldTest {
protected:
    // Finds the field by name and casts its address without a check, so T has to be exactly the
    // field's declared type and the name has to exist. The reference points into the component and
    // holds only as long as that lives. Being static, it can also be called from a lambda that
    // captures nothing.
    template <class T> static T& FieldOf(const Ref<engine::Component>& vComponent, std::string_view strName)
    {
        auto vLive = vComponent.Lock();
        return *static_cast<T*>(
            vLive->GetClass().FindField(strName)->address(static_cast<engine::Component*>(vLive.get())));
    }

    // The texture takes the material's name, which lets a test see whether a slot shows the
    // model's texture or the preset's.
    static Shared<engine::Material> Textured(const std::string& strName)
    {
        auto vMaterial = Shared<engine::Material>::Make(engine::Shading::Lit, strName);
        vMaterial->SetMainTexture(engine::Texture::Solid(1, 1, glm::vec4(1.0f), strName));
        return vMaterial;
    }

    // A preset of these materials that sets "_Emission" to 1.
    static JQ_MaterialSet Preset(MaterialList vMaterials)
    {
        JQ_MaterialSet vSet;
        const auto& vInfo = JQ_MaterialSet::StaticClass();
        *static_cast<MaterialList*>(vInfo.FindField("m_vMaterials")->address(&vSet)) = std::move(vMaterials);
        // The value 1 differs from the 0 that the flash material starts with, so a copy that was
        // set can be told from one that was only copied.
        JQ_MaterialProperty vProperty;
        vProperty.a_strName("_Emission");
        vProperty.a_fValue(1.0f);
        *static_cast<std::vector<JQ_MaterialProperty>*>(vInfo.FindField("m_vProperties")->address(&vSet)) = {
            vProperty};
        return vSet;
    }

    // A renderer with two own materials and a controller with these presets.
    Ref<JQ_MaterialCtrl> Controlled(std::vector<JQ_MaterialSet> vPresets)
    {
        auto vOBJ = engine::Object::Create("Model");
        // The object stays inactive until the renderer has its materials and the controller its
        // presets, so whatever the controller reads on activation is already in place.
        vOBJ->SetActive(false);
        m_vRenderer = vOBJ->AddComponent<engine::MeshRenderer>();
        m_vOwn = {Textured("skin"), Textured("cloth")};
        m_vRenderer->SetSharedMaterials(m_vOwn);
        auto vCtrl = vOBJ->AddComponent<JQ_MaterialCtrl>();
        FieldOf<std::vector<JQ_MaterialSet>>(vCtrl, "m_vPresets") = std::move(vPresets);
        vOBJ->SetActive(true);
        return vCtrl;
    }

    // Both members belong to the latest Controlled() call; a second call in one test replaces
    // them.
    Ref<engine::MeshRenderer> m_vRenderer;
    MaterialList m_vOwn;
};

TEST_F(MaterialCtrlTest, APresetShadesWithItsCopiesButKeepsTheModelsTextures)
{
    // Three materials against the model's two slots, each for one case: flash lists "_Emission"
    // and has a texture, bare has neither, and extra has no slot of the model to take a texture
    // from.
    auto vFlash = Textured("flash");
    vFlash->SetFloat("_Emission", 0.0f);
    auto vBare = Shared<engine::Material>::Make(engine::Shading::Unlit, "bare");
    vBare->RemoveProperty("_MainTex");
    auto vExtra = Textured("extra");
    auto vCtrl = Controlled({Preset({vFlash, vBare, vExtra})});

    vCtrl->ResetMaterials(vCtrl->a_iHitFX());
    const auto& vShown = m_vRenderer->SharedMaterials();
    // The preset decides the number of slots, so the renderer goes from two materials to three,
    // and back to two on Restore().
    ASSERT_EQ(vShown.size(), 3u);
    // Copies: the preset's own materials are never changed.
    EXPECT_NE(vShown[0], vFlash);
    EXPECT_EQ(vFlash->MainTexture()->Name(), "flash");
    EXPECT_EQ(vShown[0]->MainTexture(), m_vOwn[0]->MainTexture());
    EXPECT_FLOAT_EQ(vShown[0]->GetFloat("_Emission"), 1.0f);
    // Only the properties a material lists are set.
    EXPECT_FALSE(vShown[1]->HasProperty("_Emission"));
    // Without a texture property the copy keeps none; past the model's slots, none.
    EXPECT_FALSE(vShown[1]->HasProperty("_MainTex"));
    EXPECT_FALSE(vShown[2]->MainTexture());

    vCtrl->Restore();
    EXPECT_EQ(m_vRenderer->SharedMaterials(), m_vOwn);
}

TEST_F(MaterialCtrlTest, AnUnknownPresetChangesNothing)
{
    // Two presets make 0 and 1 the known ids; 2 is the first one past the end and -1 lies below
    // the start.
    auto vCtrl = Controlled({Preset({Textured("hit")}), Preset({Textured("die")})});
    for (const int iSetID : {2, -1}) {
        vCtrl->ResetMaterials(iSetID);
        EXPECT_EQ(m_vRenderer->SharedMaterials(), m_vOwn) << iSetID;
    }
    // A known id still works after the two refused ones.
    vCtrl->ResetMaterials(vCtrl->a_iDieFX());
    EXPECT_EQ(m_vRenderer->SharedMaterials()[0]->Name(), "die");
}

TEST_F(MaterialCtrlTest, AControllerWithoutARendererRestoresNothing)
{
    // The controller's object has no renderer and its preset list is left unfilled, so both calls
    // must cope with having nothing to work on. The renderer on the other object shows that they
    // don't reach beyond their own.
    auto vCtrl = engine::Object::Create("Empty")->AddComponent<JQ_MaterialCtrl>();
    auto vRenderer = engine::Object::Create("Other")->AddComponent<engine::MeshRenderer>();
    vRenderer->SetSharedMaterials({Textured("own")});
    vCtrl->Restore();
    vCtrl->ResetMaterials(0);
    EXPECT_EQ(vRenderer->SharedMaterials()[0]->Name(), "own");
}

TEST_F(MaterialCtrlTest, MeshPartsAddTheirOverlayAndRestartTheirParticlesOnTheNewMesh)
{
    auto vOBJ = engine::Object::Create("Part");
    auto vRenderer = vOBJ->AddComponent<engine::SkinnedMeshRenderer>();
    vRenderer->SetSharedMaterials({Textured("armor")});
    auto vSparks = engine::Object::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    auto vParts = vOBJ->AddComponent<JQ_MeshPartsCtrl>();
    // The null entry stands for an empty slot in the list, which ApplyFX() has to pass over.
    FieldOf<std::vector<Ref<engine::ParticleSystem>>>(vParts, "m_vParticles") = {vSparks, nullptr};
    FieldOf<Shared<engine::Material>>(vParts, "m_vMaterial") = Textured("glow");

    vParts->ApplyFX(vRenderer);
    // The second call adds the overlay again instead of noticing the first: armor, glow, glow
    // makes three.
    vParts->ApplyFX(vRenderer);
    const auto& vShown = vRenderer->SharedMaterials();
    ASSERT_EQ(vShown.size(), 3u);
    EXPECT_EQ(vShown[1]->Name(), "glow");
    EXPECT_EQ(vShown[2]->Name(), "glow");
    EXPECT_TRUE(vSparks->Shape().skinnedMeshRenderer == vRenderer);
    EXPECT_TRUE(vSparks->GetObject()->IsActiveSelf());
    // AddMaterial() returns the given list with the overlay appended, so an empty list comes back
    // with one entry.
    EXPECT_EQ(vParts->AddMaterial({}).size(), 1u);
}

TEST_F(MaterialCtrlTest, AMeshPackTakesASkinnedMeshWithItsBonesByName)
{
    auto vRoot = engine::Object::Create("hips");
    auto vArm = engine::Object::Create("arm_r", vRoot);
    auto vRenderer = engine::Object::Create("Sword")->AddComponent<engine::SkinnedMeshRenderer>();
    vRenderer->SetBones({vRoot, vArm});
    vRenderer->SetRootBone(vRoot);
    vRenderer->SetLocalBounds({{0, 1, 0}, {0.5f, 1, 0.5f}});
    vRenderer->SetSharedMaterials({Textured("steel")});

    JQ_MeshPack vPack;
    vPack.Reset(vRenderer);
    // Bones are kept as name hashes in the renderer's order, not as handles, so the pack doesn't
    // depend on this skeleton's objects.
    EXPECT_EQ(vPack.a_vBones(),
              (std::vector<std::int32_t>{engine::NameHash("hips"), engine::NameHash("arm_r")}));
    EXPECT_EQ(vPack.a_iRootBone(), engine::NameHash("hips"));
    EXPECT_EQ(vPack.a_vBounds().extents.y, 1.0f);
    EXPECT_EQ(vPack.a_vMaterials().size(), 1u);
    vPack.Clear();
    EXPECT_TRUE(vPack.a_vBones().empty());
    EXPECT_EQ(vPack.a_iRootBone(), 0);
}

TEST_F(MaterialCtrlTest, AnElementEffectIsPickedByElementAndNoneBeyondTheList)
{
    auto vFire = engine::Object::Create("Fire");
    auto vIce = engine::Object::Create("Ice");
    auto vCtrl = engine::Object::Create("Grade")->AddComponent<JQ_ElementCtrl>();
    FieldOf<std::vector<Ref<engine::Object>>>(vCtrl, "m_vElementFXs") = {vFire, vIce};
    EXPECT_TRUE(vCtrl->GetElementFX(JQ_ElementType::Ice) == vIce);
    // Two effects are listed: Ice picks the second, Thunder lies past the end, and None must not
    // fall back to the first entry.
    EXPECT_FALSE(vCtrl->GetElementFX(JQ_ElementType::Thunder));
    EXPECT_FALSE(vCtrl->GetElementFX(JQ_ElementType::None));
}

TEST_F(MaterialCtrlTest, AClearedStageHidesAndShowsItsBackgroundObjects)
{
    auto Background = [](const std::string& strName, bool bHide) {
        auto vOBJ = engine::Object::Create(strName);
        // The flag is set while the object is inactive, so it is in place when the controller is
        // activated.
        vOBJ->SetActive(false);
        auto vCtrl = vOBJ->AddComponent<JQ_BGObjectCtrl>();
        FieldOf<bool>(vCtrl, "m_bHideOnFinish") = bHide;
        vOBJ->SetActive(true);
        return vOBJ;
    };
    auto vTrees = Background("Trees", true);
    auto vGate = Background("Gate", false);
    auto vGone = Background("Gone", true);
    // Switched off only after its controller has been active once: the finish call must still
    // reach an inactive object to show it.
    vGate->SetActive(false);
    engine::Object::Destroy(vGone);
    Frames(1);

    // The call is static and is handed no objects, so it has to find the controllers itself and
    // cope with the destroyed one.
    JQ_BGObjectCtrl::OnFinishScene();
    EXPECT_FALSE(vTrees->IsActiveSelf());
    EXPECT_TRUE(vGate->IsActiveSelf());
}

} // namespace
} // namespace solvane::testing
