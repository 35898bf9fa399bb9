// The elemental effect holder takes its effects from the template, one per element.
#include <gtest/gtest.h>

#include "game/data/charts/JQ_ElementType.h"
#include "game/skills/JQ_AncientElementalCtrl.h"
#include "tests/unit/units/UnitBaseFixture.h"

namespace {

using solvane::testing::UnitBaseTest;

TEST_F(UnitBaseTest, TheElementalHolderKeepsOneTemplateEffectPerElementInElementOrder)
{
    auto vHolder = engine::Object::Create("FX")->AddComponent<JQ_AncientElementalCtrl>();
    std::vector<Ref<engine::Object>> vFXs;
    for (const char* strName : {"Fire", "Ice", "Thunder", "Poison", "Dark"}) {
        vFXs.push_back(engine::Object::Create(strName, vHolder->GetObject()));
    }
    // Content writes the list through the class registry, as a template does.
    FieldOf<std::vector<Ref<engine::Object>>>(vHolder, "m_vAncinetFXs") = vFXs;
    ASSERT_EQ(vHolder->a_vAncinetFXs().size(), 5u);
    EXPECT_EQ(vHolder->a_vAncinetFXs()[static_cast<std::size_t>(JQ_ElementType::Thunder)]->Name(), "Thunder");
    EXPECT_EQ(vHolder->a_vAncinetFXs()[static_cast<std::size_t>(JQ_ElementType::Dark)]->Name(), "Dark");
}

} // namespace
