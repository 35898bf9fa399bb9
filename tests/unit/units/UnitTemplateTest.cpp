// The packaged unit models: each monster and character template makes a unit with its
// body, swing and gear parts, and a character's swing strikes the unit beside it and its grab hurls a hound
// over an edge.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateReader.h"
#include "engine/scene/World.h"
#include "game/data/model/JQ_UnitDB.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_GrabCtrl.h"
#include "game/units/JQ_MeshPackCtrl.h"
#include "game/units/JQ_MissileCtrl.h"
#include "tests/unit/units/FieldFixture.h"

namespace solvane::testing {
namespace {

// Loads the packaged models, turns them into live units on the test field and plays their real
// clips, so a broken link between a model's parts shows up as a failed hit, grab or throw. Make
// turns a template name into a registered unit; a test then sets opposing relations, lets the
// field run for 30 frames and starts an animation. Strikes are read from the hit table of the
// collider host, which is emptied when a weapon is switched, so tests poll it frame by frame
// instead of looking once at the end.
class UnitTemplateTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        auto vBundle = engine::Bundle::Open(engine::Resources::PackageFolder() / "Assets" / "base");
        ASSERT_TRUE(vBundle) << vBundle.Error();
        m_vBundle = vBundle.Value();
        // The effects and grips that the models' clips and colliders name.
        auto vFX = engine::Bundle::Open(engine::Resources::PackageFolder() / "Assets" / "fx");
        ASSERT_TRUE(vFX) << vFX.Error();
        m_vFX = vFX.Value();
        // The hook holds its own reference to the bundle and answers null for a name that the
        // bundle does not have as a template, so an unknown effect is a plain miss rather than a
        // failed load.
        engine::TemplateLookup::SetGlobal([vFX = m_vFX](std::string_view strPath) -> Ref<engine::Object> {
            return vFX->HasAsset(strPath, engine::AssetKind::Template) ? vFX->LoadTemplate(strPath) : nullptr;
        });
    }

    void TearDown() override
    {
        m_vBundle->Close(false);
        // The hook goes before the effects bundle is closed, so that no lookup can reach a closed
        // bundle.
        engine::TemplateLookup::SetGlobal(nullptr);
        m_vFX->Close(false);
        FieldTest::TearDown();
    }

    // Instantiates the named template, takes its T component and readies it in a fixed order:
    // record, HP, navigation agent, position, registration. A template that does not load is
    // reported as a failure and gives null, so callers assert the result before using it.
    template <class T> Ref<T> Make(const std::string& strName, glm::vec3 vPOS)
    {
        auto vTemplate = m_vBundle->LoadTemplate(strName);
        EXPECT_TRUE(vTemplate) << strName;
        if (!vTemplate) {
            return nullptr;
        }
        auto vOBJ = engine::Object::Instantiate(vTemplate);
        vOBJ->SetPosition(vPOS);
        auto vUnit = vOBJ->GetComponent<T>();
        EXPECT_TRUE(vUnit) << strName;
        vUnit->ResetDB(Shared<JQ_UnitDB>::Make(), nullptr, vPOS, vPOS, glm::vec3(0.0f), -1, 0);
        // The record bound above is a blank one, so the HP is given by hand to have the unit start
        // alive.
        vUnit->a_iHP(100);
        vUnit->EnableNavAgent(true);
        vUnit->ResetPOS(vPOS);
        vUnit->RegUNIT(0);
        return vUnit;
    }

    Shared<engine::Bundle> m_vBundle;
    Shared<engine::Bundle> m_vFX;
};

TEST_F(UnitTemplateTest, EveryMonsterModelIsAMonsterWithABodyAndAnAgent)
{
    for (const char* strName : {"unit_1_1001", "unit_1_1002", "unit_1_1003", "unit_2_1001", "unit_2_1002",
                                "unit_2_1003", "unit_3_1001", "unit_3_1002", "unit_3_1003", "trap_spikes"}) {
        auto vUnit = Make<JQ_MonsterCtrl>(strName, {0, 0, 0});
        ASSERT_TRUE(vUnit) << strName;
        EXPECT_TRUE(vUnit->a_vNavAgent()) << strName;
        EXPECT_TRUE(vUnit->a_vNavAgent()->IsEnabled()) << strName;
        // A collider reaches its unit through this host, so the links are checked in both
        // directions: unit to host, host to unit, and body and weapons to the same host.
        auto vHost = vUnit->a_vColliderHost();
        ASSERT_TRUE(vHost) << strName;
        EXPECT_TRUE(vHost->a_vHostUnit() == vUnit) << strName;
        auto vBody = vUnit->GetObject()->Find("Body")->GetComponent<JQ_ColliderCtrl>();
        ASSERT_TRUE(vBody) << strName;
        EXPECT_FALSE(vBody->a_bIsWeapon()) << strName;
        EXPECT_TRUE(vBody->a_vColliderHost() == vHost) << strName;
        // A model without weapons passes this loop untested; only those it lists are checked.
        for (const auto& vWeapon : vUnit->a_vWeapons()) {
            EXPECT_TRUE(vWeapon->a_bIsWeapon()) << strName;
            EXPECT_TRUE(vWeapon->a_vColliderHost() == vHost) << strName;
        }
        // The next model is made at the same spot, so this one is removed and a frame is run
        // first.
        engine::Object::Destroy(vUnit->GetObject());
        Frames(1);
    }
}

TEST_F(UnitTemplateTest, ACharactersSwingStrikesTheUnitInFrontOfItOnce)
{
    auto vDuelist = Make<JQ_CharacterCtrl>("char_duelist", {0, 0, 0});
    auto vBreaker = Make<JQ_CharacterCtrl>("char_breaker", {0, 0, 2});
    ASSERT_TRUE(vDuelist && vBreaker);
    // The two characters get opposing relations, which makes them foes for the swing.
    vDuelist->a_eRelationType(JQ_RelationType::enemy);
    vBreaker->a_eRelationType(JQ_RelationType::alliance);
    EXPECT_EQ(vDuelist->a_vMeshParts().size(), 7u);
    Frames(30);

    ASSERT_TRUE(vDuelist->ResetAnimation(JQ_AnimatableUnit::m_iAnimAttack, 0));
    const glm::vec3 vBefore = vBreaker->GetObject()->Position();
    // The swing's events switch the weapon on, then off again, which empties the table.
    std::size_t iMostStruck = 0;
    bool bStruck = false;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        const auto dicHIT = vDuelist->a_vColliderHost()->a_dicHIT();
        iMostStruck = std::max(iMostStruck, dicHIT->size());
        bStruck = bStruck || dicHIT->contains(vBreaker->a_iID());
    }
    EXPECT_TRUE(bStruck);
    // The table is keyed by unit id, so repeated contact with one foe remains one entry; a second
    // entry would mean that the swing also struck something else, such as the attacker.
    EXPECT_EQ(iMostStruck, 1u);
    EXPECT_FALSE(vDuelist->a_vWeapons()[0]->GetObject()->GetComponent<engine::Collider>()->IsEnabled());
    // Pushed away from the attacker.
    EXPECT_GT(vBreaker->GetObject()->Position().z, vBefore.z + 0.3f);
}

// A skill is Ready once its target stands within its range beyond both radii, so the
// skill's swing must reach that far: a linked skill that ran on to the next foe 3.9 away
// swung short of it.
TEST_F(UnitTemplateTest, ACharactersSkillStrikesAUnitAtTheFarEndOfTheSkillsRange)
{
    constexpr float fSkillRange = 3.0f;
    auto vDuelist = Make<JQ_CharacterCtrl>("char_duelist", {0, 0, 0});
    ASSERT_TRUE(vDuelist);
    // Centre to centre, the skill's range plus both radii, less 0.05 to stay just inside. Twice
    // the duelist's radius stands for the two radii, which holds only if the breaker is equally
    // wide.
    const float fReach = fSkillRange + 2.0f * vDuelist->a_fRadius() - 0.05f;
    auto vBreaker = Make<JQ_CharacterCtrl>("char_breaker", {0, 0, fReach});
    ASSERT_TRUE(vBreaker);
    vDuelist->a_eRelationType(JQ_RelationType::enemy);
    vBreaker->a_eRelationType(JQ_RelationType::alliance);
    Frames(30);
    // Confirms that assumption before the swing: with the radii taken off, the distance must be
    // 3.0 - 0.05 = 2.95.
    ASSERT_NEAR(vDuelist->GetDistance(vDuelist->GetObject()->Position(), vBreaker, true, false),
                fSkillRange - 0.05f, 0.01f);

    ASSERT_TRUE(vDuelist->ResetAnimation(JQ_AnimatableUnit::m_iAnimSkill, 0));
    EXPECT_TRUE(FramesUntil(
        [&] { return vDuelist->a_vColliderHost()->a_dicHIT()->contains(vBreaker->a_iID()); }, 1.5));
}

TEST_F(UnitTemplateTest, ACharactersGrabHurlsASeizedHoundOverTheEdgeBehindItWhereItFalls)
{
    FallZone();
    // The character stands at the edge with its back to the drop; the hound faces it.
    auto vChar = Make<JQ_CharacterCtrl>("char_duelist", {kFieldHalf - 1.0f, 0, 0});
    // The hound starts 1.2 further in than the character, 2.2 from the edge.
    auto vHound = Make<JQ_MonsterCtrl>("unit_1_1001", {kFieldHalf - 2.2f, 0, 0});
    ASSERT_TRUE(vChar && vHound);
    vChar->a_eRelationType(JQ_RelationType::enemy);
    Frames(30);
    ASSERT_FALSE(vChar->a_vSortedGrabs().empty());
    // The target is handed to each grab directly, so the test does not depend on how a grab finds
    // one.
    for (const auto& vGrab : vChar->a_vSortedGrabs()) {
        vGrab->a_vTarget(vHound);
    }

    ASSERT_TRUE(vChar->ResetAnimation(JQ_AnimatableUnit::m_iAnimGrab, 1));
    EXPECT_TRUE(
        FramesUntil([&] { return vHound->a_iActiveAnimState() == JQ_MoveableUnit::m_iAnimFall; }, 3.0));
    // The hound counts as dead while it is still in its fall animation.
    EXPECT_TRUE(vHound->IsDead());
    // From 2.2 inside the edge to within 0.5 of it or beyond: the hound has been carried past the
    // character, which stood at 1.0.
    EXPECT_GT(vHound->a_vUnitPOS().x, kFieldHalf - 0.5f);
}

TEST_F(UnitTemplateTest, ACharactersThrowingSkillFlingsABoltThatStrikesAsTheCharacter)
{
    auto vReaver = Make<JQ_CharacterCtrl>("char_reaver", {0, 0, 0});
    auto vBreaker = Make<JQ_CharacterCtrl>("char_breaker", {0, 0, 1.2f});
    ASSERT_TRUE(vReaver && vBreaker);
    vReaver->a_eRelationType(JQ_RelationType::enemy);
    vBreaker->a_eRelationType(JQ_RelationType::alliance);
    Frames(30);

    ASSERT_TRUE(vReaver->ResetAnimation(JQ_AnimatableUnit::m_iAnimSkill, 1));
    // The bolt does not exist until the clip throws it, so the test waits up to a second for the
    // first missile in the world.
    ASSERT_TRUE(
        FramesUntil([] { return static_cast<bool>(engine::World::FindFirst<JQ_MissileCtrl>()); }, 1.0));
    // The bolt has a collider host of its own, so its strikes are found in its own table and not
    // in the thrower's.
    auto vBolt = engine::World::FindFirst<JQ_MissileCtrl>()->GetObject()->GetComponent<JQ_ColliderHostCtrl>();
    ASSERT_TRUE(vBolt);
    // It strikes as the character that threw it, once.
    EXPECT_TRUE(vBolt->a_vHostUnit() == vReaver);
    EXPECT_TRUE(FramesUntil([&] { return vBolt->a_dicHIT()->contains(vBreaker->a_iID()); }, 1.0));
}

TEST_F(UnitTemplateTest, EveryGearPieceOfEveryClassHasAMeshPack)
{
    // 3 classes, 7 parts and 5 categories make 105 templates, from mesh_1_0_0 to mesh_3_6_4. They
    // are inspected as loaded, without being instantiated.
    for (int iClass = 1; iClass <= 3; ++iClass) {
        for (int iPart = 0; iPart < 7; ++iPart) {
            for (int iCategory = 0; iCategory <= 4; ++iCategory) {
                const std::string strName = "mesh_" + std::to_string(iClass) + "_" + std::to_string(iPart) +
                                            "_" + std::to_string(iCategory);
                auto vTemplate = m_vBundle->LoadTemplate(strName);
                ASSERT_TRUE(vTemplate) << strName;
                auto vPack = vTemplate->GetComponent<JQ_MeshPackCtrl>();
                ASSERT_TRUE(vPack) << strName;
                EXPECT_TRUE(vPack->a_vMeshPack().a_vMesh()) << strName;
                EXPECT_EQ(vPack->a_vMeshPack().a_vMaterials().size(), 1u) << strName;
            }
        }
    }
}

} // namespace
} // namespace solvane::testing
