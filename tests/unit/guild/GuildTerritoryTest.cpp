// The territory area targets, the territory battle party and the war result window.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberItemCtrl.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildTerritoryAreaItemCtrl.h"
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"
#include "game/guild/JQ_GuildWarResultCtrl.h"
#include "game/guild/JQ_TerritoryAlong.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/ui/JQ_UIBase.h"
#include "tests/support/ChartRows.h"
#include "tests/support/UiTest.h"

namespace {

// One recorded request. The callback is kept with it, so a test can answer later, in any order, or
// not at all.
struct JQ_TerritoryTestCall {
    std::string strName;
    std::vector<std::int64_t> vValues;
    Shared<Callback> vCallback;
};

// Notes the territory calls; a target save is taken (the reply's targets are the ones
// sent) only while m_bSaveTaken is set.
class JQ_TerritoryTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_TerritoryTestAccount, JQ_AccountCtrl)
public:
    // With m_bSaveTaken set it answers within the call; otherwise it ends without running the
    // callback, which stands for a save the server refused.
    engine::Routine DoAPI_GUILD_SAVE_RECOMMANDTERRITORY(int iTerri1, int iTerri2,
                                                        Shared<Callback> vResponse) override
    {
        m_vCalls.push_back({"save_targets", {iTerri1, iTerri2}, vResponse});
        if (m_bSaveTaken && a_vGuild()) {
            // The targets are written before the callback runs, so whatever it redraws already
            // sees the saved values.
            a_vGuild()->a_iTargetTerritory() = {iTerri1, iTerri2};
            vResponse->Invoke();
        }
        co_return;
    }
    // Only records the request. AnswerDetail() fills in and runs the callback, which lets the
    // tests answer requests out of order.
    engine::Routine DoAPI_GUILD_LOAD_USERINFO(std::uint8_t btGameDB, std::int64_t lAccNo,
                                              Shared<Callback> vResult) override
    {
        m_vCalls.push_back({"userinfo", {btGameDB, lAccNo}, std::move(vResult)});
        co_return;
    }
    std::vector<JQ_TerritoryTestCall> m_vCalls;
    bool m_bSaveTaken = false;
};

class JQ_TerritoryTestScreen : public JQ_UIBase {
    ENGINE_CLASS(JQ_TerritoryTestScreen, JQ_UIBase)
};

} // namespace

ENGINE_DESCRIBE(JQ_TerritoryTestAccount)
ENGINE_DESCRIBE(JQ_TerritoryTestScreen)

namespace solvane::testing {

namespace {

// Kept apart from the ids 1 to 4 of the other members, so that the player cannot be mistaken for a
// companion.
constexpr std::int64_t kMe = 500;
constexpr auto kClass = static_cast<JQ_ClassType>(1);

constexpr const char* kScreen = R"({"name": "screen", "components": [{"class": "JQ_TerritoryTestScreen",
  "fields": {"m_vRootUI": "#", "m_vPopupUIs": "#Popups"}}], "children": [{"name": "Popups"}]})";

// The mark is a child of the button, so it is out of sight whenever the button is hidden; the flag
// stands apart and can show without it.
constexpr const char* kArea = R"({"name": "area", "components": [{"class": "JQ_GuildTerritoryAreaItemCtrl",
  "fields": {"m_vTargets": ["#Button", "#Flag"], "m_vTargetMark": "#Button/Mark"}}],
  "children": [{"name": "Button", "children": [{"name": "Mark"}]}, {"name": "Flag"}]})";

// One slot for the player and four for companions. The order of m_vMemberSlot gives the slot
// numbers the tests use, 0 to 3.
constexpr const char* kParty = R"({"name": "party", "components": [{"class": "JQ_GuildTerritoryMemberMgrCtrl",
  "fields": {"m_vMySlot": "#Me:JQ_GuildMemberItemCtrl",
             "m_vMemberSlot": ["#S0:JQ_GuildMemberItemCtrl", "#S1:JQ_GuildMemberItemCtrl",
                               "#S2:JQ_GuildMemberItemCtrl", "#S3:JQ_GuildMemberItemCtrl"]}}],
  "children": [{"name": "Me", "components": [{"class": "JQ_GuildMemberItemCtrl"}]},
               {"name": "S0", "components": [{"class": "JQ_GuildMemberItemCtrl"}]},
               {"name": "S1", "components": [{"class": "JQ_GuildMemberItemCtrl"}]},
               {"name": "S2", "components": [{"class": "JQ_GuildMemberItemCtrl"}]},
               {"name": "S3", "components": [{"class": "JQ_GuildMemberItemCtrl"}]}]})";

} // namespace

// The account double records requests in m_vCalls. Targets live in the guild, and the remembered
// companions live in the territory config, apart from the slots that show them. SlotMembers() and
// Remembered() read those two separately, so a test can catch them drifting apart.
class GuildTerritoryTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        UseTemplates(
            {{"Prefabs/Test/screen", kScreen}, {"Prefabs/Test/area", kArea}, {"Prefabs/Test/party", kParty}});
        auto vManagers = engine::Object::Create("Managers");
        vManagers->AddComponent<JQ_ResMGR>();
        vManagers->AddComponent<JQ_AccountMGR>();
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_TerritoryTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        m_vAccount->a_lSerialNO(kMe);
        m_vAccount->a_vGuild(Shared<JQ_Guild>::Make());
        auto vInfo = Shared<JQ_GuildPersonalInfomation>::Make();
        // The player leads the guild by default, as the target button needs; the flag test lowers
        // the position.
        vInfo->a_ePosition(JQ_GuildMemberPositionType::owner);
        m_vAccount->a_vGuildPersonalInfo(vInfo);
        PushChartRow(JQ_ChartType::Class, ReadChartRow<JQ_ClassData>({{"iID", "1"}}));
        // A new config for each test keeps remembered companions from leaking out of an earlier
        // one.
        JQ_AccountMGR::a_inst()->a_vTerritoryConfig(Shared<JQ_TerritoryConfig>::Make());
        m_vScreen = Spawn("Prefabs/Test/screen")->GetComponent<JQ_TerritoryTestScreen>();
        // The screen becomes the current one only once a frame has run, and the assertion below
        // stops the test if it has not.
        Frames(1);
        ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vScreen);
    }

    // Set Targets() and the player's position before calling this: the tests expect the button,
    // flag and mark to match them as soon as the area is made.
    Ref<JQ_GuildTerritoryAreaItemCtrl> MakeArea(int iID)
    {
        auto vArea = Spawn("Prefabs/Test/area")->GetComponent<JQ_GuildTerritoryAreaItemCtrl>();
        vArea->ResetITEM(ReadChartRow<JQ_GuildTerritoryMapData>({{"iID", std::to_string(iID)}}),
                         Callback::Make(vArea, "OnClickITEM"));
        return vArea;
    }
    // Returns a reference, so assigning to it changes the guild itself and not a copy.
    std::array<int, 2>& Targets() { return m_vAccount->a_vGuild()->a_iTargetTerritory(); }

    // The experience sits in the character info and not on the member, and the id is set on both.
    // The class is the one SetUp gives a chart row.
    static Shared<JQ_GuildMember> Member(std::int64_t lID, std::int64_t lExp)
    {
        auto vMember = Shared<JQ_GuildMember>::Make();
        vMember->a_lMemberID(lID);
        vMember->a_strMemberName("M" + std::to_string(lID));
        vMember->a_btGameDB(1);
        auto vChar = Shared<JQ_GuildCharInfo>::Make();
        vChar->a_lMemberID(lID);
        vChar->a_lExp(lExp);
        vChar->a_eClassType(kClass);
        vMember->a_vCharInfo(vChar);
        return vMember;
    }
    // A companion as it would be remembered: a class and the member it belongs to, with empty
    // lists for gear, skills, costumes and forces.
    static Shared<JQ_TerritoryAlong> Along(const Shared<JQ_GuildMember>& vMember,
                                           JQ_ClassType eClass = kClass)
    {
        return Shared<JQ_TerritoryAlong>::Make(
            0, JQ_GearSetType::set_0, eClass, std::vector<Shared<JQ_GearItem>>{},
            std::vector<Shared<JQ_CharSkillBase>>{}, std::vector<Shared<JQ_CostumeItem>>{},
            std::vector<Shared<JQ_AncientForce>>{}, vMember);
    }
    // Answers member-detail call k with a character of that class.
    void AnswerDetail(std::size_t k, JQ_ClassType eClass = kClass)
    {
        // at() throws if request k was never made. The reply is passed by slot number, with the
        // class in slot 1 and the gear set in slot 6, and all slots are filled before Invoke so
        // the handler never sees half a reply.
        auto& vCallback = m_vAccount->m_vCalls.at(k).vCallback;
        vCallback->SetSlot(0, std::int64_t{1000});
        vCallback->SetSlot(1, static_cast<std::uint8_t>(eClass));
        vCallback->SetSlot(2, engine::Value());
        vCallback->SetSlot(3, engine::Value());
        vCallback->SetSlot(4, engine::Value());
        vCallback->SetSlot(5, engine::Value());
        vCallback->SetSlot(6, JQ_GearSetType::set_0);
        vCallback->Invoke();
    }
    std::vector<std::int64_t> SlotMembers() const
    {
        std::vector<std::int64_t> vIDs;
        for (int i = 0; i < JQ_GuildTerritoryMemberMgrCtrl::kBotSlots; ++i) {
            auto vMember = m_vParty->GetSlotMember(i);
            // A slot counts as filled only when it has both a member and its character data, so a
            // member still waiting for a reply reads as 0, as does an empty slot.
            vIDs.push_back(vMember && m_vParty->a_vBotDB(i) ? vMember->a_lMemberID() : 0);
        }
        return vIDs;
    }
    // Keeps the order of the remembered list, which is the order of adding and can differ from the
    // order of the slots.
    static std::vector<std::int64_t> Remembered()
    {
        std::vector<std::int64_t> vIDs;
        for (const auto& vAlong : JQ_AccountMGR::a_inst()->a_vTerritoryConfig()->a_vTerritoryMemberList()) {
            vIDs.push_back(vAlong->a_vGuildMember()->a_lMemberID());
        }
        return vIDs;
    }
    // The members are set before the party is spawned, and one frame then passes so that its
    // start-up has run before a test uses it.
    void MakeParty(std::vector<Shared<JQ_GuildMember>> vMembers)
    {
        m_vAccount->a_vGuildMembers() = std::move(vMembers);
        m_vParty = Spawn("Prefabs/Test/party")->GetComponent<JQ_GuildTerritoryMemberMgrCtrl>();
        Frames(1);
    }

    Ref<JQ_TerritoryTestAccount> m_vAccount;
    Ref<JQ_TerritoryTestScreen> m_vScreen;
    Ref<JQ_GuildTerritoryMemberMgrCtrl> m_vParty;
};

// The leader's target button fills a free target, frees a target tapped again and does
// nothing while both hold other areas; a save the server does not take puts both
// targets and the mark back as they were.
TEST_F(GuildTerritoryTest, TargetTogglesFollowThePartAndAnUntakenSaveRestoresBoth)
{
    // Targets before the click, whether the save is taken, then the targets, number of saves and
    // mark expected after it.
    struct Case {
        std::array<int, 2> iBefore;
        bool bTaken;
        std::array<int, 2> iAfter;
        std::size_t iSaves;
        bool bMark;
    };
    // The area clicked is 3 throughout. From {5, 0} it takes the free second place; from {3, 5} it
    // is removed and 5 stays in its own place, giving {0, 5}. With {5, 6} both places are taken,
    // so not even a save is sent. In the last two cases the save goes out but everything returns
    // to its earlier state.
    const Case vCases[] = {
        {{0, 0}, true, {3, 0}, 1, true},  {{5, 0}, true, {5, 3}, 1, true},  {{3, 5}, true, {0, 5}, 1, false},
        {{5, 3}, true, {5, 0}, 1, false}, {{5, 6}, true, {5, 6}, 0, false}, {{0, 5}, false, {0, 5}, 1, false},
        {{3, 5}, false, {3, 5}, 1, true},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(std::to_string(vCase.iBefore[0]) + "," + std::to_string(vCase.iBefore[1]));
        // The account is shared by the whole loop, so old requests are dropped to let each case
        // count its own saves.
        m_vAccount->m_vCalls.clear();
        m_vAccount->m_bSaveTaken = vCase.bTaken;
        Targets() = vCase.iBefore;
        auto vArea = MakeArea(3);
        vArea->OnClickTarget();
        Frames(1);
        EXPECT_EQ(Targets(), vCase.iAfter);
        EXPECT_EQ(m_vAccount->m_vCalls.size(), vCase.iSaves);
        EXPECT_EQ(vArea->GetObject()->Find("Button/Mark")->IsActiveSelf(), vCase.bMark);
        EXPECT_TRUE(vArea->GetObject()->Find("Button")->IsActiveSelf());
    }
}

// Members below the leader see only the flag, and only on a target.
TEST_F(GuildTerritoryTest, MembersSeeTheFlagOnTargetsAndNeverTheButton)
{
    Targets() = {0, 3};
    m_vAccount->a_vGuildPersonalInfo()->a_ePosition(JQ_GuildMemberPositionType::elder);
    auto vTarget = MakeArea(3);
    auto vOther = MakeArea(4);
    // The button is hidden even on a target, while the flag tells area 3 from area 4.
    EXPECT_FALSE(vTarget->GetObject()->Find("Button")->IsActiveSelf());
    EXPECT_TRUE(vTarget->GetObject()->Find("Flag")->IsActiveSelf());
    EXPECT_FALSE(vOther->GetObject()->Find("Flag")->IsActiveSelf());
}

// Reopening puts the remembered companions into the first slots and empties the rest,
// so a companion never shows twice; filling a taken slot replaces its companion.
TEST_F(GuildTerritoryTest, TheRestoredPartyFillsTheFirstSlotsAndEmptiesTheRest)
{
    auto vA = Member(1, 10);
    auto vB = Member(2, 20);
    auto vC = Member(3, 30);
    auto vD = Member(4, 40);
    MakeParty({Member(kMe, 0), vA, vB, vC, vD});
    for (const auto& [iSlot, vMember] : {std::pair{0, vA}, std::pair{1, vB}, std::pair{2, vC}}) {
        // Filling a slot and remembering the companion are separate steps; without the second,
        // Activate() would have nothing to restore.
        m_vParty->SetSlot(iSlot, Along(vMember));
        m_vParty->AddTerritoryMember(Along(vMember));
    }
    // Companion 2 is taken out in three steps, covering the remembered entry, the slot's character
    // data and what the slot shows. This leaves a gap between slots 0 and 2.
    m_vParty->ClearSelectBotData(1);
    m_vParty->ClearBot(1);
    m_vParty->a_vMemberSlot()[1]->OnActiveSlot(false);
    EXPECT_EQ(Remembered(), (std::vector<std::int64_t>{1, 3}));

    m_vParty->Activate();
    // Companion 3 moves up from slot 2 to slot 1, because restoring follows the remembered list
    // and not the old slot numbers.
    EXPECT_EQ(SlotMembers(), (std::vector<std::int64_t>{1, 3, 0, 0}));
    // Slot 2 must lose its old member as well, or companion 3 would stand in slots 1 and 2 at
    // once.
    EXPECT_FALSE(m_vParty->GetSlotMember(2));

    m_vParty->OnSelectGuildMember(vD, 0);
    AnswerDetail(0);
    EXPECT_EQ(SlotMembers(), (std::vector<std::int64_t>{4, 3, 0, 0}));
    // Companion 1 is forgotten when 4 takes its slot. The newcomer goes to the end of the list, so
    // the remembered order is 3, 4 while the slots read 4, 3.
    EXPECT_EQ(Remembered(), (std::vector<std::int64_t>{3, 4}));
}

// Each reply lands in the slot its own request was for, whatever was asked after it;
// a member whose class has no character is not placed.
TEST_F(GuildTerritoryTest, RepliesFillTheSlotTheyWereAskedForAndSkipAClasslessMember)
{
    auto vA = Member(1, 10);
    auto vB = Member(2, 20);
    auto vC = Member(3, 30);
    MakeParty({Member(kMe, 0), vA, vB, vC});
    m_vParty->Activate();
    // Three requests are left open together, so a single "last slot asked for" would send every
    // reply to slot 3.
    m_vParty->OnSelectGuildMember(vA, 1);
    m_vParty->OnSelectGuildMember(vB, 2);
    m_vParty->OnSelectGuildMember(vC, 3);
    ASSERT_EQ(m_vAccount->m_vCalls.size(), 3u);
    AnswerDetail(0);
    // The third request is answered before the second, with no class, so member 3 must be neither
    // placed nor remembered.
    AnswerDetail(2, JQ_ClassType::none);
    AnswerDetail(1);
    // Slot 0 was never asked for and slot 3 was refused, so both read 0.
    EXPECT_EQ(SlotMembers(), (std::vector<std::int64_t>{0, 1, 2, 0}));
    EXPECT_EQ(Remembered(), (std::vector<std::int64_t>{1, 2}));
}

// By EXP: the highest first, the earlier of equals, never the player, and no more
// slots than there are other members.
TEST_F(GuildTerritoryTest, FillByExpTakesTheOthersInExpOrder)
{
    // Without the player's 900, member 2 leads with 70. Members 1 and 3 tie at 50 and keep their
    // order in the list, which gives 2, 1, 3.
    MakeParty({Member(1, 50), Member(kMe, 900), Member(2, 70), Member(3, 50)});
    m_vParty->Activate();
    m_vParty->OnClickAutoFormation();
    // The size is read again on each pass, so a request sent while another is being answered gets
    // its answer too.
    for (std::size_t k = 0; k < m_vAccount->m_vCalls.size(); ++k) {
        AnswerDetail(k);
    }
    // Three other members mean three requests, and the fourth slot stays empty.
    EXPECT_EQ(m_vAccount->m_vCalls.size(), 3u);
    EXPECT_EQ(SlotMembers(), (std::vector<std::int64_t>{2, 1, 3, 0}));
}

// The plunder window in device time: today's before and during it, tomorrow's after
// it, moved by the device clock's lead in whole minutes; the moment's difference of a
// server clock known to the second moves nothing.
TEST(GuildWarResultTest, ThePlunderWindowIsTodaysUntilItEndsAndFollowsTheDeviceClock)
{
    const auto dtDay = *engine::DateTime::FromParts(2026, 5, 9);
    // The window opens at 20:00 and lasts two hours, so it ends at 22:00, all counted in seconds
    // from midnight.
    const int iStart = 20 * 3600;
    const int iDuration = 2 * 3600;
    struct Case {
        int iServerSeconds;
        double dDeviceLeadSeconds;
        int iShownStartSeconds;
    };
    // The end belongs to the next day: at exactly 22:00 the start moves on by 86400 seconds, while
    // at exactly 20:00 it is still today's. A lead of 600 seconds moves the start to 20:10. Leads
    // of 2.5 and -25 seconds count as no minutes, and -600.3 as -10 minutes; rounding down would
    // make that -11, and would turn -0.4 into a whole minute.
    const Case vCases[] = {
        {10 * 3600, 0, iStart},         {21 * 3600, 0, iStart},
        {22 * 3600, 0, iStart + 86400}, {23 * 3600, 0, iStart + 86400},
        {10 * 3600, 600, iStart + 600}, {20 * 3600, 0, iStart},
        {10 * 3600, -0.4, iStart},      {10 * 3600, 2.5, iStart},
        {10 * 3600, -25, iStart},       {10 * 3600, -600.3, iStart - 600},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(::testing::Message() << vCase.iServerSeconds << " " << vCase.dDeviceLeadSeconds);
        const auto dtServer = dtDay.AddSeconds(vCase.iServerSeconds);
        // The device time is the server time plus the lead, so a negative lead is a device clock
        // running behind.
        const auto dtDevice = dtServer.AddSeconds(vCase.dDeviceLeadSeconds);
        const auto [dtShownStart, dtShownEnd] =
            JQ_GuildWarResultCtrl::PlunderWindow(dtServer, dtDevice, iStart, iDuration);
        EXPECT_EQ(dtShownStart, dtDay.AddSeconds(vCase.iShownStartSeconds));
        // The shift must move both ends alike, so the length stays two hours in each case.
        EXPECT_EQ(dtShownEnd, dtShownStart.AddSeconds(iDuration));
    }
}

} // namespace solvane::testing
