// The stand-in's guild calls over real HTTP: creation, joining and answering, member
// actions by the position chart, the takeover of an absent owner, skills, the daily
// information changes, the notice board and the ranking; and the guild notices the
// socket port relays only when the guilds file agrees.

#include "SocialServer.h"
#include "SocketPeer.h"

namespace {

using namespace social;

// From compares the player id with this marker and then leaves out the "dev-" name, which gives a
// call that comes from no player's device.
constexpr const char* kNoDevice = "";

// Writes the guild and stage charts for each test and wraps the guild calls. Player and Guild
// prepare state through the control addresses, while Create, Invite and Member play the calls
// themselves, sent from a named player's device so that a test can tell the sender from the
// account a call is about.
class GuildRulesTest : public SocialServerTest {
protected:
    void SetUp() override
    {
        SocialServerTest::SetUp();
        auto charts = engine::Json::Object();
        std::vector<Fields> basic;
        // Members, price, join and create stages, re-join wait, name length, reset
        // price, description length, changes a day, start points.
        const std::vector<std::string> values = {"30", "100000", "10500", "11200", "86400", "2",
                                                 "12", "500",    "60",    "3",     "5"};
        // The row id is the position in the list plus one, so the order is the meaning: row 1 the
        // 30 members, row 2 the price of 100000, row 5 the wait of 86400 seconds, row 11 the 5
        // start points. A value put in the middle would shift the rows after it.
        for (std::size_t at = 0; at < values.size(); ++at) {
            basic.push_back({{"iID", std::to_string(at + 1)}, {"iData", values[at]}});
        }
        charts.Set("JQ_GUILD_BASIC_CHART", Packed(basic));
        // The flags are answer, change positions, ban and settings. Code 100 may only answer
        // requests, 200 may also change positions and ban, and 255 may do all four. The tests call
        // them elder, deputy and owner.
        charts.Set("JQ_GUILD_POSITION_CHART",
                   Packed({Position("0", "0", "0", "0", "0"), Position("100", "1", "0", "0", "0"),
                           Position("200", "1", "1", "1", "0"), Position("255", "1", "1", "1", "1")}));
        charts.Set("JQ_GUILD_GRADE_CHART",
                   Packed({{{"iID", "1"}, {"iHonor", "0"}}, {{"iID", "2"}, {"iHonor", "1000"}}}));
        // A guild's recruit level counts these rows from 0: a guild with level 1 uses the second
        // row and turns away players below level 20, such as the level 10 ones that Player makes
        // by default.
        charts.Set("JQ_GUILD_RECRUIT_LEVEL_CHART",
                   Packed({{{"iID", "1"}, {"iLevel", "1"}}, {{"iID", "2"}, {"iLevel", "20"}}}));
        // As the join cases show, type 0 takes a player in at once, type 1 keeps a request to be
        // answered, and type 2 admits by invitation only.
        charts.Set("JQ_GUILD_RECRUIT_TYPE_CHART", Packed({{{"iID", "1"}, {"btType", "0"}},
                                                          {{"iID", "2"}, {"btType", "1"}},
                                                          {{"iID", "3"}, {"btType", "2"}}}));
        charts.Set("JQ_GUILD_RECRUIT_RESION_CHART", Packed({{{"iID", "1"}}, {{"iID", "2"}}}));
        // The weapon buff follows the grade; the others are bought with points.
        charts.Set("JQ_GUILD_SKILL_CHART", Packed({Skill("1", "0", "1", "10"), Skill("2", "1", "1", "2"),
                                                   Skill("3", "1", "2", "5"), Skill("4", "1", "1", "5")}));
        // Merit by method: plunder, a cleared mission stage, territory.
        charts.Set("JQ_GUILDEXP_GET_METHOD_CHART", Packed({{{"iID", "1"}, {"iGuildExp", "30"}},
                                                           {{"iID", "2"}, {"iGuildExp", "10"}},
                                                           {{"iID", "3"}, {"iGuildExp", "50"}}}));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_guild_chart.vorp", "jq_guild_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        // A mission stage and a hunting field.
        auto stages = engine::Json::Object();
        // btType is what the merit test turns on: a clear of stage 10100 with type 0 earns honor,
        // one of 60101 with type 1 earns none.
        stages.Set("JQ_STAGE_CHART",
                   Packed({{{"iID", "10100"}, {"btType", "0"}, {"fTime0", "90"}, {"fTime1", "180"}},
                           {{"iID", "60101"}, {"btType", "1"}}}));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_stage_chart.vorp", "jq_stage_chart.vorp",
                                         engine::Settings::DataFileSalt(), stages)
                        .Ok());
    }

    // The position code is also the row id, and the four flags follow in the order answer,
    // position, ban, setting.
    static Fields Position(const char* code, const char* answer, const char* position, const char* ban,
                           const char* setting)
    {
        return {{"iID", code},
                {"btPositionCode", code},
                {"btCanAcceptOrRefuse", answer},
                {"btCanPositionChange", position},
                {"btCanMemberBan", ban},
                {"btCanGuildSetting", setting}};
    }

    // Type 0 marks the skill that follows the guild's grade and cannot be bought; type 1 marks
    // those raised with points, at the given price a level and up to the given maximum.
    static Fields Skill(const char* kind, const char* type, const char* need, const char* maximum)
    {
        return {{"iID", kind},
                {"btSkillType", type},
                {"fPerLevel", "1"},
                {"iNeedPoint", need},
                {"iMaxLevel", maximum}};
    }

    // A player of level 10 on device "dev-<id>" with gold and odin, who has cleared the
    // guild's stages unless told; more fields of the account control after.
    std::string Player(const std::string& id, const std::string& nickname, const std::string& gold = "150000",
                       const std::string& odin = "0", bool cleared = true, int level = 10,
                       const std::string& more = "")
    {
        // The description is pieced together as text, so the extra argument has to be bare members
        // such as "gameDb": 2, without braces or a leading comma. The two cleared stages are the
        // join and create stages of the basic chart; without them the player cannot found a guild.
        // The return value is the account serial that the calls take.
        return Prepare(id, nickname,
                       R"("device": "dev-)" + id + R"(", "tables": {"2": [{"Type": "1", "Count": ")" + gold +
                           R"(", "MaxTime": "2020-01-01 00:00:00"}, {"Type": "2", "Count": ")" + odin +
                           R"(", "MaxTime": "2020-01-01 00:00:00"}]}, "characters": [{"slot": 0, "level": )" +
                           std::to_string(level) + (cleared ? R"(, "cleared": [10500, 11200]}])" : "}]") +
                           (more.empty() ? "" : ", " + more));
    }

    std::string Guild(const std::string& description)
    {
        // Members are named by nickname or by account serial, and the players have to be prepared
        // first. A bare name joins at position 0, while an object can also set position, honor and
        // days of absence. The failure is only an EXPECT, because ASSERT cannot be used in a
        // function that returns a value.
        const auto added = Server().Get("/control/guild", description);
        EXPECT_EQ(added.status, 200) << added.body;
        return engine::Json::Parse(added.body).tree["guild"].Text();
    }

    // A call sent from a player's device.
    engine::Json From(const std::string& id, const std::string& call, const Query& query)
    {
        // The device header tells who is acting; the account in the query may be someone else,
        // such as the member being kicked or the player being invited.
        return Server().Call("world1", call, query, {{"Device-Id", id == kNoDevice ? "" : "dev-" + id}});
    }

    std::string Create(const std::string& id, const std::string& account, const std::string& name)
    {
        // Everything but the account and the name is fixed, so the creation cases differ only in
        // those two and in the state of the player. The gold sent equals the chart's price.
        return Result(From(id, "jq_guild_create",
                           {{"TOKEN", "1"},
                            {"lAccNo", account},
                            {"iGold", "100000"},
                            {"strName", name},
                            {"btType", "1"},
                            {"iSymbol", "0"},
                            {"iRegion", "1"},
                            {"btRecruitType", "1"},
                            {"btRecruitLevel", "0"},
                            {"strDescription", ""}}));
    }

    std::string Invite(const std::string& id, int action, const std::string& account,
                       const std::string& guild, std::string* status = nullptr)
    {
        // Action 0 takes back a request or refuses an invitation, 1 asks to join, 2 invites and 3
        // accepts. For 3 the account is always that of the one who joins, whether an officer or
        // the player answers.
        const auto reply = From(id, "jq_guild_save_invite",
                                {{"TOKEN", "01"},
                                 {"btAction", std::to_string(action)},
                                 {"lAccNo", account},
                                 {"iGuildNo", guild}});
        // Status 0 means still waiting and 1 means joined. A refused call has no such row, and the
        // cases then expect an empty text.
        if (status != nullptr) {
            *status = Field(reply, 1, 0, "Status");
        }
        return Result(reply);
    }

    engine::Json Member(const std::string& id, int action, const std::string& guild,
                        const std::string& account, int grade = 0, int skill = 0)
    {
        // Action 1 sets a position, 2 raises a skill, 3 removes a member or leaves, 4 resets the
        // skills and 5 takes over from the owner. The grade matters to 1 and 5 and the skill to 2;
        // elsewhere their zero is just sent along.
        return From(id, "jq_guild_save_member",
                    {{"TOKEN", "01"},
                     {"btAction", std::to_string(action)},
                     {"iGuildNo", guild},
                     {"lAccNo", account},
                     {"btGrade", std::to_string(grade)},
                     {"iSkillID", std::to_string(skill)}});
    }

    // Nickname → position of a guild's members.
    std::map<std::string, std::string> Positions(const std::string& guild)
    {
        // Keyed by nickname, so the order in which the server lists members has no effect on a
        // comparison.
        std::map<std::string, std::string> positions;
        for (const auto& row :
             Rows(Call("jq_guild_load_member", {{"TOKEN", "01"}, {"iGuildNo", guild}, {"lAccountNo", "0"}}),
                  0)) {
            positions[row.at("Name")] = row.at("Grade");
        }
        return positions;
    }

    std::string GuildNoOf(const std::string& account)
    {
        // Answers "0" for an account that is in no guild.
        return Field(Call("jq_guild_load", {{"TOKEN", "01"}, {"lAccNo", account}}), 0, 0, "GuildNo");
    }
};

TEST_F(GuildRulesTest, CreationAnswersEveryResultCode)
{
    // Each player stands for one obstacle: Cy has 90000 gold against a price of 100000, Dee has
    // not cleared the creation stage, and Bo could found a guild if the name were free.
    const std::string ann = Player("ann", "Ann");
    const std::string bo = Player("bo", "Bo");
    const std::string cy = Player("cy", "Cy", "90000");
    const std::string dee = Player("dee", "Dee", "150000", "0", false);
    struct Case {
        const char* what;
        std::string id;
        std::string account;
        std::string name;
        const char* result;
    };
    // The order matters. Ann's founding has to come before the cases of being in a guild already
    // and of a name taken, and the refusals before it must leave her free to found.
    const std::vector<Case> cases = {
        {"before clearing the stage", "dee", dee, "Oak Hall", "-1"},
        {"one unit", "ann", ann, "O", "-102"},
        // Twelve characters, but the last takes two UTF-16 units.
        {"thirteen units", "ann", ann, "Oak Hall Old\xF0\x9F\x8C\xB2", "-102"},
        {"a line feed", "ann", ann, "Oak\nHall", "-102"},
        {"founding", "ann", ann, "Oak Hall", "0"},
        {"while in a guild", "ann", ann, "Elm Gate", "-103"},
        {"a name taken", "bo", bo, "Oak Hall", "-104"},
        {"short of gold", "cy", cy, "Elm Gate", "-2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Create(c.id, c.account, c.name), c.result) << c.what;
    }
    // Ann paid 100000 of her 150000 once, in spite of her refused attempts. Cy's refused founding
    // cost nothing.
    EXPECT_EQ(LoadedResource(Server(), ann, "1"), "50000");
    EXPECT_EQ(LoadedResource(Server(), cy, "1"), "90000");
    // The founder owns it with the start points and four skill rows; kept over a restart.
    Restart();
    // Read after the restart, so the position, the name, the 5 start points and one row for each
    // of the chart's four skills must have come from what the server saved.
    const auto load = Call("jq_guild_load", {{"TOKEN", "01"}, {"lAccNo", ann}});
    EXPECT_EQ(Field(load, 0, 0, "My Grade"), "255");
    EXPECT_EQ(Field(load, 1, 0, "Name"), "Oak Hall");
    EXPECT_EQ(Field(load, 1, 0, "SkillPoint"), "5");
    EXPECT_EQ(Rows(load, 2).size(), 4u);
    // The file as the guilds control shows it; a prepared guild naming nobody changes nothing.
    EXPECT_EQ(Server().Get("/control/guild", R"({"name": "Elm Gate", "members": ["Nobody"]})").status, 400);
    // The refused control call must not have left half a guild behind, so the file still holds
    // exactly one.
    const auto file = engine::Json::Parse(Server().Get("/control/guilds").body).tree;
    ASSERT_EQ(file["guilds"].Count(), 1u);
    EXPECT_EQ(file["guilds"][0]["name"].Text(), "Oak Hall");
    EXPECT_EQ(file["guilds"][0]["members"][0]["account"].Text(), ann);
    // Dissolved alone, the founder waits a day before founding again.
    const std::string oak = GuildNoOf(ann);
    // The clock is set before she leaves, because the wait runs from the moment of leaving. Her
    // second attempt is at the same moment and gets -1103 although she is also short of gold, so
    // the wait is checked before the price.
    SetClock("2030-01-10 10:00:00");
    EXPECT_EQ(Result(Member("ann", 3, oak, ann)), "0");
    EXPECT_EQ(GuildNoOf(ann), "0");
    EXPECT_EQ(Create("ann", ann, "Elm Gate"), "-1103");
    // A day on, the wait is over; the first founding left too little gold for a second.
    SetClock("2030-01-11 10:00:05");
    // Five seconds past the 86400 the answer changes to -2. That is the proof that the wait has
    // ended, since the check for gold is only reached after it.
    EXPECT_EQ(Create("ann", ann, "Oak Hall"), "-2");
}

// The creation stage counts when any character cleared it; a record of failures only
// is no clear.
TEST_F(GuildRulesTest, AnyCharactersClearOfTheStageCounts)
{
    const std::string gold = R"("2": [{"Type": "1", "Count": "150000", "MaxTime": "2020-01-01 00:00:00"}])";
    // The row for stage 11200 exists but shows only failures, so a check for the mere presence of
    // a record would wrongly let Fay through.
    const std::string fay = Prepare(
        "fay", "Fay",
        R"("device": "dev-fay", "tables": {)" + gold +
            R"(, "5": [{"Slot Index": "0", "Stage ID": "11200", "Perfect": "0", "Good": "0", "NotBad": "0",
                        "Failed": "2"}]}, "characters": [{"slot": 0, "level": 10}])");
    // The first character has no clear and the second has, so a check of slot 0 alone would refuse
    // him.
    const std::string gus = Prepare("gus", "Gus",
                                    R"("device": "dev-gus", "tables": {)" + gold +
                                        R"(}, "characters": [{"slot": 0, "level": 10},
                                        {"slot": 1, "level": 10, "cleared": [10500, 11200]}])");
    EXPECT_EQ(Create("fay", fay, "Oak Hall"), "-1");
    EXPECT_EQ(Create("gus", gus, "Oak Hall"), "0");
}

// Another player's character rows name the guild and carry its symbol; -1 without one.
TEST_F(GuildRulesTest, CharacterRowsNameTheGuild)
{
    const std::string ann = Player("ann", "Ann");
    const std::string bo = Player("bo", "Bo");
    // Create sends symbol 0, which makes 0 a real symbol. That is why a player without a guild
    // needs -1 and not 0.
    ASSERT_EQ(Create("ann", ann, "Oak Hall"), "0");
    const auto member = Call("jq_frienddetailinfo", {{"TOKEN", "1"}, {"lFriendNo", ann}});
    EXPECT_EQ(Field(member, 0, 0, "Guild Name"), "Oak Hall");
    EXPECT_EQ(Field(member, 0, 0, "Guild Symbol"), "0");
    const auto loner = Call("jq_frienddetailinfo", {{"TOKEN", "1"}, {"lFriendNo", bo}});
    EXPECT_EQ(Field(loner, 0, 0, "Guild Symbol"), "-1");
    // The name field is left out of the row altogether, not sent as an empty text.
    EXPECT_FALSE(Rows(loner, 0).at(0).contains("Guild Name"));
}

TEST_F(GuildRulesTest, JoiningAnswersEveryResultCode)
{
    const std::string ann = Player("ann", "Ann");
    // Bo is level 20 so that he can later enter Elm Gate, which turns Dee away at level 10.
    const std::string bo = Player("bo", "Bo", "150000", "0", true, 20);
    const std::string cy = Player("cy", "Cy");
    const std::string dee = Player("dee", "Dee");
    Player("eve", "Eve");
    Player("fay", "Fay");
    // Cy is a plain member at position 0: he may invite, but his attempt to answer Bo's request is
    // refused.
    const std::string oak = Guild(
        R"({"name": "Oak Hall", "recruitType": 1, "members": [{"account": "Ann", "position": 255}, "Cy"]})");
    const std::string elm =
        Guild(R"({"name": "Elm Gate", "recruitType": 0, "recruitLevel": 1, "members": ["Fay"]})");
    const std::string ash = Guild(R"({"name": "Ash Keep", "recruitType": 2, "members": ["Eve"]})");
    std::string members = R"({"name": "Full House", "recruitType": 0, "members": [)";
    // Thirty members is the limit in the basic chart. The guild is open to all and asks no level,
    // so the refusal of Dee can only come from its being full.
    for (int i = 0; i < 30; ++i) {
        members +=
            (i > 0 ? ", \"" : "\"") + Player("filler" + std::to_string(i), "F" + std::to_string(i)) + "\"";
    }
    const std::string full = Guild(members + "]}");
    struct Case {
        const char* what;
        std::string id;
        int action;
        std::string account;
        std::string guild;
        const char* result;
        const char* status;
    };
    // The cases form one story on shared state. Bo asks, takes it back, asks again and is
    // accepted; only then can he be refused for being in a guild. Dee's three refusals leave her
    // free to accept the later invitation. Moving a case changes what those after it should
    // answer.
    const std::vector<Case> cases = {
        {"a request kept", "bo", 1, bo, oak, "0", "0"},
        {"for another", "cy", 1, bo, oak, "-110", ""},
        {"taken back", "bo", 0, bo, oak, "0", "0"},
        {"taken back twice", "bo", 0, bo, oak, "-103", ""},
        {"asked again", "bo", 1, bo, oak, "0", "0"},
        {"a member answers it", "cy", 3, bo, oak, "-110", ""},
        {"the owner accepts it", "ann", 3, bo, oak, "0", "1"},
        {"asking while in a guild", "bo", 1, bo, elm, "-106", ""},
        {"asking an invite-only guild", "dee", 1, dee, ash, "-105", ""},
        {"asking too low", "dee", 1, dee, elm, "-1102", ""},
        {"asking a full guild", "dee", 1, dee, full, "-1104", ""},
        {"no such guild", "dee", 1, dee, "999", "-103", ""},
        {"a member invites", "cy", 2, dee, oak, "0", "0"},
        {"a stranger invites", "dee", 2, bo, ash, "-110", ""},
        {"the invitation accepted", "dee", 3, dee, oak, "0", "1"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop, so that the status of one case cannot pass for that of the
        // next.
        std::string status;
        EXPECT_EQ(Invite(c.id, c.action, c.account, c.guild, &status), c.result) << c.what;
        EXPECT_EQ(status, c.status) << c.what;
    }
    EXPECT_EQ(Positions(oak),
              (std::map<std::string, std::string>{{"Ann", "255"}, {"Bo", "0"}, {"Cy", "0"}, {"Dee", "0"}}));
    // A request waits on the guild's request list and the player's own.
    const std::string gus = Player("gus", "Gus");
    // Gus now waits in both directions: the same pending entry is read once through the guild and
    // once through his own account.
    EXPECT_EQ(Invite("gus", 1, gus, oak), "0");
    EXPECT_EQ(Rows(Call("jq_guild_load_ask", {{"TOKEN", "01"}, {"iGuildNo", oak}}), 0)[0].at("User Name"),
              "Gus");
    EXPECT_EQ(Rows(Call("jq_guild_load_invite", {{"TOKEN", "01"}, {"lAccNo", gus}}), 0)[0].at("Name"),
              "Oak Hall");
    // A kicked member waits a day to join anywhere; the load counts the wait.
    SetClock("2030-01-10 10:00:00");
    // The kick happens at a known time, so the wait can be measured. Bo is refused a moment later
    // even though Elm Gate is another guild.
    EXPECT_EQ(Result(Member("ann", 3, oak, bo)), "0");
    EXPECT_EQ(Invite("bo", 1, bo, elm), "-107");
    SetClock("2030-01-10 13:00:00");
    // Three hours after the kick the field shows 3 × 3600 = 10800, the time already passed and not
    // the time left. The tolerance of 2 allows for seconds that run by during the calls. Once the
    // day is over it reads 0.
    EXPECT_NEAR(
        std::stoi(Field(Call("jq_guild_load", {{"TOKEN", "1"}, {"lAccNo", bo}}), 0, 0, "My DeletedSecond")),
        10800, 2);
    SetClock("2030-01-11 10:00:05");
    EXPECT_EQ(Field(Call("jq_guild_load", {{"TOKEN", "01"}, {"lAccNo", bo}}), 0, 0, "My DeletedSecond"), "0");
    std::string status;
    // Elm Gate takes players without a request, so asking is enough and the status is 1 at once.
    EXPECT_EQ(Invite("bo", 1, bo, elm, &status), "0");
    EXPECT_EQ(status, "1");
}

TEST_F(GuildRulesTest, ListsShowWhatAPlayerMayJoinAndWhoAsked)
{
    Player("ann", "Ann");
    Player("bo", "Bo");
    Player("cy", "Cy");
    Player("eve", "Eve");
    const std::string fay = Player("fay", "Fay");
    // Gus is kept in a second game database, while Dee stays in the default one. The query for the
    // askers' characters further down depends on this split.
    const std::string gus = Player("gus", "Gus", "0", "0", true, 10, R"("gameDb": 2)");
    const std::string dee = Player("dee", "Dee", "0", "0", true, 10, R"("friends": ["Eve", "Fay"])");
    const std::string oak =
        Guild(R"({"name": "Oak Hall", "recruitType": 1, "honor": 100, "members": ["Ann"]})");
    Guild(R"({"name": "Elm Gate", "recruitType": 0, "honor": 300, "members": ["Bo"]})");
    Guild(R"({"name": "Ash Keep", "recruitType": 2, "honor": 500, "members": ["Cy"], "invites": ["Dee"]})");
    // High Tower would lead the offers over Elm Gate with its 400 honor, so its absence shows that
    // the level limit is applied and is not a matter of order.
    Guild(R"({"name": "High Tower", "recruitLevel": 1, "honor": 400, "members": ["Eve"]})");
    const auto names = [](const engine::Json& reply, int table) {
        std::vector<std::string> found;
        for (const auto& row : Rows(reply, table)) {
            found.push_back(row.at("Name"));
        }
        return found;
    };
    // Dee is level 10 with one open invitation. The call is repeated through this lambda because
    // her list changes once she has asked a guild.
    const auto recommend = [&] { return Call("jq_guild_recommend", {{"TOKEN", "1"}, {"lAccNo", dee}}); };
    // Invitations first, then what the player may join by honor; not the invite-only
    // guild nor one above the player's level.
    auto offered = recommend();
    EXPECT_EQ(names(offered, 0), std::vector<std::string>{"Ash Keep"});
    // Sorted by falling honor, 300 before 100, although Oak Hall was made first.
    EXPECT_EQ(names(offered, 1), (std::vector<std::string>{"Elm Gate", "Oak Hall"}));
    EXPECT_TRUE(names(offered, 2).empty());
    EXPECT_EQ(Rows(offered, 1)[1].at("Member Count"), "1");
    // A guild asked already waits among the player's requests instead.
    ASSERT_EQ(Invite("dee", 1, dee, oak), "0");
    ASSERT_EQ(Invite("gus", 1, gus, oak), "0");
    EXPECT_EQ(names(recommend(), 1), std::vector<std::string>{"Elm Gate"});
    EXPECT_EQ(names(Call("jq_guild_search", {{"TOKEN", "01"}, {"strName", "Hall"}}), 0),
              std::vector<std::string>{"Oak Hall"});
    EXPECT_TRUE(names(Call("jq_guild_search", {{"TOKEN", "01"}, {"strName", "Moss"}}), 0).empty());
    // The askers' characters come by the database that holds them.
    const auto askers = [&](const char* token) {
        std::vector<std::string> found;
        for (const auto& row : Rows(
                 Call("jq_guild_load_charinfo", {{"TOKEN", token}, {"iGuildNo", oak}, {"btType", "1"}}), 0)) {
            found.push_back(row.at("Member ID"));
        }
        return found;
    };
    // The token selects the database: 01 brings only Dee and 2 only Gus, though both have asked
    // the same guild. A client has to ask each database to see all the askers.
    EXPECT_EQ(askers("01"), std::vector<std::string>{dee});
    EXPECT_EQ(askers("2"), std::vector<std::string>{gus});
    // Friends who have no guild may be invited.
    const auto friends = Rows(Call("jq_guild_load_invite_friend", {{"TOKEN", "01"}, {"lAccNo", dee}}), 0);
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].at("User ID"), fay);
    EXPECT_EQ(
        Field(Call("jq_guild_load_invite_friendinfo", {{"TOKEN", "1"}, {"lAccNo", dee}, {"btType", "0"}}), 0,
              0, "Friend No"),
        fay);
}

TEST_F(GuildRulesTest, AFriendHoldingTheGuildsInvitationIsNotOfferedAgainUntilAnswering)
{
    const std::string bo = Player("bo", "Bo");
    const std::string ann = Player("ann", "Ann", "0", "0", true, 10, R"("friends": ["Bo"])");
    // Ann owns the guild and has Bo as her one friend, so each list below holds either him or
    // nobody.
    const std::string oak =
        Guild(R"({"name": "Oak Hall", "members": [{"account": "Ann", "position": 255}]})");
    const auto offered = [&] {
        std::vector<std::string> found;
        for (const auto& row :
             Rows(From("ann", "jq_guild_load_invite_friend", {{"TOKEN", "01"}, {"lAccNo", ann}}), 0)) {
            found.push_back(row.at("User ID"));
        }
        return found;
    };
    // The character query has to follow the same rule as the friend list. Both are checked at each
    // step, so that a friend hidden in one cannot still appear in the other.
    const auto characters = [&] {
        return Rows(From("ann", "jq_guild_load_invite_friendinfo",
                         {{"TOKEN", "1"}, {"lAccNo", ann}, {"btType", "0"}}),
                    0)
            .size();
    };
    EXPECT_EQ(offered(), std::vector<std::string>{bo});
    EXPECT_EQ(characters(), 1u);
    // A pending invitation hides Bo from both lists. His refusal, action 0 sent from his own
    // device, brings him back.
    ASSERT_EQ(Invite("ann", 2, bo, oak), "0");
    EXPECT_TRUE(offered().empty()) << "invited, awaiting an answer";
    EXPECT_EQ(characters(), 0u);
    // Refused: the friend may be invited again.
    ASSERT_EQ(Invite("bo", 0, bo, oak), "0");
    EXPECT_EQ(offered(), std::vector<std::string>{bo});
}

TEST_F(GuildRulesTest, MemberActionsFollowThePositionTable)
{
    const std::string ann = Player("ann", "Ann");
    const std::string bo = Player("bo", "Bo");
    // Another database holds Cy; the officers' calls carry their own.
    const std::string cy = Player("cy", "Cy", "0", "0", true, 10, R"("gameDb": 2)");
    const std::string oak =
        Guild(R"({"name": "Oak Hall", "members": [{"account": "Ann", "position": 255}, "Bo", "Cy"]})");
    struct Case {
        const char* what;
        std::string id;
        int action;
        std::string account;
        int grade;
        const char* result;
    };
    // The cases run as one sequence, and each starts from the positions the earlier ones left. The
    // kick by a deputy succeeds only because the owner has just put Cy back to 100: while both
    // stood at 200, Bo's attempt to demote him was refused. So one may raise others up to one's
    // own position but act only on those below it.
    const std::vector<Case> cases = {
        {"a member promotes", "bo", 1, cy, 100, "-110"},
        {"from no member's device", kNoDevice, 1, cy, 100, "-110"},
        {"the owner makes an elder", "ann", 1, bo, 100, "0"},
        {"an elder kicks", "bo", 3, cy, 0, "-110"},
        {"the owner makes a deputy", "ann", 1, bo, 200, "0"},
        {"a deputy makes an elder", "bo", 1, cy, 100, "0"},
        // Positions compare as numbers: a deputy may raise an elder to its own place.
        {"a deputy makes a deputy", "bo", 1, cy, 200, "0"},
        {"a deputy demotes a deputy", "bo", 1, cy, 100, "-110"},
        {"the owner demotes a deputy", "ann", 1, cy, 100, "0"},
        {"a deputy demotes the owner", "bo", 1, ann, 0, "-110"},
        {"a deputy hands over", "bo", 1, cy, 255, "-110"},
        {"no such position", "ann", 1, cy, 50, "-110"},
        {"a deputy kicks an elder", "bo", 3, cy, 0, "0"},
        {"kicking one gone", "ann", 3, cy, 0, "-103"},
        {"the owner leaves his members", "ann", 3, ann, 0, "-1103"},
        {"the owner hands over", "ann", 1, bo, 255, "0"},
        {"the new owner leaves his members", "bo", 3, bo, 0, "-1103"},
        {"the old owner leaves", "ann", 3, ann, 0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Result(Member(c.id, c.action, oak, c.account, c.grade)), c.result) << c.what;
        // The positions are checked here in the middle of the sequence, since the cases that
        // follow overwrite them.
        if (std::string(c.what) == "a deputy makes a deputy") {
            EXPECT_EQ(Positions(oak),
                      (std::map<std::string, std::string>{{"Ann", "255"}, {"Bo", "200"}, {"Cy", "200"}}));
        }
    }
    // Only Bo is left: Cy was kicked and Ann left after handing over. The owner cannot leave while
    // there are other members, which is why both attempts before that got -1103.
    EXPECT_EQ(Positions(oak), (std::map<std::string, std::string>{{"Bo", "255"}}));
    // Alone, the owner dissolves the guild: no search finds it.
    EXPECT_EQ(Result(Member("bo", 3, oak, bo)), "0");
    // With its last member gone the guild disappears, where the same action by a member of a
    // larger guild only removes that member.
    EXPECT_TRUE(Rows(Call("jq_guild_search", {{"TOKEN", "01"}, {"strName", "Oak"}}), 0).empty());
    EXPECT_EQ(GuildNoOf(bo), "0");
}

TEST_F(GuildRulesTest, TakeoverNeedsSevenDaysOfAbsence)
{
    Player("ann", "Ann");
    const std::string bo = Player("bo", "Bo");
    // Ann is prepared as absent for six days, one short of what a takeover needs.
    const std::string oak =
        Guild(R"({"name": "Oak Hall", "members": [{"account": "Ann", "position": 255, "days": 6}, "Bo"]})");
    const auto login = [&](const std::string& name) {
        for (const auto& row :
             Rows(Call("jq_guild_load_member", {{"TOKEN", "01"}, {"iGuildNo", oak}, {"lAccountNo", "0"}}),
                  0)) {
            if (row.at("Name") == name) {
                return row.at("Login Date");
            }
        }
        return std::string();
    };
    // The field holds seconds since the last login, not a date: 6 × 86400 = 518400, with a few
    // seconds of leeway for the time the test itself takes.
    EXPECT_NEAR(std::stoi(login("Ann")), 6 * 86400, 5);
    // The same call as the one that succeeds below, so the only difference between the two answers
    // is the clock.
    EXPECT_EQ(Result(Member("bo", 5, oak, bo, 255)), "-110");
    SetClock("2030-01-11 09:31:00");
    // Only for oneself, and only for the owner's place.
    EXPECT_EQ(Result(Member("ann", 5, oak, bo, 255)), "-110");
    EXPECT_EQ(Result(Member("bo", 5, oak, bo, 200)), "-110");
    EXPECT_EQ(Result(Member("bo", 5, oak, bo, 255)), "0");
    // The old owner falls to position 0 and stays in the guild.
    EXPECT_EQ(Positions(oak), (std::map<std::string, std::string>{{"Ann", "0"}, {"Bo", "255"}}));
}

TEST_F(GuildRulesTest, SkillsSpendPointsUpToTheirMaximum)
{
    // 400 odin is 100 short of the reset price of 500 in the basic chart.
    const std::string ann = Player("ann", "Ann", "0", "400");
    const std::string bo = Player("bo", "Bo");
    const std::string oak =
        Guild(R"({"name": "Oak Hall", "points": 3, "members": [{"account": "Ann", "position": 255}, "Bo"]})");
    struct Case {
        const char* what;
        std::string id;
        int action;
        int skill;
        const char* result;
        const char* points;
    };
    // The points run 3, 2, 1: skill 2 costs 1 a level and ends at its maximum of 2. With 1 point
    // left, skill 3 at a price of 2 is out of reach. Skill 1 follows the grade and is refused even
    // for the owner.
    const std::vector<Case> cases = {
        {"a member raises", "bo", 2, 2, "-110", ""},   {"the automatic one", "ann", 2, 1, "-110", ""},
        {"no such kind", "ann", 2, 5, "-110", ""},     {"a raise", "ann", 2, 2, "0", "2"},
        {"to the maximum", "ann", 2, 2, "0", "1"},     {"past the maximum", "ann", 2, 2, "-1102", ""},
        {"short of points", "ann", 2, 3, "-1102", ""}, {"a reset short of odin", "ann", 4, 0, "-2", ""},
    };
    const std::vector<Case> withOdin = {
        {"a member resets", "bo", 4, 0, "-110", ""},
        {"a reset refunds the points", "ann", 4, 0, "0", "3"},
    };
    auto run = [&](const std::vector<Case>& list) {
        for (const auto& c : list) {
            const auto reply = Member(c.id, c.action, oak, c.id == "ann" ? ann : bo, 0, c.skill);
            EXPECT_EQ(Result(reply), c.result) << c.what;
            // The points come back only on success. On a refusal the field is absent, hence the
            // empty text in those cases.
            EXPECT_EQ(Field(reply, 2, 0, "Skill Point"), c.points) << c.what;
        }
    };
    run(cases);
    const auto levels = [&] {
        std::vector<std::string> found;
        for (const auto& row : Rows(Call("jq_guild_load_skill", {{"TOKEN", "01"}, {"iGuildNo", oak}}), 0)) {
            found.push_back(row.at("Level"));
        }
        return found;
    };
    EXPECT_EQ(levels(), (std::vector<std::string>{"0", "2", "0", "0"}));
    // Replaces Ann's account with one holding 600 odin. The guild keeps her as its owner, so the
    // second list carries on from the levels just checked.
    Player("ann", "Ann", "0", "600");
    run(withOdin);
    // The reset took 500 of the 600 odin and gave back the 2 points spent, 1 + 2 = 3. After the
    // restart the levels must still be 0, so the reset was saved.
    EXPECT_EQ(LoadedResource(Server(), ann, "2"), "100");
    Restart();
    EXPECT_EQ(levels(), (std::vector<std::string>{"0", "0", "0", "0"}));
}

TEST_F(GuildRulesTest, InformationChangesThreeTimesAServerDay)
{
    const std::string ann = Player("ann", "Ann");
    const std::string bo = Player("bo", "Bo");
    Guild(
        R"({"name": "Oak Hall", "members": [{"account": "Ann", "position": 255}, {"account": "Bo", "position": 200}]})");
    const auto save = [&](const std::string& account, const std::string& description) {
        // Sent without a player's device, so the account in the query is what decides whose rights
        // apply.
        return Result(Call("jq_guild_save_information", {{"TOKEN", "01"},
                                                         {"lAccNo", account},
                                                         {"iRecruitRegion", "1"},
                                                         {"btRecruitType", "0"},
                                                         {"btRecruitLevel", "1"},
                                                         {"strDescription", description}}));
    };
    // Bo is a deputy, and only position 255 has the settings flag in the chart. His refusal and
    // the overlong text, 61 characters against 60, do not use up changes: three still succeed
    // afterwards.
    EXPECT_EQ(save(bo, "mine"), "-1");
    EXPECT_EQ(save(ann, std::string(61, 'x')), "-3");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(save(ann, "one\\ntwo"), "0") << i;
    }
    EXPECT_EQ(save(ann, "late"), "-2");
    const auto load = Call("jq_guild_load", {{"TOKEN", "01"}, {"lAccNo", ann}});
    // The description was sent with a backslash and an n and comes back with a real line feed, so
    // the server turns one into the other. The notice board does not: there the text stays as it
    // was sent.
    EXPECT_EQ(Field(load, 1, 0, "Description"), "one\ntwo");
    EXPECT_EQ(Field(load, 1, 0, "Region"), "1");
    // The limit goes by calendar day of the server clock, so midnight is enough to allow changes
    // again; no full 24 hours have to pass.
    SetClock("2030-01-11 00:00:00");
    EXPECT_EQ(save(ann, "next day"), "0");
}

TEST_F(GuildRulesTest, NoticesPageSevenRowsAnnouncementsFirst)
{
    const std::string ann = Player("ann", "Ann");
    const std::string bo = Player("bo", "Bo");
    Guild(
        R"({"name": "Oak Hall", "members": [{"account": "Ann", "position": 255}, {"account": "Bo", "position": 100}]})");
    // Type 0 is an announcement and 1 an ordinary notice. Action 0 writes, and 1 removes the
    // notice whose number is passed.
    const auto write = [&](const std::string& id, const std::string& account, int type,
                           const std::string& title, const std::string& seq = "0", int action = 0) {
        return From(id, "jq_save_guild_notice_1",
                    {{"TOKEN", "01"},
                     {"lAccNo", account},
                     {"btAction", std::to_string(action)},
                     {"iSeqNo", seq},
                     {"btType", std::to_string(type)},
                     {"strTitle", title},
                     {"strBody", "body\\nline"}});
    };
    const auto titles = [](const engine::Json& reply) {
        std::vector<std::string> found;
        for (const auto& row : Rows(reply, 0)) {
            found.push_back(row.at("Title"));
        }
        return found;
    };
    EXPECT_EQ(TopResult(write("ann", ann, 0, "rules")), "0");
    // Bo stands at position 100 and may not write announcements, though his ordinary notice
    // further down is accepted.
    EXPECT_EQ(TopResult(write("bo", bo, 0, "mine")), "-1");
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(TopResult(write("ann", ann, 1, "n" + std::to_string(i))), "0");
    }
    // Writing answers with the first page, so the board can be read from the reply. There are nine
    // notices by now: one announcement, n1 to n7 and Bo's.
    const auto board = write("bo", bo, 1, "bo");
    // Seven rows a page, the first one led by the announcements.
    EXPECT_EQ(titles(board), (std::vector<std::string>{"rules", "bo", "n7", "n6", "n5", "n4", "n3"}));
    EXPECT_EQ(Field(board, 0, 1, "Text"), "body\\nline");
    EXPECT_EQ(Field(board, 0, 1, "NickName"), "Bo");
    // The number of n3, the last row shown. The next page asks for what is older than it, and gets
    // n2 and n1 without the announcement being repeated.
    const std::string lastShown = Field(board, 0, 6, "SeqNo");
    const auto page = [&](const std::string& last) {
        return Call("jq_load_guild_notice_1", {{"TOKEN", "01"}, {"lAccNo", bo}, {"iLastNo", last}});
    };
    // The largest 32-bit number stands above all the notices, so it asks for the first page and
    // must match what writing returned.
    EXPECT_EQ(titles(page("2147483647")), titles(board));
    EXPECT_EQ(titles(page(lastShown)), (std::vector<std::string>{"n2", "n1"}));
    EXPECT_TRUE(titles(page(Field(page(lastShown), 0, 1, "SeqNo"))).empty());
    // The author or the owner removes a notice; an elder not another's.
    const std::string rules = Field(board, 0, 0, "SeqNo");
    const std::string mine = Field(board, 0, 1, "SeqNo");
    // The account passed here is the notice's author while the device names the one acting, so Bo
    // cannot remove Ann's announcement by sending her account. In the next call Ann, as owner,
    // removes Bo's notice, and n2 moves up to fill the page of seven.
    EXPECT_EQ(TopResult(write("bo", ann, 0, "", rules, 1)), "-1");
    EXPECT_EQ(titles(write("ann", bo, 1, "", mine, 1)),
              (std::vector<std::string>{"rules", "n7", "n6", "n5", "n4", "n3", "n2"}));
}

TEST_F(GuildRulesTest, RankingPagesTwentyGuildsByHonor)
{
    std::string own;
    for (int i = 0; i < 25; ++i) {
        const std::string id = "p" + std::to_string(i);
        const std::string account = Player(id, "P" + std::to_string(i));
        // Honor rises with the number, from 0 for G0 to 240 for G24, so the ranking is the reverse
        // of the order in which the guilds are made. An order by creation would not pass.
        Guild(R"({"name": "G)" + std::to_string(i) + R"(", "honor": )" + std::to_string(i * 10) +
              R"(, "members": [{"account": ")" + account + R"(", "position": 255, "honor": 7}]})");
        if (i == 3) {
            own = account;
        }
    }
    // Pages count from 0. 25 guilds make a page of 20, a page of 5 and then empty ones, while a
    // negative page is refused.
    const auto rank = [&](int page) {
        return Call("jq_guild_load_rank",
                    {{"TOKEN", "01"}, {"lAccNo", own}, {"iPage", std::to_string(page)}});
    };
    const auto first = rank(0);
    ASSERT_EQ(Rows(first, 0).size(), 20u);
    EXPECT_EQ(Rows(first, 0)[0].at("Name"), "G24");
    EXPECT_EQ(Rows(first, 0)[19].at("Rank"), "20");
    // G3 has 30 honor, and the 21 guilds from G4 to G24 stand above it, so it is 22nd. The
    // caller's own row comes with page 0 even though the guild itself is listed on page 1.
    EXPECT_EQ(Field(first, 1, 0, "Guild Rank"), "22");
    EXPECT_EQ(Field(first, 1, 0, "Guild Honor"), "30");
    EXPECT_EQ(Field(first, 1, 0, "My Honor"), "7");
    ASSERT_EQ(Rows(rank(1), 0).size(), 5u);
    EXPECT_EQ(Rows(rank(1), 0)[4].at("Name"), "G0");
    EXPECT_TRUE(Rows(rank(2), 0).empty());
    EXPECT_EQ(TopResult(rank(-1)), "-1");
}

TEST_F(GuildRulesTest, AClearedMissionStageCreditsTheMeritItsResultShows)
{
    const std::string ann = Player("ann", "Ann");
    const std::string bo = Player("bo", "Bo");
    const std::string cy = Player("cy", "Cy");
    // The guild starts with 5000 honor and its members with none, so the shares of the guild and
    // of the member can be told apart in the sums.
    Guild(R"({"name": "Oak Hall", "honor": 5000, "members": [{"account": "Ann", "position": 255}, "Bo"]})");
    const auto clear = [&](const std::string& id, const std::string& account, const char* stage,
                           const char* success, const char* repeats) {
        return Result(From(id, "jq_stage_result",
                           {{"TOKEN", "01"},
                            {"lAccNo", account},
                            {"lCharNo", CharacterOf(account)},
                            {"iStageID", stage},
                            {"btSuccess", success},
                            {"iSecond", "60"},
                            {"lGold", "0"},
                            {"lEXP", "0"},
                            {"iRepeatCount", repeats},
                            {"btTutorial", "0"},
                            {"iUsePotionCount", "0"}}));
    };
    // The guild's honor and the member's, as the guild ranking tells them.
    const auto honor = [&](const std::string& account) {
        // Joins the two values in one text such as "5010 10", guild first and member second, so
        // that each step can be written as a pair.
        const auto rank = Call("jq_guild_load_rank", {{"TOKEN", "01"}, {"lAccNo", account}, {"iPage", "0"}});
        return Field(rank, 1, 0, "Guild Honor") + " " + Field(rank, 1, 0, "My Honor");
    };
    struct Step {
        const char* who;
        const char* stage;
        const char* success;
        const char* repeats;
        const char* ann;
        const char* bo;
    };
    // The totals are cumulative, so the order counts. A sweep of three adds 3 × 10 to both the
    // guild and the member. The sweep of 50 adds only 100, which shows that at most ten clears are
    // counted: the guild goes from 5050 to 5150 and Bo from 10 to 110.
    const Step steps[] = {
        // One clear, then a sweep of three: the chart's 10 each.
        {"ann", "10100", "1", "1", "5010 10", "5010 0"},
        {"ann", "10100", "1", "3", "5040 40", "5040 0"},
        // A failure and a hunting field's result earn none.
        {"ann", "10100", "0", "1", "5040 40", "5040 0"},
        {"ann", "60101", "1", "1", "5040 40", "5040 0"},
        // Another member's clear is his own and the guild's.
        {"bo", "10100", "1", "1", "5050 40", "5050 10"},
        // A sweep counts no more clears than a sweep can run.
        {"bo", "10100", "1", "50", "5150 40", "5150 110"},
        // Outside a guild a clear credits nobody.
        {"cy", "10100", "1", "1", "5150 40", "5150 110"},
    };
    for (const auto& step : steps) {
        const std::string account = std::string(step.who) == "ann"  ? ann
                                    : std::string(step.who) == "bo" ? bo
                                                                    : cy;
        EXPECT_EQ(clear(step.who, account, step.stage, step.success, step.repeats), "0") << step.who;
        // Both members are read after each step, so honor credited to the wrong one would show at
        // once.
        EXPECT_EQ(honor(ann), step.ann) << step.who << " " << step.stage << " x" << step.repeats;
        EXPECT_EQ(honor(bo), step.bo) << step.who << " " << step.stage << " x" << step.repeats;
    }
    // Kept over a restart.
    Restart();
    EXPECT_EQ(honor(bo), "5150 110");
}

// Guild notices on the socket port, relayed to the guild's chat room when the guilds
// file shows what they tell.
class GuildNoticeRelayTest : public GuildRulesTest {
protected:
    // Prepares a deployment with test keys for the socket port but hands back the installed file's
    // path. Failing to make it is reported here, because the logins later on would only fail
    // without a reason.
    fs::path DeploymentFile() override
    {
        const fs::path installed = engine::Settings::InstallFolder() / "deployment.json";
        EXPECT_TRUE(UseTestKeysDeployment(installed, engine::Settings::DataFolder() /
                                                         "devserver-guild-deployment.json"));
        return installed;
    }

    // Environment variables belong to the whole process, so this one is cleared before the next
    // test starts.
    void TearDown() override { ::unsetenv("SOLVANE_DEPLOYMENT"); }

    std::unique_ptr<SocketPeer> LogIn(int type, const std::string& account, const std::string& name,
                                      int group)
    {
        // Waits for the login acknowledgement before handing the peer out. Without that, a notice
        // sent by another peer could reach the server before this one has joined its room. Type 2
        // is the chat login that carries the guild number; type 1 is the channel login, used with
        // group 0.
        auto peer = std::make_unique<SocketPeer>(Server().SocketPort());
        peer->Send(Frame(kLoginReq, LoginRequest(type, std::stoll(account), name, group, 0)));
        EXPECT_TRUE(peer->ReceiveId(kLoginAck).has_value());
        return peer;
    }

    static Bytes Notice(int action, const std::string& target, int value, const std::string& name)
    {
        // The body is one byte of action, eight of target account, four of value and then the
        // name. What the value means depends on the action: the guild number for a join or a kick,
        // the new position for a change of position.
        return Frame(kGuildReq, Join({Bytes{static_cast<std::uint8_t>(action)}, Le64(std::stoull(target)),
                                      Le32(static_cast<std::uint32_t>(value)), Str(name)}));
    }

    // The actions of the guild notices a peer received so far.
    static std::vector<int> Heard(SocketPeer& peer)
    {
        // Drain takes the frames off the peer, so a second call returns only what came since the
        // first. Frames with other ids are skipped, and the first body byte of a notice is its
        // action.
        std::vector<int> actions;
        for (const auto& frame : peer.Drain()) {
            if (IdOf(frame) == kGuildAck) {
                actions.push_back(BodyOf(frame).at(0));
            }
        }
        return actions;
    }

    // The acknowledgement of each request has the id that follows it.
    static constexpr std::int16_t kLoginReq = 4098;
    static constexpr std::int16_t kLoginAck = 4099;
    static constexpr std::int16_t kGuildReq = 4130;
    static constexpr std::int16_t kGuildAck = 4131;
};

TEST_F(GuildNoticeRelayTest, NoticesGoToTheRoomWhenTheGuildsFileAgrees)
{
    const std::string ann = Player("ann", "Ann");
    const std::string bo = Player("bo", "Bo");
    const std::string cy = Player("cy", "Cy");
    const std::string oak = Guild(
        R"({"name": "Oak Hall", "recruitType": 0, "members": [{"account": "Ann", "position": 255}, "Bo"]})");
    const int guild = std::stoi(oak);
    auto annChat = LogIn(2, ann, "Ann", guild);
    auto boChat = LogIn(2, bo, "Bo", guild);
    // Cy belongs to no guild yet, so he is on the channel only. This is the connection from which
    // a joiner announces itself.
    auto cyChannel = LogIn(1, cy, "Cy", 0);
    // A join before the join, a position the file does not show, and the server's own
    // actions go nowhere.
    cyChannel->Send(Notice(0, cy, guild, "Cy"));
    EXPECT_TRUE(Heard(*cyChannel).empty());
    // Bo is still at position 0 in the guilds file, so a notice of 200 does not match it. The very
    // same notice is relayed further down, once the change has really been made.
    annChat->Send(Notice(2, bo, 200, "Bo"));
    annChat->Send(Notice(7, ann, 0, "Ann"));
    annChat->Send(Notice(10, "5", 0, ""));
    EXPECT_TRUE(Heard(*annChat).empty());
    EXPECT_TRUE(Heard(*boChat).empty());

    // The joiner hears its own join on the chat channel; the room, sender included, too.
    ASSERT_EQ(Invite("cy", 1, cy, oak), "0");
    // The same bytes as the first attempt. Only the guilds file has changed, because Oak Hall is
    // open and the request made Cy a member at once.
    cyChannel->Send(Notice(0, cy, guild, "Cy"));
    EXPECT_EQ(Heard(*cyChannel), std::vector<int>{0});
    EXPECT_EQ(Heard(*annChat), std::vector<int>{0});
    EXPECT_EQ(Heard(*boChat), std::vector<int>{0});
    ASSERT_EQ(Result(Member("ann", 1, oak, bo, 200)), "0");
    annChat->Send(Notice(2, bo, 200, "Bo"));
    EXPECT_EQ(Heard(*annChat), std::vector<int>{2});
    EXPECT_EQ(Heard(*boChat), std::vector<int>{2});

    // A kicked member hears it, then is out of the room.
    ASSERT_EQ(Result(Member("ann", 3, oak, bo)), "0");
    // The kick is carried out first and announced after, since the file must already show Bo as
    // gone. He still has to be in the room at that moment to hear it.
    annChat->Send(Notice(6, bo, guild, "Bo"));
    EXPECT_EQ(Heard(*boChat), std::vector<int>{6});
    annChat->Send(Notice(2, ann, 255, "Ann"));
    // Ann's peer was not read after the kick notice, so it holds both in the order they were sent.
    // Bo hears the first and not the second, which shows that he was removed from the room in
    // between.
    EXPECT_EQ(Heard(*annChat), (std::vector<int>{6, 2}));
    EXPECT_TRUE(Heard(*boChat).empty());
}

} // namespace
