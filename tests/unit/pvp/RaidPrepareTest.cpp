// The raid window: the start's checks in their order, what a start hands to the stage
// and keeps for the next opening, companions restored as they were chosen, the reward
// strip over bad shop data, and the companion list's candidates.

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/pvp/JQ_RaidAlong.h"
#include "game/pvp/JQ_RaidConfig.h"
#include "game/pvp/JQ_RaidDifficultyItemCtrl.h"
#include "game/pvp/JQ_RaidFriendItemCtrl.h"
#include "game/pvp/JQ_RaidInviteFriendCtrl.h"
#include "game/pvp/JQ_RaidInviteSlotCtrl.h"
#include "game/pvp/JQ_RaidPrepareCtrl.h"
#include "game/pvp/JQ_RaidRewardSlotCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/social/JQ_UserInformationCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

// The account of the raid tests: the stage start and the friend list are noted and
// answer nothing.
class JQ_RaidTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_RaidTestAccount, JQ_AccountCtrl)
public:
    // The pair keeps the stage id and the iRate argument, in which a raid start passes the draw
    // group of the chosen reward, so a start reads as {100103, 206102}. The tests read it right
    // after TryStartRaid, with no frame in between.
    engine::Routine DoAPI_PVE_STAGE_START(int iStageID, JQ_ShopGoodsType eType, int iRate, bool bTutorial,
                                          Shared<Callback> onFinish) override
    {
        m_vStarts.push_back({iStageID, iRate});
        m_vOnStart = std::move(onFinish);
        co_return;
    }
    // Both callbacks are dropped, so no list arrives by itself: a test plays the answer by calling
    // DoEntryFriend on the companion list.
    engine::Routine DoAPI_LOAD_FRIEND_GAME(Shared<Callback>, Shared<Callback>) override
    {
        ++m_iFriendLoads;
        co_return;
    }

    std::vector<std::pair<int, int>> m_vStarts;
    // Empty until a start has passed the window's checks and reached the account. Invoking it
    // plays the server's answer, which lets a test look at the window before and after that
    // moment.
    Shared<Callback> m_vOnStart;
    int m_iFriendLoads = 0;
};

// Message boxes are noted and stand as empty objects.
class JQ_RaidTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_RaidTestScreen, JQ_UIBase)
public:
    // The text arrives already localized, so the boxes hold the words of the table loaded in
    // SetUp. The button callbacks are dropped: no box is ever answered, and a test simply goes on
    // with its next step.
    UIObject MessageBox(JQ_MBType, const std::string& strMSG, std::vector<std::string>,
                        std::vector<CallbackList>, bool) override
    {
        m_vBoxes.push_back(strMSG);
        return engine::Object::Create("Box");
    }

    std::vector<std::string> m_vBoxes;
};

// Notes the loads instead of leaving the scene.
class JQ_RaidTestStage : public JQ_StageCtrl {
    ENGINE_CLASS(JQ_RaidTestStage, JQ_StageCtrl)
public:
    // Takes the stage id as it stands at the moment of the call, so the id has to be set on the
    // stage before the load is asked for.
    void LoadScene() override { m_vLoads.push_back(a_iStageID()); }

    std::vector<int> m_vLoads;
};

ENGINE_DESCRIBE(JQ_RaidTestAccount)
ENGINE_DESCRIBE(JQ_RaidTestScreen)
ENGINE_DESCRIBE(JQ_RaidTestStage)

namespace solvane::testing {
namespace {

using Kind = JQ_RaidRewardKindType;
using Difficulty = JQ_RaidStageDifficulty;

// Serves both as the key SetUp writes the window template under and as the path Open loads, so the
// two cannot drift apart.
constexpr const char* kWindow = "Prefabs/UI/NPCMenu/raid_prepare_popup";
// The normal difficulty has the value 2, and 100101 + 2 = 100103; RaidStages numbers its rows by
// the same sum.
constexpr int kNormalRaid = 100103;

// Builds the JSON of one place in the window. The paths are written from the window's root, so i =
// 1 gives "#S1/Full", while "#:JQ_RaidPrepareCtrl" points at the component on the root itself. The
// order inside the lists matters: full before empty, name before rating. Node names count from 0
// and the enum from 1, so S1 is JQ_RaidSlotInfo::slot2.
std::string Slot(int i)
{
    const std::string n = "#S" + std::to_string(i);
    return R"({"name": "S)" + std::to_string(i) +
           R"(", "components": [{"class": "JQ_RaidInviteSlotCtrl", "fields": {
        "m_eSLOTINDEX": )" +
           std::to_string(i) + R"(, "m_vParentCTRL": "#:JQ_RaidPrepareCtrl", "m_vSlotState": [")" + n +
           R"(/Full", ")" + n + R"(/Empty"], "m_vFaceIcon": null, "m_vLabels": [")" + n + R"(/Name", ")" + n +
           R"(/Rating"]}}], "children": [{"name": "Full"}, {"name": "Empty"},
        {"name": "Name", "components": [{"class": "Label"}]}, {"name": "Rating", "components": [{"class": "Label"}]}]})";
}

// One raid stage per difficulty, 100101 + difficulty.
std::vector<ChartRow> RaidStages()
{
    std::vector<ChartRow> vRows;
    for (int iDifficulty = 0; iDifficulty < 5; ++iDifficulty) {
        // iMission carries the difficulty, 0 to 4, beside an id that rises with it. iCoreLevel 1
        // matches the one row LoadCharts puts in the core level chart.
        vRows.push_back({{"iID", std::to_string(100101 + iDifficulty)},
                         {"btType", "5"},
                         {"iMission", std::to_string(iDifficulty)},
                         {"iCoreLevel", "1"}});
    }
    return vRows;
}

// Holds one raid window and the objects around it. A test that opens the window loads the shop
// first, then calls Open, then acts through ChooseReward, Take and TryStartRaid; the results are
// read from the message boxes, the account's noted starts and the stage's noted loads.
class RaidPrepareTest : public ChartTest {
protected:
    // WorldTest::SetUp is called by name, so the account, the managers and the charts are made
    // here by hand. The templates are written before it and the charts loaded after the managers
    // exist.
    void SetUp() override
    {
        UseFreshPackageFolder();
        // Fields set to null are widgets these tests do not look at, so the controllers have to
        // work without them. The stage node carries JQ_RaidTestStage, which is how a load ends up
        // in m_vLoads. The friend list starts inactive, as a popup not yet opened.
        const std::string strWindow =
            R"({"name": "raid", "components": [{"class": "JQ_RaidPrepareCtrl", "fields": {
            "m_vRaidDifficultyGrid": "#Diff", "m_vRaidRewardGrid": "#Rew", "m_strRaidExplainKEYs": ["e1", "e2"],
            "m_vRaidExplainLocalize": null, "m_vRaidExplainNextCursor": "#Cursor", "m_vStageCTRL": "#Stage",
            "m_vFriendListCTRL": "#Friends",
            "m_vSLOTs": ["#S0", "#S1", "#S2"]}}], "children": [
            {"name": "Diff", "components": [{"class": "Grid"}]}, {"name": "Rew", "components": [{"class": "Grid"}]},
            {"name": "Cursor"}, {"name": "Stage", "components": [{"class": "JQ_RaidTestStage"}]},
            {"name": "Friends", "active": false, "components": [{"class": "JQ_RaidInviteFriendCtrl", "fields": {
              "m_vParent": "#:JQ_RaidPrepareCtrl", "m_vInput": null, "m_vScrollView": null, "m_vPanel": null,
              "m_vGrid": "#Friends/Grid"}}], "children": [{"name": "Grid", "components": [{"class": "Grid"}]}]},
            )" +
            Slot(0) + ", " + Slot(1) + ", " + Slot(2) + "]}";
        const std::string strRow =
            R"({"name": "row", "components": [{"class": "JQ_RaidDifficultyItemCtrl", "fields": {
            "m_vItemStates": ["#D", "#S"], "m_vItemNames": [], "m_vItemRcommValues": []}}],
            "children": [{"name": "D"}, {"name": "S", "active": false}]})";
        // The label order is contents first, then quantity: the tests read them as "Rew/reward/C"
        // and "Rew/reward/Q".
        const std::string strReward =
            R"({"name": "reward", "components": [{"class": "JQ_RaidRewardSlotCtrl", "fields": {
            "m_vTITLE": null, "m_vLABELs": ["#C", "#Q"], "m_vICON": null, "m_vSelectTween": "#Sel"}}],
            "children": [{"name": "C", "components": [{"class": "Label"}]},
                         {"name": "Q", "components": [{"class": "Label"}]}, {"name": "Sel", "active": false}]})";
        const std::string strFriend =
            R"({"name": "friend", "components": [{"class": "JQ_RaidFriendItemCtrl", "fields": {
            "m_vClassSprite": null, "m_vNickNameLabel": "#N", "m_vLevelLabel": null, "m_vDivisionLabel": "#K",
            "m_vGradeLabel": null}}], "children": [{"name": "N", "components": [{"class": "Label"}]},
                                                   {"name": "K", "components": [{"class": "Label"}]}]})";
        // The three item templates go under the keys from JQ_Constant, not under literals, so a
        // changed path there is followed here.
        WriteBuiltInTemplates({{kWindow, strWindow},
                               {JQ_Constant::m_strRaidDifficultyItem, strRow},
                               {JQ_Constant::m_strRaidRewardItem, strReward},
                               {JQ_Constant::m_strRaidFriendItem, strFriend}});
        WorldTest::SetUp();
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_RaidTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        vGlobal->AddComponent<JQ_AccountMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        m_vAccount->a_lSerialNO(5);
        // This name comes back in the companion list: the account's other character is offered as
        // "Raider".
        m_vAccount->a_strNickName("Raider");
        // The warnings are cut down to one word each, so a box tells which check stopped the
        // start. The magnification format turns a shop rank of 2 into "x2".
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_ui_format_val,{0}\n"
                                               "text_key_ui_warning_item_raid,warn_reward\n"
                                               "text_key_ui_warning_insert_raid,warn_slots\n"
                                               "text_key_ui_warning_need_key,warn_key\n"
                                               "text_key_ui_format_magnification_val,x{0}\n"
                                               "contents_a,Contents A\ncontents_b,Contents B\n"
                                               "text_key_mycharacter,Mine\ntext_key_raid_helper,Helper\n"
                                               "text_key_friend,Friend\n")
                        .Ok());
        LoadCharts();
        JQ_ResMGR::a_inst()->a_CheckRaidExplanation(true);
        m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_RaidTestScreen>();
    }

    void TearDown() override
    {
        // The stored config is what a later opening restores from, so it is cleared while the
        // manager can still be reached. The manager may be absent if SetUp stopped early.
        if (auto vMGR = JQ_AccountMGR::a_inst()) {
            vMGR->a_vRaidConfig(nullptr);
        }
        // The text table is reached through static calls and is not owned by the fixture, so it
        // has to be emptied by hand or its words would still be there for the next test.
        engine::Localization::Clear();
        ChartTest::TearDown();
    }

    void LoadCharts()
    {
        // The helpers' experience, 250 and 50, is chosen to fall between that of the other
        // candidates, so the order of the companion list shows whether all of them are sorted
        // together.
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}},
                      {"JQ_LEVEL_CHART",
                       {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}},
                        {{"iID", "2"}, {"lEXP", "300"}, {"iCoreLevel", "1"}}}},
                      {"JQ_CORE_LEVEL_CHART", {{{"iID", "1"}}}},
                      {"JQ_RAID_HELPER", {{{"iID", "2"}, {"lExp", "250"}}, {{"iID", "3"}, {"lExp", "50"}}}}});
        // Two bot rows, one for each companion, exist for the normal raid and for no other
        // difficulty. A test that follows a start through to the stage therefore has to select
        // normal first.
        WritePatched("jq_stage_chart",
                     {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}},
                      {"JQ_STAGE_CHART", RaidStages()},
                      {"JQ_STAGE_BOT_CHART",
                       {{{"iID", "1"}, {"iStageID", std::to_string(kNormalRaid)}, {"fStartX", "-2"}},
                        {{"iID", "2"}, {"iStageID", std::to_string(kNormalRaid)}, {"fStartX", "2"}}}}});
        WritePatched("jq_item_chart", {{"JQ_ITEM_CHART", {{{"iID", "1101"}, {"btEquipPartID", "1"}}}}});
        // The charts come before the characters, whose records name classes 1 and 2 of the class
        // chart.
        ASSERT_TRUE(LoadAll());
        auto vCharacters = engine::Json::Array();
        // The columns are slot, class, serial number and experience, as strings because the reply
        // is read as text. Slot 0 has 120 experience and slot 1 has 400.
        for (const auto& [strSlot, strClass, strSerial, strExp] :
             std::vector<std::tuple<std::string, std::string, std::string, std::string>>{
                 {"0", "1", "11", "120"}, {"1", "2", "12", "400"}}) {
            auto vRow = engine::Json::Object();
            JQ_JSONCtrl::SetData(vRow, "Slot Index", strSlot);
            JQ_JSONCtrl::SetData(vRow, "Class ID", strClass);
            JQ_JSONCtrl::SetData(vRow, "Serial No", strSerial);
            JQ_JSONCtrl::SetData(vRow, "EXP", strExp);
            vCharacters.Add(std::move(vRow));
        }
        ASSERT_TRUE(m_vAccount->LoadCHARs(vCharacters));
        // Slot 0 becomes the character being played, which leaves slot 1 as the own character that
        // can come along as a companion.
        ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
    }

    // The raid tab: one row per kind and difficulty unless rows are given.
    void LoadRaidShop(std::vector<std::pair<int, int>> vIdAndDifficulty = {})
    {
        // An empty list means the full set of twenty rows, not an empty shop; a test that wants no
        // raid tab has to load an empty array itself.
        if (vIdAndDifficulty.empty()) {
            for (int iKind = 0; iKind < 4; ++iKind) {
                for (int iDifficulty = 0; iDifficulty < 5; ++iDifficulty) {
                    // The id holds the kind in its hundreds and the difficulty in its last digit:
                    // armour (1) at normal (2) is 206000 + 100 + 2 = 206102, accessories (3) at
                    // normal 206302.
                    vIdAndDifficulty.push_back({206000 + 100 * iKind + iDifficulty, iDifficulty});
                }
            }
        }
        auto vShop = engine::Json::Array();
        for (const auto& [iID, iDifficulty] : vIdAndDifficulty) {
            auto vNode = engine::Json::Object();
            JQ_JSONCtrl::SetData(vNode, "ID", std::to_string(iID));
            JQ_JSONCtrl::SetData(vNode, "TabIndex", "103");
            JQ_JSONCtrl::SetData(vNode, "Difficult", std::to_string(iDifficulty));
            // Odd difficulties get "Contents B" and even ones "Contents A", and the rank is the
            // difficulty plus one, so hard (3) shows "Contents B" and "x4". The labels thus reveal
            // which row a slot took.
            JQ_JSONCtrl::SetData(vNode, "Contents", iDifficulty % 2 ? "contents_b" : "contents_a");
            JQ_JSONCtrl::SetData(vNode, "Rank", std::to_string(iDifficulty + 1));
            // The draw group repeats the row's id, so the number seen in a start or in the config
            // names the shop row it came from.
            JQ_JSONCtrl::SetData(vNode, "GambleGroupID", std::to_string(iID));
            vShop.Add(std::move(vNode));
        }
        ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(vShop));
    }

    void Open()
    {
        // The window is built on the first call and kept. A second call resets the same window,
        // which is how the tests reopen it; the stage and its noted loads stay.
        if (!m_vRoot) {
            m_vRoot = m_vScreen->AddDynamicUI(kWindow);
            // A failed ASSERT leaves just this helper, not the test that called it.
            ASSERT_TRUE(m_vRoot);
            m_vRaid = m_vRoot->GetComponent<JQ_RaidPrepareCtrl>();
            ASSERT_TRUE(m_vRaid);
            m_vStage = m_vRoot->Find("Stage")->GetComponent<JQ_RaidTestStage>();
        }
        m_vRaid->ResetScreen(nullptr);
    }

    // Children come in the order of the strip, which is the order of the kinds: index 0 is weapon.
    // ChooseReward depends on this when it uses the kind as an index.
    std::vector<Ref<JQ_RaidRewardSlotCtrl>> RewardSlots() const
    {
        std::vector<Ref<JQ_RaidRewardSlotCtrl>> vSlots;
        for (const auto& vChild : m_vRoot->Find("Rew")->Children()) {
            vSlots.push_back(vChild->GetComponent<JQ_RaidRewardSlotCtrl>());
        }
        return vSlots;
    }

    void ChooseReward(Kind eKind)
    {
        const auto vSlots = RewardSlots();
        ASSERT_GT(vSlots.size(), static_cast<std::size_t>(eKind));
        // A slot without a valid kind ignores the press and reports nothing, so a test that
        // depends on the choice has to have loaded five rows for that kind.
        vSlots[static_cast<std::size_t>(eKind)]->TrySelectReward();
    }

    // A companion of that class into the slot, through the list as a row hands it.
    void Take(int iSlot, JQ_ClassType eClass, const std::string& strName,
              std::vector<Shared<JQ_GearItem>> vGEARs = {}, JQ_GearSetType eSet = JQ_GearSetType::set_0)
    {
        // Opening the list for a place marks it as the one waiting for a companion; SettingBotInfo
        // names no place and fills the waiting one. Without this call the companion would have
        // nowhere to go. iSlot counts from 0, so 1 is slot2.
        m_vRaid->DoPopupFriendList(m_vRaid->GetSlot(static_cast<JQ_RaidSlotInfo>(iSlot)));
        // Two of the lists hold a single null, so each companion taken this way also passes
        // through the skipping of gaps.
        m_vRaid->SettingBotInfo(std::move(vGEARs), {nullptr}, {}, {nullptr}, 200, eClass, strName, {}, -1,
                                eSet);
    }

    // A missing object or label gives "?", so a wrong path shows up as a failed comparison instead
    // of a null access.
    std::string Label(const std::string& strPath) const
    {
        auto vObject = m_vRoot->Find(strPath);
        auto vLabel = vObject ? vObject->GetComponent<engine::Label>() : nullptr;
        return vLabel ? vLabel->Text() : "?";
    }

    Ref<JQ_RaidTestAccount> m_vAccount;
    Ref<JQ_RaidTestScreen> m_vScreen;
    // Null until the first Open; Label and RewardSlots read through it and need the window to
    // exist.
    Ref<engine::Object> m_vRoot;
    Ref<JQ_RaidPrepareCtrl> m_vRaid;
    Ref<JQ_RaidTestStage> m_vStage;
};

// No key is given at the beginning, so all three conditions fail at once and the order of the
// boxes shows the order of the checks.
TEST_F(RaidPrepareTest, TheStartChecksTheRewardThenThePlacesThenTheKey)
{
    LoadRaidShop();
    Open();
    ASSERT_TRUE(m_vRaid->a_vDifficultyItemCTRL());
    // With no stored config the window opens on the lowest difficulty, so the test has to move to
    // normal itself.
    EXPECT_EQ(m_vRaid->a_vDifficultyItemCTRL()->difficulty(), Difficulty::very_easy);
    m_vRaid->SelectDifficultyResponse(Difficulty::normal);
    // No reward and both places empty: the reward's warning alone.
    m_vRaid->TryStartRaid();
    EXPECT_EQ(m_vScreen->m_vBoxes, (std::vector<std::string>{"warn_reward"}));
    ChooseReward(Kind::armor);
    m_vRaid->TryStartRaid();
    Take(1, JQ_ClassType::saber, "Sable");
    m_vRaid->TryStartRaid();
    Take(2, JQ_ClassType::blade, "Edge");
    m_vRaid->TryStartRaid();
    // Four attempts, four boxes: no reward, no companion, one companion, then both companions but
    // no key. One filled place gives the same warning as none.
    EXPECT_EQ(m_vScreen->m_vBoxes,
              (std::vector<std::string>{"warn_reward", "warn_slots", "warn_slots", "warn_key"}));
    EXPECT_TRUE(m_vAccount->m_vStarts.empty());
    // One key is enough: the normal raid with the normal armour row's draw group.
    m_vAccount->SetResources(JQ_ResourceType::raid_key, 1);
    m_vRaid->TryStartRaid();
    // The refused attempts left no trace here: the single entry is the fifth attempt, with the
    // stage for normal and the armour row 206000 + 100 + 2.
    EXPECT_EQ(m_vAccount->m_vStarts, (std::vector<std::pair<int, int>>{{kNormalRaid, 206102}}));
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), 4u);
}

TEST_F(RaidPrepareTest, AStartHandsTheCompanionsToTheStageAndTheNextOpeningRestoresThem)
{
    LoadRaidShop();
    m_vAccount->SetResources(JQ_ResourceType::raid_key, 1);
    Open();
    m_vRaid->SelectDifficultyResponse(Difficulty::normal);
    ChooseReward(Kind::accessories);
    // A gap in the gear list is skipped; the gear set is the companion's own.
    Take(1, JQ_ClassType::saber, "Sable", {nullptr}, JQ_GearSetType::set_1);
    Take(2, JQ_ClassType::blade, "Edge");
    m_vRaid->TryStartRaid();
    // The stage is loaded through this callback, so it must have been handed over before the
    // answer can be played.
    ASSERT_TRUE(m_vAccount->m_vOnStart);
    m_vAccount->m_vOnStart->Invoke();
    EXPECT_EQ(m_vStage->m_vLoads, (std::vector<int>{kNormalRaid}));
    const auto vBots = JQ_ResMGR::a_inst()->a_vBOTs();
    // Both companions reach the stage as bots; the player's own character is not among them.
    ASSERT_EQ(vBots.size(), 2u);

    auto vConfig = JQ_AccountMGR::a_inst()->a_vRaidConfig();
    ASSERT_TRUE(vConfig);
    EXPECT_EQ(vConfig->a_eDifficulty(), Difficulty::normal);
    EXPECT_EQ(vConfig->a_eRewardSelect(), Kind::accessories);
    // Accessories are kind 3 and normal is difficulty 2: 206000 + 300 + 2.
    EXPECT_EQ(vConfig->a_iGambleGroupID(), 206302);

    // Opened again: the normal raid, the accessory slot and both companions, the first
    // built as it was chosen, on its own gear set.
    Open();
    EXPECT_EQ(m_vRaid->a_vDifficultyItemCTRL()->difficulty(), Difficulty::normal);
    ASSERT_TRUE(m_vRaid->a_vSelectReward());
    EXPECT_EQ(m_vRaid->a_vSelectReward()->a_eRewardType(), Kind::accessories);
    auto vSable = m_vRaid->GetSlot(JQ_RaidSlotInfo::slot2)->a_vCharDB();
    ASSERT_TRUE(vSable);
    // The set comes from the companion taken with set_1, not from the set_0 that Take uses when
    // none is given.
    EXPECT_EQ(vSable->a_eGearSetID(), JQ_GearSetType::set_1);
    EXPECT_EQ(Label("S1/Name"), "Sable");
    EXPECT_FALSE(m_vRaid->GetSlot(JQ_RaidSlotInfo::slot3)->IsEmpty());
}

// Covers two kinds of bad input: a class value past the last real class, and a config holding one
// companion where the window has two places.
TEST_F(RaidPrepareTest, ACompanionWithoutAClassRowIsNotTakenAndAStoredListOfAnotherLengthIsIgnored)
{
    LoadRaidShop();
    Open();
    m_vRaid->DoPopupFriendList(m_vRaid->GetSlot(JQ_RaidSlotInfo::slot2));
    m_vRaid->SettingBotInfo({nullptr}, {nullptr}, {nullptr}, {nullptr}, 0, JQ_ClassType::count, "Ghost", {},
                            -1, JQ_GearSetType::set_0);
    EXPECT_TRUE(m_vRaid->GetSlot(JQ_RaidSlotInfo::slot2)->IsEmpty());
    // Companions are indexed without the player's own place, so entry 0 belongs to slot2.
    EXPECT_FALSE(m_vRaid->a_vAlongFriends()[0]);
    // The place still waits: the next choice goes into it.
    m_vRaid->SettingBotInfo({}, {}, {}, {}, 0, JQ_ClassType::saber, "Sable", {}, -1, JQ_GearSetType::set_0);
    EXPECT_FALSE(m_vRaid->GetSlot(JQ_RaidSlotInfo::slot2)->IsEmpty());

    auto vConfig = Shared<JQ_RaidConfig>::Make();
    // One companion is stored against two places to fill. The list is dropped as a whole, not used
    // for the first place.
    vConfig->ResetConfig(Kind::weapon, 206000, Difficulty::very_easy,
                         {Shared<JQ_RaidAlong>::Make(
                             std::vector<Shared<JQ_GearItem>>{}, std::vector<Shared<JQ_CharSkillBase>>{},
                             std::vector<Shared<JQ_CostumeItem>>{}, std::vector<Shared<JQ_AncientForce>>{}, 0,
                             JQ_GearSetType::set_0, JQ_ClassType::saber, "Lone", std::string(), -1)});
    JQ_AccountMGR::a_inst()->a_vRaidConfig(vConfig);
    Open();
    // "Sable" was sitting here before the reopening, so an empty place also shows that the reset
    // clears earlier companions. The first place stays filled because it holds the player's own
    // character.
    EXPECT_TRUE(m_vRaid->GetSlot(JQ_RaidSlotInfo::slot2)->IsEmpty());
    EXPECT_TRUE(m_vRaid->GetSlot(JQ_RaidSlotInfo::slot3)->IsEmpty());
    EXPECT_FALSE(m_vRaid->GetSlot(JQ_RaidSlotInfo::slot1)->IsEmpty());
}

TEST_F(RaidPrepareTest, RewardSlotsBearKindsWithoutFiveRowsAndDifficultiesWithoutARow)
{
    // Weapon: five rows, two of difficulty 1 and none of 4. Armour: four rows. A kind
    // of 5 and a row of the tower's ids have no slot.
    LoadRaidShop({{206000, 0},
                  {206001, 1},
                  {206002, 1},
                  {206003, 2},
                  {206004, 3},
                  {206100, 0},
                  {206101, 1},
                  {206102, 2},
                  {206103, 3},
                  {206500, 0}});
    Open();
    const auto vSlots = RewardSlots();
    ASSERT_EQ(vSlots.size(), 4u);
    EXPECT_EQ(vSlots[0]->a_eRewardType(), Kind::weapon);
    // A slot without a usable kind stays in the strip, marked with Kind::count, and refuses to be
    // selected. The strip keeps four slots whatever the shop holds.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(vSlots[i]->a_eRewardType(), Kind::count) << i;
        vSlots[i]->TrySelectReward();
        EXPECT_FALSE(vSlots[i]->IsSelect()) << i;
    }
    m_vRaid->SelectDifficultyResponse(Difficulty::easy);
    // The first row of a difficulty counts.
    EXPECT_EQ(vSlots[0]->a_iGambleGroupID(), 206001);
    // The reward items share one name; the path is expected to reach the first, the weapon slot.
    // Rank is difficulty plus one, so easy (1) gives "x2".
    EXPECT_EQ(Label("Rew/reward/Q"), "x2");
    m_vRaid->SelectDifficultyResponse(Difficulty::hard);
    EXPECT_EQ(Label("Rew/reward/C"), "Contents B");
    EXPECT_EQ(Label("Rew/reward/Q"), "x4");
    // No very hard row: the labels stay, and the slot names no draw group.
    m_vRaid->SelectDifficultyResponse(Difficulty::very_hard);
    EXPECT_EQ(Label("Rew/reward/Q"), "x4");
    // Zero stands for no draw group. The slot still belongs to a valid kind, so the press below
    // selects it all the same.
    EXPECT_EQ(vSlots[0]->a_iGambleGroupID(), 0);
    vSlots[0]->TrySelectReward();
    EXPECT_TRUE(vSlots[0]->IsSelect());
    EXPECT_EQ(m_vRaid->a_vSelectReward(), vSlots[0]);
}

TEST_F(RaidPrepareTest, WithoutARaidTabNoRewardCanBeChosen)
{
    // Loads the empty array directly, because LoadRaidShop would fill an empty list with its
    // default rows.
    ASSERT_TRUE(JQ_ShopMGR::a_inst()->LoadShopData(engine::Json::Array()));
    Open();
    for (const auto& vSlot : RewardSlots()) {
        vSlot->TrySelectReward();
        EXPECT_FALSE(vSlot->IsSelect());
    }
    m_vRaid->TryStartRaid();
    // With nothing selectable the start stops at its first check, before it looks at places or
    // keys.
    EXPECT_EQ(m_vScreen->m_vBoxes, (std::vector<std::string>{"warn_reward"}));
}

// An own character takes along the costumes whose stat or element bonus is on in its
// gear set, even when not worn; a bonus on in another set does not count.
TEST_F(RaidPrepareTest, AnOwnCharacterTakesTheCostumesWithABonusOnInItsGearSet)
{
    // The character in slot 1, moved to set_1 so that a bonus on in set_0 can be told apart from
    // one in the active set.
    auto vDB = m_vAccount->GetCharDB(1);
    ASSERT_TRUE(vDB);
    vDB->a_eGearSetID(JQ_GearSetType::set_1);
    auto Costume = [](auto&& setUp) {
        auto vCostume = Shared<JQ_CostumeItem>::Make();
        setUp(*vCostume);
        return vCostume;
    };
    auto vStat = Costume([](JQ_CostumeItem& v) { v.SetSelect(JQ_GearSetType::set_1, true); });
    auto vElement = Costume([](JQ_CostumeItem& v) { v.SetElementEquip(JQ_GearSetType::set_1, true); });
    auto vElsewhere = Costume([](JQ_CostumeItem& v) { v.SetSelect(JQ_GearSetType::set_0, true); });
    EXPECT_TRUE(JQ_RaidFriendItemCtrl::TakesCostume(*vDB, vStat));
    EXPECT_TRUE(JQ_RaidFriendItemCtrl::TakesCostume(*vDB, vElement));
    EXPECT_FALSE(JQ_RaidFriendItemCtrl::TakesCostume(*vDB, vElsewhere));
    EXPECT_FALSE(JQ_RaidFriendItemCtrl::TakesCostume(*vDB, nullptr));
}

// The raid room's view of another member (same charts): a class without a row shows
// nothing, and gaps in the reply's lists are skipped.
TEST_F(RaidPrepareTest, AMembersDetailRecordNeedsAClassRowAndSkipsGaps)
{
    EXPECT_FALSE(
        JQ_UserInformationCtrl::BuildShownRecord(JQ_ClassType::count, JQ_GearSetType::set_0, {}, {}, {}));
    // Each of the three lists holds one null entry, so a record that comes back with no costumes
    // shows that the gap was passed over and not stored.
    auto vRecord = JQ_UserInformationCtrl::BuildShownRecord(JQ_ClassType::saber, JQ_GearSetType::set_1,
                                                            {nullptr}, {nullptr}, {nullptr});
    ASSERT_TRUE(vRecord);
    EXPECT_EQ(vRecord->a_eGearSetID(), JQ_GearSetType::set_1);
    EXPECT_TRUE(vRecord->a_vCOSTUMEITEMs().empty());
}

TEST_F(RaidPrepareTest, TheCompanionListOffersOwnCharactersHelpersAndFriendsByExperience)
{
    LoadRaidShop();
    Open();
    auto vList = m_vRoot->Find("Friends")->GetComponent<JQ_RaidInviteFriendCtrl>();
    ASSERT_TRUE(vList);
    // Reads the rows afresh on each call, in the grid's own order, so the same helper serves
    // before and after the list is rebuilt.
    auto Names = [&] {
        std::vector<std::string> vNames;
        auto vGrid = m_vRoot->Find("Friends/Grid")->GetComponent<engine::Grid>();
        for (const auto& vRow : vGrid->GetChildList(true)) {
            vNames.push_back(vRow->GetComponent<JQ_RaidFriendItemCtrl>()->a_strFriendName());
        }
        return vNames;
    };
    m_vRaid->DoPopupFriendList(m_vRaid->GetSlot(JQ_RaidSlotInfo::slot2));
    // Opening the popup asks for friends once; the account gives no answer, so the rows appear
    // only when the test calls DoEntryFriend.
    EXPECT_EQ(m_vAccount->m_iFriendLoads, 1);
    // No friends (a null list): the other character and the helpers of classes 2 and 3.
    vList->DoEntryFriend({});
    const auto vNoFriends = Names();
    // One own character with 400 experience, then the helpers with 250 and 50. The character being
    // played, in slot 0, is not offered.
    ASSERT_EQ(vNoFriends.size(), 3u);
    EXPECT_EQ(vNoFriends[0], "Raider");

    auto Friend = [](std::int64_t lAccNo, std::int64_t lExp, const char* strName) {
        auto vFriend = Shared<JQ_FriendInfo>::Make();
        vFriend->Init(lAccNo, lExp, strName, 1, JQ_ClassType::blade, 0, 0);
        return vFriend;
    };
    // Clears the rows of the previous answer first, so the counts below belong to one answer
    // alone.
    vList->ResetFriendList();
    // A gap in the answer is skipped; the friend of most experience comes first.
    vList->DoEntryFriend({Friend(7, 90, "Low"), nullptr, Friend(8, 900, "High")});
    const auto vWithFriends = Names();
    // Sorted by experience, highest first: High 900, Raider 400, a helper 250, Low 90, a helper
    // 50. That puts Low at index 3, between the two helpers.
    ASSERT_EQ(vWithFriends.size(), 5u);
    EXPECT_EQ(vWithFriends[0], "High");
    EXPECT_EQ(vWithFriends[1], "Raider");
    EXPECT_EQ(vWithFriends[3], "Low");

    // A companion already taken is not offered again.
    m_vRaid->SettingBotInfo({}, {}, {}, {}, 900, JQ_ClassType::blade, "High", {}, -1, JQ_GearSetType::set_0);
    vList->ResetFriendList();
    vList->DoEntryFriend({Friend(7, 90, "Low"), Friend(8, 900, "High")});
    const auto vAfter = Names();
    // The five candidates less High; taking a blade companion does not remove the helpers or the
    // own character.
    EXPECT_EQ(vAfter.size(), 4u);
    EXPECT_EQ(std::count(vAfter.begin(), vAfter.end(), "High"), 0);
}

} // namespace
} // namespace solvane::testing
