// The guild calls a guild screen makes, over the scripted loopback server: finding,
// joining and founding, members and skills, the manager's player lists, settings and
// notices.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildNotice.h"
#include "game/guild/JQ_GuildNoticeAction.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildType.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/guild/JQ_GuildUserDATA.h"
#include "tests/support/ChartRows.h"
#include "tests/support/UiTest.h"
#include "tests/unit/api/AccountRoadFixture.h"

// The guild screen without its opening guild load.
class JQ_TestGuildScreen : public JQ_GuildUI {
    ENGINE_CLASS(JQ_TestGuildScreen, JQ_GuildUI)
protected:
    // Calls the start above JQ_GuildUI directly. Tests that expect no jq_guild_load request depend
    // on the screen not sending one while it opens.
    void OnStart() override { JQ_UIBaseEx::OnStart(); }
};

// Keeps what the guild screens would receive.
class JQ_TestGuildListener : public JQ_SimpleComp {
    // m_vCalls notes the callbacks in order, with a count or number where that is enough to tell
    // them apart. The other members keep the rows of the latest callback, for tests that look
    // inside them.
    ENGINE_CLASS(JQ_TestGuildListener, JQ_SimpleComp)
public:
    void Guilds(std::vector<Shared<JQ_GuildListDATA>> vRows)
    {
        m_vCalls.push_back("guilds");
        m_vGuilds = std::move(vRows);
    }
    // Stores the single guild as a list of one, so tests read index 0 whether the guild came from
    // a search or from the recommendations.
    void Guild(Shared<JQ_GuildListDATA> vRow)
    {
        m_vCalls.push_back("guild");
        m_vGuilds = {std::move(vRow)};
    }
    // The tag is a slot the caller filled when it built the callback, and the status comes from
    // the reply. Noting both shows that the account fills the second slot and leaves the first
    // alone.
    void Status(int iTag, int iStatus)
    {
        m_vCalls.push_back("status " + std::to_string(iTag) + " " + std::to_string(iStatus));
    }
    void Done() { m_vCalls.push_back("done"); }
    void Members(std::vector<Shared<JQ_GuildMember>> vRows)
    {
        m_vCalls.push_back("members");
        m_vMembers = std::move(vRows);
    }
    void Skills(std::vector<Shared<JQ_GuildSkill>> vRows)
    {
        m_vCalls.push_back("skills " + std::to_string(vRows.size()));
    }
    void Users(std::vector<Shared<JQ_GuildUserDATA>> vRows)
    {
        m_vCalls.push_back("users " + std::to_string(vRows.size()));
        m_vUsers = std::move(vRows);
    }
    // iAsked is likewise a slot of the caller: a callback built with 5 must come back as "notices
    // 5" followed by the row count.
    void Notices(int iAsked, std::vector<Shared<JQ_GuildNotice>> vRows)
    {
        m_vCalls.push_back("notices " + std::to_string(iAsked) + " " + std::to_string(vRows.size()));
        m_vNotices = std::move(vRows);
    }
    void Board(std::vector<Shared<JQ_GuildNotice>> vRows)
    {
        m_vCalls.push_back("board " + std::to_string(vRows.size()));
    }
    // Costumes and ancients arrive as loose values, and a value without a list means that the
    // reply had no table for them. The gear list is kept as it came, null entries included.
    void UserInfo(std::int64_t lExp, JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
                  std::vector<Shared<JQ_CharSkillBase>> vSKILLs, engine::Value vCOSTUMEs,
                  engine::Value vANCIENTs, int iGearSet)
    {
        m_vCalls.push_back("user " + std::to_string(lExp) + " " + std::to_string(static_cast<int>(eClass)));
        m_vGears = std::move(vGEARs);
        m_bNoCostumes = !vCOSTUMEs.AsList();
        m_bNoAncients = !vANCIENTs.AsList();
    }

    std::vector<std::string> m_vCalls;
    std::vector<Shared<JQ_GuildListDATA>> m_vGuilds;
    std::vector<Shared<JQ_GuildMember>> m_vMembers;
    std::vector<Shared<JQ_GuildUserDATA>> m_vUsers;
    std::vector<Shared<JQ_GuildNotice>> m_vNotices;
    std::vector<Shared<JQ_GearItem>> m_vGears;
    // Both flags start as false, so reading true shows that UserInfo ran and found no list.
    bool m_bNoCostumes = false;
    bool m_bNoAncients = false;
};

ENGINE_DESCRIBE(JQ_TestGuildScreen)
ENGINE_DESCRIBE(JQ_TestGuildListener, METHOD(Guilds), METHOD(Guild), METHOD(Status), METHOD(Done),
                METHOD(Members), METHOD(Skills), METHOD(Users), METHOD(Notices), METHOD(Board),
                METHOD(UserInfo))

namespace {

using namespace solvane::testing;
using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;

// The camera is bound through the Root object, and the popups have a child of their own.
// JQ_TestGuildScreen is named here as a string and so depends on its ENGINE_DESCRIBE entry.
constexpr const char* kGuildScreen = R"({"name": "GuildScreen", "components": [{"class": "JQ_TestGuildScreen",
  "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
  "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";

// The member count is fixed at 3, which is the number the recommendation test reads back from its
// last row.
std::string GuildRow(int iGuildNo, const std::string& strName)
{
    return Row({{"Guild No", std::to_string(iGuildNo)}, {"Name", strName}, {"Member Count", "3"}});
}

std::string ResultRow(int iResult)
{
    return Row({{"Result", std::to_string(iResult)}});
}

class GuildCallsTest : public AccountRoadTest {
protected:
    std::vector<std::pair<std::string, std::string>> ExtraTemplates() const override
    {
        return {{"Prefabs/Test/guild_screen", kGuildScreen}};
    }

    // Unlike the battle calls, these need no seated character. No guild screen is opened here
    // either, since one test depends on there being none; tests that need it call OpenGuildScreen.
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(LoadGameTexts());
        m_vAccount = JQ_GlobalChartMGR::CurrentAccount();
        ASSERT_TRUE(m_vAccount);
        LogIn(m_vAccount, 42);
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestGuildListener>();
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0)});
    }

    // Tests call this inside ASSERT_NO_FATAL_FAILURE, because a failed assertion in here would
    // otherwise end only this helper and let the test run on.
    void OpenGuildScreen()
    {
        m_vScreen = SpawnTemplate("Prefabs/Test/guild_screen")->GetComponent<JQ_UIBase>();
        Frames(1);
        ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vScreen);
    }

    // The player's standing in guild iGuildNo, left one that long ago.
    void JoinGuild(int iGuildNo, int iDeletedSecond = 0)
    {
        // The seconds feed the waiting time named in a refusal, counted against a day of 86400
        // seconds: 3600 leaves 23 hours, and 82800 leaves 1 hour.
        auto vInfo = Shared<JQ_GuildPersonalInfomation>::Make();
        vInfo->FromJSON(StoredRows({{{"GuildNo", std::to_string(iGuildNo)},
                                     {"My DeletedSecond", std::to_string(iDeletedSecond)}}})[0]);
        m_vAccount->a_vGuildPersonalInfo(vInfo);
        // Number 0 means no guild: the personal information is still set, with its seconds, but
        // the account's guild is null.
        m_vAccount->a_vGuild(iGuildNo > 0 ? Shared<JQ_Guild>::Make() : nullptr);
    }

    Shared<engine::Callback> Listen(const char* strMethod, std::vector<engine::Value> vSlots = {})
    {
        // The slots hold the arguments known beforehand. Depending on the call, the account
        // replaces some of them with values from the reply before the method runs.
        return engine::Callback::Make(m_vListener, strMethod, std::move(vSlots));
    }

    // The first and the last request of a call; empty when it was not sent.
    std::string FirstTarget(const std::string& strCall) const
    {
        const auto vTargets = Targets(strCall);
        return vTargets.empty() ? std::string() : vTargets.front();
    }
    std::string LastTarget(const std::string& strCall) const
    {
        const auto vTargets = Targets(strCall);
        return vTargets.empty() ? std::string() : vTargets.back();
    }

    // Runs the routine on the listener, so the routine belongs to an object other than the account
    // whose state is checked.
    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vListener, std::move(vRoutine)); }

    Ref<JQ_AccountCtrl> m_vAccount;
    Ref<JQ_TestGuildListener> m_vListener;
};

// Without the guild screen as current UI the call still completes, but its rows are dropped. Once
// the screen is open, the three tables become one list in table order.
TEST_F(GuildCallsTest, RecommendationsReachOnlyTheGuildScreenWithTheInvitationsFirst)
{
    m_vServer->Answer(
        "jq_guild_recommend",
        {Tables({{GuildRow(1, "Oak Hall")}, {GuildRow(2, "Elm Gate")}, {GuildRow(3, "Ash Row")}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_RECOMMEND(Listen("Guilds"))).IsDone());
    EXPECT_TRUE(m_vListener->m_vCalls.empty()) << "another screen than the guild screen gets nothing";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);

    ASSERT_NO_FATAL_FAILURE(OpenGuildScreen());
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_RECOMMEND(Listen("Guilds"))).IsDone());
    EXPECT_EQ(LastTarget("jq_guild_recommend"), "/function/jq_guild_recommend.html?TOKEN=07&lAccNo=42");
    ASSERT_EQ(m_vListener->m_vCalls, (Calls{"guilds"}));
    ASSERT_EQ(m_vListener->m_vGuilds.size(), 3u);
    EXPECT_EQ(m_vListener->m_vGuilds[0]->a_strGuildName(), "Oak Hall");
    // The kind of a list entry comes from its table: a row of the first table is an invitation,
    // while the rows of the other two are both Basic.
    EXPECT_EQ(m_vListener->m_vGuilds[0]->a_eGuildListItemType(), JQ_GuildListItemType::Invite);
    EXPECT_EQ(m_vListener->m_vGuilds[1]->a_eGuildListItemType(), JQ_GuildListItemType::Basic);
    EXPECT_EQ(m_vListener->m_vGuilds[2]->a_iMemberCount(), 3);
}

// Two guilds match, and the first row is the one handed over. The request writes the space in the
// name as a plus sign.
TEST_F(GuildCallsTest, ASearchHandsOverTheFirstGuildAndNamesAMissOnesNameAsTyped)
{
    m_vServer->Answer("jq_guild_search", {Tables({{GuildRow(5, "Elm Gate"), GuildRow(6, "Elm Gate 2")}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_SEARCH("Elm Gate", Listen("Guild"))).IsDone());
    EXPECT_EQ(FirstTarget("jq_guild_search"), "/function/jq_guild_search.html?TOKEN=07&strName=Elm+Gate");
    ASSERT_EQ(m_vListener->m_vCalls, (Calls{"guild"}));
    EXPECT_EQ(m_vListener->m_vGuilds[0]->a_iGuildNo(), 5);

    m_vServer->Answer("jq_guild_search", {Tables({{}})});
    // The message must show the name as it was typed, with its ampersand and spaces, and not in
    // the form used for the request.
    auto vRun = Run(m_vAccount->DoAPI_GUILD_SEARCH("Elm Gate & Co", Listen("Guild")));
    EXPECT_EQ(BoxText(), "No guild named 'Elm Gate & Co' was found.");
    EXPECT_TRUE(vRun.IsDone()) << "the box does not hold the call";
    EXPECT_EQ(m_vListener->m_vCalls.size(), 1u);
    EXPECT_TRUE(Targets("jq_guild_recommend").empty()) << "no search frame is shown to refill";
}

// The seven replies show how this call reads a result: 0 succeeds, and a value without a message
// of its own, positive ones included, takes the general box. A member action differs there and
// accepts a positive result.
TEST_F(GuildCallsTest, AJoinActionHandsItsStatusOrShowsTheRefusalsBox)
{
    // No guild, left 3600 seconds ago. Only the "still waiting" case uses this: 86400 less 3600 is
    // 82800 seconds, the 23 hours in its text.
    JoinGuild(0, 3600);
    struct Case {
        const char* strName;
        std::string strReply;
        std::string strBox;
        Calls vCalls;
    };
    // A success without a status row runs no callback and shows no box. The "invitation only"
    // reply does have a status row, which must not be handed on after the refusal.
    const std::vector<Case> vCases = {
        {"joined", Tables({{ResultRow(0)}, {Row({{"Status", "1"}})}}), "", {"status 9 1"}},
        {"no status row", Tables({{ResultRow(0)}}), "", {}},
        {"invitation only",
         Tables({{ResultRow(-105)}, {Row({{"Status", "1"}})}}),
         "This guild takes new members by invitation only.",
         {}},
        {"full", Tables({{ResultRow(-1104)}}), "The guild is full.", {}},
        {"still waiting",
         Tables({{ResultRow(-107)}, {Row({{"Status", "0"}})}}),
         "You can join a guild again in 23 hours 0 minutes.",
         {}},
        {"unlisted", Tables({{ResultRow(-9)}}), "The request could not be completed.", {}},
        {"positive", Tables({{ResultRow(4)}}), "The request could not be completed.", {}},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_vCalls.clear();
        m_vServer->Answer("jq_guild_save_invite", {vCase.strReply});
        // Slot 0 holds the caller's 9, and the -1 is replaced by the reply's status, which gives
        // "status 9 1".
        auto vRun = Run(m_vAccount->DoAPI_GUILD_SAVE_INVITE(1, 12, Listen("Status", {9, -1})));
        if (!vCase.strBox.empty()) {
            ASSERT_EQ(OpenBoxes().size(), 1u);
            EXPECT_EQ(BoxText(), vCase.strBox);
            // The box must be closed before the next case, or its check for exactly one open box
            // would count this one too.
            PressOne(OpenBoxes()[0]);
            Frames(2);
        }
        EXPECT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vListener->m_vCalls, vCase.vCalls);
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    }
    EXPECT_EQ(FirstTarget("jq_guild_save_invite"),
              "/function/jq_guild_save_invite.html?TOKEN=07&btAction=1&lAccNo=42&iGuildNo=12");
}

// This overload names the account to act on, so lAccNo is 77 and not the logged-in 42. The result
// "%%" is not a number, and the reply is handled as a failed one with retry, not as a refusal.
TEST_F(GuildCallsTest, AManagersAnswerNamesTheOtherAccountAndADamagedReplyTakesTheRetryBox)
{
    m_vServer->Answer("jq_guild_save_invite", {Tables({{R"({"Result": "%%"})"}})});
    auto vRun = Run(m_vAccount->DoAPI_GUILD_SAVE_INVITE(3, 77, 12, Listen("Done")));
    EXPECT_EQ(FirstTarget("jq_guild_save_invite"),
              "/function/jq_guild_save_invite.html?TOKEN=07&btAction=3&lAccNo=77&iGuildNo=12");
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(m_vListener->m_vCalls.empty());
}

// Each refused creation has to leave gold and guild alone, and only the last, accepted one loads
// the new guild. The refusals come first because the request log is checked for the absence of a
// guild load before the success.
TEST_F(GuildCallsTest, AFoundedGuildIsLoadedWhileARefusedOneLeavesThePlayerWhereItWas)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildScreen());
    struct Case {
        const char* strName;
        int iDeletedSecond;
        int iResult;
        std::string strBox;
    };
    // The second field is the time since leaving a guild. 82800 of 86400 seconds leave 3600, hence
    // 1 hour and 0 minutes; the other cases use 0 because their messages name no time.
    const std::vector<Case> vCases = {
        {"waiting", 82'800, -1103, "You can join a guild again in 1 hours 0 minutes."},
        {"never left", 0, -3, "You can't do that while other members remain in the guild."},
        {"taken", 0, -104, "That guild name is already taken."},
        {"bad name", 0, -102, "That guild name cannot be used."},
        {"unlisted", 0, -77, "The request could not be completed."},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        JoinGuild(0, vCase.iDeletedSecond);
        // A refused reply also carries a gold row of 5. Gold of 5 would therefore mean that the
        // row was applied in spite of the refusal.
        m_vServer->Answer("jq_guild_create",
                          {Tables({{ResultRow(vCase.iResult)}, {Row({{"Type", "1"}, {"Count", "5"}})}})});
        auto vRun =
            Run(m_vAccount->DoAPI_CREATE_GUILD(100'000, "Oak Hall", JQ_GuildType::normal, 4, 1, 1, 10));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(), vCase.strBox);
        PressOne(OpenBoxes()[0]);
        Frames(2);
        EXPECT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_NE(m_vAccount->a_lGold(), 5) << "a refused creation changes nothing";
    }
    EXPECT_TRUE(Targets("jq_guild_load").empty()) << "no refusal runs the success tail";
    // Fixes the order of the parameters: the arguments 4, 1, 1 and 10 become symbol, region,
    // recruit type and recruit level. The description goes out empty.
    EXPECT_EQ(FirstTarget("jq_guild_create"),
              "/function/jq_guild_create.html?TOKEN=07&lAccNo=42&iGold=100000&strName=Oak+Hall&btType=1"
              "&iSymbol=4&iRegion=1&btRecruitType=1&btRecruitLevel=10&strDescription=");

    m_vServer->Answer("jq_guild_create", {Tables({{ResultRow(0)}, {Row({{"Type", "1"}, {"Count", "5"}})}})});
    m_vServer->Answer("jq_guild_load", {Tables({{Row({{"GuildNo", "31"}, {"My Grade", "255"}})},
                                                {Row({{"Name", "Oak Hall"}})}})});
    ASSERT_TRUE(
        Run(m_vAccount->DoAPI_CREATE_GUILD(100'000, "Oak Hall", JQ_GuildType::normal, 4, 1, 1, 10)).IsDone());
    // The guild is waited for separately, since the end of the creation routine alone does not
    // show that the guild load has been answered.
    ASSERT_TRUE(RunUntil([&] { return m_vAccount->a_vGuild() != nullptr; }));
    EXPECT_EQ(m_vAccount->a_lGold(), 5);
    EXPECT_EQ(m_vAccount->a_vGuild()->a_strGuildName(), "Oak Hall");
    EXPECT_TRUE(OpenBoxes().empty());
}

// The shortage of gold has a box with two buttons. The routine is still held after five frames and
// ends once the second button is pressed, without loading a guild.
TEST_F(GuildCallsTest, AFoundingWithoutEnoughGoldWaitsOnItsBox)
{
    ASSERT_NO_FATAL_FAILURE(OpenGuildScreen());
    m_vServer->Answer("jq_guild_create", {Tables({{ResultRow(-2)}})});
    auto vRun = Run(m_vAccount->DoAPI_CREATE_GUILD(100'000, "Oak Hall", JQ_GuildType::normal, 0, 0, 0, 0));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(), "Not enough gold.");
    Frames(5);
    EXPECT_FALSE(vRun.IsDone());
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(Targets("jq_guild_load").empty());
}

// Three loads in a row: the player's own guild, another guild, and a guild without members. The
// own guild's members are kept on the account, and the second load must not replace them.
TEST_F(GuildCallsTest, TheOwnGuildsMembersAreKeptWithTheirCharactersAndTheSkillsFollow)
{
    JoinGuild(31);
    m_vServer->Answer("jq_guild_load_member",
                      {Tables({{Row({{"Member ID", "42"}, {"Name", "Me"}, {"Grade", "255"}}),
                                Row({{"Member ID", "43"}, {"Name", "You"}})}})});
    // The character row is matched by member ID and not by position: the one row for member 43
    // lands on the second member.
    m_vServer->Answer("jq_guild_load_charinfo",
                      {Tables({{Row({{"Member ID", "43"}, {"Exp", "900"}, {"Class ID", "2"}})}})});
    m_vServer->Answer("jq_guild_load_skill", {Tables({{Row({{"GuildID", "31"}, {"SkillID", "1"}})}})});
    ASSERT_TRUE(
        Run(m_vAccount->DoAPI_GUILD_LOAD_MEMBER(31, 42, 0, Listen("Members"), Listen("Skills"))).IsDone());
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"members", "skills 1"}));
    ASSERT_EQ(m_vAccount->a_vGuildMembers().size(), 2u);
    EXPECT_EQ(m_vAccount->a_vGuildMembers()[1]->a_lExp(), 900);
    EXPECT_EQ(m_vAccount->a_vGuildMembers()[1]->a_eClassID(), static_cast<JQ_ClassType>(2));
    EXPECT_EQ(FirstTarget("jq_guild_load_member"),
              "/function/jq_guild_load_member.html?TOKEN=07&iGuildNo=31&lAccountNo=42");
    EXPECT_EQ(FirstTarget("jq_guild_load_skill"), "/function/jq_guild_load_skill.html?TOKEN=07&iGuildNo=31");

    // Another guild's list is the caller's alone, and its skill rows are not handed on.
    m_vListener->m_vCalls.clear();
    m_vServer->Answer("jq_guild_load_member", {Tables({{Row({{"Member ID", "80"}})}})});
    // The skill callback is built with an empty value in its slot. For another guild that slot is
    // not filled with the rows, so the method runs with an empty list and notes "skills 0".
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_MEMBER(8, 0, 0, Listen("Members"),
                                                        Listen("Skills", {engine::Value()})))
                    .IsDone());
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"members", "skills 0"}));
    EXPECT_EQ(m_vAccount->a_vGuildMembers().size(), 2u);

    // No members: the callback at once, without the character information.
    m_vListener->m_vCalls.clear();
    // Counted beforehand, as the two earlier loads have already asked for character information.
    const auto iInfos = Targets("jq_guild_load_charinfo").size();
    m_vServer->Answer("jq_guild_load_member", {Tables({{}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_MEMBER(8, 0, 0, Listen("Done"), nullptr)).IsDone());
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"done"}));
    EXPECT_EQ(Targets("jq_guild_load_charinfo").size(), iInfos);
}

TEST_F(GuildCallsTest, AMemberListPastTheGuildsCapIsRefusedBeforeARowIsMade)
{
    JoinGuild(31);
    // Lowers the cap to 3, so that four rows are enough to go one past it.
    JQ_GuildChartDataMgr::m_dicBasicDATA[JQ_GuildBasicType::MaxinumMember] = 3;
    std::vector<std::string> vMembers;
    for (int i = 0; i < 4; ++i) {
        vMembers.push_back(Row({{"Member ID", std::to_string(50 + i)}}));
    }
    m_vServer->Answer("jq_guild_load_member", {Tables({vMembers})});
    auto vRun = Run(m_vAccount->DoAPI_GUILD_LOAD_MEMBER(31, 42, 0, Listen("Members"), nullptr));
    ASSERT_EQ(OpenBoxes().size(), 1u) << "the retry box of a failed reply";
    EXPECT_TRUE(m_vListener->m_vCalls.empty());
    // Nothing of the oversized list may stay behind, not even its first three rows, and the
    // character information is not asked for.
    EXPECT_TRUE(m_vAccount->a_vGuildMembers().empty());
    EXPECT_TRUE(Targets("jq_guild_load_charinfo").empty());
}

// The guild record lives across the cases, so the expected skill points build on each other: 4
// from the first, 3 from the second, and still 3 after the three refusals.
TEST_F(GuildCallsTest, AMemberActionSucceedsOnlyWithoutARefusal)
{
    JoinGuild(31);
    struct Case {
        const char* strName;
        std::string strReply;
        std::string strBox;
        int iSkillPoint;
    };
    // Two of the refused replies offer a skill point value of 1, which must not reach the guild.
    // The results 0 and 2 both count as success.
    const std::vector<Case> vCases = {
        {"raised", Tables({{ResultRow(0)}, {}, {Row({{"Skill Point", "4"}})}}), "", 4},
        {"positive", Tables({{ResultRow(2)}, {}, {Row({{"Skill Point", "3"}})}}), "", 3},
        {"no authority", Tables({{ResultRow(-110)}, {}, {Row({{"Skill Point", "1"}})}}),
         "You don't have the authority to do that.", 3},
        {"no member", Tables({{ResultRow(-103)}}), "That member could not be found.", 3},
        {"unlisted", Tables({{ResultRow(-5)}, {}, {Row({{"Skill Point", "1"}})}}),
         "The request could not be completed.", 3},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_vCalls.clear();
        m_vServer->Answer("jq_guild_save_member", {vCase.strReply});
        auto vRun = Run(m_vAccount->DoAPI_GUILD_SAVE_MEMBER(2, 31, 42, 0, 3, Listen("Done")));
        if (!vCase.strBox.empty()) {
            ASSERT_EQ(OpenBoxes().size(), 1u);
            EXPECT_EQ(BoxText(), vCase.strBox);
            PressOne(OpenBoxes()[0]);
            Frames(2);
        }
        EXPECT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        // A case without a box is a success and runs the callback once; a case with a box runs
        // none, even after the box is closed.
        EXPECT_EQ(m_vListener->m_vCalls, vCase.strBox.empty() ? Calls{"done"} : Calls{});
        EXPECT_EQ(m_vAccount->a_vGuild()->a_btSkillPoint(), vCase.iSkillPoint);
    }
    EXPECT_EQ(
        FirstTarget("jq_guild_save_member"),
        "/function/jq_guild_save_member.html?TOKEN=07&btAction=2&iGuildNo=31&lAccNo=42&btGrade=0&iSkillID=3");
}

// The five players sit in databases 5, 3, 5, 3 and 5. That makes two character requests, 5 first
// and then 3, in the order of first appearance.
TEST_F(GuildCallsTest, JoinRequestsAskEachPlayersDatabaseOnceThenReachTheScreenComplete)
{
    JoinGuild(31);
    auto fUser = [](int iID, int iGameDB) {
        return Row(
            {{"User ID", std::to_string(iID)}, {"User Name", "U"}, {"Game DB", std::to_string(iGameDB)}});
    };
    m_vServer->Answer("jq_guild_load_ask",
                      {Tables({{fUser(1, 5), fUser(2, 3), fUser(3, 5), fUser(4, 3), fUser(5, 5)}})});
    m_vServer->Answer("jq_guild_load_charinfo",
                      {Tables({{Row({{"Member ID", "2"}, {"Exp", "300"}, {"Class ID", "3"}})}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_ASK(31, Listen("Users"))).IsDone());
    // The list is handed over after the character information has been merged in, which may be
    // later than the end of the routine itself. The wait covers that gap.
    ASSERT_TRUE(RunUntil([&] { return !m_vListener->m_vCalls.empty(); }));
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"users 5"}));
    EXPECT_EQ(Targets("jq_guild_load_charinfo"),
              (Calls{"/function/jq_guild_load_charinfo.html?TOKEN=5&iGuildNo=31&btType=1",
                     "/function/jq_guild_load_charinfo.html?TOKEN=3&iGuildNo=31&btType=1"}));
    // Player 2 is the second row of the reply and gets the experience from the one character row,
    // matched by ID.
    EXPECT_EQ(m_vListener->m_vUsers[1]->a_lExp(), 300);
    EXPECT_EQ(m_vListener->m_vUsers[1]->a_eClassType(), static_cast<JQ_ClassType>(3));
    EXPECT_EQ(m_vListener->m_vUsers[0]->a_lExp(), 0) << "a player without a row keeps its start values";

    // None asking: no callback; no friends to invite: the callback with none.
    m_vListener->m_vCalls.clear();
    m_vServer->Answer("jq_guild_load_ask", {Tables({{}})});
    m_vServer->Answer("jq_guild_load_invite_friend", {Tables({{}})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_ASK(31, Listen("Users"))).IsDone());
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_INVITE_FRIEND(Listen("Users"))).IsDone());
    // The extra frames give a stray callback time to show up. Only the friend invitation may have
    // run one, and with an empty list.
    Frames(5);
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"users 0"}));
    EXPECT_TRUE(Targets("jq_guild_load_invite_friendinfo").empty());
}

// The gear list keeps one entry per row, so row positions still match: item 555 gives a null at
// index 0, and the weapon stays at index 1.
TEST_F(GuildCallsTest, AMembersDetailKeepsGearSlotsInRowOrderAndAnUnknownItemMakesNothing)
{
    ASSERT_NO_FATAL_FAILURE(LoadOptionCharts());
    // The tables are character, gear and skills. There are none after that, which is why costumes
    // and ancients arrive without a list.
    m_vServer->Answer("jq_guild_load_userinfo",
                      {Tables({{Row({{"EXP", "1200"}, {"CLASS ID", "2"}, {"Gear Set", "1"}})},
                               {Row({{"ITEM ID", "555"}, {"OPTION 1", "901"}, {"OPTION RATE 1", "1"}}),
                                Row({{"ITEM ID", std::to_string(iWeaponID)},
                                     {"ITEM LEVEL", "3"},
                                     {"OPTION 1", "901"},
                                     {"OPTION RATE 1", "1"}})},
                               {Row({{"SKILL ID", std::to_string(iFirstSkillID)}, {"SKILL LEVEL 0", "2"}}),
                                Row({{"SKILL ID", "1"}})}})});
    // The first argument goes out as the TOKEN of the request, and the second is the account being
    // looked at.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD_USERINFO(4, 77, Listen("UserInfo"))).IsDone());
    EXPECT_EQ(FirstTarget("jq_guild_load_userinfo"),
              "/function/jq_guild_load_userinfo.html?TOKEN=4&lAccNo=77");
    ASSERT_EQ(m_vListener->m_vCalls, (Calls{"user 1200 2"}));
    ASSERT_EQ(m_vListener->m_vGears.size(), 2u);
    EXPECT_FALSE(m_vListener->m_vGears[0]) << "no item, so no options either";
    ASSERT_TRUE(m_vListener->m_vGears[1]);
    EXPECT_EQ(m_vListener->m_vGears[1]->a_iUpgrade(), 3);
    EXPECT_EQ(m_vListener->m_vGears[1]->a_dicItemOptions().size(), 1u);
    EXPECT_TRUE(m_vListener->m_bNoCostumes);
    EXPECT_TRUE(m_vListener->m_bNoAncients);
}

// The success has to come last, because the guild record is shared and its saved text would stay
// visible in a later refused case.
TEST_F(GuildCallsTest, SavedSettingsReachTheGuildRecordOnlyWhenTheServerTookThem)
{
    JoinGuild(31);
    struct Case {
        const char* strName;
        std::string strReply;
        std::string strBox;
        bool bSaved;
    };
    const std::vector<Case> vCases = {
        {"refused quietly", Tables({{ResultRow(-3)}}), "", false},
        {"three a day", Tables({{ResultRow(-2)}}),
         "The guild settings can be changed only three times a day.", false},
        {"saved", Tables({{ResultRow(0)}}), "", true},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vServer->Answer("jq_guild_save_information", {vCase.strReply});
        // The text has a carriage return and a line feed. The request sends that break as a
        // backslash and the letter n, seen as a%5Cnb, while the guild record keeps the text as it
        // was passed in.
        auto vRun = Run(m_vAccount->DoAPI_GUILD_SAVE_INFORMATION(2, 1, 3, "a\r\nb"));
        if (!vCase.strBox.empty()) {
            ASSERT_EQ(OpenBoxes().size(), 1u);
            EXPECT_EQ(BoxText(), vCase.strBox);
            PressOne(OpenBoxes()[0]);
            Frames(2);
        } else {
            // Result -3 is refused without a message, so the unchanged guild record is the sign
            // that it failed.
            EXPECT_TRUE(OpenBoxes().empty());
        }
        EXPECT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(m_vAccount->a_vGuild()->a_strDescription(), vCase.bSaved ? "a\r\nb" : "");
        EXPECT_EQ(m_vAccount->a_vGuild()->a_iGuildRecruitRegion(), vCase.bSaved ? 2 : 0);
    }
    EXPECT_EQ(FirstTarget("jq_guild_save_information"),
              "/function/jq_guild_save_information.html?TOKEN=07&lAccNo=42&iRecruitRegion=2&btRecruitType=1"
              "&btRecruitLevel=3&strDescription=a%5Cnb");
}

// Follows a line break both ways: it is sent as a backslash and the letter n on a single line, and
// on loading it becomes a real line feed, without the carriage return.
TEST_F(GuildCallsTest, NoticesTravelOnOneLineAndTheBoardReachesTheFrame)
{
    auto vNotice = Shared<JQ_GuildNotice>::Make();
    vNotice->a_lAccNo(42);
    vNotice->a_iSeqNo(7);
    vNotice->a_strBody("one\r\ntwo");
    // The same two-row board answers both the save and the load. A save hands the fresh board to
    // its callback, so no load is needed after it.
    const std::string strBoard =
        Tables({{Row({{"SeqNo", "7"}, {"Title", "Hi"}, {"Text", "one\\ntwo"}}), Row({{"SeqNo", "6"}})}});
    m_vServer->Answer("jq_save_guild_notice_1", {strBoard});
    ASSERT_TRUE(
        Run(m_vAccount->DoAPI_SAVE_GUILD_NOTICE(vNotice, JQ_GuildNoticeAction::Entry, Listen("Board")))
            .IsDone());
    EXPECT_EQ(FirstTarget("jq_save_guild_notice_1"),
              "/function/jq_save_guild_notice_1.html?TOKEN=07&lAccNo=42&btAction=0&iSeqNo=7&btType=1"
              "&strTitle=&strBody=one%5Cntwo");
    EXPECT_EQ(m_vListener->m_vCalls, (Calls{"board 2"}));

    m_vServer->Answer("jq_load_guild_notice_1", {strBoard});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_GUILD_NOTICE(2147483647, Listen("Notices", {5}))).IsDone());
    EXPECT_EQ(FirstTarget("jq_load_guild_notice_1"),
              "/function/jq_load_guild_notice_1.html?TOKEN=07&lAccNo=42&iLastNo=2147483647");
    EXPECT_EQ(m_vListener->m_vCalls.back(), "notices 5 2") << "slot 0 keeps the frame's own value";
    EXPECT_EQ(m_vListener->m_vNotices[0]->a_strBody(), "one\ntwo");

    // A page without its table fails quietly; a failed load offers retry or quit.
    m_vServer->Answer("jq_load_guild_notice_1", {Tables({})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_GUILD_NOTICE(3, Listen("Notices", {5}))).IsDone());
    EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
    EXPECT_EQ(m_vListener->m_vCalls.size(), 2u);
    m_vServer->Answer("jq_load_guild_notice_1", {ReplyBody(1, 0)});
    auto vRun = Run(m_vAccount->DoAPI_LOAD_GUILD_NOTICE(3, Listen("Notices", {5})));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    EXPECT_EQ(m_vListener->m_vCalls.size(), 2u);
}

// Seven rows pass and eight fail the whole reply; the page is not cut down to seven.
TEST_F(GuildCallsTest, ANoticePageHoldsAtMostTheSevenRowsOfTheBoard)
{
    std::vector<std::string> vPage;
    for (int i = 0; i < 7; ++i) {
        vPage.push_back(Row({{"SeqNo", std::to_string(20 - i)}}));
    }
    m_vServer->Answer("jq_load_guild_notice_1", {Tables({vPage})});
    ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_GUILD_NOTICE(2147483647, Listen("Notices", {5}))).IsDone());
    EXPECT_EQ(m_vListener->m_vCalls, Calls{"notices 5 7"});

    // Adds the eighth row to the same page, so the row count is the only thing that differs from
    // the reply that was accepted.
    vPage.push_back(Row({{"SeqNo", "1"}}));
    m_vServer->Answer("jq_load_guild_notice_1", {Tables({vPage})});
    auto vRun = Run(m_vAccount->DoAPI_LOAD_GUILD_NOTICE(2147483647, Listen("Notices", {5})));
    ASSERT_EQ(OpenBoxes().size(), 1u) << "eight rows: the retry box of a failed reply";
    EXPECT_EQ(m_vListener->m_vCalls.size(), 1u);
}

} // namespace
