// Server events: the set and single packets, expiry on the client's clock, which stage
// types an event applies to, the hot-time texts and labels, and resource regeneration.

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/guild/JQ_GuildWarState.h"
#include "game/missions/JQ_EventDB.h"
#include "game/missions/JQ_EventMGR.h"
#include "game/missions/JQ_EventType.h"
#include "game/missions/JQ_HottimeCtrl.h"
#include "tests/unit/missions/MissionFixture.h"

using namespace solvane::testing;

namespace {

using ST = JQ_StageType;
using ET = JQ_EventType;

// Only the texts these tests expect, in the same key-and-language table form the game loads.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_gold,Gold\n"
                               "text_key_ui_exp,EXP\n"
                               "text_key_ui_item,Items\n"
                               "text_key_ui_prob,drop chance\n"
                               "text_key_ui_max_grade_earn_prob,Top grade drop chance\n"
                               "text_key_ui_resource_halcon,Halcon\n"
                               "text_key_rarity6,Legend\n";

class EventTest : public MissionWorldTest {
protected:
    void SetUp() override
    {
        MissionWorldTest::SetUp();
        m_vEvents = JQ_EventMGR::a_inst();
        ASSERT_TRUE(m_vEvents);
        ASSERT_TRUE(engine::Localization::Load(kTexts));
        // The war state is static and outlives a test, so each test starts by resetting it.
        JQ_AccountCtrl::a_eWarState(JQ_GuildWarState::Nothing);
    }

    // Sends the single-event packet with its flag set, which adds or restarts; tests of removal
    // call RecvEventData directly.
    void Add(int iID, ET eType, int iTarget, int iValue, double dDuration = 3600.0)
    {
        m_vEvents->RecvEventData(iID, static_cast<std::uint8_t>(eType), static_cast<std::uint8_t>(iTarget),
                                 iValue, true, dDuration);
    }

    // Returns the ids in the order of the event map, so the results can be compared as whole
    // lists.
    std::vector<int> HeldEvents() const
    {
        std::vector<int> vIDs;
        for (const auto& [iID, vEvent] : m_vEvents->a_dicEvent()) {
            vIDs.push_back(iID);
        }
        return vIDs;
    }

    Ref<JQ_EventMGR> m_vEvents;
};

TEST_F(EventTest, WholeSetTakesTheShortestListAndTheLastRecordOfAnId)
{
    Add(1, ET::hottime_goldboost, 1, 10);
    // The lists have 4, 3, 4, 4 and 5 entries, so only indexes 0 to 2 count. Id 5 comes at 0 and
    // again at 2, and the later record wins: kind 103, target 4, value 30, 62.5 seconds kept as
    // 62.
    m_vEvents->InitEventData({5, 7, 5, 9}, {101, 102, 103}, {1, 2, 4, 1}, {10, 20, 30, 40},
                             {60.0, 61.9, 62.5, 63.0, 64.0});
    EXPECT_EQ(HeldEvents(), (std::vector<int>{5, 7})) << "the old set is gone; index 3 has no kind";
    const auto& vFive = m_vEvents->a_dicEvent().at(5);
    EXPECT_EQ(vFive->a_eType(), ET::hottime_itemboost);
    EXPECT_EQ(vFive->a_btTarget(), 4);
    EXPECT_EQ(vFive->a_iValue(), 30);
    EXPECT_EQ(vFive->a_lRemainSecEnd(), 62);
    EXPECT_EQ(m_vEvents->a_dicEvent().at(7)->a_lRemainSecEnd(), 61) << "cut towards zero";

    // An empty set is a valid packet and clears everything.
    m_vEvents->InitEventData({}, {}, {}, {}, {});
    EXPECT_TRUE(m_vEvents->a_dicEvent().empty());
}

TEST_F(EventTest, SingleEventIsAddedRestartedInPlaceOrRemoved)
{
    Add(1, ET::hottime_goldboost, 1, 10, 100.0);
    Add(2, ET::hottime_expboost, 1, 10, 100.0);
    Frames(1, 50.0f);
    // Both events have run for 50 seconds. Sending id 1 again replaces its kind, value and
    // duration and sets its timer back to 0, while id 2 keeps its 50.
    Add(1, ET::hottime_itemboost, 2, 40, 70.0);
    EXPECT_EQ(HeldEvents(), (std::vector<int>{1, 2}));
    const auto& vOne = m_vEvents->a_dicEvent().at(1);
    EXPECT_EQ(vOne->a_fTimer(), 0.0f);
    EXPECT_EQ(vOne->a_eType(), ET::hottime_itemboost);
    EXPECT_EQ(vOne->a_iValue(), 40);
    EXPECT_EQ(vOne->a_lRemainSecEnd(), 70);
    EXPECT_EQ(m_vEvents->a_dicEvent().at(2)->a_fTimer(), 50.0f);

    // With the flag off the packet removes: id 9 is not held and must not be added by this, id 2
    // goes.
    m_vEvents->RecvEventData(9, 101, 1, 10, false, 10.0);
    m_vEvents->RecvEventData(2, 101, 1, 10, false, 10.0);
    EXPECT_EQ(HeldEvents(), (std::vector<int>{1}));
}

TEST_F(EventTest, EventsEndOnTheClientClockOneAFrame)
{
    // 3600.7 is kept as 3600 whole seconds. A timer of exactly 3600 does not end the event, since
    // it must be greater; 0.01 more does.
    Add(1, ET::hottime_goldboost, 1, 10, 3600.7);
    Frames(1, 3600.0f);
    EXPECT_EQ(HeldEvents(), (std::vector<int>{1})) << "3600 s is not past the whole seconds kept";
    Frames(1, 0.01f);
    EXPECT_TRUE(HeldEvents().empty());

    Add(2, ET::hottime_goldboost, 1, 10, 1.0);
    Add(3, ET::hottime_expboost, 1, 10, 1.0);
    Add(4, ET::hottime_itemboost, 1, 10, 100.0);
    // Events 2 and 3 are both due after 2 seconds, but the pass stops once it has removed event 2,
    // so events 3 and 4 do not even advance their timers in this frame.
    Frames(1, 2.0f);
    EXPECT_EQ(HeldEvents(), (std::vector<int>{3, 4}));
    EXPECT_EQ(m_vEvents->a_dicEvent().at(3)->a_fTimer(), 0.0f) << "not visited after the expiry";
    // Event 3 starts from 0 here, and 1.5 is past its single second.
    Frames(1, 1.5f);
    EXPECT_EQ(HeldEvents(), (std::vector<int>{4}));
}

TEST_F(EventTest, TargetBitsSelectStageTypesByKindAndWarState)
{
    // Target 3 sets bits 1 and 2, which for gold stand for mission and subjugate.
    const JQ_EventDB vGold(1, ET::hottime_goldboost, 3, 10, 60.0);
    EXPECT_TRUE(vGold.IsEvent(ST::mission));
    EXPECT_TRUE(vGold.IsEvent(ST::subjugate));
    EXPECT_FALSE(vGold.IsEvent(ST::battlefield));
    EXPECT_FALSE(vGold.IsEvent(ST::daily));

    // Target 6 sets bits 2 and 4 but not 1. During a guild war only the stage type of that war
    // qualifies; with no war, both do.
    const JQ_EventDB vStone(2, ET::hottime_advancestone, 6, 10, 60.0);
    struct Case {
        JQ_GuildWarState eWar;
        bool bTerritory;
        bool bPlunder;
    };
    for (const auto& vCase :
         {Case{JQ_GuildWarState::Nothing, true, true}, Case{JQ_GuildWarState::Territory, true, false},
          Case{JQ_GuildWarState::Plunder, false, true}}) {
        JQ_AccountCtrl::a_eWarState(vCase.eWar);
        EXPECT_EQ(vStone.IsEvent(ST::territory), vCase.bTerritory) << static_cast<int>(vCase.eWar);
        EXPECT_EQ(vStone.IsEvent(ST::plunder), vCase.bPlunder) << static_cast<int>(vCase.eWar);
        EXPECT_FALSE(vStone.IsEvent(ST::daily)) << "daily is bit 1";
    }
    // Put back because the checks below expect territory and plunder to apply together.
    JQ_AccountCtrl::a_eWarState(JQ_GuildWarState::Nothing);

    // Other kinds, known or not, follow the general row.
    for (const auto eType : {ET::goldboost_free, ET{57}}) {
        // Target 7 sets all three bits, so a stage type refused below has no bit at all in this
        // row.
        const JQ_EventDB vOther(3, eType, 7, 10, 60.0);
        for (const auto eStage : {ST::mission, ST::daily, ST::subjugate, ST::territory, ST::plunder}) {
            EXPECT_TRUE(vOther.IsEvent(eStage)) << static_cast<int>(eStage);
        }
        for (const auto eStage : {ST::kaya, ST::raid, ST::arena, ST::duel, ST::realtimeraid}) {
            EXPECT_FALSE(vOther.IsEvent(eStage)) << static_cast<int>(eStage);
        }
    }

    // The stage being played decides the form without a stage type.
    LoadCharts({});
    // IsEvent without an argument finds the stage type through the current stage's chart record,
    // so the charts must be loaded first. An id without a record counts as no event.
    auto vResMGR = JQ_ResMGR::a_inst();
    const JQ_EventDB vAll(4, ET::hottime_goldboost, 1, 10, 60.0);
    vResMGR->a_iCurrentStageID(10101);
    EXPECT_TRUE(vAll.IsEvent());
    vResMGR->a_iCurrentStageID(40101);
    EXPECT_FALSE(vAll.IsEvent()) << "a daily stage";
    vResMGR->a_iCurrentStageID(99999);
    EXPECT_FALSE(vAll.IsEvent()) << "no record";
}

TEST_F(EventTest, HotTimeTextHasOneLinePerKindInAFixedOrder)
{
    EXPECT_EQ(m_vEvents->GetEventContents(ST::mission, true), "");
    // The kinds are added out of display order on purpose, so the order of the lines cannot come
    // from the ids.
    Add(1, ET::hottime_itemboost, 7, 0);
    Add(2, ET::hottime_goldboost, 7, 25);
    Add(3, ET::hottime_expboost, 7, 100);
    Add(4, ET::hottime_goldboost, 1, 50);
    Add(5, ET::goldboost_free, 7, 300);
    Add(6, ET::hottime_advancestone, 7, 10);
    // The rate is 1 + value / 100. For a mission both gold events apply, 25 with id 2 and 50 with
    // id 4, and the later id gives X1.5; an exp value of 100 gives X2.
    EXPECT_EQ(m_vEvents->GetEventContents(ST::mission, true), "Gold X1.5\nEXP X2\nItems ")
        << "the last gold event wins; a value of 0 leaves the rate empty; free boosts add no line";
    // Event 4 has target 1 only, so subjugate falls back to event 2 and its 25.
    EXPECT_EQ(m_vEvents->GetEventContents(ST::subjugate, true), "Gold X1.25\nEXP X2\nItems ");
    EXPECT_EQ(m_vEvents->GetEventContents(ST::daily, false), "Halcon X1.1");
    EXPECT_EQ(m_vEvents->GetEventContents(ST::arena, false), "");

    EXPECT_EQ(m_vEvents->GetEventPickRateText(ET::hottime_goldboost, 2), "X1.25");
    // Id 1 is held but is an item event, so a kind that does not match gives the same empty result
    // as the unknown id below.
    EXPECT_EQ(m_vEvents->GetEventPickRateText(ET::hottime_goldboost, 1), std::nullopt);
    EXPECT_EQ(m_vEvents->GetEventPickRateText(ET::hottime_goldboost, 77), std::nullopt);
    // A negative value also gives no rate text.
    Add(7, ET::hottime_goldboost, 0, -20);
    EXPECT_EQ(m_vEvents->GetEventPickRateText(ET::hottime_goldboost, 7), std::nullopt);

    // One matching stage type in the list is enough.
    EXPECT_FALSE(m_vEvents->GetEventContents({ST::arena, ST::kaya}));
    EXPECT_TRUE(m_vEvents->GetEventContents({ST::arena, ST::battlefield}));
    // InitEventData replaces the whole set, so only this free boost is left.
    m_vEvents->InitEventData({8}, {1}, {1}, {10}, {60.0});
    EXPECT_TRUE(m_vEvents->GetEventContents({ST::mission})) << "a free boost applies without a text";
    EXPECT_EQ(m_vEvents->GetEventContents(ST::mission, true), "");
}

TEST_F(EventTest, GradeRateLineNamesTheStagesTopGradeOrFallsBack)
{
    LoadCharts({});
    auto vResMGR = JQ_ResMGR::a_inst();
    Add(1, ET::hottime_itemgraderate, 1, 50);
    const std::string strFallback = "Top grade drop chance X1.5";

    vResMGR->a_iCurrentStageID(10101);
    // The stage's top grade supplies the coloured name, and a value of 50 the X1.5. This form has
    // no space before the rate, unlike the fallback.
    EXPECT_EQ(m_vEvents->GetEventContents(ST::mission, false),
              "[" + JQ_ResMGR::GetRatingColorHex(JQ_ItemGradeType::legend) + "]Legend[-] drop chanceX1.5");
    EXPECT_EQ(m_vEvents->GetEventContents(ST::mission, true), strFallback) << "the stage-select screen";

    // Stage 10102 drops up to grade 8, past the eight named grades.
    vResMGR->a_iCurrentStageID(10102);
    // Without a name for the grade the line uses the general text rather than an empty name.
    EXPECT_EQ(m_vEvents->GetEventContents(ST::mission, false), strFallback);
    vResMGR->a_iCurrentStageID(99999);
    EXPECT_EQ(m_vEvents->GetEventContents(ST::mission, false), strFallback) << "no record of the stage";
}

TEST_F(EventTest, LabelShowsTheTextAndHidesWithoutOne)
{
    auto vObject = engine::Object::Create("Hottime");
    auto vLabelObject = engine::Object::Create("Label");
    auto vLabel = vLabelObject->AddComponent<engine::Label>();
    auto vCtrl = vObject->AddComponent<JQ_HottimeCtrl>();
    // As a template sets it.
    const auto* vField = JQ_HottimeCtrl::StaticClass().FindField("m_vHottimeLabel");
    // The label field is reached through the class's field table, as a loaded template would do
    // it. The address is computed from the engine::Component base, hence the cast before the call.
    ASSERT_TRUE(vField);
    auto vCtrlPtr = vCtrl.TryLock();
    *static_cast<Ref<engine::Label>*>(vField->address(static_cast<engine::Component*>(vCtrlPtr.get()))) =
        vLabel;

    Add(1, ET::hottime_goldboost, 1, 100);
    vCtrl->ResetEvent(ST::mission, true);
    EXPECT_TRUE(vLabelObject->IsActiveSelf());
    EXPECT_EQ(vLabel->Text(), "Gold X2");
    // The event's target 1 does not cover arena, so the label object is switched off and the old
    // text cleared, not just hidden.
    vCtrl->ResetEvent(ST::arena, false);
    EXPECT_FALSE(vLabelObject->IsActiveSelf());
    EXPECT_EQ(vLabel->Text(), "");
}

TEST_F(EventTest, ChargedResourcesRegainOneUnitPerChargeTime)
{
    // Charge times are in minutes: 10 means 600 seconds.
    LoadCharts({}, {{{"iID", "1"}, {"iType", "301"}, {"iCountMAX", "5"}, {"iChargeTime", "10"}},
                    {{"iID", "2"}, {"iType", "302"}, {"iCountMAX", "2"}, {"iChargeTime", "5"}}});
    SetServerNow(Date(2026, 12, 28, 12));
    // Besides adding one unit, the charge records the time that regeneration counts from, so the
    // server clock is set first.
    m_vAccount->ChargeResource(JQ_ResourceType::adv_point);
    ASSERT_EQ(m_vAccount->GetResources(JQ_ResourceType::adv_point), 1);

    // 599 seconds fall short of 600, and the next 2 bring it to 601.
    Frames(1, 599.0f);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::adv_point), 1);
    Frames(1, 2.0f);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::adv_point), 2);
    // An hour holds six charge times, but one frame grants a single unit.
    Frames(1, 3600.0f);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::adv_point), 3) << "a long wait gives one charge";
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::supp_point), 0) << "never charged: no time recorded";

    // At iCountMAX nothing more is added, however long the wait.
    m_vAccount->SetResources(JQ_ResourceType::adv_point, 5);
    Frames(1, 3600.0f);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::adv_point), 5) << "full";
}

TEST_F(EventTest, NoKindRegeneratesAfterARowWithoutChargeTime)
{
    // The row with charge time 0 comes first. The second row alone would regain a unit after 300
    // seconds, yet the hour below leaves it at 1, so a row without a charge time also stops the
    // rows after it.
    LoadCharts({}, {{{"iID", "1"}, {"iType", "301"}, {"iCountMAX", "5"}, {"iChargeTime", "0"}},
                    {{"iID", "2"}, {"iType", "302"}, {"iCountMAX", "2"}, {"iChargeTime", "5"}}});
    SetServerNow(Date(2026, 12, 28, 12));
    m_vAccount->ChargeResource(JQ_ResourceType::supp_point);
    Frames(1, 3600.0f);
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::supp_point), 1);
}

} // namespace
