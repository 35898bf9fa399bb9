/*
 * Checks what JQ_ResMGR hands out: templates loaded by path, copies made from them, and the fixed
 * names and colours it keeps for grades, elements and sell conditions. The first test works on the
 * shared instance with registered templates, while the second calls static lookups and needs no
 * template. A lookup that cannot be met is expected to give null, an empty string or a default
 * entry, depending on the table.
 */
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_ItemIconCtrl.h"
#include "game/inventory/JQ_SellCondition.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

using ResMGRTest = solvane::testing::UiTest;

TEST_F(ResMGRTest, TemplatesComeFromTheBuiltInResourcesWhenNoBundleHasThem)
{
    UseTemplates({
        {"Prefabs/UI/Common/ui_item_icon",
         R"({"name": "ui_item_icon", "components": [{"class": "JQ_ItemIconCtrl"}]})"},
        {"Prefabs/Test/plain", R"({"name": "plain"})"},
    });
    auto vResMGR = JQ_ResMGR::a_inst();
    ASSERT_TRUE(vResMGR);
    auto vTemplate = vResMGR->Load("Prefabs/Test/plain");
    ASSERT_TRUE(vTemplate);
    EXPECT_TRUE(vTemplate->IsTemplate());
    EXPECT_FALSE(vResMGR->LoadText("Prefabs/Test/plain")) << "cached as a template, not a text";
    EXPECT_FALSE(vResMGR->Load(""));
    EXPECT_FALSE(vResMGR->Load("Prefabs/Test/missing"));
    // The global variant must fail in the same quiet way as Load when no template has the path.
    EXPECT_FALSE(vResMGR->LoadGlobalOBJ("Prefabs/Test/missing"));

    auto vCopy = vResMGR->Instantiate<engine::Object>("Prefabs/Test/plain");
    ASSERT_TRUE(vCopy);
    EXPECT_FALSE(vCopy->IsTemplate());
    // The type argument picks what is returned: the object itself for engine::Object, otherwise a
    // component of it, and null if the object has none of that class.
    EXPECT_FALSE(vResMGR->Instantiate<JQ_ItemIconCtrl>("Prefabs/Test/plain")) << "no such component";

    // The shared icon control is the template's own component; nothing is copied.
    auto vIconCtrl = vResMGR->a_vItemIconCtrl();
    ASSERT_TRUE(vIconCtrl);
    EXPECT_TRUE(vIconCtrl->GetObject()->IsTemplate());
    // Both accessors must lead to the same component.
    EXPECT_TRUE(vResMGR->GetItemIconCtrl() == vIconCtrl);
}

TEST_F(ResMGRTest, GradeAndElementTablesFallBackForOtherValues)
{
    EXPECT_EQ(JQ_ResMGR::GetGradeName(JQ_ItemGradeType::normal), "text_key_rarity1");
    EXPECT_EQ(JQ_ResMGR::GetGradeName(JQ_ItemGradeType::imperishability), "text_key_rarity8");
    // A grade of none has no name, yet it borrows the colour of normal, so code that only tints by
    // grade needs no special case.
    EXPECT_EQ(JQ_ResMGR::GetGradeName(JQ_ItemGradeType::none), "");
    EXPECT_EQ(JQ_ResMGR::GetRatingColor(JQ_ItemGradeType::none),
              JQ_ResMGR::GetRatingColor(JQ_ItemGradeType::normal));
    EXPECT_EQ(JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::normal), "5894A0FF");
    EXPECT_EQ(JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::hero), "00FFE9FF");

    EXPECT_EQ(JQ_ResMGR::GetElementColorHex(JQ_ElementType::Poison), "65FF8C96");
    // None has a colour of its own here, but an empty icon name and, further down, an empty DP
    // text.
    EXPECT_EQ(JQ_ResMGR::GetElementColorHex(JQ_ElementType::None), "B4000096");
    EXPECT_EQ(JQ_ResMGR::GetElementIconName(JQ_ElementType::Thunder), "element_electronic");
    EXPECT_EQ(JQ_ResMGR::GetElementIconName(JQ_ElementType::None), "");
    // With no localization table loaded a key reads as itself.
    EXPECT_EQ(JQ_ResMGR::GetElementAP(JQ_ElementType::Poison), "[65FF8C96]text_key_item_elementAP_poison[-]");
    // The text is the element's colour in brackets, then the key, then "[-]" to end the colour.
    EXPECT_EQ(JQ_ResMGR::GetElementDP(JQ_ElementType::Fire), "[FF0000FF]text_key_item_elementDP_fire[-]");
    EXPECT_EQ(JQ_ResMGR::GetElementDP(JQ_ElementType::None), "");

    EXPECT_EQ(JQ_ResMGR::GetSellConditionName(JQ_SellCondition::under2), "text_key_ui_under_2_option_del");
    // 9 is cast in as a value outside the named conditions, which selects the "no use" text.
    EXPECT_EQ(JQ_ResMGR::GetSellConditionName(JQ_SellCondition{9}), "text_key_ui_key_no_use");
    EXPECT_EQ(JQ_ResMGR::a_strAppVersion(), "Ver 1.86.77");
}

} // namespace
