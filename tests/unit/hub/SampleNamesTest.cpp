// The sample texts call one thing by one name on every screen, in both languages: the
// five upgrade stones, the hunting field and the consumables; and they write its figures
// as the rest do.
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/widgets/Localization.h"
#include "tests/support/ChartRows.h"

namespace {

using engine::Localization;

class SampleNamesTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(solvane::testing::LoadGameTexts());
        Localization::SetLanguage(GetParam());
    }

    void TearDown() override { Localization::Clear(); }
};

TEST_P(SampleNamesTest, EachUpgradeStoneHasOneNameWhereverItShows)
{
    struct Stone {
        const char* strResource; // the resource chart's name: bag, rewards, result
        const char* strItem;     // the growth screens' material name
        const char* strDungeon;  // the day dungeon's and the tower's promise
        const char* strShop;     // the shop's and "Choose Halcons"' rows
    };
    const std::vector<Stone> vStones = {
        {"text_key_resource_fire_halcon", "text_key_item_halcon_fire", "text_key_resource_upgrade_stone_fire",
         "text_key_shop_item_2011_0"},
        {"text_key_resource_ice_halcon", "text_key_item_halcon_ice", "text_key_resource_upgrade_stone_ice",
         "text_key_shop_item_2012_0"},
        {"text_key_resource_thunder_halcon", "text_key_item_halcon_thunder",
         "text_key_resource_upgrade_stone_thunder", "text_key_shop_item_2013_0"},
        {"text_key_resource_poison_halcon", "text_key_item_halcon_posion",
         "text_key_resource_upgrade_stone_poison", "text_key_shop_item_2014_0"},
        {"text_key_resource_dark_halcon", "text_key_item_halcon_dark", "text_key_resource_upgrade_stone_dark",
         "text_key_shop_item_2015_0"},
    };
    for (const auto& v : vStones) {
        const std::string strName = Localization::Get(v.strResource);
        EXPECT_EQ(Localization::Get(v.strItem), strName) << v.strItem;
        EXPECT_EQ(Localization::Get(v.strDungeon), strName) << v.strDungeon;
        EXPECT_EQ(engine::Format(Localization::Get(v.strShop), 10).find(strName), 0u) << v.strShop;
    }
}

TEST_P(SampleNamesTest, TheHuntingFieldHasOneNameWhereverItShows)
{
    const std::string strName = Localization::Get("text_key_ui_playlist_trialofvalor");
    for (const char* strKey : {"text_key_town_button_subjugate", "text_key_tutorial_button_suppression"}) {
        EXPECT_EQ(Localization::Get(strKey), strName) << strKey;
    }
    // Longer texts begin with it or carry it.
    for (const char* strKey : {"text_key_stage_name_subjugate_601", "text_key_stage_name_subjugate_602",
                               "text_key_stage_name_60101", "text_key_resource_supp_point",
                               "text_key_ui_auto_potion_suppression", "text_key_town_npc_valor"}) {
        const std::string strText = Localization::Get(strKey);
        const bool bCarries =
            strText.find(strName) != std::string::npos || strText.find("hunting field") != std::string::npos;
        EXPECT_TRUE(bCarries) << strKey << ": " << strText;
    }
}

// What a sweep spends is bought, given and missed under the resource table's name, and
// so are the boosters and the potion.
TEST_P(SampleNamesTest, ConsumablesKeepTheirResourceNames)
{
    struct Named {
        const char* strResource;
        std::vector<const char*> vKeys;
    };
    const std::vector<Named> vThings = {
        {"text_key_resource_suppress_boost",
         {"text_key_ui_suppress", "text_key_ui_shop_tab_suppboost", "text_key_shop_item_4001_0",
          "text_key_not_enough_suppressboost"}},
        {"text_key_resource_gold_boost", {"text_key_ui_gold_boost", "text_key_shop_item_5001_0"}},
        {"text_key_resource_exp_boost", {"text_key_ui_exp_boost", "text_key_shop_item_5002_0"}},
        {"text_key_resource_item_boost", {"text_key_ui_item_boost", "text_key_shop_item_5003_0"}},
        {"text_key_resource_hp_potion", {"text_key_hp_potion", "text_key_shop_item_4002_0"}},
    };
    for (const auto& vThing : vThings) {
        std::string strName = Localization::Get(vThing.strResource);
        for (const char* strKey : vThing.vKeys) {
            std::string strText = Localization::Get(strKey);
            // Sentences carry the name in lower case, plurals with an ending.
            for (auto* s : {&strName, &strText}) {
                for (auto& c : *s) {
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                }
            }
            EXPECT_NE(strText.find(strName), std::string::npos) << strKey << ": " << strText;
        }
    }
}

// The hunting field window's rewards group their thousands, as every other figure does.
TEST_P(SampleNamesTest, TheHuntingFieldWindowGroupsThousands)
{
    for (const char* strKey : {"text_key_ui_owned_guild_reward_min", "text_key_ui_owned_guild_reward_max",
                               "text_key_format_reward_gold", "text_key_format_reward_exp"}) {
        const std::string strText = engine::Format(Localization::Get(strKey), 30000);
        EXPECT_NE(strText.find("30,000"), std::string::npos) << strKey << ": " << strText;
    }
}

// "MAX" beside a full counter is English; the Korean table has its own word.
TEST(SampleNamesKoreanTest, TheFullCounterIsKoreanInKorean)
{
    ASSERT_NO_FATAL_FAILURE(solvane::testing::LoadGameTexts());
    Localization::SetLanguage("한국어");
    EXPECT_EQ(Localization::Language(), "한국어");
    EXPECT_EQ(Localization::Get("text_key_ui_max"), "최대");
    Localization::Clear();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SampleNamesTest, ::testing::Values("English", "한국어"));

} // namespace
