// The subjugation window: fields made of the stages that share a name key, difficulty
// locks from required stages, the first field selected once the territory answer
// comes, the required-stage box and the back order of closing, field-boss marks, and
// the player list's participant count.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hub/JQ_SubjugateBossAppear.h"
#include "game/hub/JQ_SubjugatePlayerListCtrl.h"
#include "game/hub/JQ_SubjugatePrepareCtrl.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/unit/hub/PlayModeFixture.h"

namespace solvane::testing {
namespace {

// A subjugation stage: btType 1 sets it apart from the ordinary stages of type 0, which make no
// field. Rows with the same strKey fall into one field, iLevel runs from 0 for easy to 2 for hard,
// and an iRequired of 0 means that no stage has to be cleared first.
ChartRow Field(int iID, const char* strKey, int iLevel, int iRequired = 0)
{
    return {{"iID", std::to_string(iID)}, {"btType", "1"},     {"btDifficulty", std::to_string(iLevel)},
            {"strNameKey", strKey},       {"iCoreLevel", "5"}, {"iRequiredID", std::to_string(iRequired)}};
}

// The popup builds its fields when it is made, but selects one only in ResetSubjugatePrepare,
// after the territory answer. Tests therefore set results before Open, and call the reset before
// they look at a selection or at the difficulty buttons.
class SubjugatePrepareTest : public PlayModeTest {
protected:
    TemplateList Templates() const override
    {
        // Adds three objects for each difficulty, named O for the open button, L for the lock and
        // M for the boss mark, each with its number. Every piece begins with a comma, because the
        // text is joined on behind the last fixed child, Start.
        std::string strLevels;
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            strLevels += R"(, {"name": "O)" + n + R"(", "components": [{"class": "Sprite"}]}, {"name": "L)" +
                         n + R"("}, {"name": "M)" + n + R"(", "active": false})";
        }
        // Tests make the popup and the player list by path. The field and line items are fetched
        // by those two controls, one for each field or player.
        return {{"Prefabs/UI/NPCMenu/subjugate_prepare_popup",
                 R"({"name": "subjugate", "components": [{"class": "JQ_SubjugatePrepareCtrl", "fields": {
                    "m_vGrid": "#Grid", "m_vDifficultyOpens": ["#O0", "#O1", "#O2"],
                    "m_vDifficultyLocks": ["#L0", "#L1", "#L2"], "m_vAppearMarks": ["#M0", "#M1", "#M2"],
                    "m_vColor": [[1, 0.8, 0.4, 1], [1, 1, 1, 1]], "m_vLabels": ["#Mag"], "m_vStageCtrl": "#Start",
                    "m_vNpcTalks": ["first line", "second line"], "m_vNpcTalkLabel": "#Talk"}}],
                    "children": [{"name": "Grid", "components": [{"class": "Grid"}]},
                                 {"name": "Mag", "components": [{"class": "Label"}]},
                                 {"name": "Talk", "components": [{"class": "Label"}]},
                                 {"name": "Start", "components": [{"class": "JQ_StageCtrl"}]})" +
                     strLevels + "]}"},
                {"Prefabs/UI/Common/ui_item_subjugate",
                 R"({"name": "field", "components": [{"class": "JQ_SubjugateMapItemCtrl", "fields": {
                    "m_vSelectMARK": "#Sel", "m_vLockMark": "#Lock", "m_vItemTITLE": "#Title",
                    "m_vAppearMark": "#Boss", "m_vOccupyOpen": "#Occupy"}}],
                    "children": [{"name": "Sel", "active": false}, {"name": "Lock"}, {"name": "Boss", "active": false},
                                 {"name": "Occupy", "active": false},
                                 {"name": "Title", "components": [{"class": "Label"}]}]})"},
                {"Prefabs/Test/subjugate_player_list",
                 R"({"name": "list", "components": [{"class": "JQ_SubjugatePlayerListCtrl", "fields": {
                    "m_vGrid": "#Grid", "m_vSubjugateInfoLabels": [null, null, "#Title", "#Count"],
                    "m_vEmptyNote": "#Empty"}}],
                    "children": [{"name": "Grid", "components": [{"class": "Grid"}]},
                                 {"name": "Empty", "active": false},
                                 {"name": "Title", "components": [{"class": "Label"}]},
                                 {"name": "Count", "components": [{"class": "Label"}]}]})"},
                {"Prefabs/UI/Common/ui_item_field_playerlist",
                 R"({"name": "line", "components": [{"class": "JQ_FieldPlayerListItemCtrl"}]})"}};
    }

    void SetUp() override
    {
        PlayModeTest::SetUp();
        // The formats keep the names visible in the result, so a title or message tells which
        // stage was looked up, as in "Hills (after Plains 2)".
        ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_ui_format_val,{0}\n"
                                               "text_key_ui_format_enter_val2,{0} (after {1})\n"
                                               "text_key_ui_required_stage,clear {0}\n"
                                               "text_key_ui_format_participants,{0}/{1}\n")
                        .Ok());
        // Coast has easy and hard, hard after stage 10100; Hills needs stage 10200 first.
        LoadStages({{{"iID", "10100"}, {"btType", "0"}, {"strNameKey", "Intro"}},
                    {{"iID", "10200"}, {"btType", "0"}, {"strNameKey", "Plains 2"}},
                    Field(60101, "Coast", 0),
                    Field(60201, "Hills", 0, 10200),
                    Field(60103, "Coast", 2, 10100)});
        // A new boss record for each test, since JQ_GameMGR keeps it in a static place and the
        // boss test changes its fields.
        JQ_GameMGR::a_vSubjugateBossAppear(Shared<JQ_SubjugateBossAppear>::Make());
    }

    void TearDown() override
    {
        engine::Localization::Clear();
        PlayModeTest::TearDown();
    }

    // Makes the popup and its field items, but selects nothing yet.
    void Open()
    {
        m_vRoot = Make("Prefabs/UI/NPCMenu/subjugate_prepare_popup");
        ASSERT_TRUE(m_vRoot);
        m_vPopup = m_vRoot->GetComponent<JQ_SubjugatePrepareCtrl>();
        ASSERT_TRUE(m_vPopup);
    }

    // A missing field throws in at(), so a wrong key fails at the lookup and does not hand back an
    // empty item.
    Ref<JQ_SubjugateMapItemCtrl> Item(const std::string& strKey) const
    {
        return m_vPopup->a_dicITEMs().at(strKey);
    }

    Ref<engine::Object> m_vRoot;
    Ref<JQ_SubjugatePrepareCtrl> m_vPopup;
};

TEST_F(SubjugatePrepareTest, StagesSharingANameMakeOneFieldWithTheirDifficulties)
{
    // Failed is a result but not a clear, so hard on Coast stays locked. Set to a clear, the same
    // stage opens it, as the next test shows.
    SetResult(10100, JQ_StageResult::Failed);
    Open();
    // Five rows give two fields: the two ordinary stages make none, and the two Coast rows share
    // one.
    ASSERT_EQ(m_vPopup->a_dicITEMs().size(), 2u);
    // Coast must come first, because the first field is the one that gets selected below.
    EXPECT_EQ(m_vPopup->a_dicITEMs().begin()->first, "Coast");
    EXPECT_EQ(Item("Coast")->a_vStageDATA().size(), 2u);
    // The field's lock goes by its first stage. Coast counts as open through its easy stage,
    // although its hard one is still waiting.
    EXPECT_FALSE(Shown(Item("Coast")->GetObject(), "Lock"));
    EXPECT_EQ(Text(Item("Coast")->GetObject(), "Title"), "Coast");
    // A field whose first stage needs an uncleared stage is marked, and says which.
    EXPECT_TRUE(Shown(Item("Hills")->GetObject(), "Lock"));
    EXPECT_EQ(Text(Item("Hills")->GetObject(), "Title"), "Hills (after Plains 2)");

    m_vPopup->ResetSubjugatePrepare(nullptr);
    // One reset sends one request. The account double has answered by the time the call returns,
    // so the selection can be checked straight away.
    EXPECT_EQ(m_vAccount->m_iTerritoryCalls, 1);
    EXPECT_EQ(m_vPopup->a_vCurrentSelectITEM(), Item("Coast"));
    EXPECT_TRUE(Shown(Item("Coast")->GetObject(), "Sel"));
    EXPECT_EQ(Text(m_vRoot, "Talk"), "first line");
    // Easy is open, normal has no stage, hard waits for stage 10100.
    EXPECT_TRUE(Shown(m_vRoot, "O0"));
    EXPECT_FALSE(Shown(m_vRoot, "O1"));
    EXPECT_TRUE(Shown(m_vRoot, "L1"));
    EXPECT_FALSE(Shown(m_vRoot, "O2"));
    EXPECT_TRUE(Shown(m_vRoot, "L2"));

    // With nothing chosen by hand, the start takes the easy stage of the selected field, 60101.
    // The stage control on the Start object must end up with the same ID.
    m_vPopup->OnStartSubjugate();
    EXPECT_EQ(m_vAccount->m_vStageStarts, std::vector<int>{60101});
    EXPECT_EQ(m_vRoot->Find("Start")->GetComponent<JQ_StageCtrl>()->a_iStageID(), 60101);
}

TEST_F(SubjugatePrepareTest, ARequiredStageLostAfterChoosingShowsTheBoxAndTheBackKeyClosesItFirst)
{
    // A clear of 10100 opens hard on Coast, so it can be chosen first and lose its condition
    // afterwards.
    SetResult(10100, JQ_StageResult::Good);
    Open();
    m_vPopup->ResetSubjugatePrepare(nullptr);
    ASSERT_TRUE(Shown(m_vRoot, "O2"));
    // The difficulty is told by the object that was touched, here the third open button.
    m_vPopup->OnDifficultySelect(m_vRoot->Find("O2"));
    EXPECT_EQ(m_vPopup->a_eCurrentDifficulty(), JQ_Difficulty::hard);

    // The popup is not refreshed after this and still has hard selected. The start must check the
    // required stage anew and not rely on the lock state it drew earlier.
    SetResult(10100, JQ_StageResult::Failed);
    m_vPopup->OnStartSubjugate();
    EXPECT_TRUE(m_vAccount->m_vStageStarts.empty());
    // Stops the test here on failure, as the next two lines read the first box.
    ASSERT_EQ(m_vScreen->m_vBoxes.size(), 1u);
    EXPECT_EQ(m_vScreen->m_vBoxes[0].eType, JQ_MBType::OneButton);
    // The message names the required stage, 10100 with the name Intro, and not the stage that was
    // to be started.
    EXPECT_EQ(m_vScreen->m_vBoxes[0].strMSG, "clear Intro");

    // With the box open, closing takes away the box alone. The difficulty is still hard
    // afterwards, so the popup and its choice were left as they were.
    m_vPopup->CloseSuppressionPrepare();
    EXPECT_FALSE(m_vPopup->a_vRequestMsgUI());
    EXPECT_EQ(m_vPopup->a_eCurrentDifficulty(), JQ_Difficulty::hard);
}

TEST_F(SubjugatePrepareTest, WithoutAnEnabledTerritoryNoFieldIsSelectedAndStartDoesNothing)
{
    // The answer still comes, but with the territory not enabled; the fields exist and none is
    // selected.
    m_vAccount->m_bTerritoryEnabled = false;
    Open();
    m_vPopup->ResetSubjugatePrepare(nullptr);
    EXPECT_FALSE(m_vPopup->a_vCurrentSelectITEM());
    // Without a selected field there is no stage to check, so the start ends quietly, with neither
    // a request nor a box.
    m_vPopup->OnStartSubjugate();
    EXPECT_TRUE(m_vAccount->m_vStageStarts.empty());
    EXPECT_TRUE(m_vScreen->m_vBoxes.empty());
}

TEST_F(SubjugatePrepareTest, TheFieldBossMarksTheFieldAndItsDifficultyUntilItIsRemoved)
{
    auto vBoss = JQ_GameMGR::a_vSubjugateBossAppear();
    // An action of 1 means that the boss is there and 0 that it is gone. The name key picks the
    // field and the difficulty picks the mark within it.
    vBoss->m_btAction = 1;
    vBoss->m_strMapNameKey = "Coast";
    vBoss->m_eDifficultyLevel = JQ_Difficulty::hard;
    Open();
    // Marks the field items only from the record, before any field has been selected.
    m_vPopup->ResetBossMonsterAppear();
    EXPECT_TRUE(Shown(Item("Coast")->GetObject(), "Boss"));
    EXPECT_FALSE(Shown(Item("Hills")->GetObject(), "Boss"));
    // The difficulty marks belong to the selected field. Coast is selected here, so the mark with
    // number 2, for hard, can show.
    m_vPopup->ResetSubjugatePrepare(nullptr);
    EXPECT_FALSE(Shown(m_vRoot, "M0"));
    EXPECT_TRUE(Shown(m_vRoot, "M2"));

    vBoss->m_btAction = 0;
    // One call after the change has to clear both the mark on the field and the one on the
    // difficulty.
    m_vPopup->ResetBossMonsterAppear();
    EXPECT_FALSE(Shown(Item("Coast")->GetObject(), "Boss"));
    EXPECT_FALSE(Shown(m_vRoot, "M2"));
}

TEST_F(SubjugatePrepareTest, ThePlayerListCountsItsRowsAndTheOwnCharacterOutOfFifteen)
{
    // The list takes its title from the current stage, here the easy stage of Coast.
    JQ_ResMGR::a_inst()->a_iCurrentStageID(60101);
    auto vRoot = Make("Prefabs/Test/subjugate_player_list");
    auto vList = vRoot->GetComponent<JQ_SubjugatePlayerListCtrl>();
    vList->ResetSubjugatePlayerList();
    EXPECT_EQ(Text(vRoot, "Title"), "Coast");
    EXPECT_EQ(Text(vRoot, "Count"), "0/15");
    // Nobody else is there: the list says so rather than standing empty.
    EXPECT_TRUE(Shown(vRoot, "Empty"));
    auto vOther = engine::Object::Create("Other")->AddComponent<JQ_CharacterCtrl>();
    // Players are told apart by unit ID. This one has 5 and the stranger below has 6, so the
    // stranger's Quit finds no row to remove.
    vOther->a_lUnitID(5);
    vList->UPDATEITEM(JQ_NotifyType::Join, vOther);
    ASSERT_EQ(vList->a_vITEMs().size(), 1u);
    // A join adds one row, raises the count by one and hides the empty note in the same update.
    EXPECT_EQ(Text(vRoot, "Count"), "1/15");
    EXPECT_FALSE(Shown(vRoot, "Empty"));
    // A player who never had a row changes nothing.
    auto vStranger = engine::Object::Create("Stranger")->AddComponent<JQ_CharacterCtrl>();
    vStranger->a_lUnitID(6);
    vList->UPDATEITEM(JQ_NotifyType::Quit, vStranger);
    EXPECT_EQ(vList->a_vITEMs().size(), 1u);
    // A revival count-down stops at 0, never below.
    JQ_TimeMGR::a_inst()->Initialize();
    // Less time is left than the next frame lasts: 0.05 - 0.1 would be -0.05. Because the value is
    // held at 0, the check below can compare it exactly.
    vOther->a_fRemainRevivalTime(0.05f);
    Frames(1, 0.1f);
    vList->CalcRevivalTimer();
    EXPECT_EQ(vOther->a_fRemainRevivalTime(), 0.0f);

    // Leaving undoes all that the join did: the row goes, the count is 0 again and the note
    // returns.
    vList->UPDATEITEM(JQ_NotifyType::Quit, vOther);
    EXPECT_TRUE(vList->a_vITEMs().empty());
    EXPECT_EQ(Text(vRoot, "Count"), "0/15");
    EXPECT_TRUE(Shown(vRoot, "Empty"));
}

} // namespace
} // namespace solvane::testing
