// The unit's attached widgets, floating gauge and weapons.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;

// Checks what hangs on a unit: widgets shown or hidden by distance, the HP gauge and the weapon
// colliders. Several checks depend on earlier state, so the order of the steps within a test
// matters: the same distance or index can give another result after a different step.
class UnitUITest : public UnitBaseTest {
protected:
    Ref<JQ_GaugeCtrl> Gauge(const std::string& strName)
    {
        return engine::Object::Create(strName)->AddComponent<JQ_GaugeCtrl>();
    }
};

TEST_F(UnitUITest, AttachedWidgetsHideAndShowAcrossTwoBordersAUnitApart)
{
    auto vTarget = Unit("Main", Record(100));
    auto vUnit = Unit("U", Record(100));
    auto vCamera = engine::Object::Create("Camera")->AddComponent<JQ_CameraCtrl>();
    // Distances are measured from the camera's target, which stays at the origin while the other
    // unit is moved along x.
    vCamera->a_vTarget(vTarget);
    m_vScreen->SetCamera(vCamera);
    auto vHP = Gauge("HP");
    // Only the HP gauge is attached; the other three widgets may be null.
    vUnit->ResetUnitUI(vHP, nullptr, nullptr, nullptr);
    ASSERT_TRUE(vUnit->IsUnitUIEnabled());

    struct Step {
        float fDistance;
        bool bShown;
    };
    // 15.5 comes twice with opposite results. Between the two borders the widgets keep their last
    // state, so a unit hovering there does not flicker.
    for (const Step& s : {Step{15.5f, true}, Step{16.5f, false}, Step{15.5f, false}, Step{14.5f, true}}) {
        vUnit->GetObject()->SetPosition({s.fDistance, 0.0f, 0.0f});
        vUnit->CheckBoundUnitUI();
        EXPECT_EQ(vUnit->IsUnitUIEnabled(), s.bShown) << s.fDistance;
    }

    // Hiding with detach forgets the widgets; later updates leave them alone.
    vUnit->EnableUnitUI(false, true);
    EXPECT_FALSE(vUnit->IsUnitUIEnabled());
    // The gauge is switched on by hand and the unit moved to 20, well past the hiding border, so
    // it would be hidden again if it were still attached.
    vHP->GetObject()->SetActive(true);
    vUnit->GetObject()->SetPosition({20.0f, 0.0f, 0.0f});
    vUnit->CheckBoundUnitUI();
    EXPECT_TRUE(vHP->GetObject()->IsActiveSelf());
    EXPECT_FALSE(vUnit->IsUnitUIEnabled());
}

TEST_F(UnitUITest, TheHPGaugeClampsTheHPItselfAndAnInactiveGaugeTemplateMeansNoGauge)
{
    auto vUnit = Unit("U", Record(100));
    vUnit->a_iHP(140);
    // The gauge writes the clamped value back to the unit: 140 becomes the maximum of 100, and -3
    // becomes 0 below.
    vUnit->InitGaugeHP();
    EXPECT_EQ(vUnit->a_iHP(), 100);
    vUnit->a_iHP(-3);
    vUnit->UpdateGaugeHP();
    EXPECT_EQ(vUnit->a_iHP(), 0);

    auto vTemplate = engine::Object::Create("GaugeTemplate");
    vTemplate->SetActive(false);
    vUnit->m_vDynamicGaugeObject = vTemplate;
    EXPECT_FALSE(vUnit->CreateDynamicGaugeCtrl(JQ_RelationType::enemy, JQ_UnitType::None));
}

TEST_F(UnitUITest, WeaponsSwitchByIndexAndEverySwitchClearsTheHitTable)
{
    auto vUnit = Unit("U", Record(100));
    auto vHost = vUnit->GetObject()->AddComponent<JQ_ColliderHostCtrl>();
    // The hit table belongs to this host, so it is linked before any weapon is switched.
    vUnit->m_vColliderHost = vHost;
    std::vector<Ref<engine::Collider>> vBoxes;
    for (int i = 0; i < 3; ++i) {
        auto vObj = engine::Object::Create("Weapon" + std::to_string(i), vUnit->GetObject());
        vBoxes.push_back(vObj->AddComponent<engine::BoxCollider>());
        vUnit->m_vWeapons.push_back(vObj->AddComponent<JQ_ColliderCtrl>());
    }
    vUnit->InitWeapon();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(vBoxes[i]->IsEnabled());
        EXPECT_TRUE(vUnit->m_vWeapons[i]->a_bIsWeapon());
    }

    // Any entry will do to show the clearing, so the unit itself is put in.
    vHost->a_dicHIT()->insert_or_assign(1, vUnit);
    vUnit->EnableWeapon(5);
    EXPECT_TRUE(vHost->a_dicHIT()->empty()) << "no weapon 5, but the table is cleared";
    for (const auto& vBox : vBoxes) {
        EXPECT_FALSE(vBox->IsEnabled());
    }
    // Switching on one index leaves the others off, so at most one weapon is live until
    // EnableAllWeapon is called.
    vUnit->EnableWeapon(1);
    EXPECT_TRUE(vBoxes[1]->IsEnabled());
    EXPECT_FALSE(vBoxes[0]->IsEnabled());
    vUnit->DisableWeapon();
    EXPECT_FALSE(vBoxes[1]->IsEnabled());
    vUnit->EnableAllWeapon(true);
    EXPECT_TRUE(vBoxes[0]->IsEnabled() && vBoxes[2]->IsEnabled());
    vUnit->InActive_WeaponCollider();
    EXPECT_FALSE(vBoxes[0]->IsEnabled() || vBoxes[1]->IsEnabled() || vBoxes[2]->IsEnabled());
}

} // namespace
