/*
 * Drives the account's guild, friend, mail, button image and banner calls against a scripted
 * server, then checks the requests sent, the callbacks run and the data left in the account and
 * its managers. A typical test scripts the replies, marks the end of the call log, starts a
 * routine, presses a button if a failed reply opens a box, and compares the calls made since the
 * mark. A listener component records callbacks in order, and the account class under test replaces
 * its missions report with a counter, which keeps that report out of the call log. Looping tests
 * share one account and one set of managers across their cases, so they either clear what they
 * check or rely on what the earlier case left.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_WebDownData.h"
#include "game/social/JQ_FriendInfo.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_MailMGR.h"
#include "tests/unit/api/ApiTestSupport.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;
using Calls = std::vector<std::string>;
using solvane::testing::B64;
using solvane::testing::ReplyBody;
using solvane::testing::Row;
using solvane::testing::Tables;

// The account as the game has it, but its missions report only counts itself.
class JQ_TestSocialAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_TestSocialAccount, JQ_AccountCtrl)
public:
    // The co_return is what makes this body a coroutine, as the return type needs. The delegate is
    // dropped, so nothing that waits for it would be called.
    engine::Routine DoAPI_MISSIONS_UPDATE(Shared<Callback> vDelegate) override
    {
        ++m_iMissionUpdates;
        co_return;
    }
    // A granted mail reward takes this to 1, and an ignored refusal leaves it at 0.
    int m_iMissionUpdates = 0;
};

// Notes the callbacks it receives, and the friends handed to it.
class JQ_TestSocialListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestSocialListener, JQ_SimpleComp)
public:
    void Done(std::string strTag) { m_vDone.push_back(std::move(strTag)); }
    // The call is noted by name as well as by its list, so an empty friend list that was handed
    // over can be told from a callback that did not run.
    void Friends(std::vector<Shared<JQ_FriendInfo>> vFriends)
    {
        m_vDone.push_back("friends");
        m_vFriends = std::move(vFriends);
    }
    std::vector<std::string> m_vDone;
    std::vector<Shared<JQ_FriendInfo>> m_vFriends;
};

// Begins with a comma because ReplyBody places it inside an object that already has fields.
const std::string kVersions =
    R"(, "table1": [{"File Version": ")" + B64(77) + R"(", "API Version": ")" + B64(88) + R"("}])";

// Adds the counting account, with serial number 42, and the listener to the API fixture. The 42
// reappears in the request targets the tests compare, so changing it means changing those strings.
class SocialCallsTest : public solvane::testing::ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_TestSocialAccount>();
        m_vAccount->a_lSerialNO(42);
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_TestSocialListener>();
        // One reply is enough for repeated calls: the guild retry test sends this call three times
        // in a row and each one succeeds.
        m_vServer->Answer("jq_begin_update", {ReplyBody(0, 0, kVersions)});
    }

    // The tag is bound into the callback, so the listener's record tells which of several
    // callbacks ran and in which order.
    Shared<Callback> Tag(const std::string& strTag)
    {
        return ENGINE_CALLBACK(m_vListener, JQ_TestSocialListener, Done, strTag);
    }
    // Runs a starter on the account until it ends or a box opens.
    engine::RoutineHandle Run(engine::Routine vRoutine) { return RunOn(m_vAccount, std::move(vRoutine)); }
    // Gives the call names logged from the mark on: with a mark of 3 and five calls, the last two.
    // The mark is capped at the log's size, so the range stays valid and is empty when nothing was
    // added.
    Calls CallsSince(std::size_t iMark) const
    {
        // Both iterators must come from one container, hence the local copy.
        const auto vCalls = m_vServer->Calls();
        return {vCalls.begin() + static_cast<std::ptrdiff_t>(std::min(iMark, vCalls.size())), vCalls.end()};
    }
    bool InputOn() const { return m_vScreen->a_vUICamera()->IsEnabled(); }

    Ref<JQ_TestSocialAccount> m_vAccount;
    Ref<JQ_TestSocialListener> m_vListener;
};

// Builds the three tables of a guild reply: the personal record, the guild row and the skill rows.
// Number and row are set separately, so a test can send a guild number without its row, or a row
// with number 0.
std::string GuildReply(int iGuildNo, bool bGuildRow, std::vector<std::string> vSkills)
{
    std::vector<std::string> vGuild;
    if (bGuildRow) {
        vGuild.push_back(Row({{"Name", "Knights"}, {"Honor", "10"}, {"Type", "1"}, {"Terri1", "3"}}));
    }
    return Tables({{Row({{"My Grade", "255"}, {"GuildNo", std::to_string(iGuildNo)}, {"BattlePoint", "9"}})},
                   vGuild,
                   vSkills});
}

// A guild needs both a number other than 0 and its row; the last two cases each lack one of them.
// They run after cases that left a guild behind, so they also show that a load removes the old
// one.
TEST_F(SocialCallsTest, TheGuildLoadReplacesTheGuildAndRunsItsCallback)
{
    struct Case {
        const char* strName;
        std::string strReply;
        bool bGuild;
        std::size_t iSkills;
    };
    const std::vector<Case> vCases = {
        {"guild with skills",
         GuildReply(5, true,
                    {Row({{"GuildID", "5"}, {"SkillID", "1"}, {"Level", "2"}}),
                     Row({{"GuildID", "5"}, {"SkillID", "2"}, {"Level", "4"}})}),
         true, 2},
        {"guild without skills", GuildReply(5, true, {}), true, 0},
        {"guild number without its row", GuildReply(5, false, {}), false, 0},
        {"no guild", GuildReply(0, true, {}), false, 0},
    };
    Shared<JQ_GuildPersonalInfomation> vFirstInfo;
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        // The listener is shared by the cases, so its record is emptied before each one.
        m_vListener->m_vDone.clear();
        m_vServer->Answer("jq_guild_load", {vCase.strReply});
        const auto iMark = m_vServer->Calls().size();
        auto vRun = Run(m_vAccount->DoAPI_GUILD_LOAD(Tag("guild")));
        ASSERT_TRUE(vRun.IsDone());
        EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_guild_load"}));
        EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"guild"});
        EXPECT_TRUE(m_vAccount->a_bDBSync() && !m_vAccount->a_bAPIResultFail());
        // Fatal, because the guild is dereferenced below when the case expects one.
        ASSERT_EQ(static_cast<bool>(m_vAccount->a_vGuild()), vCase.bGuild);
        ASSERT_TRUE(m_vAccount->a_vGuildPersonalInfo());
        EXPECT_EQ(m_vAccount->a_vGuildPersonalInfo()->a_iBattlePoint(), 9);
        // The first case's record is remembered and compared by identity in each later case. Code
        // that holds this record therefore sees new values after a reload and need not fetch it
        // again.
        if (!vFirstInfo) {
            vFirstInfo = m_vAccount->a_vGuildPersonalInfo();
        }
        EXPECT_EQ(m_vAccount->a_vGuildPersonalInfo(), vFirstInfo) << "the first record is kept and re-read";
        if (vCase.bGuild) {
            const auto& vGuild = m_vAccount->a_vGuild();
            EXPECT_EQ(vGuild->a_strGuildName(), "Knights");
            EXPECT_EQ(vGuild->a_iHonor(), 10);
            EXPECT_EQ(vGuild->a_iTargetTerritory()[0], 3);
            // Without skill rows the list is unset, not empty, so callers have to test for it
            // before reading its size.
            EXPECT_EQ(vGuild->a_vSKILLs().has_value(), vCase.iSkills > 0);
            if (vGuild->a_vSKILLs()) {
                ASSERT_EQ(vGuild->a_vSKILLs()->size(), vCase.iSkills);
                EXPECT_EQ((*vGuild->a_vSKILLs())[1]->a_btLevel(), 4);
            }
        }
    }
    EXPECT_EQ(Targets("jq_guild_load")[0], "/function/jq_guild_load.html?TOKEN=&lAccNo=42");
}

// Each pass begins with a guild already loaded, so there is something to keep. The retry pass runs
// first and leaves guild number 6, and that is the number the ignore pass expects to find
// untouched.
TEST_F(SocialCallsTest, AFailedGuildLoadRetriesFromBeginUpdateOrKeepsTheOldGuild)
{
    m_vServer->Answer("jq_guild_load", {GuildReply(5, true, {})});
    // The callback may be null, and the load still runs to its end.
    ASSERT_TRUE(Run(m_vAccount->DoAPI_GUILD_LOAD(nullptr)).IsDone());

    for (const bool bRetry : {true, false}) {
        SCOPED_TRACE(bRetry ? "retry" : "ignore");
        const auto vKept = m_vAccount->a_vGuild();
        ASSERT_TRUE(vKept);
        m_vListener->m_vDone.clear();
        // "result" 1, then a reply whose guild number is not Base64, then a good one.
        m_vServer->Answer("jq_guild_load",
                          {ReplyBody(1, 0),
                           R"({"result": ")" + B64(0) + R"(", "table0": [{"GuildNo": "*"}]})",
                           GuildReply(6, true, {})});
        const auto iMark = m_vServer->Calls().size();
        // With input off beforehand, the check below proves that the failure path turned it on.
        // Otherwise the player could not press the box.
        m_vScreen->EnableINPUT(false);
        auto vRun = Run(m_vAccount->DoAPI_GUILD_LOAD(Tag("guild")));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_connect"));
        EXPECT_TRUE(InputOn()) << "input is on before the box";
        EXPECT_EQ(m_vAccount->a_vGuild(), vKept);
        if (bRetry) {
            PressTwo(OpenBoxes()[0], 1);
            // Waiting for either event keeps the test from hanging on the wrong one: if the
            // routine ended early, the box count below fails at once.
            ASSERT_TRUE(RunUntil([&] { return vRun.IsDone() || !OpenBoxes().empty(); }));
            ASSERT_EQ(OpenBoxes().size(), 1u) << "the damaged reply fails its check as well";
            PressTwo(OpenBoxes()[0], 1);
            ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
            // Each retry repeats the opening update as well as the load, so three attempts make
            // three pairs of calls.
            EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_guild_load", "jq_begin_update",
                                                "jq_guild_load", "jq_begin_update", "jq_guild_load"}));
            EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"guild"});
            EXPECT_EQ(m_vAccount->a_vGuildPersonalInfo()->a_iGuildNo(), 6);
        } else {
            PressTwo(OpenBoxes()[0], 2);
            ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
            EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_guild_load"}));
            // Ignoring ends the routine without its callback, so a caller cannot rely on the
            // callback to learn that the load is over.
            EXPECT_TRUE(m_vListener->m_vDone.empty());
            EXPECT_TRUE(m_vAccount->a_bAPIResultFail());
            EXPECT_EQ(m_vAccount->a_vGuildPersonalInfo()->a_iGuildNo(), 6) << "the earlier good load stays";
        }
    }
}

// Starts the load road at its guild step. A retry repeats that one call, and either button lets
// the road reach Completed with no request marked as running.
TEST_F(SocialCallsTest, OnTheLoadRoadTheGuildStepRetriesItselfAndIgnoreGoesOn)
{
    for (const bool bRetry : {true, false}) {
        SCOPED_TRACE(bRetry ? "retry" : "ignore");
        // The retry pass leaves guild 8 behind. Without this reset the ignore pass would find it
        // and could not show that no guild was loaded.
        m_vAccount->a_vGuild(nullptr);
        m_vServer->Answer("jq_guild_load", {ReplyBody(1, 0), GuildReply(8, true, {})});
        const auto iMark = m_vServer->Calls().size();
        auto vRun = Run(m_vAccount->LoadFromAPI(STEP::API_GUILD_LOAD, nullptr, {}));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        PressTwo(OpenBoxes()[0], bRetry ? 1 : 2);
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(CallsSince(iMark),
                  bRetry ? (Calls{"jq_guild_load", "jq_guild_load"}) : (Calls{"jq_guild_load"}))
            << "no begin-update on the load road";
        EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
        EXPECT_EQ(static_cast<bool>(m_vAccount->a_vGuild()), bRetry);
        EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    }
}

// The lookup goes by member number and returns the first match. The account's own member is the
// one whose number equals its serial, 42.
TEST_F(SocialCallsTest, AGuildMemberIsFoundByItsAccountNumber)
{
    EXPECT_FALSE(m_vAccount->GetGuildMember(42)) << "before any member load";
    for (const std::int64_t lID : {7, 42, 42}) {
        auto vMember = Shared<JQ_GuildMember>::Make();
        vMember->a_lMemberID(lID);
        // The honor is the list size before the insert, so the three members get 0, 1 and 2. That
        // makes the two entries with number 42 distinguishable: honor 1 is the earlier one.
        vMember->a_iHonor(static_cast<int>(m_vAccount->a_vGuildMembers().size()));
        m_vAccount->a_vGuildMembers().push_back(vMember);
    }
    ASSERT_TRUE(m_vAccount->a_vMyGuildMember());
    EXPECT_EQ(m_vAccount->a_vMyGuildMember()->a_iHonor(), 1) << "the first of two";
    EXPECT_EQ(m_vAccount->GetGuildMember(7)->a_iHonor(), 0);
    EXPECT_FALSE(m_vAccount->GetGuildMember(8));
}

TEST_F(SocialCallsTest, TheGuildErrorBoxShowsItsKeyWithInputOnAndEndsTheCall)
{
    // The step and the input are put in the state of a running call, so the checks below show that
    // the error message itself ends the call and turns input on.
    m_vAccount->a_eSTEP(STEP::Wait);
    m_vScreen->EnableINPUT(false);
    m_vAccount->OnGuildErrorMessage("text_key_ui_guild_error_105");
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    EXPECT_TRUE(InputOn());
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_ui_guild_error_105"));
}

// A space becomes a plus sign, so a typed plus must become %2B or it would be read back as a
// space. In multi-line text both "\r\n" and "\n" turn into one backslash and an n, sent as %5Cn.
// The last check sends letters outside ASCII through encoding and decoding.
TEST_F(SocialCallsTest, TypedTextIsFormEncodedAndGuildLinesTravelAsBackslashN)
{
    EXPECT_EQ(JQ_AccountCtrl::EscapeUserText("a b&c=d+e%"), "a+b%26c%3Dd%2Be%25");
    EXPECT_EQ(JQ_AccountCtrl::EscapeMultiLineText("one\r\ntwo\nthree"), "one%5Cntwo%5Cnthree");
    EXPECT_EQ(engine::UrlDecode(JQ_AccountCtrl::EscapeUserText("Gäste 100%")), "Gäste 100%");
}

// The "Game DB" number decides which database is asked for the friend's character, and it appears
// as TOKEN in that request. The "Heart Date" of 5 is read back later as the heart send time.
std::string Friend(int iID, const std::string& strName, int iGameDB)
{
    return Row({{"Friend ID", std::to_string(iID)},
                {"Friend Name", strName},
                {"Game DB", std::to_string(iGameDB)},
                {"Login Date", "60"},
                {"Heart Date", "5"}});
}

// "Friend No" is matched against the "Friend ID" of the friend rows; the remaining two fields fill
// the friend's experience and class.
std::string CharRow(int iID, int iExp, int iClass)
{
    return Row({{"Friend No", std::to_string(iID)},
                {"Exp", std::to_string(iExp)},
                {"Class ID", std::to_string(iClass)}});
}

// Five friends name the databases 3, 1, 3, 3 and 12, so three requests go out in the order 3, 1,
// 12, and the retry of the last makes four. The friends are handed over once, after the last list
// has arrived.
TEST_F(SocialCallsTest, TheFriendListAsksEachGameDatabaseOnceThenHandsTheFriendsOver)
{
    // Two records share number 3; database 12 fails once and is retried.
    m_vServer->Answer("jq_load_friend_game",
                      {Tables({{Friend(1, "A", 3), Friend(2, "B", 1), Friend(3, "C", 3), Friend(3, "C2", 3),
                                Friend(4, "D", 12)}})});
    // The row for 99 fits no friend and is dropped. Friend 3 is listed twice but has one character
    // row, which goes to the first record; the second keeps experience 0 and no class.
    m_vServer->Answer("jq_friendcharlist",
                      {Tables({{CharRow(1, 500, 2), CharRow(99, 1, 1), CharRow(3, 700, 1)}}),
                       Tables({{CharRow(2, 300, 3)}}), ReplyBody(1, 0), Tables({{CharRow(4, 100, 1)}})});
    const auto iMark = m_vServer->Calls().size();
    // Started directly, because Run would return when the friend load ends, which is before the
    // character lists bring up the box.
    auto vRun = m_vAccount->StartRoutine(m_vAccount->DoAPI_LOAD_FRIEND_GAME(
        Tag("finish"), ENGINE_CALLBACK(m_vListener, JQ_TestSocialListener, Friends)));
    ASSERT_TRUE(RunUntil([&] { return !OpenBoxes().empty(); }));
    EXPECT_TRUE(vRun.IsDone()) << "the load road ended before the character lists";
    EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"finish"});
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed) << "the request without a road holds no step";
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    PressTwo(OpenBoxes()[0], 1);
    // Two notes are expected: "finish" from the end of the road and "friends" from the handover.
    ASSERT_TRUE(RunUntil([&] { return m_vListener->m_vDone.size() == 2; }));

    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_load_friend_game", "jq_friendcharlist", "jq_friendcharlist",
                                        "jq_friendcharlist", "jq_friendcharlist"}));
    const auto vTargets = Targets("jq_friendcharlist");
    ASSERT_EQ(vTargets.size(), 4u);
    EXPECT_EQ(vTargets[0], "/function/jq_friendcharlist.html?TOKEN=3&lAccountNo=42&btType=0");
    EXPECT_EQ(vTargets[1], "/function/jq_friendcharlist.html?TOKEN=1&lAccountNo=42&btType=0");
    EXPECT_EQ(vTargets[2], "/function/jq_friendcharlist.html?TOKEN=12&lAccountNo=42&btType=0");
    EXPECT_EQ(vTargets[3], vTargets[2]) << "retry sends that request again";
    EXPECT_EQ(Targets("jq_load_friend_game")[0], "/function/jq_load_friend_game.html?TOKEN=&lAccountNo=42");

    ASSERT_EQ(m_vListener->m_vFriends.size(), 5u);
    // The order is that of the friend list, not the order in which the databases answered.
    const std::vector<std::pair<std::int64_t, JQ_ClassType>> vExpected = {{500, JQ_ClassType{2}},
                                                                          {300, JQ_ClassType{3}},
                                                                          {700, JQ_ClassType{1}},
                                                                          {0, JQ_ClassType::none},
                                                                          {100, JQ_ClassType{1}}};
    for (std::size_t i = 0; i < vExpected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_vListener->m_vFriends[i]->a_lExp(), vExpected[i].first);
        EXPECT_EQ(m_vListener->m_vFriends[i]->a_eClassType(), vExpected[i].second);
    }
    EXPECT_EQ(m_vListener->m_vFriends[1]->a_strFriendName(), "B");
    EXPECT_EQ(m_vListener->m_vFriends[1]->a_iHeartSendTime(), 5);
}

// Checks that a character list is read completely before it is written to the friends. If the rows
// were applied one by one, friend 4 would show experience 999 from the sound first row.
TEST_F(SocialCallsTest, ADamagedCharacterListChangesNoFriendAndIsAskedAgain)
{
    m_vServer->Answer("jq_load_friend_game", {Tables({{Friend(4, "D", 12)}})});
    // The first row is sound, the second is not Base64: the reply is refused whole.
    m_vServer->Answer("jq_friendcharlist", {Tables({{CharRow(4, 999, 2), R"({"Friend No": "*"})"}}),
                                            Tables({{CharRow(4, 100, 1)}})});
    const auto iMark = m_vServer->Calls().size();
    // The callback is kept because the friend list already sits in its first argument slot while
    // the requests run. This lets the test look at the friend before the handover.
    auto vResponse = ENGINE_CALLBACK(m_vListener, JQ_TestSocialListener, Friends);
    m_vAccount->StartRoutine(m_vAccount->DoAPI_LOAD_FRIEND_GAME(nullptr, vResponse));
    ASSERT_TRUE(RunUntil([&] { return !OpenBoxes().empty(); }));
    EXPECT_EQ(BoxText(OpenBoxes()[0]), engine::Localization::Get("text_key_error_connect"));
    auto vList = vResponse->Slot(0).AsList();
    ASSERT_TRUE(vList && vList->size() == 1);
    auto vFriend = (*vList)[0].AsRecord().As<JQ_FriendInfo>();
    ASSERT_TRUE(vFriend);
    EXPECT_EQ(vFriend->a_lExp(), 0) << "nothing of the damaged reply is kept";
    EXPECT_TRUE(m_vListener->m_vDone.empty());

    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return !m_vListener->m_vDone.empty(); }));
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_load_friend_game", "jq_friendcharlist", "jq_friendcharlist"}));
    EXPECT_EQ(vFriend->a_lExp(), 100);
    EXPECT_EQ(vFriend->a_eClassType(), JQ_ClassType{1});
}

// With no friends there is no database to ask, yet the response callback still runs, so a screen
// waiting for the list is not left hanging.
TEST_F(SocialCallsTest, AnEmptyFriendListAsksNothingMoreAndHandsOverNoFriends)
{
    m_vServer->Answer("jq_load_friend_game", {Tables({{}})});
    const auto iMark = m_vServer->Calls().size();
    auto vRun = Run(m_vAccount->DoAPI_LOAD_FRIEND_GAME(
        nullptr, ENGINE_CALLBACK(m_vListener, JQ_TestSocialListener, Friends)));
    ASSERT_TRUE(vRun.IsDone());
    // Extra frames give a late character list request time to appear in the log.
    Frames(2);
    EXPECT_EQ(CallsSince(iMark), Calls{"jq_load_friend_game"});
    EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"friends"});
    EXPECT_TRUE(m_vListener->m_vFriends.empty());
}

// Unlike the guild load, this list load sends no opening update and runs its callback after an
// ignore as well. The callback therefore means that the road has ended, not that the data arrived.
TEST_F(SocialCallsTest, AFailedListLoadOffersRetryOrIgnoreAndTheStarterGoesOn)
{
    for (const bool bRetry : {true, false}) {
        SCOPED_TRACE(bRetry ? "retry" : "ignore");
        m_vListener->m_vDone.clear();
        m_vServer->Answer("jq_load_friend_invite", {ReplyBody(1, 0), ReplyBody(0, 0)});
        const auto iMark = m_vServer->Calls().size();
        m_vScreen->EnableINPUT(false);
        auto vRun = Run(m_vAccount->DoAPI_LOAD_FRIEND_INVITE(Tag("finish")));
        ASSERT_EQ(OpenBoxes().size(), 1u);
        EXPECT_TRUE(InputOn());
        PressTwo(OpenBoxes()[0], bRetry ? 1 : 2);
        ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        EXPECT_EQ(CallsSince(iMark), bRetry ? (Calls{"jq_load_friend_invite", "jq_load_friend_invite"})
                                            : (Calls{"jq_load_friend_invite"}));
        EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"finish"})
            << "onFinish runs when the road ends";
    }
    EXPECT_EQ(Targets("jq_load_friend_invite")[0],
              "/function/jq_load_friend_invite.html?TOKEN=&lAccountNo=42&iLevel=0");
}

// A second call must wait while another one holds the road. The guild load stays open in its retry
// box, the preload sends nothing during ten frames, and it goes out once the box is answered with
// ignore.
TEST_F(SocialCallsTest, TheFriendPreloadWaitsForAHeldRoadAndLeavesItsOutcomeAlone)
{
    // A guild load held in its retry box, then the hub's preload.
    m_vServer->Answer("jq_guild_load", {ReplyBody(1, 0)});
    m_vServer->Answer("jq_beforehand_load_firend", {Tables({{}, {}, {Friend(5, "E", 2)}})});
    auto vGuild = Run(m_vAccount->DoAPI_GUILD_LOAD(Tag("guild")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    // Marked after the guild load has sent its calls, so the comparisons below concern the preload
    // alone.
    const auto iMark = m_vServer->Calls().size();
    auto vPreload = m_vAccount->StartRoutine(m_vAccount->DoAPI_BEFOREHAND_LOAD_FRIEND());
    Frames(10);
    EXPECT_EQ(CallsSince(iMark), Calls{}) << "nothing is sent while the road is held";
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
    EXPECT_FALSE(vGuild.IsDone());

    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vGuild.IsDone() && vPreload.IsDone(); }));
    EXPECT_EQ(CallsSince(iMark), Calls{"jq_beforehand_load_firend"});
    EXPECT_TRUE(m_vListener->m_vDone.empty()) << "the ignored guild load runs no callback";
    EXPECT_EQ(Targets("jq_beforehand_load_firend")[0],
              "/function/jq_beforehand_load_firend.html?TOKEN=&lAccNo=42&iCharLevel=0");
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
}

// Received requests are in the first table and sent ones in the third; either sets the mark. The
// case without requests stands between two that have some, so it also shows that the mark is
// cleared again.
TEST_F(SocialCallsTest, TheHubsFriendMarkFollowsPendingRequestsReceivedOrSent)
{
    // The hub has to be the current screen before the preload runs, which the next line confirms.
    auto vHub = engine::Object::Create("Hub")->AddComponent<JQ_SquareUI>();
    ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), Ref<JQ_UIBase>(vHub));
    struct Case {
        const char* strName;
        std::string strReply;
        bool bMark;
    };
    const std::vector<Case> vCases = {
        {"received", Tables({{Friend(5, "E", 2)}, {}, {}}), true},
        {"none", Tables({{}, {}, {}}), false},
        {"sent only", Tables({{}, {}, {Friend(6, "F", 2)}}), true},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vServer->Answer("jq_beforehand_load_firend", {vCase.strReply});
        ASSERT_TRUE(Run(m_vAccount->DoAPI_BEFOREHAND_LOAD_FRIEND()).IsDone());
        // The value combines several marks as bits, so the Friend bit is masked out and the others
        // do not disturb the check.
        const auto iFlags = static_cast<std::uint8_t>(JQ_ResMGR::a_eRightTopNotify());
        EXPECT_EQ((iFlags & static_cast<std::uint8_t>(JQ_RightTopNotify::Friend)) != 0, vCase.bMark);
    }
}

// The expiry date lies far ahead, so it has not passed when the tests run.
std::string Mail(int iGUID)
{
    return Row({{"GUID", std::to_string(iGUID)},
                {"Mail Type", "1"},
                {"Title", "t"},
                {"Expire Time", "2099-01-01 00:00:00"}});
}

// The "Result" in the first table decides, separately from the reply's outer result. The cases
// build on each other: two mails are loaded, the refusal leaves those two and ignores mail 13, and
// the last load replaces them with mail 14 alone. The callback runs in each case, refused or not.
TEST_F(SocialCallsTest, TheMailLoadReplacesTheMailboxOnlyOnResultZero)
{
    auto vMailMGR = JQ_MailMGR::a_inst();
    ASSERT_TRUE(vMailMGR);
    struct Case {
        const char* strName;
        std::vector<std::string> vReplies;
        bool bRetry;
        std::size_t iMails;
    };
    const std::vector<Case> vCases = {
        {"two mails", {Tables({{Row({{"Result", "0"}})}, {Mail(11), Mail(12)}})}, false, 2},
        {"refused", {Tables({{Row({{"Result", "-1"}})}, {Mail(13)}})}, false, 2},
        {"failed then retried", {ReplyBody(1, 0), Tables({{Row({{"Result", "0"}})}, {Mail(14)}})}, true, 1},
    };
    for (const auto& vCase : vCases) {
        SCOPED_TRACE(vCase.strName);
        m_vListener->m_vDone.clear();
        m_vServer->Answer("jq_load_mail", vCase.vReplies);
        auto vRun = Run(m_vAccount->DoAPI_LOAD_MAIL(Tag("mail")));
        // A refusal with -1 opens no box here; a failed outer result does, and the routine stays
        // open until it is answered.
        if (vCase.bRetry) {
            ASSERT_EQ(OpenBoxes().size(), 1u);
            PressTwo(OpenBoxes()[0], 1);
            ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
        }
        ASSERT_TRUE(vRun.IsDone());
        EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"mail"});
        EXPECT_EQ(vMailMGR->a_vMail().size(), vCase.iMails);
        // The wait popup leaves the screen's children a frame after it is closed.
        Frames(1);
        EXPECT_TRUE(m_vScreen->a_vPopupUIs()->Children().empty()) << "the wait popup is closed";
    }
    EXPECT_TRUE(vMailMGR->ContainsMail(14));
    EXPECT_EQ(Targets("jq_load_mail")[0], "/function/jq_load_mail.html?TOKEN=&lAccNo=42");
}

// Starts each test with mails 101 and 102 in the mailbox, so that other numbers, such as 555, are
// unknown to it. The mailbox belongs to a shared manager, and the load in SetUp replaces what it
// held.
class MailRewardTest : public SocialCallsTest {
protected:
    void SetUp() override
    {
        SocialCallsTest::SetUp();
        m_vMailMGR = JQ_MailMGR::a_inst();
        m_vServer->Answer("jq_load_mail", {Tables({{Row({{"Result", "0"}})}, {Mail(101), Mail(102)}})});
        ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_MAIL(nullptr)).IsDone());
        m_vBox = engine::Object::Create("LetterBox")->AddComponent<JQ_LetterBoxCtrl>();
    }
    // Makes one entry of the "DATA" array, which is a full reply with its own result and tables.
    // The added tables are placed directly after "table0", so the text passed in has to begin with
    // a comma.
    static std::string Element(int iResult, const std::string& strTables)
    {
        return R"({"result": ")" + B64(0) + R"(", "table0": [)" + Row({{"Result", std::to_string(iResult)}}) +
               "]" + strTables + "}";
    }
    // Joins the entries with commas inside an outer reply that has its own result. An empty list
    // gives an empty array.
    static std::string Reward(const std::vector<std::string>& vElements)
    {
        std::string strData;
        for (const auto& strElement : vElements) {
            strData += (strData.empty() ? "" : ", ") + strElement;
        }
        return R"({"result": ")" + B64(0) + R"(", "DATA": [)" + strData + "]}";
    }

    Ref<JQ_MailMGR> m_vMailMGR;
    Ref<JQ_LetterBoxCtrl> m_vBox;
};

// The summary and the account's gold come from different tables. "table1" adds up to 500 + 700 =
// 1200 for the known mails, and the 9 of mail 555 is left out. "table4" gives the new balance,
// 1700, which is set as it stands. Mail 555 is still listed among the received numbers.
TEST_F(MailRewardTest, ReceivedMailsSumTheirResourcesAndSetTheAccountsAmounts)
{
    // The selection's order is the order of the entries in the request, as the checks at the end
    // of the test show.
    m_vMailMGR->a_lSelectedGUIDs() = {101, 102};
    m_vServer->Answer(
        "jq_mail_getreward",
        {Reward({Element(0, ", \"table1\": [" + Row({{"GUID", "101"}, {"Type", "1"}, {"Count", "500"}}) +
                                "], \"table3\": [" + Row({{"GUID", "101"}}) + "]"),
                 // A code other than -1 and -2 is applied like a success; an unknown GUID adds nothing.
                 Element(-3, ", \"table1\": [" + Row({{"GUID", "102"}, {"Type", "1"}, {"Count", "700"}}) +
                                 "], \"table3\": [" + Row({{"GUID", "102"}}) + "], \"table4\": [" +
                                 Row({{"Type", "1"}, {"Count", "1700"}}) + "]"),
                 Element(0, ", \"table1\": [" + Row({{"GUID", "555"}, {"Type", "1"}, {"Count", "9"}}) +
                                "], \"table3\": [" + Row({{"GUID", "555"}}) + "]")})});
    const auto iMark = m_vServer->Calls().size();
    auto vRun = Run(m_vAccount->DoAPI_MAIL_GETREWARD(m_vBox, Tag("reward")));
    ASSERT_TRUE(vRun.IsDone());
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_begin_update", "jq_mail_getreward"}));
    EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"reward"});
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 1);
    ASSERT_EQ(m_vMailMGR->a_dicResultResources().size(), 1u);
    EXPECT_EQ(m_vMailMGR->a_dicResultResources().at(JQ_ResourceType::gold), 1200);
    EXPECT_EQ(m_vMailMGR->a_vResultMailGUID(), (std::vector<std::int64_t>{101, 102, 555}));
    EXPECT_EQ(m_vAccount->a_lGold(), 1700);
    EXPECT_TRUE(m_vMailMGR->a_lSelectedGUIDs().empty());
    EXPECT_FALSE(m_vMailMGR->ContainsMail(101)) << "the received mails left the mailbox";

    const auto strTarget = Targets("jq_mail_getreward")[0];
    const std::string strPrefix = "/function/jq_mail_getreward.html?TOKEN=&DATA=";
    // Searching backwards from position 0 can match just at the start, so this tests for the
    // prefix. It is fatal because the next line cuts the prefix off by its length.
    ASSERT_EQ(strTarget.rfind(strPrefix, 0), 0u) << strTarget;
    const auto strText = engine::UrlDecode(strTarget.substr(strPrefix.size()));
    // Decoding yields no value for text that is not validly encoded, so the result is checked
    // before it is dereferenced.
    ASSERT_TRUE(strText);
    auto vParsed = engine::Json::Parse(*strText);
    ASSERT_TRUE(vParsed.Ok());
    ASSERT_EQ(vParsed.tree.Count(), 2u);
    const auto& vFirst = vParsed.tree[0];
    // Each selected mail has its own object: v2 is the device id, v3 the account's serial number
    // and v5 the mail's number.
    ASSERT_EQ(vFirst.Count(), 5u);
    EXPECT_EQ(vFirst["v2"].Text(), engine::DeviceId::Instance().Get());
    EXPECT_EQ(vFirst["v3"].Text(), "42");
    EXPECT_EQ(vFirst["v4"].Text(), "0");
    EXPECT_EQ(vFirst["v5"].Text(), "101");
    EXPECT_EQ(vFirst["v6"].Text(), "0");
    EXPECT_EQ(vParsed.tree[1]["v5"].Text(), "102");
}

// A code of -2 opens the retry box instead of being applied. After an ignore the mail is still in
// the mailbox and still selected, and neither the callback nor the missions report has run.
TEST_F(MailRewardTest, ARefusedElementHoldsTheRoadAndIgnoreKeepsTheSelection)
{
    m_vMailMGR->a_lSelectedGUIDs() = {101};
    m_vServer->Answer("jq_mail_getreward", {Reward({Element(-2, "")})});
    m_vScreen->EnableINPUT(false);
    auto vRun = Run(m_vAccount->DoAPI_MAIL_GETREWARD(m_vBox, Tag("reward")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    EXPECT_TRUE(InputOn());
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_TRUE(m_vListener->m_vDone.empty());
    EXPECT_EQ(m_vAccount->m_iMissionUpdates, 0);
    EXPECT_EQ(m_vMailMGR->a_lSelectedGUIDs(), std::vector<std::int64_t>{101});
    EXPECT_TRUE(m_vMailMGR->ContainsMail(101));
}

// The call ends before the opening update is sent and without its callback, so a caller must not
// wait for that callback when nothing is selected.
TEST_F(MailRewardTest, AnEmptySelectionSendsNothing)
{
    const auto iMark = m_vServer->Calls().size();
    auto vRun = Run(m_vAccount->DoAPI_MAIL_GETREWARD(m_vBox, Tag("reward")));
    ASSERT_TRUE(vRun.IsDone());
    Frames(2);
    EXPECT_EQ(CallsSince(iMark), Calls{});
    EXPECT_TRUE(m_vListener->m_vDone.empty());
}

// The type number decides where the shop manager puts the row, and the same rows serve both the
// button image and the banner tests.
std::string Web(int iType, const std::string& strFile, const std::string& strSKU = {})
{
    return Row({{"ID", "1"},
                {"FileName", strFile},
                {"SKU", strSKU},
                {"URL", "u"},
                {"Type", std::to_string(iType)},
                {"Version", "2"}});
}

// Type 2 goes to the button images, 5 to the VIP addresses, 6 to the normal ones and 101 to the
// localization file, where the later row wins. The VIP row is dropped for this account, and the
// type 0 row does not count as a button image.
TEST_F(SocialCallsTest, ButtonImagesGoToTheShopManagerByKind)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    ASSERT_TRUE(vShopMGR);
    m_vServer->Answer("jq_load_button_img",
                      {Tables({{Web(2, "b.png"), Web(5, "vip.png"), Web(6, "n.png"), Web(101, "first.csv"),
                                Web(101, "second.csv"), Web(0, "banner.png")}})});
    // Started directly, so that the screen can be looked at after one frame while the call is
    // still running. The false flag asks for no wait popup.
    auto vRun = m_vAccount->StartRoutine(m_vAccount->DoAPI_LOAD_BUTTON_IMG(Tag("buttons"), false));
    Frames(1);
    EXPECT_TRUE(m_vScreen->a_vPopupUIs()->Children().empty()) << "no wait popup without the flag";
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_EQ(m_vListener->m_vDone, std::vector<std::string>{"buttons"});
    EXPECT_EQ(vShopMGR->a_vButtonImage().size(), 1u);
    EXPECT_TRUE(vShopMGR->a_vVipURL().empty()) << "not a VIP account";
    EXPECT_EQ(vShopMGR->a_vNormalURL().size(), 1u);
    ASSERT_TRUE(vShopMGR->a_vLocalization());
    EXPECT_EQ(vShopMGR->a_vLocalization()->a_strFileName(), "second.csv");
    EXPECT_EQ(Targets("jq_load_button_img")[0], "/function/jq_load_button_img.html?TOKEN=&btPlatform=2");
}

// Of the four rows, type 0 becomes the one shop banner and the type 1 row with a SKU becomes the
// one package image, stored under "sku.1". The type 1 row without a SKU and the type 2 row are
// left out.
TEST_F(SocialCallsTest, BannersFollowTheShopDataAndAFailureKeepsTheEarlierOnes)
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    m_vServer->Answer("jq_load_shop", {ReplyBody(0, 0, R"(, "table1": [])")});
    m_vServer->Answer(
        "jq_load_banner",
        {Tables({{Web(0, "a.png"), Web(1, "p.png", "sku.1"), Web(1, "nosku.png"), Web(2, "btn.png")}}),
         ReplyBody(1, 0)});
    const auto iMark = m_vServer->Calls().size();
    ASSERT_TRUE(Run(m_vAccount->DoAPI_LOAD_BANNER(Tag("banner"))).IsDone());
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_load_shop", "jq_load_banner"}));
    EXPECT_EQ(vShopMGR->a_vShopBannerData().size(), 1u);
    EXPECT_EQ(vShopMGR->a_dicPackageImage().size(), 1u);
    EXPECT_TRUE(vShopMGR->a_dicPackageImage().contains("sku.1"));

    // The second run gets the failed reply. Ignoring it still runs the callback, which is why the
    // record holds "banner" twice, and the stored banner count stays 1.
    auto vRun = Run(m_vAccount->DoAPI_LOAD_BANNER(Tag("banner")));
    ASSERT_EQ(OpenBoxes().size(), 1u);
    PressTwo(OpenBoxes()[0], 2);
    ASSERT_TRUE(RunUntil([&] { return vRun.IsDone(); }));
    EXPECT_EQ(m_vListener->m_vDone, (std::vector<std::string>{"banner", "banner"}));
    EXPECT_EQ(vShopMGR->a_vShopBannerData().size(), 1u);
    Frames(1);
    EXPECT_TRUE(m_vScreen->a_vPopupUIs()->Children().empty());
}

// The banner call first loads the shop data, here from a component that is destroyed before the
// reply comes. The shop load itself survives on the account and can be retried, but the banner
// step belonged to the destroyed starter, so no banner request or callback follows.
TEST_F(SocialCallsTest, TheBannersShopLoadGetsItsReplyAfterTheShopScreenWent)
{
    // The first request is held by the server until Release, and the second one, sent by the
    // retry, gets the good reply.
    m_vServer->Answer("jq_load_shop",
                      {solvane::testing::ScriptedServer::kHold, ReplyBody(0, 0, R"(, "table1": [])")});
    const auto iMark = m_vServer->Calls().size();
    // The listener class serves here just as a component that can run a routine. The callback is
    // bound to the fixture's own listener, which outlives this object.
    auto vStarter = engine::Object::Create("Shop")->AddComponent<JQ_TestSocialListener>();
    vStarter->StartRoutine(m_vAccount->DoAPI_LOAD_BANNER(Tag("banner")));
    // The request must have reached the server before the starter is destroyed; otherwise the
    // reply would not be outstanding at that moment.
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Calls().size() == iMark + 1; }));
    engine::Object::Destroy(vStarter->GetObject());
    Frames(1);
    m_vServer->Release();
    // The held reply is lost: the shop load's own box offers it again.
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    PressTwo(OpenBoxes()[0], 1);
    // The flag falls when the retried shop load has finished, and the frames after it give a
    // banner request time to appear if one were still to come.
    ASSERT_TRUE(RunUntil([&] { return !m_vAccount->a_bAPIProcess(); }));
    Frames(5);
    EXPECT_EQ(CallsSince(iMark), (Calls{"jq_load_shop", "jq_load_shop"}))
        << "no banner call without its screen";
    EXPECT_TRUE(m_vListener->m_vDone.empty());
    EXPECT_TRUE(OpenBoxes().empty());
}

} // namespace

// Describes the two test components to the engine, outside the unnamed namespace but in the same
// source, where their names can still be reached. The listener names the two methods that
// ENGINE_CALLBACK binds in these tests; the account names none, since no callback here is bound to
// it.
ENGINE_DESCRIBE(JQ_TestSocialAccount)
ENGINE_DESCRIBE(JQ_TestSocialListener, METHOD(Done), METHOD(Friends))
