// Hit detection: which touches reach the struck unit, what a hit, a miss or a pass
// plays, the one-hit-per-swing table, and the areas that mark fall zones.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "game/foundation/JQ_Util.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_ColliderObjCtrl.h"
#include "game/units/JQ_MissileCtrl.h"
#include "tests/unit/units/FieldFixture.h"

namespace {

// Shared by all the note components, so it keeps the order in which different objects were called.
// It outlives a test, which is why SetUp clears it.
std::vector<std::string> g_vNotes;

// Notes the callbacks that reach it, by the name of its object.
class JQ_CallNote : public engine::Component {
    ENGINE_CLASS(JQ_CallNote, engine::Component)
public:
    void NoteHit() { g_vNotes.push_back(GetObject()->Name() + " hit"); }
    void NoteMiss() { g_vNotes.push_back(GetObject()->Name() + " miss"); }
    void NoteEnter() { g_vNotes.push_back(GetObject()->Name() + " enter"); }
};

} // namespace

// The methods are described so that CreateEventDelegate can find them by the string a test passes,
// such as "NoteHit".
ENGINE_DESCRIBE(JQ_CallNote, METHOD(NoteHit), METHOD(NoteMiss), METHOD(NoteEnter))

namespace solvane::testing {
namespace {

class ColliderCtrlTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        g_vNotes.clear();
        // The bodies stand two apart, so they do not touch by themselves. The sides differ: the
        // attacker stays on the enemy side and the defender joins the alliance.
        m_vAttacker = Monster("Attacker", {0, 0, 0});
        m_vDefender = Monster("Defender", {0, 0, 2});
        m_vDefender->a_eSide(JQ_RelationType::alliance);
    }

    // A weapon of the attacker that reaches the defender's body once switched on.
    Ref<JQ_ColliderCtrl> Sword(JQ_RelationType eRelation = JQ_RelationType::enemy)
    {
        auto vSword = Weapon(m_vAttacker, JQ_PushDIR::None, 0.0f, 0.0f, eRelation);
        // Two ahead of the attacker is where the defender stands. Weapon returns it switched off,
        // so nothing is touched before Swing.
        vSword->GetObject()->SetLocalPosition({0, 1, 2});
        return vSword;
    }

    void Swing(const Ref<JQ_ColliderCtrl>& vSword)
    {
        vSword->GetObject()->SetActive(true);
        // The touch is found by the physics while frames run, not by the call that switches the
        // weapon on.
        Frames(3);
    }

    // Makes a callback on an object of its own. Its name is what the note starts with, so "Weapon"
    // and "NoteHit" give "Weapon hit".
    Shared<Callback> Note(const std::string& strWho, const std::string& strMethod)
    {
        auto vOBJ = engine::Object::Create(strWho);
        return m_vAttacker->CreateEventDelegate(vOBJ->AddComponent<JQ_CallNote>(), strMethod);
    }

    Ref<JQ_ColliderCtrl> Body(const Ref<JQ_UnitBase>& vUnit)
    {
        return vUnit->GetObject()->Find("Body")->GetComponent<JQ_ColliderCtrl>();
    }

    Ref<JQ_FieldMonster> m_vAttacker;
    Ref<JQ_FieldMonster> m_vDefender;
};

TEST_F(ColliderCtrlTest, OnlyTheUnitsOfTheWeaponsRelationAreAskedToTakeTheHit)
{
    struct Case {
        JQ_RelationType eWeapon;
        JQ_RelationType eDefenderSide;
        bool bAsked;
    };
    // The attacker is on the enemy side.
    const Case vCases[] = {
        {JQ_RelationType::enemy, JQ_RelationType::alliance, true},
        {JQ_RelationType::enemy, JQ_RelationType::enemy, false},
        {JQ_RelationType::alliance, JQ_RelationType::enemy, true},
        {JQ_RelationType::alliance, JQ_RelationType::alliance, false},
        {JQ_RelationType::all, JQ_RelationType::enemy, true},
        {JQ_RelationType::none, JQ_RelationType::alliance, true},
    };
    // With a scripted result the unit's real hit handling is skipped, yet OnHIT still records the
    // call, so the size of m_vHits counts how often the unit was asked.
    m_vDefender->m_eScripted = JQ_HitResult::Pass;
    for (const auto& vCase : vCases) {
        m_vDefender->m_vHits.clear();
        m_vDefender->a_eSide(vCase.eDefenderSide);
        // The weapon's relation is seen from the attacker: enemy reaches the other side and
        // alliance its own. A relation of all reaches its own side too, and none does not hold
        // back a hit on the other side.
        auto vSword = Sword(vCase.eWeapon);
        Swing(vSword);
        EXPECT_EQ(m_vDefender->m_vHits.size(), vCase.bAsked ? 1u : 0u)
            << static_cast<int>(vCase.eWeapon) << " on " << static_cast<int>(vCase.eDefenderSide);
        // The old sword must be gone before the next case, or both would touch the defender and
        // the count would be wrong.
        engine::Object::Destroy(vSword->GetObject());
        Frames(2);
    }
}

TEST_F(ColliderCtrlTest, AUnitsOwnWeaponNeverStrikesItsOwnBody)
{
    m_vAttacker->m_eScripted = JQ_HitResult::Hit;
    auto vSword = Sword();
    // Moves the sword from the defender onto the attacker's own body, so that the two do overlap.
    vSword->GetObject()->SetLocalPosition({0, 1, 0});
    Swing(vSword);
    EXPECT_TRUE(m_vAttacker->m_vHits.empty());
}

TEST_F(ColliderCtrlTest, AHitAMissAndAPassPlayTheirOwnCallbacks)
{
    struct Case {
        JQ_HitResult eResult;
        std::vector<std::string> vExpected;
    };
    // The order matters: the weapon's callbacks come before those of the body it struck.
    const Case vCases[] = {
        {JQ_HitResult::Hit, {"Weapon hit", "Body hit"}},
        {JQ_HitResult::Miss, {"Weapon miss", "Body miss"}},
        {JQ_HitResult::Pass, {}},
    };
    auto vBody = Body(m_vDefender);
    FieldOf<std::vector<Shared<Callback>>>(vBody, "m_vHitDelegates") = {Note("Body", "NoteHit")};
    FieldOf<std::vector<Shared<Callback>>>(vBody, "m_vMissDelegates") = {Note("Body", "NoteMiss")};
    for (const auto& vCase : vCases) {
        g_vNotes.clear();
        m_vDefender->m_eScripted = vCase.eResult;
        auto vSword = Sword();
        FieldOf<std::vector<Shared<Callback>>>(vSword, "m_vHitDelegates") = {Note("Weapon", "NoteHit")};
        FieldOf<std::vector<Shared<Callback>>>(vSword, "m_vMissDelegates") = {Note("Weapon", "NoteMiss")};
        Swing(vSword);
        EXPECT_EQ(g_vNotes, vCase.vExpected) << static_cast<int>(vCase.eResult);
        engine::Object::Destroy(vSword->GetObject());
        Frames(2);
    }
}

TEST_F(ColliderCtrlTest, OneSwingStrikesAUnitOnceButStillEndsAMissilesPursuit)
{
    auto vSword = Sword();
    // The missile is not scripted to hit anything here; it is tied to the sword only through
    // m_vMissileCtrl.
    auto vMissile = engine::Object::Create("Missile")->AddComponent<JQ_MissileCtrl>();
    FieldOf<Ref<JQ_MissileCtrl>>(vSword, "m_vMissileCtrl") = vMissile;
    Swing(vSword);
    ASSERT_EQ(m_vDefender->m_vHits.size(), 1u);
    EXPECT_NE(m_vDefender->m_vHits[0], JQ_HitResult::Pass);
    // The attacker's host notes whom this swing has struck, by unit id; that entry turns the next
    // touch into a pass.
    EXPECT_TRUE(m_vAttacker->a_vColliderHost()->a_dicHIT()->contains(m_vDefender->a_iID()));

    // The same swing touches again: the struck unit passes, and the missile that was
    // still after it stops.
    vMissile->a_vTarget(m_vDefender);
    // Switching just the collider off and on makes a fresh touch while the weapon's object stays
    // active, so it still counts as the same swing.
    vSword->EnableCollider(false);
    vSword->EnableCollider(true);
    Frames(3);
    ASSERT_EQ(m_vDefender->m_vHits.size(), 2u);
    EXPECT_EQ(m_vDefender->m_vHits[1], JQ_HitResult::Pass);
    EXPECT_FALSE(vMissile->a_vTarget());
}

TEST_F(ColliderCtrlTest, BodiesTouchingBodiesAndWeaponsTouchingWeaponsNeverHit)
{
    m_vDefender->m_eScripted = JQ_HitResult::Hit;
    // Close enough for the two bodies to touch.
    m_vDefender->GetObject()->SetPosition({0, 0, 0.5f});
    auto vOther = Weapon(m_vDefender, JQ_PushDIR::None, 0.0f, 0.0f);
    auto vSword = Sword();
    vSword->GetObject()->SetLocalPosition({0, 3, 2});
    // Half a unit less than the sword, as its owner stands at z = 0.5: both weapons end up at (0,
    // 3, 2) in the world.
    vOther->GetObject()->SetLocalPosition({0, 3, 1.5f});
    vOther->GetObject()->SetActive(true);
    Swing(vSword);
    EXPECT_TRUE(m_vDefender->m_vHits.empty());
    EXPECT_TRUE(m_vAttacker->m_vHits.empty());
}

TEST_F(ColliderCtrlTest, HitBlendsAreDrawnFromTheSharedGeneratorOnlyWhenThereAreSome)
{
    auto vSword = Sword();
    JQ_Util::RandomSeed(7);
    EXPECT_EQ(vSword->a_iHitBlend(), 0);
    // If asking for a blend had drawn a number, this would be the second one after the seed and
    // differ from the first one drawn below.
    const int iNext = JQ_Util::Random(1000);
    JQ_Util::RandomSeed(7);
    EXPECT_EQ(JQ_Util::Random(1000), iNext);

    FieldOf<std::vector<int>>(vSword, "m_vHitBlends") = {4, 5, 6};
    for (int i = 0; i < 10; ++i) {
        const int iBlend = vSword->a_iHitBlend();
        EXPECT_TRUE(iBlend >= 4 && iBlend <= 6) << iBlend;
    }
}

TEST_F(ColliderCtrlTest, AnEffectHostStrikesAsItsSourceAndSkipsWhatItStruck)
{
    auto vSource = m_vAttacker->a_vColliderHost();
    vSource->a_dicHIT()->insert_or_assign(m_vDefender->a_iID(), m_vDefender);
    auto vEffect = engine::Object::Create("Effect")->AddComponent<JQ_ColliderHostCtrl>();
    // The effect takes over the source's unit and a copy of its hit table.
    vEffect->ResetData(vSource);
    EXPECT_TRUE(vEffect->a_vHostUnit() == m_vAttacker);
    EXPECT_TRUE(vEffect->a_dicHIT()->contains(m_vDefender->a_iID()));
    // Its own table is its own: the source's next swing does not change it.
    vSource->a_dicHIT()->clear();
    EXPECT_TRUE(vEffect->a_dicHIT()->contains(m_vDefender->a_iID()));

    // A null source is allowed and empties the host: unit, active skill and table.
    vEffect->ResetData(nullptr);
    EXPECT_FALSE(vEffect->a_vHostUnit());
    EXPECT_FALSE(vEffect->a_vActiveSkill());
    EXPECT_TRUE(vEffect->a_dicHIT()->empty());
}

TEST_F(ColliderCtrlTest, AnAreaForOneKindOfUnitIgnoresTheOthers)
{
    for (const bool bListed : {true, false}) {
        auto vZone = FallZone();
        // FallZone returns the area switched on; it goes off again so that the callback and the
        // unit list are in place before anything can enter.
        vZone->GetObject()->SetActive(false);
        FieldOf<std::vector<Shared<Callback>>>(vZone, "m_vOnTriggerEnter") = {Note("Zone", "NoteEnter")};
        FieldOf<std::vector<JQ_TriggerUnitType>>(vZone, "m_vTriggerUnitTYPEs") = {
            bListed ? JQ_TriggerUnitType::None : JQ_TriggerUnitType::Char};
        vZone->GetObject()->SetActive(true);
        g_vNotes.clear();
        // The area spans x from 9 to 14, so the unit starts 0.2 inside its edge. It counts as type
        // None, which is why the list holding None accepts it and the one holding Char does not.
        auto vUnit = Monster("Unit", {9.2f, 0, 0});
        Frames(3);
        EXPECT_EQ(static_cast<bool>(vUnit->a_vFall()), bListed);
        EXPECT_EQ(g_vNotes.size(), bListed ? 1u : 0u);
        engine::Object::Destroy(vZone->GetObject());
        engine::Object::Destroy(vUnit->GetObject());
        Frames(2);
    }
}

} // namespace
} // namespace solvane::testing
