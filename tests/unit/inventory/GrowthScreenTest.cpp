// The screen's half of item growth: the grow call's arguments and its failure, the
// fast-growth flag, the checks and their boxes, material picks, the smithy openers'
// entry rules and the bag level-up boxes.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/inventory/JQ_AdvancementItemCtrl.h"
#include "game/inventory/JQ_GrowItemCtrl.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_MixItemCtrl.h"
#include "game/inventory/JQ_ReinforceDirectCtrl.h"
#include "game/inventory/JQ_ReinforceItemCtrl.h"
#include "game/inventory/JQ_TranscendItemCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/ui/JQ_MBType.h"
#include "tests/support/UiTest.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

// Notes the growth and level-up calls and ends them as the test says: a success, or a
// failure as the update road leaves it.
class JQ_GrowthTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_GrowthTestAccount, JQ_AccountCtrl)
public:
    // One grow call's arguments as the screen passed them. The serial list has a fixed length of
    // ten, so iCount tells how many leading entries are real: with three picks it is 3 and the
    // other seven serials are 0.
    struct Grow {
        bool bCash;
        bool bTutorial;
        std::int64_t lTarget;
        int iCount;
        std::vector<std::int64_t> vSerials;
    };

    // Never awaits anything, so once started it runs to its end in one go. The call is noted
    // before the outcome is set, which means a failed grow counts in m_vGrows as well.
    engine::Routine DoAPI_ITEM_GROW(bool bCash, bool bTutorial, std::int64_t lBaseSerialNo, int iMatCnt,
                                    std::vector<std::int64_t> vMatSerialNo) override
    {
        m_vGrows.push_back({bCash, bTutorial, lBaseSerialNo, iMatCnt, std::move(vMatSerialNo)});
        // Written for both outcomes, so a success after a failed call clears the result that the
        // failure left behind.
        a_bAPIResultFail(m_bFail);
        co_return;
    }
    // Keeps the pair as (target, material). It leaves the API result alone, so m_bFail has no
    // effect on an advancement.
    engine::Routine DoAPI_ITEM_ADVANCE(std::int64_t lBaseSerialNo, std::int64_t lMatSerialNo) override
    {
        m_vAdvances.emplace_back(lBaseSerialNo, lMatSerialNo);
        co_return;
    }
    engine::Routine DoAPI_MISSIONS_UPDATE(Shared<Callback> vDelegate) override
    {
        ++m_iMissionUpdates;
        co_return;
    }
    // Answers with the same number for every element, so a test need not care which stone the
    // target's element asks for.
    int GetElementalHalcon(JQ_ElementType eType) const override { return m_iHalcon; }
    // The account runs the callback whatever the outcome; a success sets the sizes.
    engine::Routine DoAPI_INVEN_LEVELUP(Shared<Callback> onFinish) override
    {
        // Counted first, so a refused level-up is counted too. The new size is stored before the
        // callback runs because the callback's box reads it: with a maximum of 60 and a next count
        // of 80, the box can only say "now 80" in this order.
        ++m_iLevelups;
        auto vCHAR = GetCharacterDB();
        if (!m_bFail && vCHAR) {
            vCHAR->a_iInvenCountMAX(vCHAR->a_iInvenNextCount());
        }
        ExecDelegate(onFinish);
        co_return;
    }

    std::vector<Grow> m_vGrows;
    std::vector<std::pair<std::int64_t, std::int64_t>> m_vAdvances;
    int m_iLevelups = 0;
    int m_iMissionUpdates = 0;
    int m_iHalcon = 0;
    // Read at the moment of each call and kept until a test changes it, so it can be flipped
    // between two calls. Only the grow and the bag level-up look at it.
    bool m_bFail = false;
};

// Keeps the mission progress it is given.
class JQ_GrowthTestMissionMGR : public JQ_MissionMGR {
    ENGINE_CLASS(JQ_GrowthTestMissionMGR, JQ_MissionMGR)
public:
    // Stored as a one-pair entry in the same list as the set overload's, so the order of calls is
    // kept across both overloads.
    void AddMissionValue(JQ_MissionConditionType eType, int iValue) override
    {
        m_vValues.push_back({{eType, iValue}});
    }
    void AddMissionValue(const ValueSet& vValues) override
    {
        m_vValues.emplace_back(vValues.begin(), vValues.end());
    }
    void ProgressMission() override { ++m_iProgress; }

    // One entry per call, in the order given.
    std::vector<std::vector<std::pair<JQ_MissionConditionType, int>>> m_vValues;
    int m_iProgress = 0;
};

// The screen without its first frame (no model, no list build); boxes are noted.
class JQ_GrowthTestUI : public JQ_InventoryUI {
    ENGINE_CLASS(JQ_GrowthTestUI, JQ_InventoryUI)
public:
    // vDelegates holds one callback list per button, with the first button at index 0. Nothing
    // removes a box once it is answered; the list is the full history of what the screen asked.
    struct Box {
        JQ_MBType eType;
        std::string strMSG;
        std::vector<CallbackList> vDelegates;
    };

    // Only the kind, text and callbacks are noted; the button keys and the timer flag are dropped.
    // The caller gets a fresh object rather than null, so it can go on as if a real box had
    // opened.
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        m_vBoxes.push_back({eType, strMSG, std::move(vDelegates)});
        return engine::Object::Create("Box");
    }

    std::vector<Box> m_vBoxes;

protected:
    // Calls the base of JQ_InventoryUI by name and so steps over that class's own OnStart.
    // Anything the tests need from that start has to be set up in the fixture.
    void OnStart() override { JQ_UIBaseEx::OnStart(); }
};

// Panels whose costs, preview and cost kind the test sets itself.
class JQ_GrowTestPanel : public JQ_GrowItemCtrl {
    ENGINE_CLASS(JQ_GrowTestPanel, JQ_GrowItemCtrl)
public:
    // Replaces the preview item, whose level decides whether more material may be picked. GrowWith
    // gives it level 5, which leaves room for ten picks; the cap test swaps in one of level 20.
    void SetPreview(Shared<JQ_GearItem> vItem) { m_vVirtualItem = std::move(vItem); }
    // The targets here have no chart row, which the panel's own setter refuses.
    void SetItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
};

class JQ_AdvancementTestPanel : public JQ_AdvancementItemCtrl {
    ENGINE_CLASS(JQ_AdvancementTestPanel, JQ_AdvancementItemCtrl)
public:
    // Sets the stone requirement directly, so that the shortage check can be tried one stone below
    // it and exactly at it.
    void SetStones(int iStones) { m_iRequireElementalStone = iStones; }
};

class JQ_ReinforceTestPanel : public JQ_ReinforceItemCtrl {
    ENGINE_CLASS(JQ_ReinforceTestPanel, JQ_ReinforceItemCtrl)
public:
    void SetCostType(JQ_ReinforceCostType eType) { m_eCostType = eType; }
};

} // namespace

// The templates in SetUp name these component classes as strings, so renaming one of the screen or
// panel classes means changing the JSON there as well.
ENGINE_DESCRIBE(JQ_GrowthTestAccount)
ENGINE_DESCRIBE(JQ_GrowthTestMissionMGR)
ENGINE_DESCRIBE(JQ_GrowthTestUI)
ENGINE_DESCRIBE(JQ_GrowTestPanel)
ENGINE_DESCRIBE(JQ_AdvancementTestPanel)
ENGINE_DESCRIBE(JQ_ReinforceTestPanel)

namespace {

using solvane::testing::ChartTest;
using solvane::testing::LoadOneCharacter;
using IT = JQ_InventoryUI::JQ_InventoryType;
using Grade = JQ_ItemGradeType;

// Kept clear of the material GUIDs, which GrowWith counts up from 1, so a target can't be mistaken
// for one of its own materials in the sent serials.
constexpr std::int64_t kTargetGUID = 100;

// Builds an item from just the values the entry rules and checks look at. No item kind is set
// here, and the lock and reinforce level are left for the tests that need them.
Shared<JQ_GearItem> Gear(std::int64_t lGUID, Grade eGrade, int iUpgrade, int iTranscendence = 0)
{
    auto vGear = Shared<JQ_GearItem>::Make();
    vGear->a_lGUID(lGUID);
    vGear->a_eGrade(eGrade);
    vGear->a_iUpgrade(iUpgrade);
    vGear->a_iTranscendence(iTranscendence);
    return vGear;
}

// Each test gets its own world: a fake account with one character, a fake mission manager, and the
// screen spawned from a small template. Tests call the screen's handlers directly, then read the
// boxes, the noted calls and the panels.
class GrowthScreenTest : public ChartTest {
protected:
    void SetUp() override
    {
        solvane::testing::UseFreshPackageFolder();
        // The "#" paths must match the child names further down, and the tests look up Grow,
        // Advance, Reinforce and Grade by those names too. A slot carries its TouchCollider and
        // JQ_ItemCtrl on the same object, which TouchOn relies on, and its mark starts inactive,
        // as an unpicked slot should.
        solvane::testing::WriteBuiltInTemplates(
            {{"Prefabs/Test/inventory",
              R"({"name": "inventory", "components": [{"class": "JQ_GrowthTestUI", "fields": {
                    "m_vRootUI": "#", "m_vPopupUIs": "#Popups",
                    "m_vInventoryTabList": ["#Equip", "#Info", "#Grow", "#Mix", "#Advance", "#Transcend",
                                            "#Reinforce", "#Sell", "#Option", null],
                    "m_vSelectGradeCollider": ["#Grade"]}}],
                  "children": [{"name": "Popups"}, {"name": "Equip"}, {"name": "Info"},
                    {"name": "Grow", "components": [{"class": "JQ_GrowTestPanel"}]},
                    {"name": "Mix", "components": [{"class": "JQ_MixItemCtrl"}]},
                    {"name": "Advance", "components": [{"class": "JQ_AdvancementTestPanel"}]},
                    {"name": "Transcend", "components": [{"class": "JQ_TranscendItemCtrl"}]},
                    {"name": "Reinforce", "components": [{"class": "JQ_ReinforceTestPanel"}]}, {"name": "Sell"}, {"name": "Option"},
                    {"name": "Grade", "components": [{"class": "TouchCollider"}]}]})"},
             {"Prefabs/UI/Common/popup_reinforce_direct",
              R"({"name": "direct", "components": [{"class": "JQ_ReinforceDirectCtrl"}]})"},
             {"Prefabs/Test/slot",
              R"({"name": "slot", "components": [{"class": "TouchCollider"},
                    {"class": "JQ_ItemCtrl", "fields": {"m_vItemMaterialSet": "#Mark"}}],
                  "children": [{"name": "Mark", "active": false}]})"}});
        solvane::testing::WorldTest::SetUp();
        // First, so that it is the mission manager everything here reaches.
        m_vMissions = engine::Object::Create("Missions")->AddComponent<JQ_GrowthTestMissionMGR>();
        // If another manager were the shared instance, the mission values would go there and the
        // fake's list would stay empty, so this is checked before anything else is built.
        ASSERT_EQ(JQ_MissionMGR::a_inst(), m_vMissions.As<JQ_MissionMGR>());
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_GrowthTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        // The patched chart has to be written before LoadAll reads the charts, and the character
        // is loaded only after that.
        WritePatched("jq_class_chart",
                     {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}}});
        ASSERT_TRUE(LoadAll());
        ASSERT_TRUE(LoadOneCharacter(m_vAccount));
        m_vCharDB = m_vAccount->GetCharacterDB();
        ASSERT_TRUE(m_vCharDB);
        // The balance the cost checks are measured against: a grow for 1000 gold goes through and
        // one for 1001 is short. The fake account never takes the price off, so the balance
        // changes only when a test sets it.
        m_vAccount->a_lGold(1000);
        m_vAccount->a_lZiro(1000);

        auto vObject = solvane::testing::SpawnTemplate("Prefabs/Test/inventory");
        ASSERT_TRUE(vObject);
        m_vScreen = vObject->GetComponent<JQ_GrowthTestUI>();
        ASSERT_TRUE(m_vScreen);
        m_vGrow = vObject->Find("Grow")->GetComponent<JQ_GrowTestPanel>();
        ASSERT_TRUE(m_vGrow);
        Frames(1);
    }

    // A list slot showing the item; it joins the screen's list.
    Ref<JQ_ItemCtrl> Slot(Shared<JQ_GearItem> vItem)
    {
        auto vSlot = solvane::testing::SpawnTemplate("Prefabs/Test/slot")->GetComponent<JQ_ItemCtrl>();
        vSlot->a_vItem(std::move(vItem));
        // Screen code that walks its tab list, to lock touches or clear marks, reaches the slot
        // only through this entry.
        m_vScreen->a_vTabItemList().push_back(vSlot);
        return vSlot;
    }

    // The grow mode for a target of grade 3 at level 5, with `count` materials picked.
    std::vector<Ref<JQ_ItemCtrl>> GrowWith(int iCount, Grade eMaterialGrade = Grade::normal)
    {
        auto vTarget = Slot(Gear(kTargetGUID, Grade::rare, 5));
        // Switches the screen to the grow mode. This comes before the preview and item are set by
        // hand, so that the values used by the picks are the test's own.
        m_vScreen->OnGrowItem(vTarget->GetObject());
        // The mode's list build ends first; the materials then join the list.
        Frames(5);
        m_vGrow->SetPreview(Gear(kTargetGUID, Grade::rare, 5));
        m_vGrow->SetItem(vTarget->a_vItem().As<JQ_GearItem>());
        std::vector<Ref<JQ_ItemCtrl>> vPicked;
        for (int i = 0; i < iCount; ++i) {
            // GUIDs run from 1 in pick order, which makes the expected serials easy to read off:
            // three picks give 1, 2, 3. A grade above rare makes the screen ask an extra question
            // before it grows.
            vPicked.push_back(Slot(Gear(i + 1, eMaterialGrade, 1)));
            // Picks through the screen's own click handler, so the limits on count and level apply
            // here as well.
            m_vScreen->OnClickGrowItem(vPicked.back());
        }
        return vPicked;
    }

    // Presses the first button of the last box.
    void ConfirmLastBox()
    {
        ASSERT_FALSE(m_vScreen->m_vBoxes.empty());
        // A copy, not a reference: a callback may open another box, and the push into m_vBoxes
        // could move the storage while its callbacks are still running.
        const auto vDelegates = m_vScreen->m_vBoxes.back().vDelegates;
        ASSERT_FALSE(vDelegates.empty());
        Callback::InvokeAll(vDelegates[0]);
        // Callers check the account's calls and the next box right after this helper, so the frame
        // for the confirmed action has to pass in here.
        Frames(1);
    }

    std::string LastBox() const
    {
        // Empty if nothing has been asked yet. An answered box still counts as the last one, so a
        // test showing that no new box opened must compare the number of boxes instead.
        return m_vScreen->m_vBoxes.empty() ? "" : m_vScreen->m_vBoxes.back().strMSG;
    }

    // The object must carry a TouchCollider itself, as the slots and the Grade child do; the
    // children are not searched.
    static bool TouchOn(const Ref<engine::Object>& vObject)
    {
        return vObject->GetComponent<engine::TouchCollider>()->IsEnabled();
    }

    Ref<JQ_GrowthTestAccount> m_vAccount;
    Ref<JQ_GrowthTestMissionMGR> m_vMissions;
    Ref<JQ_GrowthTestUI> m_vScreen;
    Ref<JQ_GrowTestPanel> m_vGrow;
    Shared<JQ_CharacterDB> m_vCharDB;
};

TEST_F(GrowthScreenTest, GrowSendsTenSerialsAndAFailedGrowGivesTheGridBackInTheEquipMode)
{
    // Normal materials for a rare target, so the question about higher-grade material does not
    // come before the ordinary one.
    auto vPicked = GrowWith(3);
    ASSERT_EQ(m_vScreen->a_eInvenType(), IT::grow);
    ASSERT_EQ(m_vGrow->a_vGrowItemList().size(), 3u);

    m_vScreen->OnItemGrowthBtnClick();
    EXPECT_EQ(LastBox(), "text_key_ui_ask_do_upgrade");
    ConfirmLastBox();
    ASSERT_EQ(m_vAccount->m_vGrows.size(), 1u);
    const auto& vGrow = m_vAccount->m_vGrows[0];
    EXPECT_FALSE(vGrow.bCash);
    EXPECT_FALSE(vGrow.bTutorial);
    EXPECT_EQ(vGrow.lTarget, kTargetGUID);
    EXPECT_EQ(vGrow.iCount, 3);
    EXPECT_EQ(vGrow.vSerials, (std::vector<std::int64_t>{1, 2, 3, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(TouchOn(vPicked[0]->GetObject())) << "the grid waits for the list rebuild";
    EXPECT_FALSE(TouchOn(m_vScreen->GetObject()->Find("Grade")));
    EXPECT_EQ(m_vScreen->a_eInvenType(), IT::grow) << "a success stays for the result";

    m_vAccount->m_bFail = true;
    // The picks are still there because the successful grow stayed in its mode, so the second grow
    // starts from the same three materials without a new setup.
    m_vScreen->OnItemGrowthStartBtnClick();
    ConfirmLastBox();
    ASSERT_EQ(m_vAccount->m_vGrows.size(), 2u);
    EXPECT_TRUE(TouchOn(vPicked[0]->GetObject())) << "a failed grow gives the touches back at once";
    EXPECT_TRUE(TouchOn(m_vScreen->GetObject()->Find("Grade")));
    EXPECT_EQ(m_vScreen->a_eInvenType(), IT::equip);
    EXPECT_TRUE(m_vGrow->a_vGrowItemList().empty());
}

TEST_F(GrowthScreenTest, OnlyTheOdinBoxSetsFastGrowthAndTheOrdinaryButtonClearsIt)
{
    // With texts loaded, the boxes show the prices filled in. Keys missing from this table still
    // come back as the key itself, which the checks on the pick and shortage boxes use. Rows whose
    // format contains a comma are quoted to stay one field.
    ASSERT_TRUE(engine::Localization::Load("KEY,English\ntext_key_ui_rapid_growth_use_ziro,Grow for %1?\n"
                                           "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                                           "text_key_ui_ask_do_upgrade,\"Feed for {0:#,0} gold?\"\n"
                                           "text_key_ui_ask_do_upgrade_ziro,\"Feed for {0:#,0} odin?\"\n")
                    .Ok());
    // Before a material is chosen neither button asks: the player is told to choose.
    const std::size_t iBoxes = m_vScreen->m_vBoxes.size();
    m_vScreen->OnFastGrowth();
    EXPECT_EQ(LastBox(), "text_key_ui_grow_pick_material");
    EXPECT_FALSE(m_vGrow->a_bFastGrowth());
    m_vScreen->OnItemGrowthBtnClick();
    EXPECT_EQ(LastBox(), "text_key_ui_grow_pick_material");
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), iBoxes + 2) << "nothing else is asked";
    EXPECT_TRUE(m_vAccount->m_vGrows.empty());

    GrowWith(1);
    // Two different prices, set after the pick, so that the number in a box shows which currency
    // it is asking for.
    m_vGrow->a_iRequireGrowGold(500);
    m_vGrow->a_iRequireGrowCash(300);

    m_vScreen->OnFastGrowth();
    EXPECT_EQ(LastBox(), "Grow for 300?") << "the odin the grow charges";
    ConfirmLastBox();
    EXPECT_TRUE(m_vGrow->a_bFastGrowth());
    EXPECT_EQ(LastBox(), "Feed for 300 odin?") << "then the usual question with its price, left unanswered";

    // The odin question above is still open and the flag still set at this point, which is the
    // state the ordinary button has to clear.
    m_vScreen->OnItemGrowthBtnClick();
    EXPECT_FALSE(m_vGrow->a_bFastGrowth()) << "an abandoned odin offer does not pay the next grow";
    EXPECT_EQ(LastBox(), "Feed for 500 gold?") << "the gold the ordinary grow charges";
    ConfirmLastBox();
    ASSERT_EQ(m_vAccount->m_vGrows.size(), 1u);
    EXPECT_FALSE(m_vAccount->m_vGrows[0].bCash);

    // With no gold at all, the next grow can only go through if the gold check is skipped for
    // odin.
    m_vAccount->a_lGold(0);
    m_vScreen->OnFastGrowth();
    ConfirmLastBox();
    ConfirmLastBox();
    ASSERT_EQ(m_vAccount->m_vGrows.size(), 2u) << "no gold is needed with odin";
    EXPECT_TRUE(m_vAccount->m_vGrows[1].bCash);

    // One below the price of 300. The flag must also drop on this refusal, or the next ordinary
    // grow would be sent as a paid one.
    m_vAccount->a_lZiro(299);
    m_vScreen->OnFastGrowth();
    ConfirmLastBox();
    ConfirmLastBox();
    EXPECT_EQ(LastBox(), "text_key_ui_ziro_shortage");
    EXPECT_FALSE(m_vGrow->a_bFastGrowth());
    EXPECT_EQ(m_vAccount->m_vGrows.size(), 2u);
}

TEST_F(GrowthScreenTest, ShortGoldStopsAndAHigherGradeMaterialAsksFirst)
{
    GrowWith(2, Grade::hero);
    // One more than the 1000 gold the fixture gives. IsPopup is not a plain query: it opens the
    // box that explains the stop and returns true.
    m_vGrow->a_iRequireGrowGold(1001);
    EXPECT_TRUE(m_vScreen->IsPopup());
    EXPECT_EQ(LastBox(), "text_key_ui_gold_shortage");

    // Exactly the balance, which is enough, so the check moves on to the grade of the materials:
    // hero is above the rare target.
    m_vGrow->a_iRequireGrowGold(1000);
    m_vScreen->StartGrowth();
    EXPECT_EQ(LastBox(), "text_key_ui_rare_material");
    EXPECT_TRUE(m_vAccount->m_vGrows.empty());
    ConfirmLastBox();
    EXPECT_EQ(m_vAccount->m_vGrows.size(), 1u) << "confirming grows without asking again";

    // Stands for the player leaving the grow mode while the rare-material box is still open; its
    // answer then arrives late.
    m_vScreen->InitInventoryType(IT::equip, nullptr);
    m_vScreen->OnPopupRareItemOK(nullptr);
    EXPECT_EQ(m_vAccount->m_vGrows.size(), 1u) << "outside the grow mode the answer does nothing";
}

TEST_F(GrowthScreenTest, GrowPicksStopAtTenAndAtThePreviewsCapButUnpickingAlwaysWorks)
{
    auto vPicked = GrowWith(10);
    ASSERT_EQ(m_vGrow->a_vGrowItemList().size(), 10u);
    auto vEleventh = Slot(Gear(11, Grade::normal, 1));
    m_vScreen->OnClickGrowItem(vEleventh);
    EXPECT_EQ(m_vGrow->a_vGrowItemList().size(), 10u);
    EXPECT_FALSE(vEleventh->GetMaterialSetEnabled());

    // A click on a slot that is already picked takes it back, so the list goes from ten to nine.
    m_vScreen->OnClickGrowItem(vPicked[4]);
    EXPECT_EQ(m_vGrow->a_vGrowItemList().size(), 9u);
    EXPECT_FALSE(vPicked[4]->GetMaterialSetEnabled());

    // Nine picks leave room for a tenth, so the refusal that follows can only come from the
    // preview's level and not from the count.
    m_vGrow->SetPreview(Gear(kTargetGUID, Grade::rare, 20));
    m_vScreen->OnClickGrowItem(vEleventh);
    EXPECT_EQ(m_vGrow->a_vGrowItemList().size(), 9u) << "the preview is at its level cap";
    m_vScreen->OnClickGrowItem(vPicked[0]);
    EXPECT_EQ(m_vGrow->a_vGrowItemList().size(), 8u);
}

TEST_F(GrowthScreenTest, OpenersFollowTheirEntryRulesAndStartWithoutTheOldPicks)
{
    // The mode expected after each opener. IT::equip means the opener refused, since every attempt
    // starts from the equip mode.
    struct Case {
        Grade eGrade;
        int iUpgrade;
        int iTranscendence;
        IT eAdvancement;
        IT eTranscend;
        IT eMix;
    };
    // Advancement from level 20 up to grade 6; transcend at the cap of a grade-7 item;
    // mix from level 20, or at any level for grade 7.
    const std::vector<Case> vCases = {
        {Grade::mythology, 19, 0, IT::equip, IT::equip, IT::equip},
        {Grade::mythology, 20, 0, IT::advancement, IT::equip, IT::mix},
        {Grade::imperishability, 0, 0, IT::equip, IT::equip, IT::mix},
        {Grade::imperishability, 20, 0, IT::equip, IT::transcend, IT::mix},
        {Grade::imperishability, 21, 1, IT::equip, IT::equip, IT::mix},
        {Grade::imperishability, 22, 1, IT::equip, IT::transcend, IT::mix},
    };
    // The mode is reset before each opener, or one that refused would seem to pass on the mode its
    // predecessor left. The rows with one transcendence show the cap moving: level 20 meets it at
    // zero, while at one, 21 falls short and 22 meets it.
    for (const auto& oCase : vCases) {
        auto vSlot = Slot(Gear(7, oCase.eGrade, oCase.iUpgrade, oCase.iTranscendence));
        m_vScreen->InitInventoryType(IT::equip, nullptr);
        m_vScreen->OnAdvancement(vSlot->GetObject());
        EXPECT_EQ(m_vScreen->a_eInvenType(), oCase.eAdvancement) << oCase.iUpgrade;
        m_vScreen->InitInventoryType(IT::equip, nullptr);
        m_vScreen->OnTranscend(vSlot->GetObject());
        EXPECT_EQ(m_vScreen->a_eInvenType(), oCase.eTranscend) << oCase.iUpgrade;
        m_vScreen->InitInventoryType(IT::equip, nullptr);
        m_vScreen->OnMixItem(vSlot->GetObject());
        EXPECT_EQ(m_vScreen->a_eInvenType(), oCase.eMix) << oCase.iUpgrade;
    }

    auto vPicked = GrowWith(2);
    auto vNext = Slot(Gear(200, Grade::rare, 3));
    // Opens the grow mode again for another target without leaving it first; the old picks must go
    // from the list and their marks from the slots.
    m_vScreen->OnGrowItem(vNext->GetObject());
    EXPECT_TRUE(m_vGrow->a_vGrowItemList().empty()) << "a new target starts without the old picks";
    EXPECT_FALSE(vPicked[0]->GetMaterialSetEnabled());
}

TEST_F(GrowthScreenTest, MixAndTranscendTakeOneMaterialAtATime)
{
    // A grade-7 item may be mixed at any level, so the lock is the only thing that can refuse this
    // one.
    auto vLocked = Slot(Gear(50, Grade::imperishability, 0));
    vLocked->a_vItem()->a_bLock(true);
    m_vScreen->OnMixItem(vLocked->GetObject());
    EXPECT_EQ(LastBox(), "text_key_ui_inven_mix_error_lock");
    EXPECT_EQ(m_vScreen->a_eInvenType(), IT::equip);

    auto vTarget = Slot(Gear(kTargetGUID, Grade::imperishability, 0));
    m_vScreen->OnMixItem(vTarget->GetObject());
    ASSERT_EQ(m_vScreen->a_eInvenType(), IT::mix);
    auto vMix = m_vScreen->GetMixItemCtrl();
    auto vFirst = Slot(Gear(1, Grade::imperishability, 0));
    auto vSecond = Slot(Gear(2, Grade::imperishability, 0));

    m_vScreen->OnClickMixItem(vFirst);
    EXPECT_TRUE(vMix->a_bOnMatItem());
    m_vScreen->OnClickMixItem(vSecond);
    EXPECT_FALSE(vSecond->GetMaterialSetEnabled()) << "another slot is already picked";
    EXPECT_EQ(vMix->a_vMatItem()->a_lGUID(), 1);
    // A second click on the picked slot frees the place, which is what lets the other slot be
    // picked next.
    m_vScreen->OnClickMixItem(vFirst);
    EXPECT_FALSE(vMix->a_bOnMatItem());
    EXPECT_FALSE(vFirst->GetMaterialSetEnabled());

    m_vScreen->OnClickMixItem(vSecond);
    m_vScreen->OnMixItem(Slot(Gear(60, Grade::imperishability, 0))->GetObject());
    EXPECT_FALSE(vMix->a_bOnMatItem()) << "a new target starts without the old material";
    // Checked apart from the flag: the panel holds both a flag and the item, and a leftover item
    // could be used for the new target.
    EXPECT_FALSE(vMix->a_vMatItem());
    EXPECT_FALSE(vSecond->GetMaterialSetEnabled());
}

TEST_F(GrowthScreenTest, AdvancementWantsItsStonesSendsNoMaterialAndLeavesTheGrowPicksBehind)
{
    // Picked in the grow mode: of a higher grade than the advancement target below.
    GrowWith(2, Grade::imperishability);
    auto vTarget = Slot(Gear(300, Grade::mythology, 20));
    // Goes straight from the grow mode to advancement, with no stop in the equip mode that could
    // have cleared the picks on the way.
    m_vScreen->OnAdvancement(vTarget->GetObject());
    ASSERT_EQ(m_vScreen->a_eInvenType(), IT::advancement);
    EXPECT_TRUE(m_vGrow->a_vGrowItemList().empty());

    auto vPanel = m_vScreen->GetObject()->Find("Advance")->GetComponent<JQ_AdvancementTestPanel>();
    vPanel->SetStones(5);
    // One stone below the requirement of 5; the second attempt has exactly 5, which is enough.
    m_vAccount->m_iHalcon = 4;
    m_vScreen->OnItemAdvancementStartBtnClick(vTarget->GetObject());
    EXPECT_EQ(LastBox(), "text_key_ui_elemental_shortage");
    EXPECT_TRUE(m_vAccount->m_vAdvances.empty());

    m_vAccount->m_iHalcon = 5;
    m_vScreen->OnItemAdvancementStartBtnClick(vTarget->GetObject());
    // The target's serial is 300, and the 0 beside it stands for no material. A leftover grade-7
    // pick would have brought up the higher-grade question for this grade-6 target instead.
    EXPECT_EQ(m_vAccount->m_vAdvances, (std::vector<std::pair<std::int64_t, std::int64_t>>{{300, 0}}))
        << "no question about the grow picks, and no material sent";
}

TEST_F(GrowthScreenTest, AGrowCompletionCountsTheMaterialsAndEveryLevelKindBeforeTheMissionUpdate)
{
    GrowWith(3);
    // Called directly, without a grow being sent, so the counts come only from the three picks and
    // the target's level.
    m_vScreen->OnAPI_ITEM_GROW_COMPLETE();
    Frames(1);

    using MCT = JQ_MissionConditionType;
    using Values = std::vector<std::pair<MCT, int>>;
    // One entry per call, so the order and the number of calls are both compared. The first counts
    // the 3 materials; each of the other three adds 1 level-up and reports level 5, the target's
    // own, under a different kind.
    const std::vector<Values> vExpected = {
        {{MCT::gear_levelup, 3}},
        {{MCT::gear_levelup, 1}, {MCT::weapon_lv, 5}},
        {{MCT::gear_levelup, 1}, {MCT::armor_lv, 5}},
        {{MCT::gear_levelup, 1}, {MCT::accessory_lv, 5}},
    };
    EXPECT_EQ(m_vMissions->m_vValues, vExpected) << "the level missions count whatever the item's kind";
    EXPECT_EQ(m_vMissions->m_iProgress, 1);
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 1);
}

TEST_F(GrowthScreenTest, AReinforceResultRaisesTheTargetAndOnlyTheRolledKindsOpenTheRollPopup)
{
    auto vPanel = m_vScreen->GetObject()->Find("Reinforce")->GetComponent<JQ_ReinforceTestPanel>();
    auto vTarget = Slot(Gear(kTargetGUID, Grade::rare, 5));
    // A starting value above zero, so that a result that adds to it can be told from one that
    // replaces it.
    vTarget->a_vItem().As<JQ_GearItem>()->a_iReinforce(3);
    m_vScreen->OnReinforce(vTarget->GetObject());
    ASSERT_EQ(m_vScreen->a_eInvenType(), IT::reinforce);

    vPanel->SetCostType(JQ_ReinforceCostType::back);
    // Zero steps gained leaves the value at 3. This half runs first because the popup, once made,
    // would hide whether a back reinforce opens it.
    m_vScreen->CompleteReinforceUI(0);
    EXPECT_EQ(vTarget->a_vItem()->a_iReinforce(), 3);
    EXPECT_FALSE(m_vScreen->a_vReinforceDirectCtrl()) << "a back reinforce redraws the panel only";

    vPanel->SetCostType(JQ_ReinforceCostType::premium);
    // The argument is the number of steps gained, not the new value: 3 + 2 gives 5.
    m_vScreen->CompleteReinforceUI(2);
    EXPECT_EQ(vTarget->a_vItem()->a_iReinforce(), 5);
    // The panel and the slot have to show the same item after the result, or one of them would
    // keep the old reinforce value on display.
    EXPECT_EQ(vPanel->a_vItem(), vTarget->a_vItem());
    EXPECT_TRUE(m_vScreen->a_vReinforceDirectCtrl());
}

TEST_F(GrowthScreenTest, LevelUpAsksWithItsNumbersAndAnnouncesOnlyAGrownBag)
{
    ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                           "text_key_ui_inven_levelup,{0} for {1}\n"
                                           "text_key_ui_inven_levelup_complete,now {0}\n")
                    .Ok());
    m_vCharDB->a_iInvenCountMAX(60);
    m_vCharDB->a_iInvenNeedZiro(50);
    m_vCharDB->a_iInvenNextCount(80);
    // One short of the price of 50, so the screen must refuse before it asks anything.
    m_vAccount->a_lZiro(49);
    m_vScreen->OnInventoryLevelup();
    EXPECT_EQ(LastBox(), "text_key_ui_ziro_shortage");

    m_vAccount->a_lZiro(120);
    m_vScreen->OnInventoryLevelup();
    // The price comes first and the new size second, matching {0} and {1} in the loaded text.
    EXPECT_EQ(LastBox(), "50 for 80");
    ConfirmLastBox();
    EXPECT_EQ(m_vAccount->m_iLevelups, 1);
    EXPECT_EQ(LastBox(), "now 80");

    m_vAccount->m_bFail = true;
    // A new next size, so a further growth would be possible and only the failure keeps the bag at
    // 80.
    m_vCharDB->a_iInvenNextCount(100);
    const auto iBoxes = m_vScreen->m_vBoxes.size();
    // Skips the question and goes straight to the call. The fake account runs the callback on
    // failure too, so the screen itself has to notice that the bag did not grow and stay quiet.
    m_vScreen->OnInvenLevelupAPI();
    EXPECT_EQ(m_vAccount->m_iLevelups, 2);
    EXPECT_EQ(m_vScreen->m_vBoxes.size(), iBoxes) << "a refused enlargement has its own box only";

    // A price of zero marks a bag that can't grow any further; it must bring the maximum message
    // and not an offer for free.
    m_vCharDB->a_iInvenNeedZiro(0);
    m_vScreen->OnInventoryLevelup();
    EXPECT_EQ(LastBox(), "text_key_ui_inven_levelup_error_max");
}

} // namespace
