// The character information panel: the shown character (set, else the selected one),
// level and experience rate, stat rows without room for stats of value 0, no arrows
// between equal values, and closing back to the item view.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ProgressBar.h"
#include "game/hub/JQ_CharacterInfoCtrl.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

// Each test gets a fresh panel in m_vRoot with three stat rows and reads the result back from the
// labels, the bar and the active flags of the children. The character behind it is m_vCharDB from
// the base fixture, which the panel falls back on because no test sets one.
class CharacterInfoPanelTest : public PlayModeTest {
protected:
    TemplateList Templates() const override
    {
        std::string strRows;
        std::string strNames;
        std::string strValues;
        // Builds the name references, the value references and the row objects in one pass, so
        // that entry i of both arrays points into Row i. The separator is left out for the first
        // entry to keep the JSON valid. Arrow lies under Value and starts inactive.
        for (int i = 0; i < 3; ++i) {
            const std::string strIndex = std::to_string(i);
            strNames += std::string(i ? ", " : "") + "\"#Stats/Row" + strIndex + "/Name:Localize\"";
            strValues += std::string(i ? ", " : "") + "\"#Stats/Row" + strIndex + "/Value:Label\"";
            strRows += std::string(i ? ", " : "") + R"({"name": "Row)" + strIndex + R"(", "children": [
                {"name": "Name", "components": [{"class": "Label"}, {"class": "Localize"}]},
                {"name": "Value", "components": [{"class": "Label"}],
                 "children": [{"name": "Arrow", "active": false, "components": [{"class": "Sprite"}]}]}]})";
        }
        // Fields of the panel that these tests do not look at are set to null explicitly. A test
        // that needs one of them has to give it an object in the template and take it out of this
        // list.
        const std::string strNulls = R"("m_vName": null, "m_vAttack": null, "m_vDefense": null, "m_vHP": null,
            "m_vPanel": null, "m_vItemRating": null, "m_vChemiCenterLine": null, "m_vStatCenterLine": null,
            "m_vStatBG": null, "m_vStatBGDeco": null, "m_vAverageRating": null, "m_vCostumeStatBG": null,
            "m_vCostumeStatBGDeco": null, "m_vCostumeStatObject": null, "m_vChemiStatObject": null,
            "m_vBaseStatObject": null, "m_vScrollView": null, "m_vTable": null, "m_vAncientBuffEffect": null)";
        return {{"Prefabs/Test/character_info",
                 R"({"name": "Info", "components": [{"class": "JQ_CharacterInfoCtrl",
                    "fields": {)" +
                     strNulls + R"(, "m_vLevel": "#Level", "m_vEXP": "#Exp",
                      "m_vEXPText": "#ExpText", "m_vUserItemInfo": "#ItemInfo",
                      "m_vStatusNames": [)" +
                     strNames + R"(], "m_vStatusValues": [)" + strValues + R"(],
                      "m_vUpArrowColor": [[0, 1, 0, 1], [1, 0, 0, 1], [1, 1, 1, 1]]}}],
                  "children": [{"name": "Level", "components": [{"class": "Label"}]},
                    {"name": "Exp", "components": [{"class": "ProgressBar"}]},
                    {"name": "ExpText", "components": [{"class": "Label"}]},
                    {"name": "ItemInfo", "active": false}, {"name": "Stats", "children": [)" +
                     strRows + "]}]}"}};
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        LoadStages({});
        // The formats must be loaded before a test fills the panel, because the expected "57%"
        // comes from the first of them.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_ui_format_val_rate,{0}%\n"
                                               "text_key_ui_format_wealth,{0}\n")
                        .Ok());
        m_vRoot = Make("Prefabs/Test/character_info");
        // Stops SetUp if the template could not be made, since the next line calls through
        // m_vRoot.
        ASSERT_TRUE(m_vRoot);
        m_vPanel = m_vRoot->GetComponent<JQ_CharacterInfoCtrl>();
    }

    void TearDown() override
    {
        engine::Localization::Clear();
        PlayModeTest::TearDown();
    }

    Ref<engine::Object> m_vRoot;
    Ref<JQ_CharacterInfoCtrl> m_vPanel;
};

TEST_F(CharacterInfoPanelTest, ShowsTheSelectedCharactersLevelAndExperienceRate)
{
    // The experience is set first and UpdateSTATs is called before the panel is filled, so the
    // panel reads values that already match the 57 points.
    m_vCharDB->a_lEXP(57);
    m_vCharDB->UpdateSTATs();
    m_vPanel->ResetCharacterInfo();
    EXPECT_EQ(m_vPanel->a_vDB(), m_vCharDB) << "no character set: the selected one";
    EXPECT_EQ(Text(m_vRoot, "Level"), "Lv. 1");
    EXPECT_EQ(Text(m_vRoot, "ExpText"), "57%") << "57 of the level's 100, in whole per cent";
    // The bar takes the fraction, 57 / 100 = 0.57, while the label shows the same rate as a whole
    // percentage.
    EXPECT_FLOAT_EQ(m_vRoot->Find("Exp")->GetComponent<engine::ProgressBar>()->Value(), 0.57f);
}

TEST_F(CharacterInfoPanelTest, StatsOfValueZeroShareOneRowAndEqualValuesShowNoArrow)
{
    // The sample character has no stat rules: every stat is 0, so each one writes the
    // first row and only the last one visited keeps it.
    m_vPanel->ResetCharacterInfo();
    // A row is only used up by a stat above 0. With three stats of 0 the write position never
    // leaves Row0, and the other two value labels end up hidden.
    EXPECT_TRUE(Shown(m_vRoot, "Stats/Row0/Value"));
    EXPECT_FALSE(Shown(m_vRoot, "Stats/Row1/Value"));
    EXPECT_FALSE(Shown(m_vRoot, "Stats/Row2/Value"));
    // All three stats are still recorded for the comparison, although only one row is visible, so
    // the size of this map says nothing about the number of rows shown.
    EXPECT_EQ(m_vPanel->a_StatComparevDic().size(), 3u);
    // The character is compared with itself, which makes every pair of values equal, and the arrow
    // must stay hidden.
    m_vPanel->ResetCompareInfoArrow(m_vCharDB);
    EXPECT_FALSE(Shown(m_vRoot, "Stats/Row0/Value/Arrow"));
}

TEST_F(CharacterInfoPanelTest, ClosingShowsTheItemViewAgain)
{
    m_vPanel->CloseInfoCtrl();
    // ItemInfo is a child of the object that is being deactivated. Both checks can hold only
    // because Shown goes by the child's own state and not by that of its parents.
    EXPECT_TRUE(Shown(m_vRoot, "ItemInfo"));
    EXPECT_FALSE(m_vRoot->IsActiveSelf());
}

} // namespace
} // namespace solvane::testing
