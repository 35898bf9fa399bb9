// The in-stage panel: its clock and star bands, gold display, party slots, boss gauges,
// boards and the kick vote.
#include <gtest/gtest.h>

#include "engine/widgets/Label.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildTerritoryBasicType.h"
#include "game/hud/JQ_AutoPlayButtonType.h"
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"
#include "game/hud/JQ_FieldPlayerListTypes.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_AutoUpdateMsgType.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "tests/unit/hud/PanelFixture.h"

// A unit that tells which gauge shows its HP.
class JQ_PanelTestUnit : public JQ_UnitBase {
    ENGINE_CLASS(JQ_PanelTestUnit, JQ_UnitBase)
public:
    // Reads the inherited handle itself, so a test can compare it with a gauge in the scene, or
    // find it empty when the index given had no gauge.
    Ref<JQ_GaugeCtrl> Gauge() const { return m_vGaugeHP; }
};

ENGINE_DESCRIBE(JQ_PanelTestUnit)

namespace solvane::testing {

namespace {

// The object must exist and carry a Label, since neither is checked before the colour is read.
glm::vec4 ColorOf(const Ref<engine::Object>& vObject)
{
    return vObject->GetComponent<engine::Label>()->Color();
}

} // namespace

TEST_F(PanelTest, TheClockStandsUntilTheStageStartsAndWhilePaused)
{
    ASSERT_TRUE(OpenPanel(kBattlefield));
    // ResetTimer has not been called yet, so these two seconds must leave the clock at 0 instead
    // of being counted once it starts.
    PanelFrame(2.0f);
    EXPECT_FLOAT_EQ(m_vPanel->a_fTimer(), 0.0f);
    // A frame of zero length adds no time, so after ResetTimer the clock holds just the seconds
    // the next PanelFrame passes in.
    Frames(1, 0.0f);
    m_vPanel->ResetTimer();
    PanelFrame(1.5f);
    EXPECT_FLOAT_EQ(m_vPanel->a_fTimer(), 1.5f);
    // The display drops the fraction: 1.5 seconds reads as 1, not 2.
    EXPECT_EQ(Text("Single"), "00:00:01");
    m_vPanel->PauseTimer(true);
    PanelFrame(3.0f);
    EXPECT_FLOAT_EQ(m_vPanel->a_fTimer(), 1.5f);
    m_vPanel->PauseTimer(false);
    // 25 hours are 90000 seconds, and with the 1.5 already counted the clock holds 90001.5. That
    // is 25:00:01, shown as 01:00:01 once a whole day is taken off. The three paused seconds are
    // not in it.
    PanelFrame(3600.0f * 25.0f);
    EXPECT_EQ(Text("Single"), "01:00:01") << "hours within a day";
}

// The steps add up from ResetTimer: 44 and 45 seconds lie in the first band, 60 ends it, 104 and
// 105 lie in the second, 120 ends that one, and 150 is well into the last. Each check depends on
// the sum of the steps before it, so changing one step moves all the later ones.
TEST_F(PanelTest, AMissionClockStepsThroughItsStarBandsWithTheLastSecondsMarked)
{
    ASSERT_TRUE(OpenPanel(kMission));
    auto vLastSeconds = Part("Clock")->GetComponent<JQ_TimerCtrl>();
    Frames(1, 0.0f);
    m_vPanel->ResetTimer();
    EXPECT_TRUE(Shown("TP0"));
    EXPECT_EQ(Text("Timer"), "00:01:00");

    PanelFrame(44.0f);
    EXPECT_TRUE(vLastSeconds->IsEnabled()) << "16 seconds left";
    EXPECT_FALSE(Shown("TE0"));
    PanelFrame(1.0f);
    EXPECT_TRUE(Shown("TE0")) << "15 seconds left";
    EXPECT_EQ(ColorOf(Part("Timer")), glm::vec4(1, 0, 0, 1));

    // 45 + 15 = 60 seconds uses up the first band exactly. The switch must also undo what its last
    // seconds turned on, the red colour and the marker, or the new band would start looking nearly
    // over.
    PanelFrame(15.0f);
    EXPECT_TRUE(Shown("TP1"));
    EXPECT_FALSE(Shown("TP0"));
    EXPECT_FALSE(vLastSeconds->IsEnabled());
    EXPECT_EQ(ColorOf(Part("Timer")), glm::vec4(1, 1, 1, 1));
    PanelFrame(1.0f);
    EXPECT_EQ(Text("Timer"), "00:00:59") << "the good band counts down its own 60 seconds";

    // 61 + 43 = 104 seconds, so 16 of the second band's 60 remain. The marker is on again here,
    // and the band's own effect follows one second later at 15, as in the first band.
    PanelFrame(43.0f);
    EXPECT_TRUE(vLastSeconds->IsEnabled());
    PanelFrame(1.0f);
    EXPECT_TRUE(Shown("TE1"));
    EXPECT_FALSE(Shown("TE0")) << "the passed band's effect goes";

    PanelFrame(15.0f);
    EXPECT_TRUE(Shown("TP2"));
    EXPECT_FALSE(vLastSeconds->IsEnabled());
    PanelFrame(30.0f);
    EXPECT_EQ(Text("Timer"), "00:00:00");
    EXPECT_FALSE(vLastSeconds->IsEnabled()) << "no last seconds in the last band";
}

TEST_F(PanelTest, TheStarBandMovesOnWhileTheGameUIsAreHiddenAndTheClockRuns)
{
    ASSERT_TRUE(OpenPanel(kMission));
    Frames(1, 0.0f);
    m_vPanel->ResetTimer();
    // A networked stage hides its game UIs without stopping the clock.
    m_vPanel->GetObject()->SetActive(false);
    // PanelFrame has the play scene call the panel's update, so the inactive object does not stop
    // it. A single step of 61 seconds also passes the 60-second limit without landing on it.
    PanelFrame(61.0f);
    EXPECT_TRUE(Shown("TP1"));
    m_vPanel->GetObject()->SetActive(true);
    PanelFrame(1.0f);
    // The new band starts at the frame that crossed the limit: 60 - 1 = 59. The second by which
    // that frame overshot is not charged to it, otherwise this would read 58.
    EXPECT_EQ(Text("Timer"), "00:00:59") << "the good band counted from its start";
}

TEST_F(PanelTest, FieldGoldShowsThousandsAboveNineHundredNinetyNineThousandAndARateDividedFirst)
{
    ASSERT_TRUE(OpenPanel(kBattlefield));
    struct Case {
        std::int64_t lGold;
        float fSeconds;
        const char* strShown;
    };
    // The second figure is gold per minute, with the per-second rate cut to a whole number before
    // it is multiplied: 1000 / 59.9 gives 16, and 16 * 60 = 960; 999999 / 100 gives 9999, and 9999
    // * 60 = 599940. At half a second both figures are still 0, although 500 gold has been added.
    const std::vector<Case> vCases = {{500, 0.5f, "0|0"},
                                      {1000, 59.9f, "1000|960"},
                                      {999999, 100.0f, "999999|599940"},
                                      {1000000, 100.0f, "1000K|600000"}};
    for (const auto& vCase : vCases) {
        // AddGold adds to the total, so only the difference is passed. The cases rise in gold,
        // which keeps each difference positive: 500, 500, 998999 and 1.
        m_vCharDB->AddGold(vCase.lGold - m_vCharDB->GetTotalStageGold());
        Frames(1, 0.0f);
        m_vPanel->ResetTimer();
        PanelFrame(vCase.fSeconds);
        m_vPanel->AddGold(false);
        EXPECT_EQ(Text("Gain0/Amount"), vCase.strShown) << vCase.lGold;
    }
}

// Unlike the field display, the mission one separates thousands with a comma and shows no rate
// after the gold.
TEST_F(PanelTest, MissionGoldIsAWealthFigureUntilAMillion)
{
    ASSERT_TRUE(OpenPanel(kMission));
    m_vCharDB->AddGold(1234);
    m_vPanel->AddGold(false);
    EXPECT_EQ(Text("Gain0/Amount"), "1,234");
    m_vCharDB->AddGold(2500000 - 1234);
    m_vPanel->AddGold(false);
    EXPECT_EQ(Text("Gain0/Amount"), "2500K");
}

// The member list starts with the main character, which is why the bot in slot 0 is named on
// damage row 1. A returning player is matched by nickname, because the unit id has changed from
// 102 to 103.
TEST_F(PanelTest, BotsTakeTheFirstFreeSlotAndAReturningPlayerItsOldOne)
{
    ASSERT_TRUE(OpenPanel(kRaid));
    auto vBot = Char(101);
    vBot->a_strNickName("Bot");
    auto vAnn = Char(102);
    vAnn->a_strNickName("Ann");
    m_vPanel->ResetPartyMemberDATA(vBot, true);
    m_vPanel->ResetPartyMemberDATA(vAnn, false);
    EXPECT_EQ(Text("Bot0/Name"), "Bot");
    EXPECT_EQ(Text("Bot1/Name"), "Ann");
    // The damage board names each member on the row that counts its damage.
    EXPECT_EQ(Text("DmgName1"), "Bot");
    EXPECT_EQ(Text("DmgName2"), "Ann");

    auto vAgain = Char(103);
    vAgain->a_strNickName("Ann");
    m_vPanel->ResetPartyMemberDATA(vAgain, false);
    EXPECT_EQ(Text("Bot1/Name"), "Ann");
    auto vOther = Char(104);
    vOther->a_strNickName("Ann");
    // Both slots are taken, and a bot is not matched by name. It therefore gets no slot, and 104
    // does not enter the member list either.
    m_vPanel->ResetPartyMemberDATA(vOther, true);
    EXPECT_EQ(m_vPanel->a_vPartyMemberNo(), (std::vector<std::int64_t>{kMe, 101, 102, 103}))
        << "no free slot for a bot, whatever its name";
    // 101 is already listed, so adding it again must leave the four entries as they are.
    m_vPanel->SetPartyMemberUnitID(101);
    EXPECT_EQ(m_vPanel->a_vPartyMemberNo().size(), 4u);
}

TEST_F(PanelTest, GaugeIndicesFromAHundredTakeAShortcutThatStaysWithItsUnit)
{
    ASSERT_TRUE(OpenPanel(kMission));
    struct Case {
        int iIndex;
        int iGauge;
        const char* strButton;
    };
    // An index from 100 up stands for gauge index - 100 plus a shortcut button, handed out in
    // order: 103 gives gauge 3 with B0, 254 gives gauge 54 with B1. 7 is a plain gauge without a
    // button. 255 would be gauge 55, past the last one, so it gets neither and uses up no button.
    const std::vector<Case> vCases = {{7, 7, nullptr}, {103, 3, "B0"}, {254, 54, "B1"}, {255, -1, nullptr}};
    for (const auto& vCase : vCases) {
        auto vUnit = engine::Object::Create("Boss")->AddComponent<JQ_PanelTestUnit>();
        m_vPanel->ResetUnitGaugeHP(vUnit, "text_key_boss", vCase.iIndex);
        if (vCase.iGauge < 0) {
            EXPECT_FALSE(vUnit->Gauge()) << vCase.iIndex;
        } else {
            EXPECT_EQ(vUnit->Gauge(), Part("G" + std::to_string(vCase.iGauge))->GetComponent<JQ_GaugeCtrl>())
                << vCase.iIndex;
        }
        EXPECT_EQ(vUnit->a_vMoveToBossBTN(), vCase.strButton ? Part(vCase.strButton) : nullptr)
            << vCase.iIndex;
    }
    EXPECT_FALSE(Shown("B2"));

    // Each snapshot of a boss binds it again; it keeps the button it has.
    auto vBoss = engine::Object::Create("Boss")->AddComponent<JQ_PanelTestUnit>();
    // Index 101 takes the next free button, B2, on the first pass. If every call took a new one,
    // the three passes would also use up B3 and B4.
    for (int i = 0; i < 3; ++i) {
        m_vPanel->ResetUnitGaugeHP(vBoss, "text_key_boss", 101);
    }
    EXPECT_EQ(vBoss->a_vMoveToBossBTN(), Part("B2"));
    EXPECT_FALSE(Shown("B3"));
    EXPECT_FALSE(Shown("B4"));
}

TEST_F(PanelTest, TheDamageBoardShowsThousandsAndWholeSharesOfThePartysDamage)
{
    ASSERT_TRUE(OpenPanel(kRaid));
    m_vPanel->SetPartyMemberUnitID(201);
    m_vPanel->SetPartyMemberUnitID(202);
    // The party's damage below comes to 181000, well above this figure, so shares measured against
    // the boss's HP would exceed 100 percent.
    m_vPanel->a_iRaidBossHP(100000);
    // Members who have not struck stand at nothing.
    EXPECT_EQ(Text("Dmg1"), "0");
    EXPECT_EQ(Text("Pct2"), "(0%)");
    m_vPanel->UpdateDamageUI(999, kMe);
    EXPECT_EQ(Text("Dmg0"), "999");
    EXPECT_EQ(Text("Pct0"), "(100%)");
    // Blows on the bosses' escorts count too; the shares still add up to 100.
    m_vPanel->UpdateDamageUI(120000, 201);
    // The total is now 999 + 120000 + 60001 = 181000, which makes the shares 0.55, 66.30 and 33.15
    // percent. Cut to whole numbers they are 0, 66 and 33, and the missing point goes to the
    // largest remainder, so the first row shows 1.
    m_vPanel->UpdateDamageUI(60001, 202);
    EXPECT_EQ(Text("Dmg1"), "120K");
    EXPECT_EQ(Text("Pct0"), "(1%)");
    EXPECT_EQ(Text("Pct1"), "(66%)");
    EXPECT_EQ(Text("Pct2"), "(33%)");
    const auto& vShares = m_vPanel->a_fRaidContribution();
    EXPECT_FLOAT_EQ(vShares[0] + vShares[1] + vShares[2], 1.0f);
    m_vPanel->UpdateDamageUI(5000, 999);
    EXPECT_EQ(Text("Pct1"), "(66%)") << "not in the party";
}

TEST(DamageShareTest, WholeSharesAddUpToAHundredOnceAnybodyHasStruck)
{
    struct Case {
        std::array<std::int64_t, 3> damage;
        std::array<int, 3> shares;
    };
    // Points lost by cutting go to the largest remainders: 45, 137 and 37 of 219 are 20.55, 62.56
    // and 16.89 percent, cut to 98 in all, so the third and second gain one each. On a tie the
    // earlier entry wins, as in 34, 33, 33. Negative damage counts as 0, and without damage all
    // shares stay 0.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},        {{5, 0, 0}, {100, 0, 0}}, {{1, 1, 1}, {34, 33, 33}},
        {{45, 137, 37}, {20, 63, 17}}, {{2, 1, 0}, {67, 33, 0}}, {{1, 2, 1}, {25, 50, 25}},
        {{-5, 10, 10}, {0, 50, 50}},
    };
    for (const auto& vCase : cases) {
        EXPECT_EQ(JQ_GamePanelCtrl::WholeShares(vCase.damage), vCase.shares)
            << vCase.damage[0] << " " << vCase.damage[1] << " " << vCase.damage[2];
    }
}

TEST_F(PanelTest, PlunderBoardAndCoreTimer)
{
    ASSERT_TRUE(OpenPanel(kPlunder));
    m_vPanel->ResetPlunderScoreboard(0, 1500);
    EXPECT_TRUE(Shown("PS0"));
    EXPECT_EQ(Text("PL0"), "1500");
    // Rank 0 means no rank yet and shows a dash in place of a number.
    EXPECT_EQ(Text("PL1"), "#-");
    m_vPanel->ResetPlunderScoreboard(3, 1500);
    EXPECT_EQ(Text("PL1"), "#3");

    // The sign picks the label and the size gives the time: -75 appears as 01:15 on PL6, while +75
    // further down appears on PL5.
    m_vPanel->ResetCoreTimer(-75);
    EXPECT_TRUE(Shown("PL6"));
    EXPECT_FALSE(Shown("PL5"));
    EXPECT_EQ(Text("PL6"), "01:15");

    auto& dicBasic = JQ_GuildChartDataMgr::m_dicTerritoryBasicDATA;
    // The table is static, so this entry is not tied to the panel. With a period of 60, a timer of
    // 75 is 15 seconds into the second period, which leaves 60 - 15 = 45 to the next point.
    dicBasic.insert_or_assign(JQ_GuildTerritoryBasicType::GuildCoreAlivePointTime, 60.0f);
    m_vPanel->ResetCoreTimer(75);
    EXPECT_EQ(Text("PL5"), "01:15");
    EXPECT_EQ(Text("PL7"), "45");
    // Without a period the count to the next point is left alone.
    dicBasic.insert_or_assign(JQ_GuildTerritoryBasicType::GuildCoreAlivePointTime, 0.5f);
    // With the earlier period of 60 this would give 40, so the 45 still shown proves that the
    // label was not written.
    m_vPanel->ResetCoreTimer(80);
    EXPECT_EQ(Text("PL5"), "01:20");
    EXPECT_EQ(Text("PL7"), "45");
}

TEST_F(PanelTest, AFailedKickVoteResetsTheCountersOfTheRowWithThatUnitId)
{
    ASSERT_TRUE(OpenPanel(kBattlefield));
    auto vColumn = Part("BFList/Left")->GetComponent<JQ_PanelTestColumn>();
    std::vector<Ref<JQ_PlayTestChar>> vChars;
    for (std::int64_t lUnitID : {301, 302}) {
        auto vChar = Char(lUnitID);
        // Both characters start at 4, so a counter that was reset can be told from one that was
        // not touched.
        vChar->a_iKICKDEATH(4);
        auto vRow = engine::Object::Create("Row")->AddComponent<JQ_FieldPlayerListItemCtrl>();
        vRow->ResetITEM(JQ_Listlocation::left, JQ_FieldType::battlefield, nullptr, vChar);
        vColumn->AddRow(vRow);
        vChars.push_back(vChar);
    }
    // The character records of other players carry no serial; the unit id names them.
    m_vPanel->KickFailMessage(302);
    EXPECT_TRUE(Shown("KickFail"));
    EXPECT_TRUE(Part("KickFail")->GetComponent<engine::TweenAlpha>()->IsEnabled());
    EXPECT_EQ(vChars[0]->a_iKICKDEATH(), 4);
    EXPECT_EQ(vChars[1]->a_iKICKDEATH(), 0);
}

TEST_F(PanelTest, ABotIsRevivedForAHundredOdinOnlyWhenItIsDown)
{
    ASSERT_TRUE(OpenPanel(kRaid));
    auto vBot = Char(150);
    m_vPlay->SetBots({vBot});
    // The click handler finds its bot through the index on the button; 0 is the only bot set
    // above.
    auto vButton = engine::Object::Create("Revive")->AddComponent<JQ_IndexCtrl>();
    vButton->a_iIndex(0);

    vBot->a_iHP(0);
    m_vAccount->SetResources(JQ_ResourceType::ziro, 99);
    m_vPanel->OnClickBotResurrection(vButton);
    EXPECT_TRUE(m_vTestAccount->m_vBotRevivals.empty()) << "99 odin is too little";

    // The price is now covered, so the bot's HP alone decides the next check.
    m_vAccount->SetResources(JQ_ResourceType::ziro, 100);
    vBot->a_iHP(1000);
    EXPECT_FALSE(m_vPanel->NeedZiroCheck(0)) << "a standing bot";
    vBot->a_iHP(0);
    m_vPanel->OnClickBotResurrection(vButton);
    // The test account notes the amount and sends nothing, so no reply arrives and the test calls
    // RivivalBotHP itself.
    EXPECT_EQ(m_vTestAccount->m_vBotRevivals, (std::vector<std::int64_t>{100}));

    // The reply revives the chosen bot with one more revival.
    m_vPanel->RivivalBotHP();
    EXPECT_EQ(vBot->m_vRevivals, (std::vector<int>{1}));
    m_vPanel->RivivalBotHP();
    EXPECT_EQ(vBot->m_vRevivals.size(), 1u) << "no longer down";
}

TEST_F(PanelTest, AnArenaSwapsPauseForItsExitAndTheBackKeyTogglesThePair)
{
    ASSERT_TRUE(OpenPanel(kArena));
    m_vPanel->InitPauseButton(JQ_StageType::arena);
    EXPECT_FALSE(Shown("Pause"));
    EXPECT_TRUE(Shown("ArenaExit"));
    m_vPanel->OnClickArenaBackButton();
    EXPECT_TRUE(Shown("Back0"));
    EXPECT_TRUE(Shown("Back1"));
    // One method both opens and closes the pair, so the same call that showed it now hides it.
    m_vPanel->OnClickArenaBackButton();
    EXPECT_FALSE(Shown("Back0"));
    m_vPanel->InitPauseButton(JQ_StageType::mission);
    EXPECT_TRUE(Shown("Pause"));
    EXPECT_FALSE(Shown("ArenaExit"));
}

TEST_F(PanelTest, ConsecutiveExploreStartsAMissionInActiveAutoPlayAndCancellingEndsIt)
{
    // Both settings are shared state and must be in place before the panel is set up. Starting
    // from none shows that the active mode comes from consecutive explore, not from a mode chosen
    // earlier.
    JQ_GameMGR::a_bConsecutivelyFlag(true);
    JQ_ResMGR::a_inst()->a_eAutoPlayType(JQ_AutoPlayType::none);
    ASSERT_TRUE(OpenPanel(kMission));
    m_vPanel->InitAutoSetting(true);
    EXPECT_TRUE(Shown("Auto1"));
    EXPECT_FALSE(Shown("Auto0"));
    EXPECT_FALSE(Shown("Auto2"));
    EXPECT_EQ(Part("Auto1")->GetComponent<JQ_AutoPlayButtonType>()->a_Type(), JQ_AutoPlayType::useactive);
    EXPECT_TRUE(Shown("Consec0"));

    // Starts from a different value, so the one expected after cancelling can only come from
    // OffConsecutively.
    m_vPlay->a_eAutoUpdate(JQ_AutoUpdateMsgType::General);
    m_vPanel->OffConsecutively();
    EXPECT_FALSE(Shown("Consec0"));
    EXPECT_FALSE(JQ_GameMGR::a_bConsecutivelyFlag());
    EXPECT_EQ(m_vPlay->a_eAutoUpdate(), JQ_AutoUpdateMsgType::After_Completion_Progress);
}

TEST_F(PanelTest, AFieldShowsItsChannelAsTheGroupIdBelowAHundredThousand)
{
    ASSERT_TRUE(OpenPanel(kSubjugate));
    // The group id has to be on the game-room host before InitChannelDisplay reads it. Its last
    // five digits are shown: 1234567 % 100000 = 34567.
    JQ_ResMGR::a_inst()->a_vNetworkCtrl()->GetHost(GROUP_TYPE::GAME_ROOM)->a_iGroupID(1234567);
    m_vPanel->InitChannelDisplay(JQ_StageType::subjugate);
    EXPECT_TRUE(Shown("Channel"));
    EXPECT_EQ(Text("Channel/Label"), "Channel 34567");
    m_vPanel->InitChannelDisplay(JQ_StageType::mission);
    EXPECT_FALSE(Shown("Channel"));
}

TEST_F(PanelTest, SubjugationCountsItsAdventurePointsAndTheTimeToTheNextOne)
{
    ASSERT_TRUE(OpenPanel(kSubjugate));
    m_vAccount->ChargeResource(JQ_ResourceType::adv_point);
    Frames(1);
    EXPECT_EQ(Text("AdPoint/Amount"), "1/100");
    EXPECT_EQ(Text("AdPoint/Charge"), "2h") << "2 h 10 min to go shows whole hours";
    // Far above the maximum of 100, the amount is still shown in full as thousands, and MAX
    // replaces the time left.
    m_vAccount->SetResources(JQ_ResourceType::adv_point, 1500000);
    Frames(1);
    EXPECT_EQ(Text("AdPoint/Amount"), "1500K/100");
    EXPECT_EQ(Text("AdPoint/Charge"), "MAX");
}

TEST_F(PanelTest, AdventurePointsWithoutAChargeTimeShowNoCountdown)
{
    ASSERT_TRUE(OpenPanel(kSubjugate));
    // The amount is set directly, without ChargeResource, so there is no charge time. The label
    // must then stay empty, even though the points are below the maximum.
    m_vAccount->SetResources(JQ_ResourceType::adv_point, 0);
    Frames(1);
    EXPECT_EQ(Text("AdPoint/Amount"), "0/100");
    EXPECT_EQ(Text("AdPoint/Charge"), "");
}

} // namespace solvane::testing
