// Which touches count as hits, and the damage of a hit against numbers worked out by
// hand in single precision, with the draws of the shared generator in their order.
#include <gtest/gtest.h>

#include "game/foundation/JQ_Util.h"
#include "game/hud/JQ_DamageType.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_ColliderObjCtrl.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;
using Result = JQ_UnitBase::DamageResult;

// Each test builds an attacker and a defender with Make, gives their records stats, hangs an
// attack collider on the attacker with Weapon and passes it to the defender's CalcDAMAGE or OnHIT.
// Results are read back from HP, from the records or from the requests gathered in m_vScreen.
// Formula rows and fixed rates have to be in place before the hit, because they decide the rolls
// and ranges it uses.
class UnitDamageTest : public UnitBaseTest {
protected:
    // Holds the unit together with the record behind it, so a test can change stats after the unit
    // exists and the next hit already uses them.
    struct Fighter {
        Ref<JQ_ProbeUnit> vUnit;
        Shared<JQ_ProbeRecord> vDB;
    };

    // The unit starts at the full iHP of its record, which is why expected HP is written as that
    // number minus the damage.
    Fighter Make(const std::string& strName, int iHP, JQ_UnitType eKind = JQ_UnitType::None)
    {
        auto vDB = Record(iHP);
        return {Unit(strName, vDB, eKind), vDB};
    }

    // An attack collider of the unit, its host carrying the skill when one is given.
    Ref<JQ_ColliderCtrl> Weapon(const Ref<JQ_ProbeUnit>& vUnit, Shared<JQ_SkillBase> vSkill = nullptr)
    {
        auto vObj = engine::Object::Create("Weapon", vUnit->GetObject());
        auto vHost = vObj->AddComponent<JQ_ColliderHostCtrl>();
        // The host leads from the collider back to its attacker. Both links are set directly
        // through FieldOf, since no skill or animation runs here to make them.
        FieldOf<Ref<JQ_UnitBase>>(vHost, "m_vHostUnit") = vUnit;
        vUnit->m_vColliderHost = vHost;
        // The skill is stored on the unit, so calling Weapon without one also clears a skill set
        // earlier. A test can swap the skill later through m_vSkill and keep the same collider.
        vUnit->m_vSkill = vSkill;
        auto vCollider = vObj->AddComponent<JQ_ColliderCtrl>();
        FieldOf<Ref<JQ_ColliderHostCtrl>>(vCollider, "m_vColliderHost") = vHost;
        return vCollider;
    }
};

TEST_F(UnitDamageTest, AHitAddsItsMainElementAndPiercePartsWithEveryTruncation)
{
    // The upper bound of a range is exclusive, so 110 to 111 can only draw 110. This pins the
    // random part: 135 x 110 / 100 = 148, while 111 would give 149.
    AddFormula(JQ_StatType::DI, {110.0f, 111.0f, 100.0f});
    auto A = Make("A", 100);
    auto D = Make("D", 1000);
    A.vDB->SetStat(JQ_StatType::AP, 100);
    A.vDB->SetStat(JQ_StatType::ExtraAP, 20);
    D.vDB->SetStat(JQ_StatType::DP, 30);
    D.vDB->SetStat(JQ_StatType::ExtraDP, 10);
    A.vDB->m_vElementAP = {1, 2, 0, 0, 0};
    D.vDB->m_vElementDP = {0, 5, 0, 0, 0};
    A.vDB->SetStat(JQ_StatType::PierceAP, 3);
    D.vDB->SetStat(JQ_StatType::PierceDP, 1);
    auto vSkill = Shared<JQ_ProbeSkill>::Make();
    vSkill->SetStat(JQ_StatType::AP, 10);
    vSkill->SetStat(JQ_StatType::ElementAP, 4);
    vSkill->m_fBlendRate = 1.5f;
    A.vUnit->a_fActiveOverforceRate(1.5f);

    // base 80 + 10 = 90; int(1.5 x 90) = 135; 135 x 110 / 100 = 148; int(148 x 1.5) = 222.
    // Fire 1 is below 2; ice 2 - 5 + 4 = 1, int(1.5) = 1, int(1 x 1.5) = 1.
    // Pierce 3 - 1 = 2, int(1.5 x 2) = 3, int(3 x 1.5) = 4. In all 227.
    EXPECT_EQ(D.vUnit->CalcDAMAGE(Weapon(A.vUnit, vSkill)), Result::Success);
    // 222 + 1 + 4 = 227. Each part is cut to an integer before the next factor and before the sum,
    // so joining the multiplications or rounding once at the end would change the result.
    EXPECT_EQ(D.vUnit->a_iHP(), 1000 - 227);
}

TEST_F(UnitDamageTest, RatesMultiplyInSinglePrecision)
{
    // 0.7f x 0.1f x 100 is 7.0000000298 in floats (7), 6.99999... in doubles (6).
    m_vScreen->m_fDR = 0.1f;
    // No DI row is added here, so only the two rates act on the 100 AP. A change to double
    // arithmetic would take 6 instead of 7 and leave 994.
    auto A = Make("A", 100);
    auto D = Make("D", 1000);
    A.vDB->SetStat(JQ_StatType::AP, 100);
    auto vSkill = Shared<JQ_ProbeSkill>::Make();
    vSkill->m_fBlendRate = 0.7f;
    D.vUnit->CalcDAMAGE(Weapon(A.vUnit, vSkill));
    EXPECT_EQ(D.vUnit->a_iHP(), 993);
}

TEST_F(UnitDamageTest, AFailedHitRollMissesExceptOnDefendersWithoutDodgeAndForAncientSkills)
{
    // A rate of 0 makes each hit roll fail, so a hit that still lands has got past the roll by one
    // of the exceptions.
    FixRate(JQ_StatType::HR, 0);
    auto A = Make("A", 100);
    auto D = Make("D", 1000);
    A.vDB->SetStat(JQ_StatType::AP, 50);
    A.vDB->SetStat(JQ_StatType::AL, 10);
    // A DL above 0 is what gives the defender a dodge at all; with 0, as set further down, the
    // failing roll no longer matters.
    D.vDB->SetStat(JQ_StatType::DL, 1);
    auto vWeapon = Weapon(A.vUnit);
    EXPECT_EQ(D.vUnit->CalcDAMAGE(vWeapon), Result::Miss);
    EXPECT_EQ(D.vUnit->a_iHP(), 1000);

    auto vAncient = Shared<JQ_ProbeSkill>::Make();
    vAncient->m_bAncient = true;
    A.vUnit->m_vSkill = vAncient;
    EXPECT_EQ(D.vUnit->CalcDAMAGE(vWeapon), Result::Success);
    // The same collider deals its 50 again and again here, 1000 to 950 to 900. The limit of one
    // hit per swing belongs to OnHIT, not to CalcDAMAGE.
    EXPECT_EQ(D.vUnit->a_iHP(), 950);

    A.vUnit->m_vSkill = nullptr;
    D.vDB->SetStat(JQ_StatType::DL, 0);
    EXPECT_EQ(D.vUnit->CalcDAMAGE(vWeapon), Result::Success);
    EXPECT_EQ(D.vUnit->a_iHP(), 900);

    // Without an attacker's record there is nothing to compute.
    A.vUnit->m_vUnitBaseDB = nullptr;
    // A missing record and a missing collider both answer Miss, so callers get a normal result for
    // a hit that can't be computed.
    EXPECT_EQ(D.vUnit->CalcDAMAGE(vWeapon), Result::Miss);
    EXPECT_EQ(D.vUnit->CalcDAMAGE(nullptr), Result::Miss);
}

TEST_F(UnitDamageTest, TheSharedGeneratorIsDrawnInTheProtocolOrderEvenForAMonstersBlood)
{
    AddFormula(JQ_StatType::HR, {1.0f, 50.0f, 0.0f, 0.0f});
    AddFormula(JQ_StatType::CriticalHR, {1.0f, 50.0f, 0.0f, 0.0f});
    AddFormula(JQ_StatType::DI, {90.0f, 111.0f, 100.0f});
    AddFormula(JQ_StatType::CriticalDI, {100.0f, 131.0f, 100.0f});
    AddFormula(JQ_StatType::ElementDI, {80.0f, 121.0f, 100.0f});
    AddFormula(JQ_StatType::PierceDI, {50.0f, 151.0f, 100.0f});
    AddFormula(JQ_StatType::BloodDI, {100.0f, 201.0f, 100.0f});

    // The draws by hand: hit roll, main range, critical roll and range, fire, pierce,
    // and the blood range that no monster is healed by. A seed where both rolls succeed.
    int iSeed = 1;
    int iExpected = 0;
    int iNext = 0;
    // Each try reseeds, so draws left over from a rejected seed don't reach the next one. The
    // order of the calls below is the thing under test: swapping two of them would expect other
    // numbers.
    for (;; ++iSeed) {
        JQ_Util::RandomSeed(iSeed);
        const bool bHit = JQ_Util::Random(0, 100) < 50;
        const int iMain = 100 * JQ_Util::Random(90, 111) / 100;
        const bool bCritical = JQ_Util::Random(0, 100) < 50;
        if (!bHit || !bCritical) {
            continue;
        }
        // The multiplication comes before the integer division, as in 20 x 117 / 100 = 23.
        // Dividing first would cut most factors to 0 or 1.
        const int iCritical = 20 * JQ_Util::Random(100, 131) / 100;
        const int iFire = 10 * JQ_Util::Random(80, 121) / 100;
        const int iPierce = 10 * JQ_Util::Random(50, 151) / 100;
        // The value is thrown away but the draw must stay, because iNext below is the number that
        // follows it.
        JQ_Util::Random(100, 201);
        iExpected = iMain + iCritical + iFire + iPierce;
        iNext = JQ_Util::Random();
        break;
    }

    auto A = Make("A", 100);
    // The parts can reach at most 110 + 26 + 12 + 15 = 163, so 10000 HP keeps the defender alive
    // and the subtraction exact.
    auto D = Make("D", 10000);
    A.vDB->SetStat(JQ_StatType::AP, 100);
    A.vDB->SetStat(JQ_StatType::AL, 10);
    A.vDB->SetStat(JQ_StatType::CriticalAL, 10);
    A.vDB->SetStat(JQ_StatType::CriticalAP, 20);
    A.vDB->m_vElementAP = {10, 0, 0, 0, 0};
    A.vDB->SetStat(JQ_StatType::PierceAP, 10);
    A.vDB->SetStat(JQ_StatType::BloodAP, 5);
    // Without this DL the hit would land whatever the roll said, and the 50 percent roll would not
    // be tested.
    D.vDB->SetStat(JQ_StatType::DL, 1);
    // Half of its 100 HP leaves room for a heal to show; at full HP the check below would pass
    // even if blood healed a monster.
    A.vUnit->a_iHP(50);
    // Seeded only after the units and stats are set up, so nothing they do can use up a draw.
    // Weapon still runs between the seeding and the hit, and so must not draw from the generator.
    JQ_Util::RandomSeed(iSeed);
    D.vUnit->CalcDAMAGE(Weapon(A.vUnit));
    EXPECT_EQ(D.vUnit->a_iHP(), 10000 - iExpected);
    EXPECT_EQ(A.vUnit->a_iHP(), 50) << "a monster's blood heals nobody";
    EXPECT_EQ(JQ_Util::Random(), iNext) << "the blood range was drawn, and nothing more";
}

TEST_F(UnitDamageTest, OnlineTheHitTravelsAsPartsWithTheCriticalCarryingTheTotal)
{
    // The range 100 to 101 always draws 100, so the main part goes through unscaled.
    AddFormula(JQ_StatType::DI, {100.0f, 101.0f, 100.0f});
    FixRate(JQ_StatType::CriticalHR, 100);
    m_vScreen->m_bNet = true;
    auto A = Make("A", 100, JQ_UnitType::Char);
    auto D = Make("D", 1000);
    A.vUnit->a_lUnitID(42);
    A.vDB->SetStat(JQ_StatType::AP, 100);
    A.vDB->SetStat(JQ_StatType::pveAP, 5);
    A.vDB->SetStat(JQ_StatType::CriticalAL, 10);
    A.vDB->SetStat(JQ_StatType::CriticalAP, 20);
    A.vDB->m_vElementAP = {10, 0, 0, 0, 0};
    A.vDB->SetStat(JQ_StatType::PierceAP, 8);
    A.vDB->SetStat(JQ_StatType::BloodAP, 6);
    D.vDB->SetStat(JQ_StatType::DP, 20);
    D.vDB->SetStat(JQ_StatType::CriticalDP, 5);
    D.vDB->m_vElementDP = {4, 0, 0, 0, 0};
    D.vDB->SetStat(JQ_StatType::PierceDP, 2);
    D.vDB->SetStat(JQ_StatType::BloodDP, 1);
    D.vUnit->a_lUnitID(9);

    // 100 - 20 + 5 = 85; critical 20 - 5 = 15, total 100; fire 10 - 4 = 6; pierce 8 - 2 = 6.
    D.vUnit->CalcDAMAGE(Weapon(A.vUnit));
    EXPECT_EQ(D.vUnit->a_iHP(), 1000) << "nothing changes before the acknowledgement";
    // One call sends two requests, the attacker's heal first and the hit second. The heal goes out
    // although the attacker is at full HP.
    ASSERT_EQ(m_vScreen->m_vDefends.size(), 2u);
    const auto& vHeal = m_vScreen->m_vDefends[0];
    EXPECT_EQ(vHeal->m_lTargetID, 42) << "the attacker's blood heal: 6 - 1";
    // A heal travels as negative damage, while its entry in the value list stays positive.
    EXPECT_EQ(vHeal->m_iDamage, -5);
    EXPECT_EQ(vHeal->m_vDT, (std::vector<int>{static_cast<int>(JQ_DamageType::reflect)}));
    EXPECT_EQ(vHeal->m_vDV, (std::vector<int>{5}));
    const auto& vHit = m_vScreen->m_vDefends[1];
    EXPECT_EQ(vHit->m_btAction, 0);
    EXPECT_EQ(vHit->m_btAttackTYPE, static_cast<int>(JQ_UnitType::Char));
    EXPECT_EQ(vHit->m_btTargetTYPE, static_cast<int>(JQ_UnitType::None));
    EXPECT_EQ(vHit->m_lTargetID, 9);
    EXPECT_EQ(vHit->m_iDamage, 112);
    EXPECT_EQ(vHit->m_vDT, (std::vector<int>{2, 6, 5}));
    // The critical entry holds 85 + 15 = 100 and not just the 15, so the main part has no entry of
    // its own and the list still adds up to the 112 of m_iDamage.
    EXPECT_EQ(vHit->m_vDV, (std::vector<int>{100, 6, 6}));

    // An attacker driven by another client reports its own hits.
    m_vScreen->m_vDefends.clear();
    A.vUnit->ResetHostID(99);
    EXPECT_EQ(D.vUnit->CalcDAMAGE(Weapon(A.vUnit)), Result::Success);
    EXPECT_TRUE(m_vScreen->m_vDefends.empty());
}

TEST_F(UnitDamageTest, OfflineACharactersBloodHealsItUpToItsMaximum)
{
    auto A = Make("A", 100, JQ_UnitType::Char);
    auto D = Make("D", 1000);
    A.vDB->SetStat(JQ_StatType::AP, 10);
    A.vDB->SetStat(JQ_StatType::BloodAP, 30);
    // 90 + 30 would be 120; the heal stops at the record's 100.
    A.vUnit->a_iHP(90);
    D.vUnit->CalcDAMAGE(Weapon(A.vUnit));
    EXPECT_EQ(A.vUnit->a_iHP(), 100);
    EXPECT_EQ(D.vUnit->a_iHP(), 990) << "blood is no damage";
}

TEST_F(UnitDamageTest, ATwoWayGaugeClimbsForTeamZeroAndFallsForTeamOne)
{
    auto A = Make("A", 100);
    A.vDB->SetStat(JQ_StatType::AP, 300);
    auto vGate = engine::Object::Create("Gate")->AddComponent<JQ_ProbeUnit>();
    vGate->m_eTwoWayGaugeType = JQ_TwoWayGaugeType::Normal;
    // With a record of 1000 this gauge runs up to 2000, twice the usual maximum, which is why the
    // HP values below lie above 1000.
    vGate->ResetDB(Record(1000), nullptr, {}, {}, {}, 0, 0);
    vGate->RegUNIT(0);
    auto vWeapon = Weapon(A.vUnit);

    vGate->a_iHP(1900);
    A.vUnit->a_vTeam(1);
    EXPECT_EQ(vGate->CalcDAMAGE(vWeapon), Result::Success);
    // Team 1 pulls the gauge down, 1900 - 300 = 1600. Team 0 pushes it up by the same amount, 1500
    // + 300 = 1800.
    EXPECT_EQ(vGate->a_iHP(), 1600);

    vGate->a_iHP(1500);
    A.vUnit->a_vTeam(0);
    EXPECT_EQ(vGate->CalcDAMAGE(vWeapon), Result::Success);
    EXPECT_EQ(vGate->a_iHP(), 1800);
    // Stopping at the top, where the gate is beaten.
    EXPECT_EQ(vGate->CalcDAMAGE(vWeapon), Result::DamageOnly);
    // 1800 + 300 would be 2100, cut to 2000. Being beaten at the top end gives the same DamageOnly
    // answer as a normal unit's death at 0.
    EXPECT_EQ(vGate->a_iHP(), 2000);
}

TEST_F(UnitDamageTest, AKillGivesTheAttackerItsGainsAndAnswersDamageOnlyExceptOverAFall)
{
    auto A = Make("A", 100);
    auto D = Make("D", 50);
    A.vDB->SetStat(JQ_StatType::AP, 100);
    D.vDB->m_lDropGold = 30;
    D.vDB->m_lDropEXP = 100;
    EXPECT_EQ(D.vUnit->CalcDAMAGE(Weapon(A.vUnit)), Result::DamageOnly);
    EXPECT_EQ(D.vUnit->a_iHP(), 0);
    EXPECT_EQ(A.vDB->m_vGolds, (std::vector<std::int64_t>{30}));
    // The 100 damage counts only up to the 50 HP that were left, so the share is 50 / 50 and the
    // EXP is 100, not 200.
    EXPECT_EQ(A.vDB->m_vEXPs, (std::vector<float>{100.0f})) << "the whole 50 of 50 HP";
    ASSERT_EQ(m_vScreen->m_vMissions.size(), 1u);
    EXPECT_TRUE(m_vScreen->m_vMissions[0].first == A.vDB);

    auto E = Make("E", 50);
    auto vZone = engine::Object::Create("Fall")->AddComponent<JQ_ColliderObjCtrl>();
    // The hit kills E just as it killed D; the fall zone alone turns the answer from DamageOnly
    // into Success.
    E.vUnit->EnableFall(vZone, true);
    EXPECT_EQ(E.vUnit->CalcDAMAGE(Weapon(A.vUnit)), Result::Success) << "the push over the edge plays";
}

TEST_F(UnitDamageTest, OneSwingHitsAUnitOnceAndSkillFlagsLetHitsPass)
{
    auto A = Make("A", 100);
    auto D = Make("D", 100);
    auto vWeapon = Weapon(A.vUnit);
    EXPECT_EQ(D.vUnit->OnHIT(vWeapon), JQ_HitResult::Hit);
    // The attacker remembers whom this swing has touched, so a second contact passes until
    // EnableWeapon clears that memory.
    EXPECT_EQ(D.vUnit->OnHIT(vWeapon), JQ_HitResult::Pass);
    A.vUnit->EnableWeapon(0);
    EXPECT_EQ(D.vUnit->OnHIT(vWeapon), JQ_HitResult::Hit) << "switching weapons clears the table";

    auto vImmortal = Shared<JQ_ProbeSkill>::Make();
    vImmortal->m_bImmortal = true;
    D.vUnit->m_vSkill = vImmortal;
    // Cleared before the check so that the pass comes from the immortal skill and not from the
    // earlier hit.
    A.vUnit->EnableWeapon(0);
    EXPECT_EQ(D.vUnit->OnHIT(vWeapon), JQ_HitResult::Pass);
    auto vAncient = Shared<JQ_ProbeSkill>::Make();
    vAncient->m_bAncient = true;
    A.vUnit->m_vSkill = vAncient;
    // No clearing is needed in between: the pass against the immortal skill does not use up the
    // swing.
    EXPECT_EQ(D.vUnit->OnHIT(vWeapon), JQ_HitResult::Hit) << "an ancient attack goes through immortality";

    A.vUnit->EnableWeapon(0);
    D.vUnit->m_vSkill = vAncient;
    // Both sides carry the ancient skill now, and the defender's one wins.
    EXPECT_EQ(D.vUnit->OnHIT(vWeapon), JQ_HitResult::Pass) << "an ancient skill ignores every hit";
    D.vUnit->m_vSkill = nullptr;
    D.vDB->m_bCanAttack = false;
    // The attacker still has its ancient skill, so a record that can't be attacked stops even
    // that.
    EXPECT_EQ(D.vUnit->OnHIT(vWeapon), JQ_HitResult::Pass);
    EXPECT_EQ(D.vUnit->OnHIT(nullptr), JQ_HitResult::Pass);
}

} // namespace
