/*
 * Runs two popup controllers on small templates and texts written in the tests and compares the
 * label text they produce. Build turns JSON into a live object whose controller fields point at
 * its named children, and Text reads a child's label back by path. The result popup takes its
 * numbers from the reward held by the account manager. The entrance popup looks its field up in a
 * static list of territory maps, which AddMap fills. The texts and that list outlive a single
 * test, so TearDown empties both.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateReader.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ContinuityReward.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryOccupyDATA.h"
#include "game/hub/JQ_ContinuityExploreResultCtrl.h"
#include "game/hub/JQ_EntranceCtrl.h"
#include "tests/support/WorldTest.h"

namespace {

// The placeholders differ by line: the plain and the free line take field and channel, the held
// line takes field, guild and channel. The grade keys end in 02 and 05, matching the grade indexes
// 2 and 5 that the result test fills.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_gain_exp,EXP {0}\n"
                               "text_key_ui_format_gain_gold,Gold {0}\n"
                               "text_key_ui_grade_color_02,rare {0}\n"
                               "text_key_ui_grade_color_05,legend {0}\n"
                               "text_key_ui_world_local_format,Channel {0}\n"
                               "text_key_ui_entrance_msg,{0} on {1}\n"
                               "text_key_ui_entrance_msg2,{0} held by {1} on {2}\n"
                               "text_key_ui_entrance_msg3,{0} free on {1}\n"
                               "text_key_field,Iron Field\n";

// A copy of template data read here, with its hooks run.
Ref<engine::Object> Build(const std::string& strData)
{
    auto vData = engine::Json::Parse(strData);
    // A failed check is recorded but does not stop the function. A template that cannot be read
    // gives null, so callers assert on the root before using it.
    EXPECT_TRUE(vData.Ok()) << vData.error;
    engine::TemplateReader vReader(nullptr);
    auto vTemplate = vReader.ReadTemplate(vData.tree, "popup");
    EXPECT_TRUE(vTemplate.Ok());
    return vTemplate.Ok() ? engine::Object::Instantiate(vTemplate.Value()) : nullptr;
}

class ContinuityResultTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
    }
    void TearDown() override
    {
        // Both are static data, so a row left here would give a later entrance test a holder it
        // did not ask for.
        engine::Localization::Clear();
        JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA.clear();
        WorldTest::TearDown();
    }

    // An object without a label gives an empty string. The path itself must exist, since the found
    // object is used without a check.
    std::string Text(const Ref<engine::Object>& vRoot, const std::string& strPath)
    {
        auto vLabel = vRoot->Find(strPath)->GetComponent<engine::Label>();
        return vLabel ? vLabel->Text() : std::string();
    }
};

TEST_F(ContinuityResultTest, GradesThatDroppedArePackedIntoTheFirstSlots)
{
    // Three pieces of JSON grow side by side: references to the labels, references to the slots,
    // and the child objects both refer to.
    std::string strLabels;
    std::string strSlots;
    std::string strChildren;
    for (int i = 0; i < 8; ++i) {
        strLabels += std::string(i ? ", " : "") + "\"#G" + std::to_string(i) + ":Label\"";
        strSlots += std::string(i ? ", " : "") + "\"#S" + std::to_string(i) + "\"";
        // Each child begins with a comma because the pieces follow the OK child in the list.
        // Labels start inactive, and slot i lies at y = -10 x i, so a label's position tells which
        // slot it was given.
        strChildren += ", {\"name\": \"G" + std::to_string(i) +
                       "\", \"active\": false, \"components\": [{\"class\": \"Label\"}]}, {\"name\": \"S" +
                       std::to_string(i) + "\", \"position\": [0, " + std::to_string(-10 * i) + ", 0]}";
    }
    auto vRoot =
        Build(R"({"name": "popup", "components": [{"class": "JQ_ContinuityExploreResultCtrl", "fields": {
        "m_vResultGradeLabel": [)" +
              strLabels + R"(], "m_vResultGradeTransform": [)" + strSlots +
              R"(], "m_vResultExpLabel": "#Exp:Label", "m_vResultGoldLabel": "#Gold:Label",
        "m_vBottomButton": "#OK"}}], "children": [{"name": "Exp", "components": [{"class": "Label"}]},
        {"name": "Gold", "components": [{"class": "Label"}]}, {"name": "OK", "active": false})" +
              strChildren + "]}");
    ASSERT_TRUE(vRoot);
    auto vCtrl = vRoot->GetComponent<JQ_ContinuityExploreResultCtrl>();
    // The account manager has no reward yet, so the call must leave the popup as it was, with its
    // button hidden.
    vCtrl->ShowContentsLabel();
    EXPECT_FALSE(vRoot->Find("OK")->IsActiveSelf()) << "nothing without a run";

    auto vReward = Shared<JQ_ContinuityReward>::Make();
    vReward->m_lExp = 300;
    vReward->m_lGold = 1200;
    // Grades 2 and 5 are the two with a count. They take slots 0 and 1, at y = 0 and y = -10. In
    // the slots of their own index they would stand at -20 and -50.
    vReward->m_iGradeCount[2] = 3;
    vReward->m_iGradeCount[5] = 1;
    JQ_AccountMGR::a_inst()->a_vContinuityReward(vReward);
    vCtrl->ShowContentsLabel();
    EXPECT_TRUE(vRoot->Find("OK")->IsActiveSelf());
    EXPECT_EQ(Text(vRoot, "Exp"), "EXP 300");
    EXPECT_EQ(Text(vRoot, "Gold"), "Gold 1200");
    EXPECT_TRUE(vRoot->Find("G2")->IsActiveSelf());
    EXPECT_EQ(vRoot->Find("G2")->LocalPosition().y, 0.0f);
    EXPECT_EQ(Text(vRoot, "G2"), "rare 3");
    EXPECT_TRUE(vRoot->Find("G5")->IsActiveSelf());
    EXPECT_EQ(vRoot->Find("G5")->LocalPosition().y, -10.0f);
    // A grade with a count of 0 keeps its label hidden and uses up no slot.
    EXPECT_FALSE(vRoot->Find("G0")->IsActiveSelf());

    // The reset also drops the reward from the account manager, so the popup cannot show the same
    // run again.
    vCtrl->ResetResultData();
    EXPECT_FALSE(JQ_AccountMGR::a_inst()->a_vContinuityReward());
}

// Reuses the texts and the cleanup of the fixture above and adds the entrance popup.
class EntranceTest : public ContinuityResultTest {
protected:
    void SetUp() override
    {
        ContinuityResultTest::SetUp();
        // Label 0 is the channel and label 1 the field. The field starts as "-", so a line that
        // was never written can be told from a written one.
        m_vRoot = Build(R"({"name": "popup_entrance", "components": [{"class": "JQ_EntranceCtrl", "fields": {
            "m_vLabel": ["#Channel:Label", "#Field:Label"], "m_vDestroyTimer": null}}],
            "children": [{"name": "Channel", "components": [{"class": "Label"}]},
                         {"name": "Field", "components": [{"class": "Label", "fields": {"m_text": "-"}}]}]})");
        ASSERT_TRUE(m_vRoot);
        m_vCtrl = m_vRoot->GetComponent<JQ_EntranceCtrl>();
    }

    // A territory map row of the field, held by that guild (none for 0).
    void AddMap(int iGuildNo)
    {
        auto vRow = engine::Json::Object();
        // This is the key the tests pass to ResetLabel, which is how the field finds its row.
        JQ_JSONCtrl::SetData(vRow, "strMapNameKEY", "text_key_field");
        auto vMap = Shared<JQ_GuildTerritoryMapData>::Make();
        vMap->Load(vRow);
        // Guild 0 leaves the row without occupation data, and that absence is what makes the field
        // count as free.
        if (iGuildNo > 0) {
            auto vOccupy = Shared<JQ_GuildTerritoryOccupyDATA>::Make();
            auto vData = engine::Json::Object();
            JQ_JSONCtrl::SetData(vData, "GuildNo", std::to_string(iGuildNo));
            JQ_JSONCtrl::SetData(vData, "GuildName", "Wolves");
            vOccupy->FromJSON(vData);
            vMap->a_vOccupyDATA(vOccupy);
        }
        JQ_GuildChartDataMgr::m_vGuildTerritoryMapDATA.push_back(vMap);
    }

    Ref<engine::Object> m_vRoot;
    Ref<JQ_EntranceCtrl> m_vCtrl;
};

TEST_F(EntranceTest, AFieldNamesItsHolderWhenAGuildHoldsIt)
{
    AddMap(7);
    m_vCtrl->ResetLabel(JQ_StageType::subjugate, "text_key_field", 345);
    EXPECT_EQ(Text(m_vRoot, "Channel"), "Channel 345");
    // The field line takes the bare channel number, while the channel label puts it through its
    // own format.
    EXPECT_EQ(Text(m_vRoot, "Field"), "Iron Field held by Wolves on 345");
}

TEST_F(EntranceTest, AFieldWithoutAHolderSaysSo)
{
    AddMap(0);
    m_vCtrl->ResetLabel(JQ_StageType::subjugate, "text_key_field", 12);
    EXPECT_EQ(Text(m_vRoot, "Field"), "Iron Field free on 12");
}

TEST_F(EntranceTest, BattlefieldsNameTheFieldAndOtherStagesOnlyTheChannel)
{
    // No map row was added, so a melee stage must get its field name from the text key alone.
    m_vCtrl->ResetLabel(JQ_StageType::melee, "text_key_field", 3);
    EXPECT_EQ(Text(m_vRoot, "Field"), "Iron Field on 3");

    // An arena stage rewrites the channel label but not the field label, which still shows the
    // line of the call before.
    m_vCtrl->ResetLabel(JQ_StageType::arena, "text_key_field", 4);
    EXPECT_EQ(Text(m_vRoot, "Channel"), "Channel 4");
    EXPECT_EQ(Text(m_vRoot, "Field"), "Iron Field on 3");

    m_vCtrl->ResetLabel(JQ_StageType::subjugate, "text_key_field", 5);
    EXPECT_EQ(Text(m_vRoot, "Field"), "Iron Field on 3") << "a field without a map row keeps its line";
}

} // namespace
