// The raid room's rules that need no character: room kinds, the start question, where a
// newcomer stands, the pedestal boards, the counter and the ready popup.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/pvp/JQ_InviteRaidScreenCtrl.h"
#include "game/pvp/JQ_RaidStageDifficulty.h"
#include "game/pvp/JQ_RealTimeRaidPrepareSlot.h"
#include "game/pvp/JQ_RealTimeRaidReadyCtrl.h"
#include "game/pvp/JQ_RealTimeRaidStartCounterCtrl.h"
#include "game/pvp/JQ_RealTimeRaidUI.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "tests/support/UiTest.h"

namespace solvane::testing {
namespace {

// Checks the raid room in two ways: the static rules of JQ_RealTimeRaidUI with plain values, and
// the pedestals, ready popup and invitation panel on engine objects. The fixture registers two
// JSON templates and a small text table in SetUp, which has to happen before a test spawns a
// template or reads a formatted label. Popup and panel come from those templates and their
// children are found by name, while pedestals are filled in by hand. The tests call the
// controllers directly and read active flags, labels and timers straight afterwards, without
// stepping a frame.
TEST(RealTimeRaidRoomRules, RoomKindsStartQuestionsAndCounterSprites)
{
    EXPECT_EQ(JQ_RealTimeRaidUI::RoomTypeOf(1), JQ_RealTimeRoomType::auto_);
    EXPECT_EQ(JQ_RealTimeRaidUI::RoomTypeOf(2), JQ_RealTimeRoomType::invite);
    // Of the numbers tried, only 2 gives the invite kind; zero, a negative and a large number fall
    // back to auto_, so an unknown value still yields a usable kind.
    for (const int iOther : {0, 3, -1, 160101}) {
        EXPECT_EQ(JQ_RealTimeRaidUI::RoomTypeOf(iOther), JQ_RealTimeRoomType::auto_) << iOther;
    }
    // With one or two members the question's key ends in the same number as the count.
    EXPECT_EQ(JQ_RealTimeRaidUI::StartAskKEY(1), "text_key_ui_rtraid_start_ask_01");
    EXPECT_EQ(JQ_RealTimeRaidUI::StartAskKEY(2), "text_key_ui_rtraid_start_ask_02");
    // A full room starts by itself; an empty registry asks nothing.
    EXPECT_EQ(JQ_RealTimeRaidUI::StartAskKEY(3), "");
    EXPECT_EQ(JQ_RealTimeRaidUI::StartAskKEY(0), "");

    // The cases fit whole seconds plus one: 4.6 gives 4 + 1 = 5 and 0.2 gives 0 + 1 = 1. The 1.0
    // case tells this from rounding up, which would name num_1.
    const std::vector<std::pair<float, std::string>> vCases{
        {4.6f, "num_5"}, {2.5f, "num_3"}, {1.0f, "num_2"}, {0.2f, "num_1"}};
    for (const auto& [fRemain, strName] : vCases) {
        EXPECT_EQ(JQ_RealTimeRaidStartCounterCtrl::CountSpriteName(fRemain), strName) << fRemain;
    }
}

// The player keeps the first pedestal: a newcomer takes the first free one, and with
// every pedestal held there is none (the room then ignores the snapshot).
TEST(RealTimeRaidRoomRules, ANewcomerTakesTheFirstFreePedestalAndNoneWhenAllAreHeld)
{
    EXPECT_EQ(JQ_RealTimeRaidUI::ChooseSlot({true, false, false}), 1);
    EXPECT_EQ(JQ_RealTimeRaidUI::ChooseSlot({true, true, false}), 2);
    // A gap before a held pedestal is filled first, so the search goes by lowest index and not
    // from the last held one.
    EXPECT_EQ(JQ_RealTimeRaidUI::ChooseSlot({true, false, true}), 1);
    EXPECT_EQ(JQ_RealTimeRaidUI::ChooseSlot({true, true, true}), -1);
}

// Both timers begin disabled with auto start off, so an enabled timer can only be the work of
// ResetCTRL. The 6 seconds of Wait are there to be overridden, while the 1 second of Start is the
// value the test expects to find kept. The two title keys are in the order wait, start.
constexpr const char* kReady = R"({"name": "ready", "components": [
      {"class": "JQ_RealTimeRaidReadyCtrl", "fields": {"m_vWaitTimer": "#Wait:JQ_TimerCtrl",
        "m_vStartTimer": "#Start:JQ_TimerCtrl", "m_vTITLE": "#Title:Localize",
        "m_vTITLEKEYs": ["key_wait", "key_start"]}}],
      "children": [{"name": "Wait", "components": [{"class": "JQ_TimerCtrl", "enabled": false,
                      "fields": {"m_bAutoStart": false, "m_vTimer": {"m_fTime": 6}}}]},
                   {"name": "Start", "components": [{"class": "JQ_TimerCtrl", "enabled": false,
                      "fields": {"m_bAutoStart": false, "m_vTimer": {"m_fTime": 1}}}]},
                   {"name": "Title", "components": [{"class": "Label"}, {"class": "Localize"}]}]})";

// The label begins with a text that no row of the table produces, so a refused difficulty shows up
// as a label nobody wrote to.
constexpr const char* kPanel = R"({"name": "panel", "components": [
      {"class": "JQ_InviteRaidScreenCtrl", "fields": {"m_vStageLevelLabel": "#Level:Label"}}],
      "children": [{"name": "Level", "components": [{"class": "Label", "fields": {"m_text": "unchanged"}}]}]})";

class RealTimeRaidWidgetTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        UseTemplates({{"Prefabs/Test/ready", kReady}, {"Prefabs/Test/panel", kPanel}});
        // The wealth format is quoted because its own comma would otherwise split the row into
        // another column. A failed merge is a fatal failure in SetUp, so the test body does not
        // run with missing texts.
        ASSERT_TRUE(engine::Localization::Merge("KEY,English\n"
                                                "text_key_ui_format_level,Lv.{0}\n"
                                                "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                                                "text_key_stage_normal,Normal\n"
                                                "text_key_stage_very_difficult,Very hard\n")
                        .Ok());
    }

    // Gives an object that starts inactive, so finding it active later proves that the pedestal
    // switched it on.
    static Ref<engine::Object> Mark(const char* strName)
    {
        auto vObject = engine::Object::Create(strName);
        vObject->SetActive(false);
        return vObject;
    }
};

TEST_F(RealTimeRaidWidgetTest, APedestalShowsItsMemberOrTheMarkOfItsRoomKind)
{
    JQ_RealTimeRaidPrepareSlot vSlot;
    vSlot.m_Board = Mark("Board");
    vSlot.m_HostSet = Mark("Host");
    vSlot.m_AutoSet = Mark("Auto");
    vSlot.m_InviteSet = Mark("Invite");
    vSlot.m_LevelLabel = engine::Object::Create("Level")->AddComponent<engine::Label>();
    vSlot.m_APValueLabel = engine::Object::Create("AP")->AddComponent<engine::Label>();

    vSlot.Clear(JQ_RealTimeRoomType::invite);
    EXPECT_TRUE(vSlot.m_InviteSet->IsActiveSelf());
    EXPECT_FALSE(vSlot.m_AutoSet->IsActiveSelf());
    EXPECT_FALSE(vSlot.m_Board->IsActiveSelf());
    // Clearing again with the other kind checks that the mark from the first call is switched off,
    // not just that the new one is switched on.
    vSlot.Clear(JQ_RealTimeRoomType::auto_);
    EXPECT_TRUE(vSlot.m_AutoSet->IsActiveSelf());
    EXPECT_FALSE(vSlot.m_InviteSet->IsActiveSelf());

    // An empty place is never the host's, whatever number the server names.
    vSlot.a_btHostNo(0);
    EXPECT_FALSE(vSlot.isHost());
    EXPECT_FALSE(vSlot.m_HostSet->IsActiveSelf());

    // Taking a member must turn the board on and both kind marks off, the reverse of Clear. The
    // level 52 goes through "Lv.{0}", and 12345 gets its thousands comma from "{0:#,0}".
    vSlot.ResetInfo(52, "Mia", 12345, 678);
    EXPECT_TRUE(vSlot.m_Board->IsActiveSelf());
    EXPECT_FALSE(vSlot.m_AutoSet->IsActiveSelf());
    EXPECT_FALSE(vSlot.m_InviteSet->IsActiveSelf());
    EXPECT_EQ(vSlot.m_LevelLabel->Text(), "Lv.52");
    EXPECT_EQ(vSlot.m_APValueLabel->Text(), "12,345");
    // The optional labels and marks may be missing.
    JQ_RealTimeRaidPrepareSlot vBare;
    vBare.Clear(JQ_RealTimeRoomType::invite);
    vBare.ResetInfo(1, "Bo", 1, 1);
    EXPECT_FALSE(vBare.isHost());
}

// A member's new snapshot takes back its own pedestal: the character it replaces is
// still alive until the frame ends, but no longer registered, so its place counts as free.
TEST_F(RealTimeRaidWidgetTest, APedestalIsFreeOnceItsMemberIsNoLongerRegistered)
{
    auto vOld = engine::Object::Create("Old")->AddComponent<JQ_CharacterCtrl>();
    vOld->a_lUnitID(7);
    JQ_RealTimeRaidPrepareSlot vSlot;
    vSlot.ResetInfo(vOld);
    engine::OrderedMap<std::int64_t, Ref<JQ_CharacterCtrl>> dicCHARs;
    dicCHARs[7] = vOld;
    EXPECT_TRUE(JQ_RealTimeRaidUI::IsSlotHeld(vSlot, dicCHARs));

    // Number 7 is still registered, but to another character. A check by number alone would call
    // the pedestal held, so the character itself has to match.
    dicCHARs[7] = engine::Object::Create("New")->AddComponent<JQ_CharacterCtrl>();
    EXPECT_FALSE(JQ_RealTimeRaidUI::IsSlotHeld(vSlot, dicCHARs));
    dicCHARs.erase(7);
    EXPECT_FALSE(JQ_RealTimeRaidUI::IsSlotHeld(vSlot, dicCHARs));

    // The old registration is put back so that destruction is the one thing left that can free the
    // place. No frame runs before the check, so the pedestal must count as free at once.
    dicCHARs[7] = vOld;
    engine::Object::Destroy(vOld->GetObject());
    EXPECT_FALSE(JQ_RealTimeRaidUI::IsSlotHeld(vSlot, dicCHARs));
    // A pedestal that never had a member is not held, even while the registry has an entry.
    EXPECT_FALSE(JQ_RealTimeRaidUI::IsSlotHeld(JQ_RealTimeRaidPrepareSlot{}, dicCHARs));
}

// A wait of 0 goes straight to the starting title without holding the stage, and the
// start clears the launch mark so later arrivals open no popup.
TEST_F(RealTimeRaidWidgetTest, TheReadyPopupSkipsTheWaitAtZeroAndTheStartClearsTheLaunchMark)
{

    auto vObject = Spawn("Prefabs/Test/ready");
    ASSERT_TRUE(vObject);
    auto vReady = vObject->GetComponent<JQ_RealTimeRaidReadyCtrl>();
    auto vWait = vObject->Find("Wait")->GetComponent<JQ_TimerCtrl>();
    auto vStart = vObject->Find("Start")->GetComponent<JQ_TimerCtrl>();
    auto vTitle = vObject->Find("Title")->GetComponent<engine::Localize>();

    // The argument replaces the template's 6 seconds, and as no frame has run the remaining time
    // is still the full 3.
    vReady->ResetCTRL(3.0f);
    EXPECT_TRUE(vWait->IsEnabled());
    EXPECT_FLOAT_EQ(vWait->a_vTimer().a_fRemainTime(), 3.0f);
    EXPECT_EQ(vTitle->Key(), "key_wait");

    // The popup is already waiting from the call before, so this one also has to switch the Wait
    // timer off. The zero applies to the wait alone; Start runs for its own 1 second.
    vReady->ResetCTRL(0.0f);
    EXPECT_FALSE(vWait->IsEnabled());
    EXPECT_TRUE(vStart->IsEnabled());
    EXPECT_FLOAT_EQ(vStart->a_vTimer().a_fRemainTime(), 1.0f);
    EXPECT_EQ(vTitle->Key(), "key_start");

    // The mark is static state of JQ_GameMGR, shared between tests. It is set to a value other
    // than 0 first, or the clear could not be seen.
    JQ_GameMGR::a_fRealTimeRaidStartOldTime(0.25f);
    vReady->OnRealTimeRaidStart();
    EXPECT_EQ(JQ_GameMGR::a_fRealTimeRaidStartOldTime(), 0.0f);
}

TEST_F(RealTimeRaidWidgetTest, TheInvitationPanelNamesKnownDifficultiesOnly)
{

    auto vPanelObject = Spawn("Prefabs/Test/panel");
    auto vPanel = vPanelObject->GetComponent<JQ_InviteRaidScreenCtrl>();
    auto vLabel = vPanelObject->Find("Level")->GetComponent<engine::Label>();
    // The bad numbers come before the good ones, because "unchanged" proves that nothing was
    // written only until the first valid difficulty replaces it.
    for (const int iBad : {5, -1, 255}) {
        vPanel->UpdateStageLevel(static_cast<JQ_RaidStageDifficulty>(iBad));
        EXPECT_EQ(vLabel->Text(), "unchanged") << iBad;
    }
    vPanel->UpdateStageLevel(JQ_RaidStageDifficulty::normal);
    EXPECT_EQ(vLabel->Text(), "Normal");
    // The enumerator says very_hard while the text row is keyed text_key_stage_very_difficult, so
    // the key cannot be built from the enumerator's name.
    vPanel->UpdateStageLevel(JQ_RaidStageDifficulty::very_hard);
    EXPECT_EQ(vLabel->Text(), "Very hard");
}

} // namespace
} // namespace solvane::testing
