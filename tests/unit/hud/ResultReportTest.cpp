/*
 * Checks what leaves the result window: the reports sent to the server when a button is pressed,
 * the scene or stage that follows, and the points and flags changed on the way. OpenGraded sets up
 * a finished stage, a button method sends the report, and after a frame the test account's
 * counters tell what arrived. Territory merit and the other gain labels are read from the window
 * itself. The later tests turn to the widgets around it, namely the item slot, the guide with its
 * weighted tips and the reward popup, which they build from test prefabs or as bare objects.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_MissionRewardType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultGuideCtrl.h"
#include "game/hud/JQ_RewardPopupCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopMGR.h"
#include "tests/unit/hud/ResultWindowFixture.h"

namespace {

using R = JQ_StageResult;
using B = JQ_GuildTerritoryBasicType;

// Shares the window fixture and adds what a report needs: a play scene with a panel, a scene
// loader for the buttons, and the character record behind the account.
class ResultReportTest : public solvane::testing::ResultWindowTest {
protected:
    void TearDown() override
    {
        // The territory chart is a static map that tests write into, so it is emptied to keep one
        // test's wave or hit points out of the next.
        JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA.clear();
        ResultWindowTest::TearDown();
    }

    // A window over the stage whose play scene has a panel, graded eResult.
    void OpenGraded(int iStageID, R eResult)
    {
        // The order matters: opening the window provides the play scene that the panel is then
        // attached to, and the grade is set last. A pause also counts as a success in the flag
        // passed on.
        OpenWindow(iStageID);
        m_vPlay->SetPanel(engine::Object::Create("Panel")->AddComponent<JQ_GamePanelCtrl>());
        m_vWindow->ResetStageResult(eResult, eResult != R::Failed, m_vMain);
    }

    Ref<JQ_SceneLoader> Loader(const std::string& strTarget)
    {
        // Stands in for the scene button that was pressed; its target is what the window may
        // redirect.
        auto vLoader = engine::Object::Create("Loader")->AddComponent<JQ_SceneLoader>();
        vLoader->a_strTargetScene(strTarget);
        return vLoader;
    }

    // Returns the account's own record and not a copy made for the test, so changes the window
    // makes can be read back through it.
    Shared<JQ_CharacterDB> Record() { return m_vTestAccount->GetCharacterDB(); }
};

// Success needs both a real grade and staying to the end: a perfect stage reported with the exit
// flag counts as no success, the same as a defeat or a pause.
TEST_F(ResultReportTest, AMissionReportIsASuccessOnlyForAGradeThatWasNotLeft)
{
    struct Case {
        R eResult;
        bool bExit;
        bool bSuccess;
    };
    const std::vector<Case> vCases = {
        {R::NotBad, false, true},
        {R::Perfect, true, false},
        {R::Failed, false, false},
        {R::Pause, false, false},
    };
    // The account outlives the windows, so its counter runs on and the expected number grows by
    // one per case.
    int iReports = 0;
    for (const auto& vCase : vCases) {
        OpenGraded(kMission, vCase.eResult);
        m_vWindow->OnAPIStageResult(vCase.bExit, "OnFinishStageComplete", nullptr);
        Frames(1);
        EXPECT_EQ(m_vTestAccount->m_iStageResults, ++iReports);
        EXPECT_EQ(m_vTestAccount->m_bLastSuccess, vCase.bSuccess)
            << "result " << static_cast<int>(vCase.eResult);
        // The clock stood at 0: the server counts the started second.
        EXPECT_EQ(m_vTestAccount->m_iLastSecond, 1);
    }
}

// The stage select is swapped for the town after a daily stage, whereas a shop button keeps its
// own target, so the redirection looks at the target as well as the stage type.
TEST_F(ResultReportTest, ADailyResultLeadsAStageSelectButtonToTheTown)
{
    OpenGraded(kDaily, R::Good);
    auto vToStages = Loader("ui_scene_stage");
    m_vWindow->OnFinishStage(vToStages);
    Frames(1);
    EXPECT_EQ(m_vTestAccount->m_iPveResults, 1);
    EXPECT_TRUE(m_vTestAccount->m_bLastSuccess);
    EXPECT_EQ(vToStages->a_strTargetScene(), "ui_castle_town01");

    auto vToShop = Loader("ui_scene_shop");
    // Pressed on the same window, whose result has been reported already; the target has to stay
    // right without a new report.
    m_vWindow->OnFinishStage(vToShop);
    EXPECT_EQ(vToShop->a_strTargetScene(), "ui_scene_shop");
}

// What stops a repeat is the answer and not the sending: an unanswered report leaves the window
// free to report again, an answered one closes it for good.
TEST_F(ResultReportTest, AnAnsweredReportIsNotSentAgainByTheWindowsLaterButtons)
{
    for (const int iStage : {kKaya, kMission}) {
        // The counters carry over from one stage to the next, so each pass measures its own
        // difference. Adding up both kinds of report lets the one check serve kaya and mission
        // stages.
        const int iPveBefore = m_vTestAccount->m_iPveResults;
        const int iStageBefore = m_vTestAccount->m_iStageResults;
        // Unanswered, as when refused, a press reports again.
        m_vTestAccount->m_bAnswerReports = false;
        OpenGraded(iStage, R::Perfect);
        m_vWindow->OnAPIStageResult(false, "OnTerritoryToScene", nullptr);
        Frames(1);
        m_vTestAccount->m_bAnswerReports = true;
        m_vWindow->OnAPIStageResult(false, "OnTerritoryToScene", nullptr);
        Frames(1);
        // Answered, the clear is paid: Retry, Next floor or To town go on without a report.
        m_vWindow->OnAPIStageResult(false, "OnTerritoryToScene", nullptr);
        m_vWindow->OnAPIStageResult(true, "OnTerritoryToScene", nullptr);
        Frames(1);
        const int iReports =
            m_vTestAccount->m_iPveResults - iPveBefore + m_vTestAccount->m_iStageResults - iStageBefore;
        // One report that got no answer plus one that did; the last two presses add nothing,
        // whether or not they carry the exit flag.
        EXPECT_EQ(iReports, 2) << "stage " << iStage;
    }
}

// The hit points are cut to a whole number, so 7.9 adds 7, and they go into the record once. A
// window that added them per press would send 14 more the second time instead of 7.
TEST_F(ResultReportTest, ARedTeamPlunderAddsItsPointsOncePerWindow)
{
    JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA[B::DefenderHitBattlePoint] = 7.9f;
    JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA[B::ContributionCutline] = 1000.0f;
    OpenGraded(kPlunder, R::Good);
    // The points depend on the side and on the hit crystal, so both are set before the first
    // press.
    m_vMain->a_vTeam(1);
    m_vMain->a_isCrystalHit(true);
    // Read after the window is set up and before any press, so the later checks measure the gain
    // alone.
    const auto lBefore = Record()->a_lBattlePoint();

    // A second press, as after a refused report, sends the same points.
    m_vWindow->OnAPIStageResult(true, "OnTerritoryOrPlunderExit", nullptr);
    m_vWindow->OnAPIStageResult(true, "OnTerritoryOrPlunderExit", nullptr);
    Frames(1);
    ASSERT_EQ(m_vTestAccount->m_vPlunderBattlePoints.size(), 2u);
    EXPECT_EQ(m_vTestAccount->m_vPlunderBattlePoints[0], lBefore + 7);
    EXPECT_EQ(m_vTestAccount->m_vPlunderBattlePoints[1], lBefore + 7);
    EXPECT_EQ(Record()->a_lBattlePoint(), lBefore + 7);
    EXPECT_TRUE(m_vTestAccount->m_bLastSuccess) << "a graded defence of the red team";
}

// Going on from the last stage is refused before anything is sent, while going back finds
// kMission, sends one report and changes the current stage.
TEST_F(ResultReportTest, NextAndPreviousStayPutWithoutThatStage)
{
    OpenGraded(kMissionNext, R::Perfect);
    // Both steps start from this id, which the resource manager holds, so it has to match the
    // stage the window was opened over.
    JQ_ResMGR::a_inst()->a_iCurrentStageID(kMissionNext);
    m_vWindow->DoNext(nullptr);
    Frames(1);
    EXPECT_EQ(m_vTestAccount->m_iStageResults, 0) << "no report without a next stage";
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iCurrentStageID(), kMissionNext);

    m_vWindow->DoPrev(nullptr);
    Frames(1);
    EXPECT_EQ(m_vTestAccount->m_iStageResults, 1);
    EXPECT_EQ(JQ_ResMGR::a_inst()->a_iCurrentStageID(), kMission);
}

// The wave point is cut to a whole number before the division: 95 / 10 gives 9 waves, where 95 /
// 10.9 would give 8. Anything below 1 becomes zero and has to yield no merit instead of a division
// by zero.
TEST_F(ResultReportTest, TerritoryMeritCountsWholeWavesAndNoneBelowAWavePointOfOne)
{
    struct Case {
        float fWavePoint;
        std::int64_t lPoint;
        std::string strMerit;
    };
    const std::vector<Case> vCases = {{10.9f, 95, "9"}, {0.5f, 95, "0"}, {0.0f, 1200, "0"}};
    for (const auto& vCase : vCases) {
        JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA[B::OneWaveClearPoint] = vCase.fWavePoint;
        OpenGraded(kTerritory, R::Good);
        m_vWindow->ResetPlayerPoint(true, vCase.lPoint, 0, 0, m_vMain);
        EXPECT_EQ(Text("L5"), vCase.strMerit) << "wave point " << vCase.fWavePoint;
        // The points themselves are shown whatever the wave point is, with a comma from a thousand
        // on.
        EXPECT_EQ(Text("L4"), vCase.lPoint == 1200 ? "1,200" : "95");
    }
}

TEST_F(ResultReportTest, GainLabelsBeforeTheFirstWholeSecondAndAtTheirRates)
{
    OpenGraded(kSubjugate, R::Pause);
    // A marker text no calculation would write, so that finding it again proves the label was left
    // alone.
    Part("L5")->GetComponent<engine::Label>()->SetText("kept");
    m_vWindow->ResetTimeGold(1000);
    EXPECT_EQ(Text("L5"), "kept") << "under one second the gold labels stay";

    // The two labels format differently: experience gets thousands separators, merit is written as
    // plain digits.
    m_vWindow->ResetExp(1200, 0);
    EXPECT_EQ(Text("L4"), "1,200");
    m_vWindow->ResetMerit(1234567);
    EXPECT_EQ(Text("L6"), "1234567");
}

// Failing by death empties both lists of stage items, not just the first, and hides the death
// view.
TEST_F(ResultReportTest, ADeathTurnedIntoAFailLosesTheStageItems)
{
    OpenGraded(kMission, R::Failed);
    auto vRecord = Record();
    // Hands the record to the main character, so that the window reaches the same lists the test
    // fills.
    m_vMain->ResetDB(vRecord, nullptr, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), 0, 0);
    auto vItem = Shared<JQ_ItemBase>::Make();
    vRecord->a_vStageITEMs()[0].push_back(vItem);
    vRecord->a_vStageITEMs()[1].push_back(vItem);
    // Naming the class in the call bypasses virtual dispatch, so this very implementation runs
    // even if the window's own type overrides it.
    m_vWindow->JQ_ResultCtrl::DeathToFail();
    for (const auto& [btKey, vItems] : vRecord->a_vStageITEMs()) {
        EXPECT_TRUE(vItems.empty()) << "list " << int(btKey);
    }
    EXPECT_FALSE(Shown("D0"));
}

// The success flag is asserted to be true in both cases, so it can't be what decides; the grade
// has to tell the paused play from the clear.
TEST_F(ResultReportTest, OnlyAGradedPlayOfTheReviewStageAsksForAReviewOnLeaving)
{
    struct Case {
        R eResult;
        int iFlag;
    };
    // A pause carries the success flag too; it is no clear.
    for (const auto& vCase : {Case{R::Pause, 0}, Case{R::NotBad, 1}}) {
        OpenGraded(kMission, vCase.eResult);
        auto vResMGR = JQ_ResMGR::a_inst();
        // The flag lives in the shared resource manager, so it is cleared for each case; otherwise
        // an earlier clear could pass for this one.
        vResMGR->a_iFeedbackStageClear3_7(0);
        vResMGR->a_iCurrentStageID(30700);
        ASSERT_TRUE(m_vWindow->a_bSuccess());
        m_vWindow->a_bDoSaveRES(true);
        m_vWindow->OnMissionStageExitComplete(nullptr);
        EXPECT_EQ(vResMGR->a_iFeedbackStageClear3_7(), vCase.iFlag)
            << "result " << static_cast<int>(vCase.eResult);
        // Leaving also resets the current stage and the pending save mark, whether or not a review
        // is asked for.
        EXPECT_EQ(vResMGR->a_iCurrentStageID(), 0);
        EXPECT_FALSE(m_vWindow->a_bDoSaveRES());
    }
}

// ---- Item slot, guide and reward popup ----

TEST_F(ResultReportTest, TheSlotLookupsAnswerEmptyOrWhiteOutsideTheirTables)
{
    // The lookups are called with values at and beyond both ends of their tables. Names fall back
    // to an empty string and colours to opaque white, so a caller gets something drawable and no
    // index runs past a table.
    EXPECT_EQ(JQ_ItemCtrl::GetGradeName(JQ_ItemGradeType::normal), "text_key_rarity1");
    EXPECT_EQ(JQ_ItemCtrl::GetGradeName(JQ_ItemGradeType::count), "");
    EXPECT_EQ(JQ_ItemCtrl::GetElementTypeName(JQ_ElementType::None), "");
    EXPECT_EQ(JQ_ItemCtrl::GetElementTypeIconName(JQ_ElementType::Thunder), "element_electronic");
    EXPECT_EQ(JQ_ItemCtrl::GetElementTypeIconName(JQ_ElementType::Count), "");
    EXPECT_EQ(JQ_ItemCtrl::GetGradeColor(JQ_ItemGradeType::none), glm::vec4(1.0f));
    EXPECT_EQ(JQ_ItemCtrl::GetGradeColor(JQ_ItemGradeType::rare), glm::vec4(0.0f, 0.24313f, 0.82352f, 1.0f));
    EXPECT_EQ(JQ_ItemCtrl::GetElementTypeColor(JQ_ElementType::None), glm::vec4(1.0f));
}

// Gold at 999,999 is written whole and lights its one picture, E5. The stone bundle at 1,000,000
// switches to thousands and has no picture among E0 to E6, so the one left from the gold must go
// out.
TEST_F(ResultReportTest, AResourceSlotShowsThousandsAboveItsPlainLimitAndOnlyItsPicture)
{
    auto vSlot = JQ_ResMGR::a_inst()->Instantiate<JQ_ItemCtrl>("Prefabs/Test/item_slot");
    ASSERT_TRUE(vSlot);
    auto vCount = vSlot->GetObject()->Find("ResCount")->GetComponent<engine::Label>();
    vSlot->ResetRecourceItem(JQ_ResourceType::gold, 999'999, false);
    EXPECT_EQ(vCount->Text(), "999,999");
    EXPECT_TRUE(vSlot->GetObject()->Find("E5")->IsActiveSelf());
    EXPECT_FALSE(vSlot->GetObject()->Find("E6")->IsActiveSelf());
    EXPECT_FALSE(vSlot->GetObject()->Find("Info")->IsActiveSelf());

    // The same slot is reused, which also proves that a reset clears what the previous resource
    // had switched on.
    vSlot->ResetRecourceItem(JQ_ResourceType::upgradestone_bundle, 1'000'000, false);
    EXPECT_EQ(vCount->Text(), "1000K");
    for (const char* strEntry : {"E0", "E1", "E2", "E3", "E4", "E5", "E6"}) {
        EXPECT_FALSE(vSlot->GetObject()->Find(strEntry)->IsActiveSelf()) << strEntry;
    }
}

// An item of a chosen core level; the stage tables hold core-level rows 1 and 30 only.
class CoreLevelItem : public JQ_ItemBase {
public:
    explicit CoreLevelItem(int iCoreLevel) : m_iCore(iCoreLevel) {}
    // Replaces the computed level with the chosen one, so a test can point at a chart row, or at a
    // gap, without building a full item.
    int GetCoreLevel() override { return m_iCore; }

private:
    int m_iCore;
};

// The price needs a chart row for the item's core level. Level 7 has none, so the label keeps its
// old text while the mark still shows; level 30 has one, and the blank item data makes the price
// 0.
TEST_F(ResultReportTest, AnAutoSellMarkShowsItsPriceOnlyWithACoreLevelRow)
{
    auto vSlot = JQ_ResMGR::a_inst()->Instantiate<JQ_ItemCtrl>("Prefabs/Test/item_slot");
    ASSERT_TRUE(vSlot);
    auto vCost = vSlot->GetObject()->Find("Cost")->GetComponent<engine::Label>();
    for (const int iCore : {7, 30}) {
        auto vItem = Shared<CoreLevelItem>::Make(iCore);
        vItem->Initialize(Shared<JQ_ItemData>::Make());
        // The item goes in before the mark, because the price is worked out from the slot's item
        // when the mark is switched on.
        vSlot->a_vItem(vItem);
        // Written anew in each pass, so an untouched label can be told from one that was set.
        vCost->SetText("none");
        vSlot->a_vAutoSell(true);
        EXPECT_TRUE(vSlot->GetObject()->Find("Mark")->IsActiveSelf());
        EXPECT_EQ(vCost->Text(), iCore == 7 ? "none" : "0") << "core level " << iCore;
    }
    vSlot->a_vAutoSell(false);
    EXPECT_FALSE(vSlot->GetObject()->Find("Mark")->IsActiveSelf());
}

// No guide rows are set up for the stage type, and the guide has to switch its own object off
// instead of showing an empty box.
TEST_F(ResultReportTest, AStageTypeWithoutGuideRowsHidesTheGuide)
{
    OpenGraded(kMission, R::Perfect);
    auto vGuide = engine::Object::Create("Guide")->AddComponent<JQ_ResultGuideCtrl>();
    vGuide->ResetITEM(m_vWindow, m_vWindow->a_vStageData(), false);
    EXPECT_FALSE(vGuide->GetObject()->IsActiveSelf());
}

TEST_F(ResultReportTest, APausedGuideShowsOneOfTheFirstThreeTipsWithoutTheShopButton)
{
    // Four enabled tips of the mission type, one of the daily type, one switched off.
    auto Tip = [](int iID, int iType, int iEnable) {
        // Builds a chart row whose values all follow from the id: tip 4 has the key "tip4" and the
        // index 40. The index is what a shop package is matched by further down.
        return solvane::testing::ChartRow{{"iID", std::to_string(iID)},
                                          {"strMessageKey", "tip" + std::to_string(iID)},
                                          {"iIndex", std::to_string(iID * 10)},
                                          {"btEnable2", std::to_string(iEnable)},
                                          {"btStageType", std::to_string(iType)}};
    };
    WritePatched("jq_shop_chart",
                 {{"JQ_BANNER_GUIDE",
                   {Tip(1, 0, 1), Tip(2, 3, 1), Tip(3, 0, 0), Tip(4, 0, 1), Tip(5, 0, 1), Tip(6, 0, 1)}}});
    // The patched chart takes effect once everything is loaded again, so this comes before the
    // window is opened.
    ASSERT_TRUE(LoadAll());
    OpenGraded(kMission, R::Pause);
    auto vGuide = JQ_ResMGR::a_inst()->Instantiate<JQ_ResultGuideCtrl>("Prefabs/Test/result_guide");
    ASSERT_TRUE(vGuide);
    auto vTip = vGuide->GetObject()->Find("Tip")->GetComponent<engine::Label>();
    std::set<std::string> vSeen;
    // The draw is random, so it is repeated and the texts collected in a set: each of the three
    // tips must turn up at least once, and the fourth, tip6, must not turn up at all.
    for (int i = 0; i < 60; ++i) {
        vGuide->ResetITEM(m_vWindow, m_vWindow->a_vStageData(), true);
        EXPECT_TRUE(vGuide->GetObject()->IsActiveSelf());
        EXPECT_FALSE(vGuide->GetObject()->Find("Shop")->IsActiveSelf());
        vSeen.insert(vTip->Text());
    }
    // Positions 0 to 2 of the mission's enabled tips: rows 1, 4 and 5.
    EXPECT_EQ(vSeen, (std::set<std::string>{"tip1", "tip4", "tip5"}));
}

// Packages already bought are taken out of the draw by removing the weight at their tip's
// position. With all of them sold out no weight is left, and the guide falls back to the first tip
// without its shop button.
TEST_F(ResultReportTest, SoldOutPackagesTakeTheirWeightsAndOnesPastTheListAreSkipped)
{
    std::vector<solvane::testing::ChartRow> vTips;
    for (int iID = 1; iID <= 7; ++iID) {
        vTips.push_back({{"iID", std::to_string(iID)},
                         {"strMessageKey", "tip" + std::to_string(iID)},
                         {"iIndex", std::to_string(iID * 10)},
                         {"btEnable2", "1"},
                         {"btStageType", "0"}});
    }
    WritePatched("jq_shop_chart", {{"JQ_BANNER_GUIDE", vTips}});
    ASSERT_TRUE(LoadAll());
    // Once-only packages with a level: the first five tips' from the back, so that each
    // position still lies inside the shrinking list, and the seventh's.
    auto vShop = engine::Json::Array();
    auto vLevels = engine::Json::Array();
    // The ids match the tips' indices, so "50" belongs to the fifth tip at position 4. Going
    // downwards, each removal takes the last of the five weights; "70" points at position 6, which
    // the list doesn't have.
    for (const char* strID : {"50", "40", "30", "20", "10", "70"}) {
        auto vRow = engine::Json::Object();
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strIDKEY, strID);
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strTabIndexKEY, "6");
        JQ_JSONCtrl::SetData(vRow, JQ_ShopData::m_strOnlyOneceKEY, "1");
        vShop.Add(std::move(vRow));
        auto vLevel = engine::Json::Object();
        JQ_JSONCtrl::SetData(vLevel, JQ_ShopData::m_strIDKEY, strID);
        JQ_JSONCtrl::SetData(vLevel, JQ_ShopBase::m_strPackageLevelKEY, "1");
        vLevels.Add(std::move(vLevel));
    }
    // The packages are loaded before their levels, since a level entry refers to a package by its
    // id.
    ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vShop));
    JQ_ShopMGR::a_inst()->LoadShopInst(vLevels);

    OpenGraded(kMission, R::Perfect);
    auto vGuide = JQ_ResMGR::a_inst()->Instantiate<JQ_ResultGuideCtrl>("Prefabs/Test/result_guide");
    ASSERT_TRUE(vGuide);
    // The filter keeps the loading order instead of sorting, and the removal from the back relies
    // on that.
    EXPECT_EQ(vGuide->GetFilterPackage(), (std::vector<int>{50, 40, 30, 20, 10, 70}));
    // Every weight is taken away, and the seventh tip lies past the list: the first stands.
    vGuide->ResetITEM(m_vWindow, m_vWindow->a_vStageData(), false);
    EXPECT_EQ(vGuide->GetObject()->Find("Tip")->GetComponent<engine::Label>()->Text(), "tip1");
    EXPECT_FALSE(vGuide->GetObject()->Find("Shop")->IsActiveSelf());
}

// The draw uses nothing but its arguments, so a bare object without any parts will do. A paused
// draw stays within positions 0 to 2.
TEST_F(ResultReportTest, APausedGuideDrawNeverReachesTheShopTips)
{
    auto vGuide = engine::Object::Create("Guide")->AddComponent<JQ_ResultGuideCtrl>();
    for (int i = 0; i < 200; ++i) {
        EXPECT_LT(vGuide->PickRandom(true, {}), 3);
    }
    // Without weights there is nothing to draw from, and the answer is 0 instead of an invalid
    // position.
    EXPECT_EQ(vGuide->PickRandom(false, {}), 0) << "every weight taken away leaves the first position";
    // All the weight lies on the last entry, which makes the draw certain: position 3, past the
    // limit that holds for a pause.
    EXPECT_EQ(vGuide->PickRandom(false, {0, 0, 0, 5}), 3);
}

TEST_F(ResultReportTest, RewardTypesMapToTheirIconSlots)
{
    using T = JQ_MissionRewardType;
    using I = JQ_RewardPopupCtrl::JQ_RewardIconType;
    EXPECT_EQ(JQ_RewardPopupCtrl::GetIconType(T::gold), I::shop_type);
    EXPECT_EQ(JQ_RewardPopupCtrl::GetIconType(T::magicstone), I::element);
    EXPECT_EQ(JQ_RewardPopupCtrl::GetIconType(T::plunder_key), I::interface_type);
    // A value outside the enum's named types falls back to the shop icon instead of failing.
    EXPECT_EQ(JQ_RewardPopupCtrl::GetIconType(static_cast<T>(40)), I::shop_type);
    // The mapping is not one to one: ziro is shown as the gold reward, while the plunder key and
    // dark_halcon keep their own types.
    EXPECT_EQ(JQ_RewardPopupCtrl::GetMissionRewardType(JQ_ResourceType::ziro), T::gold);
    EXPECT_EQ(JQ_RewardPopupCtrl::GetMissionRewardType(JQ_ResourceType::Plunder_key), T::plunder_key);
    EXPECT_EQ(JQ_RewardPopupCtrl::GetMissionRewardType(JQ_ResourceType::dark_halcon), T::dark_halcon);

    // A type past the scale table, on a popup without parts, changes nothing and holds.
    auto vPopup = engine::Object::Create("Popup")->AddComponent<JQ_RewardPopupCtrl>();
    // The popup has no widgets and the type lies past its scale table, so both the missing parts
    // and the range have to be checked before use; the buff time staying at 0 shows nothing was
    // started.
    vPopup->ResetMissionReward("icon", "name", "", 3, static_cast<T>(40));
    EXPECT_FLOAT_EQ(vPopup->a_fBuffTimeLeft(), 0.0f);
}

} // namespace
