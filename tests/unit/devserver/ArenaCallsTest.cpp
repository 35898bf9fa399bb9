// The stand-in's arena over real HTTP and the socket port: its refusals, a bot match
// from the fee check to the result with the points rule, a live pairing whose first
// report fixes both sides, the win maintain, the ranking with its weekly reward and
// champion, and the socket wishes' time-outs.

#include <chrono>
#include <thread>

#include "SocialServer.h"
#include "SocketPeer.h"

namespace {

using namespace social;

constexpr std::int16_t kLoginReq = 4098;
constexpr std::int16_t kLoginAck = 4099;
constexpr std::int16_t kChangeGroupReq = 4100;
constexpr std::int16_t kLeaveAck = 4105;
constexpr std::int16_t kPvpReq = 4110;
constexpr std::int16_t kPvpAck = 4111;
constexpr int kArenaStage = 110101;

class ArenaCallsTest : public SocialServerTest {
protected:
    void SetUp() override
    {
        SocialServerTest::SetUp();
        // Ten reward rows for Silver and Gold: odin for the first three grades, then gold.
        std::vector<Fields> rewards;
        int id = 1;
        for (int league : {1, 2}) {
            for (int grade = 0; grade < 10; ++grade) {
                const bool odin = grade < 3;
                rewards.push_back({{"iID", std::to_string(id++)},
                                   {"btLeague", std::to_string(league)},
                                   {"btGrade", std::to_string(grade)},
                                   {"btType", grade < 6 ? "0" : "1"},
                                   {"iValue", std::to_string(grade < 6 ? grade + 1 : 25 * (grade - 5))},
                                   {"iRewardGold", odin ? "0" : std::to_string(1000 * (10 - grade))},
                                   {"iRewardZiro", odin ? std::to_string(100 * league - 10 * grade) : "0"},
                                   {"btRewardType", odin ? "1" : "0"}});
            }
        }
        auto charts = engine::Json::Object();
        charts.Set("JQ_1VS1ARENA_REWARD_CHART", Packed(rewards));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_arena_chart.vorp", "jq_arena_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
    }

    // The socket port needs the test keys.
    fs::path DeploymentFile() override
    {
        const fs::path installed = engine::Settings::InstallFolder() / "deployment.json";
        EXPECT_TRUE(UseTestKeysDeployment(installed, engine::Settings::DataFolder() /
                                                         "devserver-arena-deployment.json"));
        return installed;
    }

    void TearDown() override { ::unsetenv("SOLVANE_DEPLOYMENT"); }

    // A player on device "dev-<id>" with one character in slot 0, its keys and odin,
    // and an arena record.
    std::string Player(const std::string& id, const std::string& nickname, int keys, int odin,
                       const std::string& arena = "")
    {
        auto resource = [](int type, int count) {
            return R"({"Type": ")" + std::to_string(type) + R"(", "Count": ")" + std::to_string(count) +
                   R"(", "MaxTime": "2020-01-01 00:00:00"})";
        };
        const std::string account =
            Prepare(id, nickname,
                    R"("device": "dev-)" + id + R"(", "tables": {"2": [)" + resource(1, 0) + ", " +
                        resource(2, odin) + ", " + resource(304, keys) + ", " + resource(4, 0) + ", " +
                        resource(401, 0) + R"(]}, "characters": [{"slot": 0)" +
                        (arena.empty() ? "" : R"(, "arena": )" + arena) + "}]");
        m_characters[account] = CharacterOf(account, 0);
        m_devices[account] = "dev-" + id;
        return account;
    }

    // A call from the device of the account it names, as a client's calls come.
    engine::Json Call(const std::string& call, const Query& query)
    {
        std::string device;
        for (const auto& [name, value] : query) {
            if ((name == "lAccNo" || name == "lAccountNo") && m_devices.contains(value)) {
                device = m_devices.at(value);
            }
        }
        return From(device, call, query);
    }

    engine::Json From(const std::string& device, const std::string& call, const Query& query)
    {
        return Server().Call("world1", call, query, {{"Device-Id", device}});
    }

    Query Who(const std::string& account) const
    {
        return {{"TOKEN", "01"},
                {"strDeviceID", "d"},
                {"lAccNo", account},
                {"lCharNo", m_characters.at(account)}};
    }

    engine::Json Fee(const std::string& account, int fee)
    {
        auto query = Who(account);
        query.insert(query.end(), {{"btFeeType", std::to_string(fee)}, {"btTutorial", "0"}});
        return Call("jq_1vs1arena_check_fee", query);
    }

    engine::Json Pay(const std::string& account, int fee, const std::string& serial, int tutorial = 0)
    {
        auto query = Who(account);
        query.insert(query.end(), {{"btPayType", std::to_string(fee)},
                                   {"iSerialNo", serial},
                                   {"btTutorial", std::to_string(tutorial)}});
        return Call("jq_1vs1arena_start_payment", query);
    }

    engine::Json Report(const std::string& account, const std::string& serial, bool win)
    {
        auto query = Who(account);
        query.insert(query.end(), {{"iArenaSerialNo", serial}, {"btWin", win ? "1" : "0"}});
        return Call("jq_1vs1arena_result", query);
    }

    engine::Json Bot(const std::string& account) { return Call("jq_1vs1arena_bot", Who(account)); }

    engine::Json Info(const std::string& account)
    {
        return Call("jq_1vs1arena_info",
                    {{"TOKEN", "01"}, {"lAccountNo", account}, {"lCharNo", m_characters.at(account)}});
    }

    engine::Json Maintain(const std::string& account, const std::string& serial, int odin)
    {
        return Call("jq_1vs1arena_win_maintain", {{"TOKEN", "01"},
                                                  {"strDeviceID", "d"},
                                                  {"lAccNo", account},
                                                  {"iSerialNo", serial},
                                                  {"lZiro", std::to_string(odin)}});
    }

    // The count of a resource in a reply's table.
    static std::string Count(const engine::Json& reply, int table, int type)
    {
        for (const auto& row : Rows(reply, table)) {
            if (row.at("Type") == std::to_string(type)) {
                return row.at("Count");
            }
        }
        return "";
    }

    std::string Held(const std::string& account, int type)
    {
        for (const auto& row : LoadedTable(Server(), account, 2)) {
            if (row.at("Type") == std::to_string(type)) {
                return row.at("Count");
            }
        }
        return "";
    }

    std::unique_ptr<SocketPeer> GameRoom(const std::string& account, const std::string& name)
    {
        auto peer = std::make_unique<SocketPeer>(Server().SocketPort());
        peer->Send(Frame(kLoginReq, LoginRequest(0, std::stoll(account), name, 0, 0)));
        EXPECT_TRUE(peer->ReceiveId(kLoginAck).has_value());
        return peer;
    }

    static Bytes Wish(const std::string& target, const std::string& serial)
    {
        return Frame(kPvpReq, Join({Le64(std::stoull(target)), Le32(kArenaStage), Le32(std::stoul(serial))}));
    }

    std::map<std::string, std::string> m_characters;
    std::map<std::string, std::string> m_devices;
};

TEST_F(ArenaCallsTest, RefusalsChangeNothing)
{
    const std::string ann = Player("ann", "Ann", 0, 99, R"({"points": 30, "win": 1, "streak": 1})");
    const std::string bo = Player("bo", "Bo", 1, 500);
    const std::string bot = Field(Bot(bo), 0, 0, "Serial No");
    ASSERT_NE(bot, "0");
    const auto revival = [&](int odin) {
        return Call(
            "jq_bot_rivival",
            {{"TOKEN", "01"}, {"strDeviceID", "d"}, {"lAccNo", ann}, {"lZiro", std::to_string(odin)}});
    };
    struct Case {
        const char* what;
        engine::Json reply;
        const char* result;
    } const cases[] = {
        {"no key", Fee(ann, 1), "-19"},
        {"too little odin", Fee(ann, 0), "-18"},
        {"another fee type", Fee(bo, 2), "-1"},
        {"an unknown serial", Pay(ann, 1, "999"), "-7"},
        {"another character's serial", Pay(ann, 1, bot), "-7"},
        {"a tutorial with a record", Pay(ann, 1, Field(Bot(ann), 0, 0, "Serial No"), 1), "-7"},
        {"a result before payment", Report(bo, bot, true), "-1"},
        {"a result of an unknown serial", Report(bo, "999", true), "-1"},
        {"a win maintain without a broken streak", Maintain(bo, bot, 100), "-1"},
        {"a revival for other odin", revival(99), "-1"},
        {"a revival short of odin", revival(100), "-10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TopResult(c.reply), "0") << c.what;
        EXPECT_EQ(Result(c.reply), c.result) << c.what;
    }
    EXPECT_EQ(Held(ann, 2), "99");
    EXPECT_EQ(Held(bo, 304), "1");
    EXPECT_EQ(Held(bo, 2), "500");
    // Another account's character or an unknown one: the calls' own refusal.
    EXPECT_EQ(TopResult(Call("jq_1vs1arena_info", {{"TOKEN", "01"}, {"lAccountNo", ann}, {"lCharNo", "1"}})),
              "-1");
    EXPECT_EQ(TopResult(Call("jq_1vs1arena_bot",
                             {{"TOKEN", "01"}, {"lAccNo", ann}, {"lCharNo", m_characters[bo]}})),
              "-1");
}

// The calls name the caller's own account, and a wish names a match of the sender's:
// naming another's from elsewhere changes nothing of it.
TEST_F(ArenaCallsTest, NobodyPlaysAnotherAccountsMatch)
{
    const std::string ann = Player("ann", "Ann", 2, 500);
    const std::string bo = Player("bo", "Bo", 2, 0);
    const std::string cy = Player("cy", "Cy", 2, 0);
    auto annRoom = GameRoom(ann, "Ann");
    auto boRoom = GameRoom(bo, "Bo");
    auto cyRoom = GameRoom(cy, "Cy");
    Fee(bo, 1);
    const std::string serial = Field(Fee(ann, 1), 1, 0, "Serial No");
    ASSERT_NE(serial, "0");

    auto withAnn = [&](Query more) {
        auto query = Who(ann);
        query.insert(query.end(), more.begin(), more.end());
        return query;
    };
    struct Case {
        const char* what;
        const char* call;
        Query query;
    } const cases[] = {
        {"a fee check", "jq_1vs1arena_check_fee", withAnn({{"btFeeType", "1"}, {"btTutorial", "0"}})},
        {"a bot call", "jq_1vs1arena_bot", Who(ann)},
        {"a payment", "jq_1vs1arena_start_payment",
         withAnn({{"btPayType", "1"}, {"iSerialNo", serial}, {"btTutorial", "0"}})},
        {"a cancel", "jq_1vs1arena_cancel", {{"TOKEN", "01"}, {"lAccNo", ann}}},
        {"a revival",
         "jq_bot_rivival",
         {{"TOKEN", "01"}, {"strDeviceID", "d"}, {"lAccNo", ann}, {"lZiro", "100"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TopResult(From("dev-cy", c.call, c.query)), "-1") << c.what;
        EXPECT_EQ(TopResult(From("", c.call, c.query)), "-1") << c.what << " without a device";
    }
    EXPECT_EQ(Held(ann, 304), "2");
    EXPECT_EQ(Held(ann, 2), "500");

    // Cy's wish for Bo under Ann's serial is refused at once and pairs with nothing.
    cyRoom->Send(Wish(bo, serial));
    const auto refused = cyRoom->ReceiveId(kPvpAck, 3000);
    ASSERT_TRUE(refused);
    EXPECT_EQ(BodyOf(*refused).at(0), 1);
    boRoom->Send(Wish(ann, serial));
    EXPECT_FALSE(boRoom->ReceiveId(kPvpAck, 500));
    // The match still stands for its own two.
    EXPECT_EQ(Result(Pay(ann, 1, serial)), "0");
    EXPECT_EQ(Held(ann, 304), "1");
}

TEST_F(ArenaCallsTest, ABotMatchPaysItsEntryAndGainsByTheStreak)
{
    const std::string ann = Player("ann", "Ann", 3, 1000, R"({"points": 30})");
    Player("bo", "Bo", 0, 0, R"({"points": 45})");
    Player("cy", "Cy", 0, 0, R"({"points": 200})");

    // The check spends nothing and queues; after the wait the bot is Bo's character,
    // the nearest in points, with its class and worn gear.
    const auto fee = Fee(ann, 1);
    EXPECT_EQ(Result(fee), "0");
    EXPECT_EQ(Field(fee, 1, 0, "Target No"), "0");
    EXPECT_EQ(Field(fee, 1, 0, "Serial No"), "0");
    EXPECT_EQ(Held(ann, 304), "3");
    auto play = [&](bool win) {
        const auto bot = Bot(ann);
        EXPECT_EQ(Field(bot, 0, 0, "Target No"), "0");
        EXPECT_EQ(Field(bot, 0, 0, "NickName"), "Bo");
        EXPECT_EQ(Field(bot, 1, 0, "CLASS ID"), "1");
        const std::string serial = Field(bot, 0, 0, "Serial No");
        EXPECT_EQ(Result(Pay(ann, 1, serial)), "0");
        return std::pair{serial, Report(ann, serial, win)};
    };
    const auto [first, won] = play(true);
    EXPECT_EQ(Held(ann, 304), "2");
    EXPECT_EQ(Field(won, 0, 0, "Result Win"), "1");
    EXPECT_EQ(Field(won, 0, 0, "Win Count"), "1");
    EXPECT_EQ(Field(won, 0, 0, "Gain Point"), "20");
    EXPECT_EQ(Field(won, 0, 0, "Point"), "50");
    // Fame and potions twice the key entry's rows.
    EXPECT_EQ(Count(won, 1, 4), "40");
    EXPECT_EQ(Count(won, 1, 401), "2");
    EXPECT_EQ(Result(Report(ann, first, true)), "-1");
    EXPECT_EQ(Result(Pay(ann, 1, first)), "-7");

    // A second win in a row: five more; odin pays the premium entry's rows.
    const auto bot = Bot(ann);
    const std::string second = Field(bot, 0, 0, "Serial No");
    ASSERT_EQ(Result(Pay(ann, 0, second)), "0");
    EXPECT_EQ(Held(ann, 2), "850");
    const auto again = Report(ann, second, true);
    EXPECT_EQ(Field(again, 0, 0, "Win Count"), "2");
    EXPECT_EQ(Field(again, 0, 0, "Gain Point"), "30");
    EXPECT_EQ(Field(again, 0, 0, "Gain Total"), "35");
    EXPECT_EQ(Field(again, 0, 0, "Point"), "85");
    EXPECT_EQ(Field(again, 0, 0, "League"), "0");

    // A loss gains the entry once and tells the streak it broke, which 100 odin keeps once.
    const auto [third, lost] = play(false);
    EXPECT_EQ(Field(lost, 0, 0, "Result Win"), "0");
    EXPECT_EQ(Field(lost, 0, 0, "Win Count"), "2");
    EXPECT_EQ(Field(lost, 0, 0, "Gain Point"), "10");
    EXPECT_EQ(Field(lost, 0, 0, "Point"), "95");
    EXPECT_EQ(Result(Maintain(ann, third, 100)), "0");
    EXPECT_EQ(Result(Maintain(ann, third, 100)), "-1");
    EXPECT_EQ(Held(ann, 2), "750");
    Restart();
    const auto info = Info(ann);
    EXPECT_EQ(Field(info, 0, 0, "Point"), "95");
    EXPECT_EQ(Field(info, 0, 0, "Win"), "2");
    EXPECT_EQ(Field(info, 0, 0, "Loss"), "1");
    EXPECT_EQ(Field(info, 0, 0, "Win CR"), "2");
    EXPECT_EQ(Field(info, 0, 0, "Win MR"), "2");
}

TEST_F(ArenaCallsTest, NobodyToFightWithOneAccount)
{
    const std::string ann = Player("ann", "Ann", 1, 0);
    Fee(ann, 1);
    const auto nobody = Bot(ann);
    EXPECT_EQ(Field(nobody, 0, 0, "Target No"), "0");
    EXPECT_EQ(Field(nobody, 0, 0, "Serial No"), "0");
    EXPECT_FALSE(Rows(nobody, 0).at(0).contains("NickName"));
}

TEST_F(ArenaCallsTest, APairingNeedsAGameRoomAndItsFirstReportFixesBoth)
{
    const std::string ann = Player("ann", "Ann", 2, 0);
    const std::string bo = Player("bo", "Bo", 2, 0, R"({"points": 20, "win": 1, "streak": 1})");
    const std::string cy = Player("cy", "Cy", 2, 0);
    auto boRoom = GameRoom(bo, "Bo");
    // Cy waits without a game room and then cancels; Bo waits with one.
    EXPECT_EQ(Field(Fee(cy, 1), 1, 0, "Target No"), "0");
    EXPECT_EQ(Field(Fee(bo, 1), 1, 0, "Target No"), "0");
    const auto paired = Fee(ann, 1);
    EXPECT_EQ(Field(paired, 1, 0, "Target No"), bo);
    const std::string serial = Field(paired, 1, 0, "Serial No");
    ASSERT_NE(serial, "0");
    // Bo's bot call names who targeted it, with the shared serial.
    const auto named = Bot(bo);
    EXPECT_EQ(Field(named, 0, 0, "Target No"), ann);
    EXPECT_EQ(Field(named, 0, 0, "Serial No"), serial);
    EXPECT_EQ(Field(named, 0, 0, "NickName"), "Ann");
    ASSERT_EQ(Result(Pay(ann, 1, serial)), "0");
    ASSERT_EQ(Result(Pay(bo, 1, serial)), "0");
    // A payment sent again after a lost answer is done already: nothing is spent twice.
    EXPECT_EQ(Result(Pay(bo, 1, serial)), "0");
    EXPECT_EQ(Held(bo, 304), "1");

    const auto annWon = Report(ann, serial, true);
    EXPECT_EQ(Field(annWon, 0, 0, "Result Win"), "1");
    // Bo claims a win too: the fixed loss comes back, with Bo's own points.
    const auto boLost = Report(bo, serial, true);
    EXPECT_EQ(Field(boLost, 0, 0, "Result Win"), "0");
    EXPECT_EQ(Field(boLost, 0, 0, "Win Count"), "1");
    EXPECT_EQ(Field(boLost, 0, 0, "Point"), "30");
    EXPECT_EQ(Result(Report(bo, serial, false)), "-1");

    // Cy's cancel took it out of the queue: with Bo gone from the game room, nobody pairs.
    boRoom.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Result(Call("jq_1vs1arena_cancel", {{"TOKEN", "01"}, {"lAccNo", cy}})), "0");
    EXPECT_EQ(Field(Call("jq_1vs1arena_waiting", Who(bo)), 0, 0, "Target No"), "0");
    EXPECT_EQ(Field(Fee(ann, 1), 1, 0, "Target No"), "0");
}

TEST_F(ArenaCallsTest, WishesRunOutAndAPlayerWhoDoesNotComeIsGone)
{
    const std::string ann = Player("ann", "Ann", 2, 0);
    const std::string bo = Player("bo", "Bo", 2, 0);
    auto annRoom = GameRoom(ann, "Ann");
    auto boRoom = GameRoom(bo, "Bo");
    auto refusal = [](SocketPeer& peer) {
        const auto answer = peer.ReceiveId(kPvpAck, 3000);
        return answer ? BodyOf(*answer).at(0) : -1;
    };

    // Nobody asks back within 15 s.
    Fee(bo, 1);
    std::string serial = Field(Fee(ann, 1), 1, 0, "Serial No");
    annRoom->Send(Wish(bo, serial));
    EXPECT_FALSE(annRoom->ReceiveId(kPvpAck, 500));
    SetClock("2030-01-10 09:30:16");
    EXPECT_EQ(refusal(*annRoom), 1);

    // The target cancels.
    Fee(bo, 1);
    serial = Field(Fee(ann, 1), 1, 0, "Serial No");
    annRoom->Send(Wish(bo, serial));
    EXPECT_EQ(Result(Call("jq_1vs1arena_cancel", {{"TOKEN", "01"}, {"lAccNo", bo}})), "0");
    EXPECT_EQ(refusal(*annRoom), 1);

    // Both ask: one room; Bo never comes, so after 20 s Ann hears Bo leave.
    Fee(bo, 1);
    serial = Field(Fee(ann, 1), 1, 0, "Serial No");
    annRoom->Send(Wish(bo, serial));
    boRoom->Send(Wish(ann, serial));
    const auto match = annRoom->ReceiveId(kPvpAck);
    ASSERT_TRUE(match);
    const Bytes body = BodyOf(*match);
    EXPECT_EQ(body.at(0), 0);
    const Bytes group(body.begin() + 5, body.begin() + 9);
    annRoom->Send(Frame(kChangeGroupReq, Join({group, Le32(kArenaStage), Le64(0), Bytes{0}})));
    EXPECT_FALSE(annRoom->ReceiveId(kLeaveAck, 500));
    SetClock("2030-01-10 09:30:40");
    const auto gone = annRoom->ReceiveId(kLeaveAck, 3000);
    ASSERT_TRUE(gone);
    EXPECT_EQ(BodyOf(*gone), Join({Le64(std::stoull(bo)), Str("Bo")}));

    // The target leaves the game room.
    Fee(bo, 1);
    serial = Field(Fee(ann, 1), 1, 0, "Serial No");
    annRoom->Send(Wish(bo, serial));
    boRoom.reset();
    EXPECT_EQ(refusal(*annRoom), 1);
}

TEST_F(ArenaCallsTest, TheLeagueListIsTheOneTheRankWasWorkedOutInUntilTheNextRanking)
{
    SetClock("2030-01-10 12:00:30");
    const std::string ann = Player("ann", "Ann", 3, 1000, R"({"points": 90})");
    Player("bo", "Bo", 0, 0, R"({"points": 45})");
    EXPECT_EQ(Field(Info(ann), 0, 0, "Rank"), "1");
    // A win takes Ann to Silver before the next ranking: her rank and its list stay Bronze's.
    Fee(ann, 1);
    const std::string serial = Field(Bot(ann), 0, 0, "Serial No");
    ASSERT_EQ(Result(Pay(ann, 1, serial)), "0");
    EXPECT_EQ(Field(Report(ann, serial, true), 0, 0, "Point"), "110");
    const auto info = Info(ann);
    EXPECT_EQ(Field(info, 0, 0, "League"), "1");
    EXPECT_EQ(Field(info, 0, 0, "Rank"), "1");
    const auto league = Rows(info, 1);
    ASSERT_EQ(league.size(), 2u);
    EXPECT_EQ(league[0].at("NickName"), "Ann");
    EXPECT_EQ(league[0].at("Rank"), "1");
}

TEST_F(ArenaCallsTest, TheRankingPaysTheWeekOnceAndNamesTheChampion)
{
    // Sunday evening: Ann alone in Gold, Cy before Bo in Silver by wins.
    SetClock("2030-01-13 23:55:00");
    const std::string ann = Player("ann", "Ann", 0, 0, R"({"points": 300, "win": 5})");
    const std::string bo = Player("bo", "Bo", 0, 0, R"({"points": 120, "win": 2})");
    const std::string cy = Player("cy", "Cy", 0, 0, R"({"points": 120, "win": 3, "loss": 1})");
    const auto info = Info(bo);
    EXPECT_EQ(Field(info, 0, 0, "League"), "1");
    EXPECT_EQ(Field(info, 0, 0, "Rank"), "3");
    EXPECT_EQ(Field(info, 0, 0, "Reward Grade"), "2");
    // Five minutes to the next ranking and to the week's end, less the seconds run since.
    EXPECT_NEAR(std::stoi(Field(info, 0, 0, "Rank Second")), 300, 5);
    EXPECT_NEAR(std::stoi(Field(info, 0, 0, "Reward Second")), 300, 5);
    const auto league = Rows(info, 1);
    ASSERT_EQ(league.size(), 2u);
    EXPECT_EQ(league[0].at("NickName"), "Cy");
    EXPECT_EQ(league[0].at("Rank"), "1");
    EXPECT_EQ(league[1].at("Char No"), m_characters[bo]);
    EXPECT_EQ(league[1].at("Rank"), "2");
    const auto all = Rows(info, 2);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].at("Account No"), ann);
    EXPECT_EQ(all[1].at("Account No"), cy);
    EXPECT_EQ(all[2].at("Rank"), "3");
    EXPECT_EQ(Field(Call("jq_load_arena_champion", {{"TOKEN", "01"}}), 0, 0, "Char No"), m_characters[ann]);

    // Monday 00:00: each gets its row once, however many calls follow.
    SetClock("2030-01-14 00:00:30");
    for (int call = 0; call < 2; ++call) {
        Info(ann);
        Restart();
    }
    EXPECT_EQ(Held(ann, 2), "200");
    EXPECT_EQ(Held(cy, 2), "100");
    EXPECT_EQ(Held(bo, 2), "90");
    // An unknown character's base and power: empty tables.
    EXPECT_TRUE(Rows(Call("jq_arena_load_charbase", {{"TOKEN", "01"}, {"lCharNo", "1"}}), 0).empty());
    const auto power = Call("jq_arena_load_charpowerinfo", {{"TOKEN", "01"}, {"lCharNo", "1"}});
    EXPECT_EQ(TopResult(power), "0");
    EXPECT_TRUE(Rows(power, 0).empty());
    const auto base = Call("jq_arena_load_charbase", {{"TOKEN", "01"}, {"lCharNo", m_characters[bo]}});
    EXPECT_EQ(Field(base, 0, 0, "Account No"), bo);
    EXPECT_EQ(Field(base, 0, 0, "Class ID"), "1");
    EXPECT_FALSE(
        Rows(Call("jq_arena_load_charpowerinfo", {{"TOKEN", "01"}, {"lCharNo", m_characters[bo]}}), 2)
            .empty());
}

} // namespace
