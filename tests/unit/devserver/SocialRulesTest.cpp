// The stand-in's friend calls over real HTTP: requests and their answers, friendship
// points and deletions over server days, the lists, the player search by database,
// and another player's character rows.

#include "SocialServer.h"
#include "SocketPeer.h"

namespace {

using namespace social;

// Fixture for the friend, search and character-row tests. Its helpers wrap calls whose query is
// the same in each test, fixed to TOKEN "01". The server starts with the first Prepare, so the
// steps of one test share its state and their order matters.
class SocialRulesTest : public SocialServerTest {
protected:
    // Returns only the decoded "Result" of the reply's first row. As the cases below use it,
    // action 0 asks, 1 accepts, and 2 cancels one's own request or refuses another's.
    std::string Invite(const std::string& from, int action, const std::string& target)
    {
        return Result(Call("jq_friendinvite_game", {{"TOKEN", "01"},
                                                    {"btAction", std::to_string(action)},
                                                    {"lAccountNo", from},
                                                    {"lFriendNo", target}}));
    }

    // Returns the whole reply, because callers read "Heart Point" next to "Result". Action 0 gives
    // a point and action 1 deletes the friend.
    engine::Json Friend(const std::string& from, int action, const std::string& target)
    {
        return Call("jq_friend", {{"TOKEN", "01"},
                                  {"btAction", std::to_string(action)},
                                  {"btType", "0"},
                                  {"lAccountNo", from},
                                  {"lFriendNo", target},
                                  {"btFriendType", "0"},
                                  {"strFriendID", ""}});
    }

    // Keeps the order of the server's rows, so comparisons with a list literal also check the
    // order. A row without the column makes at() throw, which fails the test.
    std::vector<std::string> FriendIds(const std::string& account)
    {
        std::vector<std::string> ids;
        for (const auto& row :
             Rows(Call("jq_load_friend_game", {{"TOKEN", "01"}, {"lAccountNo", account}}), 0)) {
            ids.push_back(row.at("Friend ID"));
        }
        return ids;
    }
};

TEST_F(SocialRulesTest, FriendRequestsAnswerEveryResultCode)
{
    const std::string ann = Prepare("ann", "Ann");
    const std::string bo = Prepare("bo", "Bo");
    const std::string cy = Prepare("cy", "Cy");
    // Full holds 30 friends; Ann is one of them.
    std::string friends = R"("friends": [")" + ann + R"(")";
    // 29 fillers plus Ann make exactly 30, the size at which the server answers -101 and -102
    // below.
    for (int i = 0; i < 29; ++i) {
        friends += R"(, ")" + Prepare("filler" + std::to_string(i), "Filler" + std::to_string(i)) + R"(")";
    }
    // The closing bracket is added here, once the last filler's serial is in. Friendships
    // described on one account count for the other side too: Ann starts with Full as a friend.
    const std::string full = Prepare("full", "Full", friends + "]");

    struct Case {
        const char* what;
        std::string from;
        int action;
        std::string target;
        const char* result;
    };
    // The cases run in order against one server, and later ones need what earlier ones left. Ann's
    // first request makes the next two answer -100, Bo's accept turns it into a friendship, and
    // only then does asking again give -103. Moving a line changes the expected codes.
    const std::vector<Case> cases = {
        {"to oneself", ann, 0, ann, "-1"},
        {"to nobody", ann, 0, "424242", "-1"},
        {"a first request", ann, 0, bo, "0"},
        {"the same again", ann, 0, bo, "-100"},
        {"the other way while one waits", bo, 0, ann, "-100"},
        {"accepting what was never asked", bo, 1, cy, "-1"},
        {"refusing what was never asked", cy, 2, ann, "-1"},
        {"accepting", bo, 1, ann, "0"},
        {"asking a friend", ann, 0, bo, "-103"},
        {"from a full list", full, 0, cy, "-101"},
        {"to a full list", cy, 0, full, "-102"},
        {"a request to cancel", cy, 0, bo, "0"},
        {"cancelling it", cy, 2, bo, "0"},
        {"cancelling it twice", cy, 2, bo, "-1"},
    };
    for (const auto& c : cases) {
        // EXPECT lets the remaining cases run after a mismatch, and the label tells which step
        // failed.
        EXPECT_EQ(Invite(c.from, c.action, c.target), c.result) << c.what;
    }
    // The answer names the action and its target.
    const auto answer = Call("jq_friendinvite_game",
                             {{"TOKEN", "01"}, {"btAction", "2"}, {"lAccountNo", cy}, {"lFriendNo", ann}});
    // No request stands between Cy and Ann here (the same call gave -1 above), yet the row still
    // carries the action and the target.
    EXPECT_EQ(Field(answer, 0, 0, "btAction"), "2");
    EXPECT_EQ(Field(answer, 0, 0, "lTarget"), ann);
    // Friends on both sides, and the state outlives a restart.
    Restart();
    // Full comes first although Bo's account is older: Full's friendship dates from the
    // preparation, Bo's from the accept.
    EXPECT_EQ(FriendIds(ann), (std::vector<std::string>{full, bo}));
    EXPECT_EQ(FriendIds(bo), std::vector<std::string>{ann});
    // Still 30, so the refused requests from and to Full added nobody.
    EXPECT_EQ(FriendIds(full).size(), 30u);
}

TEST_F(SocialRulesTest, PointsWaitADayAndDeletionsHaveDailyAndAgeLimits)
{
    const std::string ann = Prepare("ann", "Ann");
    std::vector<std::string> others;
    for (const char* name : {"Bo", "Cy", "Di", "Ed", "Fa"}) {
        others.push_back(Prepare(name, name));
    }
    // Prepares Ann a second time, because the friends' serials exist only after their own Prepare.
    // The returned serial is dropped: the test goes on with the first one, so the same id must
    // keep its serial.
    Prepare("ann", "Ann",
            R"("friends": [")" + others[0] + R"(", ")" + others[1] + R"(", ")" + others[2] + R"(", ")" +
                others[3] + R"(", ")" + others[4] + R"("])");
    const std::string bo = others[0];

    // Joins the result code and Ann's total, so one comparison covers both: "-101/2" is a refusal
    // that left the total at 2.
    auto point = [&](const std::string& to) {
        const auto reply = Friend(ann, 0, to);
        return Result(reply) + "/" + Field(reply, 0, 0, "Heart Point");
    };
    // The total runs over all friends, while the wait is per friend: Bo brings it to 1, Cy to 2,
    // and a second point for Bo on the same day is refused.
    EXPECT_EQ(point(bo), "0/1");
    EXPECT_EQ(point(others[1]), "0/2");
    EXPECT_EQ(point(bo), "-101/2");
    // Bo gained one too, and the row shows the wait.
    EXPECT_EQ(LoadedResource(Server(), bo, "3"), "1");
    const auto rows = Rows(Call("jq_load_friend_game", {{"TOKEN", "01"}, {"lAccountNo", ann}}), 0);
    // Values are in seconds, and rows are expected in the order the friends were described. Row 0
    // is Bo, given a point just now, so less than a day (86400). Row 2 is Di, never given one, who
    // shows a flat 30 days.
    EXPECT_LT(std::stoi(rows[0].at("Heart Date")), 86400);
    EXPECT_EQ(std::stoi(rows[2].at("Heart Date")), 30 * 86400);

    // Friendships made today cannot go yet.
    EXPECT_EQ(Result(Friend(ann, 1, bo)), "-103");
    // Somebody who is no friend gets another code than a friendship that is too new.
    EXPECT_EQ(Result(Friend(ann, 1, "424242")), "-100");
    // The fixture's clock starts at 2030-01-10 09:30:00, so this is one minute past 24 hours:
    // enough for a new point and for deleting.
    SetClock("2030-01-11 09:31:00");
    EXPECT_EQ(point(bo), "0/3");
    // Three deletions pass in one day (Bo, Cy, Di); the fourth, Ed, meets the daily limit.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Result(Friend(ann, 1, others[i])), "0") << i;
    }
    EXPECT_EQ(Result(Friend(ann, 1, others[3])), "-102");
    // The day's limit is used up, yet Bo, already deleted, gives -100 and not -102: being a friend
    // is checked before the limit.
    EXPECT_EQ(Result(Friend(ann, 1, bo)), "-100");
    // Ann's deletion removed her from Bo's list as well.
    EXPECT_EQ(FriendIds(bo), std::vector<std::string>{});
    // A new server day starts the count again.
    SetClock("2030-01-12 00:00:01");
    // Only about 14 and a half hours have passed since the three deletions, so the limit follows
    // the calendar date and not a 24-hour span.
    EXPECT_EQ(Result(Friend(ann, 1, others[3])), "0");
    EXPECT_EQ(FriendIds(ann), std::vector<std::string>{others[4]});
}

TEST_F(SocialRulesTest, ListsFindAndRecommendationsFollowTheDatabases)
{
    // Ann has to exist before Di, whose description names her in a request. Friends and requests
    // are given by nickname here, by serial in the tests above.
    const std::string ann = Prepare("ann", "Ann", R"("characters": [{"slot": 0, "level": 12}])");
    const std::string bo = Prepare("bo", "Bo", R"("gameDb": 3, "characters": [{"slot": 1, "level": 15}])");
    const std::string cy = Prepare("cy", "Cy", R"("characters": [{"slot": 2, "level": 20}])");
    Prepare("far", "Far", R"("characters": [{"slot": 0, "level": 30}])");
    const std::string di =
        Prepare("di", "Di", R"("characters": [{"slot": 0, "level": 5}], "requests": ["Ann"])");
    // Ann is described again now that Bo and Cy exist. Di's waiting request has to survive this,
    // as the first table below shows.
    Prepare("ann", "Ann",
            R"("characters": [{"slot": 0, "level": 12}], "friends": ["Bo"], "requests": ["Cy"])");

    // Received from Di, sent to Cy; nobody else near Ann's level on her database.
    const auto invites =
        Call("jq_load_friend_invite", {{"TOKEN", "01"}, {"lAccountNo", ann}, {"iLevel", "12"}});
    ASSERT_EQ(Rows(invites, 0).size(), 1u);
    EXPECT_EQ(Rows(invites, 0)[0].at("Friend ID"), di);
    // Everybody is ruled out for a reason: Cy and Di have a request open with Ann, Bo is on
    // database 3, and Far is level 30 against her 12.
    EXPECT_TRUE(Rows(invites, 1).empty());
    ASSERT_EQ(Rows(invites, 2).size(), 1u);
    EXPECT_EQ(Rows(invites, 2)[0].at("Friend Name"), "Cy");
    // Without the request Cy is recommended, and Far (18 levels off) is not.
    EXPECT_EQ(Result(Call("jq_friendinvite_game",
                          {{"TOKEN", "01"}, {"btAction", "2"}, {"lAccountNo", ann}, {"lFriendNo", cy}})),
              "0");
    // This call also has its recommendations in table 1, but names its account and level
    // parameters differently. Cy, 8 levels off, counts as near; Di stays out while the request
    // waits.
    const auto recommended =
        Rows(Call("jq_beforehand_load_firend", {{"TOKEN", "01"}, {"lAccNo", ann}, {"iCharLevel", "12"}}), 1);
    ASSERT_EQ(recommended.size(), 1u);
    EXPECT_EQ(recommended[0].at("Account No"), cy);
    // The class is the slot plus one: Cy's character is in slot 2, so class 3. Bo's slot 1 gives
    // class 2 below.
    EXPECT_EQ(recommended[0].at("Class ID"), "3");

    // Bo lives on database 3: the list names it, and its class comes from there only.
    const auto friends = Rows(Call("jq_load_friend_game", {{"TOKEN", "01"}, {"lAccountNo", ann}}), 0);
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].at("Game DB"), "3");
    // The token selects the database whose characters are listed; the account stays Ann's.
    auto classes = [&](const std::string& token) {
        return Rows(Call("jq_friendcharlist", {{"TOKEN", token}, {"lAccountNo", ann}, {"btType", "0"}}), 0);
    };
    EXPECT_TRUE(classes("1").empty());
    ASSERT_EQ(classes("3").size(), 1u);
    EXPECT_EQ(classes("3")[0].at("Class ID"), "2");
    // The level chart asks 100 EXP for each level, so level 15 starts at 14 * 100 = 1400.
    EXPECT_EQ(classes("3")[0].at("Exp"), "1400");
    // A btType the call does not take fails in the reply's own result, not in a row.
    EXPECT_EQ(TopResult(Call("jq_friendcharlist", {{"TOKEN", "3"}, {"lAccountNo", ann}, {"btType", "4"}})),
              "-1");

    // The search finds a nickname on the database asked ("3" or "03") first, else on
    // another one, which it names for the client to ask there.
    auto find = [&](const std::string& token, const std::string& name) {
        const auto reply = Call("jq_friendfind", {{"TOKEN", token}, {"strName", name}});
        return Field(reply, 0, 0, "Account No") + "@" + Field(reply, 0, 0, "Game DB");
    };
    EXPECT_EQ(find("01", "Bo"), bo + "@3");
    EXPECT_EQ(find("3", "Bo"), bo + "@3");
    EXPECT_EQ(find("03", "Bo"), bo + "@3");
    EXPECT_EQ(find("01", "Cy"), cy + "@1");
    EXPECT_EQ(find("01", "Nobody"), "0@");
    // The same nickname on databases 1 and 3 shows that the database asked wins over the other
    // one. An account described without "gameDb" lives on 1.
    const std::string twinOne = Prepare("twin1", "Twin", R"("characters": [{"slot": 0}])");
    const std::string twinThree = Prepare("twin3", "Twin", R"("gameDb": 3, "characters": [{"slot": 0}])");
    EXPECT_EQ(find("1", "Twin"), twinOne + "@1");
    EXPECT_EQ(find("3", "Twin"), twinThree + "@3");
    EXPECT_EQ(find("x", "Twin"), "@") << "not a database";
    // The gold gift's search names the database in the same form: "3", although "03" was asked.
    EXPECT_EQ(
        Field(Call("jq_load_sendgold_target_search", {{"TOKEN", "03"}, {"strName", "Bo"}}), 0, 0, "Game DB"),
        "3");
}

TEST_F(SocialRulesTest, CharacterRowsShowTheCurrentGearSet)
{
    // Items 100 and 101 are both for equip part 0, but 101 is only in gear set 1. The current set
    // is 0, so 100 and 200 are the ones to be shown.
    const std::string bo = Prepare("bo", "Bo", R"("characters": [{"slot": 0, "level": 3, "items": [
        {"Item ID": 100, "Gear SET0": 1, "Grade": 0, "Upgrade": 4, "Reinforce": 2, "OptionID0": 7},
        {"Item ID": 101, "Gear SET1": 1},
        {"Item ID": 200, "Gear SET0": 1}]}])");
    // The calls in the loop below ask by character serial, while jq_frienddetailinfo asks by
    // account.
    const std::string character = CharacterOf(bo);
    auto gearOf = [](const engine::Json& reply) {
        std::vector<std::string> ids;
        for (const auto& row : Rows(reply, 1)) {
            ids.push_back(row.at("ITEM ID"));
        }
        return ids;
    };
    const auto detail = Call("jq_frienddetailinfo", {{"TOKEN", "1"}, {"lFriendNo", bo}});
    // Level 3 stands for two full levels of 100 EXP.
    EXPECT_EQ(Field(detail, 0, 0, "EXP"), "200");
    EXPECT_EQ(Field(detail, 0, 0, "CLASS ID"), "1");
    // The description gives Bo no guild, which shows as -1.
    EXPECT_EQ(Field(detail, 0, 0, "Guild Symbol"), "-1");
    EXPECT_EQ(gearOf(detail), (std::vector<std::string>{"100", "200"}));
    const auto weapon = Rows(detail, 1)[0];
    // "ITEM LEVEL" is the item's upgrade (4), not its core level from the chart (10). Options
    // count from 1 in the reply but from 0 in the description, so OptionID0 arrives as "OPTION 1".
    EXPECT_EQ(weapon.at("ITEM LEVEL"), "4");
    EXPECT_EQ(weapon.at("Reinforce"), "2");
    EXPECT_EQ(weapon.at("OPTION 1"), "7");
    // These views must show the same gear in the same order as the friend detail.
    for (const char* call :
         {"jq_arena_load_charpowerinfo", "jq_hall_of_honor_detailinfo", "jq_load_arena_champion_info"}) {
        EXPECT_EQ(gearOf(Call(call, {{"TOKEN", "1"}, {"lCharNo", character}})), gearOf(detail)) << call;
        // Another database holds nobody of that number: the arena's view gets empty tables.
        const auto nobody = Call(call, {{"TOKEN", "2"}, {"lCharNo", character}});
        // The arena call reports success with empty tables for an unknown character; the other two
        // answer -1.
        const bool arena = std::string(call) == "jq_arena_load_charpowerinfo";
        EXPECT_EQ(TopResult(nobody), arena ? "0" : "-1") << call;
        EXPECT_TRUE(Rows(nobody, 0).empty()) << call;
    }
    EXPECT_EQ(TopResult(Call("jq_frienddetailinfo", {{"TOKEN", "1"}, {"lFriendNo", "424242"}})), "-1");
}

// The chat channel's side: whispers kept per conversation, also for a player who is
// not on, read while a room is open, deleted for one side only; friend notices.
class WhisperStoreTest : public SocialServerTest {
protected:
    // Called at the start of SetUp, so SOLVANE_DEPLOYMENT is set before the first Server() call
    // starts the process. The test itself still loads the installed file, whose path is returned;
    // only the written copy holds the test keys.
    fs::path DeploymentFile() override
    {
        const fs::path installed = engine::Settings::InstallFolder() / "deployment.json";
        EXPECT_TRUE(UseTestKeysDeployment(installed, engine::Settings::DataFolder() /
                                                         "devserver-whispers-deployment.json"));
        return installed;
    }

    // The variable belongs to the whole test process, so without this later tests would start
    // their servers with the test keys.
    void TearDown() override { ::unsetenv("SOLVANE_DEPLOYMENT"); }

    // Logs in and reads up to the last frame that a login brings. Without this, those frames would
    // turn up in a later Drain and upset its exact counts.
    std::unique_ptr<SocketPeer> OnChatChannel(const std::string& account, const std::string& name)
    {
        auto peer = std::make_unique<SocketPeer>(Server().SocketPort());
        peer->Send(Frame(kLoginReq, LoginRequest(1, std::stoll(account), name, 0, 0)));
        EXPECT_TRUE(peer->ReceiveId(kLoginAck).has_value());
        // The guild war's phase and the daily windows come with the login.
        EXPECT_TRUE(peer->ReceiveId(kBattleScheduleAck).has_value());
        return peer;
    }

    std::vector<Fields> Rooms(const std::string& account)
    {
        return Rows(Call("jq_load_chat_group", {{"TOKEN", "01"}, {"lAccountNo", account}}), 0);
    }

    // Gives the lines older than the serial in before; "0" starts at the newest. Loading a page
    // also marks the conversation as read for the account.
    std::vector<Fields> Page(const std::string& account, const std::string& partner,
                             const std::string& before)
    {
        return Rows(
            Call("jq_load_chat_message",
                 {{"TOKEN", "01"}, {"lAccountNo", account}, {"iGroupID", partner}, {"lSerialNo", before}}),
            0);
    }

    static constexpr std::int16_t kLoginReq = 4098;
    static constexpr std::int16_t kLoginAck = 4099;
    static constexpr std::int16_t kBattleScheduleAck = 4177;
    static constexpr std::int16_t kWhisperReq = 4143;
    static constexpr std::int16_t kWhisperAck = 4144;
    static constexpr std::int16_t kWhisperDelReq = 4145;
    static constexpr std::int16_t kWhisperViewReq = 4158;
    static constexpr std::int16_t kFriendReq = 4174;
    static constexpr std::int16_t kFriendAck = 4175;
};

TEST_F(WhisperStoreTest, WhispersAreKeptPerConversationAndSide)
{
    const std::string ann = Prepare("ann", "Ann", R"("characters": [{"slot": 0}])");
    const std::string bo = Prepare("bo", "Bo", R"("characters": [{"slot": 0}])");
    auto annPeer = OnChatChannel(ann, "Ann");
    // Bo is not on: the lines wait in the conversation.
    for (int i = 0; i < 25; ++i) {
        // The body is the target's account number, then the text. 25 lines are more than one page
        // of 20, so the paging below has a second page.
        annPeer->Send(Frame(kWhisperReq, Join({Le64(std::stoull(bo)), Str("m" + std::to_string(i))})));
    }
    // One answer for each whisper, though Bo is away. Drain also makes sure that the server has
    // handled them all before the HTTP calls look.
    EXPECT_EQ(annPeer->Drain().size(), 25u);
    // "Login Date" is 0 while the player is connected.
    EXPECT_EQ(Field(Call("jq_friendfind", {{"TOKEN", "01"}, {"strName", "Ann"}}), 0, 0, "Login Date"), "0");

    auto rooms = Rooms(bo);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0].at("TargetNo"), ann);
    EXPECT_EQ(rooms[0].at("Name"), "Ann");
    EXPECT_EQ(rooms[0].at("Text"), "m24");
    // A flag and not a count: 25 unread lines still give 1.
    EXPECT_EQ(rooms[0].at("New"), "1");
    // The smaller account number is sender 1.
    EXPECT_EQ(rooms[0].at("Sender"), "1");
    EXPECT_EQ(Rooms(ann)[0].at("New"), "0");
    // Pages of the 20 newest before a serial, newest first.
    const auto newest = Page(bo, ann, "0");
    ASSERT_EQ(newest.size(), 20u);
    EXPECT_EQ(newest[0].at("Text"), "m24");
    EXPECT_EQ(newest[19].at("Text"), "m5");
    // The serial itself is left out: m24 to m5 fill the first page, and asking before m5 gives m4
    // to m0.
    const auto older = Page(bo, ann, newest[19].at("SerialNo"));
    ASSERT_EQ(older.size(), 5u);
    EXPECT_EQ(older[0].at("Text"), "m4");
    // Asking before the oldest line is no error and gives an empty page; a negative serial is
    // refused.
    EXPECT_TRUE(Page(bo, ann, older[4].at("SerialNo")).empty());
    EXPECT_EQ(TopResult(Call("jq_load_chat_message",
                             {{"TOKEN", "01"}, {"lAccountNo", bo}, {"iGroupID", ann}, {"lSerialNo", "-1"}})),
              "-1");
    EXPECT_EQ(Rooms(bo)[0].at("New"), "0") << "opening the room read it";

    // While Bo looks at the room a new line stays read; Ann's side is unread.
    auto boPeer = OnChatChannel(bo, "Bo");
    boPeer->Send(Frame(kWhisperViewReq, Le64(std::stoull(ann))));
    boPeer->Send(Frame(kWhisperReq, Join({Le64(std::stoull(ann)), Str("hi")})));
    // Exactly one frame comes back: the sender's own line with Bo's number and name. The view
    // request has no answer of its own.
    EXPECT_EQ(boPeer->Drain(),
              std::vector<Bytes>{Frame(kWhisperAck, Join({Le64(std::stoull(bo)), Str("Bo"), Str("hi")}))});
    annPeer->Send(Frame(kWhisperReq, Join({Le64(std::stoull(bo)), Str("back")})));
    // Socket and HTTP calls travel on different connections, so the HTTP reads below must wait
    // until the server has handled "back".
    annPeer->Drain();
    EXPECT_EQ(Rooms(bo)[0].at("New"), "0");
    // Ann has not opened the room since Bo wrote "hi", and sending "back" did not mark it read.
    // The last line is hers, hence sender 1.
    EXPECT_EQ(Rooms(ann)[0].at("New"), "1");
    EXPECT_EQ(Rooms(ann)[0].at("Sender"), "1");

    // A friend notice reaches its target under the sender's name.
    boPeer->Send(Frame(kFriendReq, Join({{1}, Le64(std::stoull(ann))})));
    boPeer->Drain();
    EXPECT_EQ(annPeer->ReceiveId(kFriendAck), Frame(kFriendAck, Join({{1}, Str("Bo")})));

    // Bo deletes the room: gone for Bo, kept for Ann, also after a restart.
    boPeer->Send(Frame(kWhisperDelReq, Le64(std::stoull(ann))));
    // Makes sure the deletion was handled before the connection closes and the server restarts.
    boPeer->Drain();
    annPeer.reset();
    boPeer.reset();
    Restart();
    EXPECT_TRUE(Rooms(bo).empty());
    EXPECT_TRUE(Page(bo, ann, "0").empty());
    // Ann's side still has 27 lines (25, "hi" and "back"), of which one page shows 20.
    EXPECT_EQ(Page(ann, bo, "0").size(), 20u);
    EXPECT_NE(Field(Call("jq_friendfind", {{"TOKEN", "01"}, {"strName", "Ann"}}), 0, 0, "Login Date"), "");
}

} // namespace
