// The stand-in's guild war: the phase by the server clock, the territory battle's costs
// and refusals, its points clamped and the first place holding through the week's turn,
// the plunder rooms' sides and the points a fallen core brings, and the exchange.

#include <map>
#include <optional>

#include "SocialServer.h"
#include "SocketPeer.h"
#include "devserver/War.h"
#include "engine/core/DateTime.h"

namespace {

using namespace social;
using devserver::WarPhase;

// The text has to be a valid date, because the parsed value is used without a check; the tests
// pass fixed literals.
std::int64_t Ticks(const char* text)
{
    return engine::DateTime::TryParse(text)->Ticks();
}

// The instants come mostly in pairs, the last second of a phase and the first of the next, so that
// a bound moved by one second fails. Saturday 19:59:59 is still Nothing and 20:00:00 is Plunder.
TEST(WarPhaseTest, FollowsTheWeekdaysAndTheWeekendsPlunderWindow)
{
    struct Case {
        const char* at;
        WarPhase phase;
    };
    // 2030-01-07 is a Monday.
    const Case cases[] = {
        {"2030-01-07 00:00:00", WarPhase::Territory}, {"2030-01-11 23:59:59", WarPhase::Territory},
        {"2030-01-12 00:00:00", WarPhase::Nothing},   {"2030-01-12 19:59:59", WarPhase::Nothing},
        {"2030-01-12 20:00:00", WarPhase::Plunder},   {"2030-01-13 21:59:59", WarPhase::Plunder},
        {"2030-01-13 22:00:00", WarPhase::Nothing},   {"2030-01-14 00:00:00", WarPhase::Territory},
    };
    for (const auto& item : cases) {
        EXPECT_EQ(devserver::WarPhaseAt(Ticks(item.at)), item.phase) << item.at;
    }
    // A war week runs from Monday 00:00:00 through Sunday 23:59:59 under one number, and the next
    // Monday has the number that follows.
    EXPECT_EQ(devserver::WarWeekAt(Ticks("2030-01-07 00:00:00")),
              devserver::WarWeekAt(Ticks("2030-01-13 23:59:59")));
    EXPECT_EQ(devserver::WarWeekAt(Ticks("2030-01-13 23:59:59")) + 1,
              devserver::WarWeekAt(Ticks("2030-01-14 00:00:00")));
    // From Sunday 23:59:00 to Monday 00:00:00 is one minute.
    EXPECT_EQ(devserver::SecondsToWarWeekTurn(Ticks("2030-01-13 23:59:00")), 60);
    EXPECT_EQ(devserver::ParseWarPhase("plunder"), WarPhase::Plunder);
    // "0" is a valid way to name the phase Nothing, while an unknown word gives no value at all.
    // Callers have to keep these two apart.
    EXPECT_EQ(devserver::ParseWarPhase("0"), WarPhase::Nothing);
    EXPECT_EQ(devserver::ParseWarPhase("war"), std::nullopt);
}

// Stage ids are text in the calls and charts. The plunder stage also travels as the number 130101
// in the socket frames below, so both forms have to change together.
constexpr const char* kTerritoryStage = "120101";
constexpr const char* kOtherTerritoryStage = "120102";
constexpr const char* kPlunderStage = "130101";

// Fixture for a guild war played by several players. SetUp writes the charts and shop prices the
// expected numbers rest on, Player and Guild build the accounts and guilds, and From sends a call
// as one player's device. War forces a phase, and GuildValue and Resource read back what guilds
// and accounts hold.
class WarRulesTest : public SocialServerTest {
protected:
    void SetUp() override
    {
        SocialServerTest::SetUp();
        auto charts = engine::Json::Object();
        std::vector<Fields> basic;
        // The ids follow from the position, starting at 1: the first value, "30", becomes iID 1
        // and the last, "5", iID 11. A value added in the middle would shift the ids of those
        // after it.
        const std::vector<std::string> values = {"30", "100000", "10500", "11200", "86400", "2",
                                                 "12", "500",    "60",    "3",     "5"};
        for (std::size_t at = 0; at < values.size(); ++at) {
            basic.push_back({{"iID", std::to_string(at + 1)}, {"iData", values[at]}});
        }
        charts.Set("JQ_GUILD_BASIC_CHART", Packed(basic));
        // Only the owner may set the guild's targets.
        charts.Set("JQ_GUILD_POSITION_CHART",
                   Packed({{{"iID", "1"}, {"btPositionCode", "0"}},
                           {{"iID", "2"}, {"btPositionCode", "255"}, {"btCanGuildSetting", "1"}}}));
        // Grade 2 starts at 1000 honor; the guilds in these tests earn at most 50, as far as their
        // honor is read.
        charts.Set("JQ_GUILD_GRADE_CHART",
                   Packed({{{"iID", "1"}, {"iHonor", "0"}}, {{"iID", "2"}, {"iHonor", "1000"}}}));
        // Both territories' plunders are fought on one stage, whichever is today's.
        charts.Set("JQ_GUILD_TERRITORY_MAP_CHART", Packed({{{"iID", "1"},
                                                            {"iTerritoryStageID", kTerritoryStage},
                                                            {"iPlunderStageID", kPlunderStage},
                                                            {"iGoldMin", "100"},
                                                            {"iGoldMax", "100"}},
                                                           {{"iID", "2"},
                                                            {"iTerritoryStageID", kOtherTerritoryStage},
                                                            {"iPlunderStageID", kPlunderStage},
                                                            {"iGoldMin", "200"},
                                                            {"iGoldMax", "200"}}}));
        // Territory keys charge up to 3.
        charts.Set("JQ_RESOURCE_ITEM_CHART",
                   Packed({{{"iID", "307"}, {"iCountMAX", "3"}, {"iChargeTime", "60"}}}));
        // One wave pays 100, five waves; 1,000 points buy two mystery keys.
        charts.Set("JQ_GUILD_TERRITORY_BASIC_CHART", Packed({{{"iID", "1"}, {"fData", "100"}},
                                                             {{"iID", "2"}, {"fData", "5"}},
                                                             {{"iID", "18"}, {"fData", "1000"}},
                                                             {{"iID", "26"}, {"fData", "2"}}}));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/jq_guild_chart.vorp", "jq_guild_chart.vorp",
                                         engine::Settings::DataFileSalt(), charts)
                        .Ok());
        // The territory tab's entries: a key, or 30 odin.
        auto shop = engine::Json::Object();
        // PriceType 9 is the territory key and 1 the odin, so an entry costs one key or 30 odin.
        // The join test's balances, 40 to 10 odin, follow from the second row.
        shop.Set("SHOP_ROW",
                 Packed({{{"ID", "104001"}, {"TabIndex", "105"}, {"PriceType", "9"}, {"PriceValue", "1"}},
                         {{"ID", "104002"}, {"TabIndex", "105"}, {"PriceType", "1"}, {"PriceValue", "30"}}}));
        ASSERT_TRUE(engine::SaveDataFile(m_package / "Charts/server_shop_chart.vorp",
                                         "server_shop_chart.vorp", engine::Settings::DataFileSalt(), shop)
                        .Ok());
    }

    // The socket port scrambles with the tests' keys.
    fs::path DeploymentFile() override
    {
        // The deployment with the test keys is written to the data folder, and the path of the
        // installed file is what the fixture returns.
        const fs::path installed = engine::Settings::InstallFolder() / "deployment.json";
        EXPECT_TRUE(UseTestKeysDeployment(installed,
                                          engine::Settings::DataFolder() / "devserver-war-deployment.json"));
        return installed;
    }

    // The environment belongs to the whole process, so a value left set would reach tests that run
    // later in it.
    void TearDown() override { ::unsetenv("SOLVANE_DEPLOYMENT"); }

    // A player on device "dev-<id>" with territory keys, plunder keys and odin.
    std::string Player(const std::string& id, const std::string& nickname, const std::string& keys = "0",
                       const std::string& odin = "0", const std::string& plunderKeys = "0")
    {
        // Builds one resource row as JSON text. The default time lies in the past; the charge time
        // test looks for this 2020 date again on the odin row.
        auto resource = [](const char* type, const std::string& count,
                           const char* maxTime = "2020-01-01 00:00:00") {
            return R"({"Type": ")" + std::string(type) + R"(", "Count": ")" + count + R"(", "MaxTime": ")" +
                   maxTime + R"("})";
        };
        // Territory keys charged just before the clock's start, so that none comes in a test.
        return Prepare(id, nickname,
                       R"("device": "dev-)" + id + R"(", "tables": {"2": [)" + resource("1", "0") + ", " +
                           resource("2", odin) + ", " + resource("307", keys, "2030-01-10 09:00:00") + ", " +
                           resource("308", plunderKeys) + R"(]}, "characters": [{"slot": 0}])");
    }

    // Creates a guild from a JSON description and returns its number as text. Members are named by
    // nickname, such as "Ann", while the game's calls take the account number that Player returns,
    // so the tests make a guild's players first.
    std::string Guild(const std::string& description)
    {
        const auto added = Server().Get("/control/guild", description);
        // A fatal assertion cannot be used in a function that returns a value, so a failure is
        // recorded and the body is parsed all the same.
        EXPECT_EQ(added.status, 200) << added.body;
        return engine::Json::Parse(added.body).tree["guild"].Text();
    }

    // Sends a call as the player with this id: the header names the device, whatever account the
    // query holds. That lets a test have one member ask about another.
    engine::Json From(const std::string& id, const std::string& call, const Query& query)
    {
        return Server().Call("world1", call, query, {{"Device-Id", "dev-" + id}});
    }

    // Forces the war's phase, or with "clock" gives it back to the server's time, and returns the
    // HTTP status as text: "200" for a known state and "400" for an unknown one. A forced phase
    // stays until the next call of this helper.
    std::string War(const std::string& state)
    {
        return std::to_string(Server().Get("/control/war?state=" + state).status);
    }

    // Joins a territory battle, paid with a key or, when odin is true, with odin.
    engine::Json EnterTerritory(const std::string& id, const std::string& account, const std::string& stage,
                                bool odin, const std::vector<std::string>& companions = {})
    {
        Query query = {{"TOKEN", "01"},         {"strDeviceID", "dev-" + id},
                       {"lAccountNo", account}, {"lCharNo", CharacterOf(account)},
                       {"iStageID", stage},     {"btZiro", odin ? "1" : "0"}};
        // The query names five companion slots and an empty one is "0". With one companion, slot 1
        // holds the account and slots 2 to 5 are "0"; a sixth companion would be dropped.
        for (std::size_t slot = 0; slot < 5; ++slot) {
            query.emplace_back("lTargetNo" + std::to_string(slot + 1),
                               slot < companions.size() ? companions[slot] : "0");
        }
        return From(id, "jq_guild_territory_join", query);
    }

    // Reports a battle's result with the points the client claims. The server accepts it after a
    // join on the same stage, so tests call EnterTerritory first.
    engine::Json Clear(const std::string& id, const std::string& account, const std::string& stage,
                       const std::string& points)
    {
        return From(id, "jq_guild_territory_result",
                    {{"TOKEN", "01"},
                     {"strDeviceID", "dev-" + id},
                     {"lAccountNo", account},
                     {"lCharNo", CharacterOf(account)},
                     {"iStageID", stage},
                     {"btMapID", "1"},
                     {"iPoint", points},
                     {"iPotion", "0"}});
    }

    // In the reply, table 0 holds each territory's holder, table 1 the caller's own guild's
    // standings and table 2 the seconds until the week turns.
    engine::Json Info(const std::string& id, const std::string& account)
    {
        return From(id, "jq_guild_load_territoryinfo",
                    {{"TOKEN", "01"}, {"lAccountNo", account}, {"btType", "0"}});
    }

    // A value of the guilds file's guild of that name.
    std::string GuildValue(const std::string& name, const std::string& key, bool war = false)
    {
        const auto file = engine::Json::Parse(Server().Get("/control/guilds").body).tree;
        for (const auto& guild : file["guilds"].Items()) {
            if (guild["name"].Text() == name) {
                return war ? guild["war"][key].Text() : guild[key].Text();
            }
        }
        return "none";
    }

    std::string Resource(const std::string& account, const std::string& type)
    {
        return LoadedResource(Server(), account, type);
    }
};

TEST_F(WarRulesTest, TerritoryJoinPaysAKeyOrOdinAndRefusesWhatItsRulesForbid)
{
    // One key and 40 odin pay for exactly one entry of each kind, so a refusal that charged
    // anything would show at once.
    const std::string ann = Player("ann", "Ann", "1", "40");
    const std::string bo = Player("bo", "Bo");
    const std::string cy = Player("cy", "Cy");
    Guild(R"({"name": "Oak Hall", "members": [{"account": "Ann", "position": 255}, "Bo"]})");

    // Each refusal leaves the key and the odin where they were.
    struct Refused {
        const char* what;
        const char* stage;
        std::vector<std::string> companions;
    };
    // Ann is in a guild, holds a key and the phase is right, so each row is refused for the one
    // thing it names.
    const std::vector<Refused> refusals = {
        {"a plunder stage", kPlunderStage, {bo}},
        {"a companion of no guild", kTerritoryStage, {cy}},
        {"one companion twice", kTerritoryStage, {bo, bo}},
        {"the player as a companion", kTerritoryStage, {ann}},
    };
    for (const auto& refused : refusals) {
        EXPECT_EQ(Result(EnterTerritory("ann", ann, refused.stage, false, refused.companions)), "-1")
            << refused.what;
    }
    // Cy has no guild; the territory war itself is on, as the clock stands on a Thursday.
    EXPECT_EQ(Result(EnterTerritory("cy", cy, kTerritoryStage, false)), "-1") << "no guild";
    EXPECT_EQ(War("nothing"), "200");
    EXPECT_EQ(Result(EnterTerritory("ann", ann, kTerritoryStage, false)), "-1") << "no war";
    // An unknown state is refused with 400, and "clock" then ends the forced phase, which the
    // accepted joins below need.
    EXPECT_EQ(War("bogus"), "400");
    EXPECT_EQ(War("clock"), "200");
    EXPECT_EQ(Resource(ann, "307"), "1");
    EXPECT_EQ(Resource(ann, "2"), "40");

    // The key entry, then odin once keys are out; a wave's upgrade stones, of one
    // element (goods 7 to 11), are the reward the result window shows.
    const auto joined = EnterTerritory("ann", ann, kTerritoryStage, false, {bo});
    ASSERT_EQ(Result(joined), "0");
    ASSERT_EQ(Rows(joined, 2).size(), 1u);
    // The element differs from join to join, so the test checks the range and not one value. The
    // points test turns the same number into a stone's type.
    const int goods = std::stoi(Field(joined, 2, 0, "GoodsType"));
    EXPECT_TRUE(goods >= 7 && goods <= 11) << goods;
    EXPECT_EQ(Field(joined, 2, 0, "Count"), "2");
    EXPECT_EQ(Resource(ann, "307"), "0");
    // This leaves out Bo, so it is a new entry and no repeat of the one before. It needs a second
    // key, and having none is told by -102 instead of the -1 of a broken rule.
    EXPECT_EQ(Result(EnterTerritory("ann", ann, kTerritoryStage, false)), "-102");
    // The odin entry costs 30, so 40 becomes 10.
    EXPECT_EQ(Result(EnterTerritory("ann", ann, kOtherTerritoryStage, true)), "0");
    EXPECT_EQ(Resource(ann, "2"), "10");
    // The same entry again, its answer lost, is answered again and paid once; another
    // party is a new entry.
    const auto repeated = EnterTerritory("ann", ann, kOtherTerritoryStage, true);
    EXPECT_EQ(Result(repeated), "0");
    EXPECT_EQ(Resource(ann, "2"), "10");
    // The code -101 shows that the changed party counts as a new entry: 10 odin do not pay its 30.
    // A repeat would have been answered with 0.
    EXPECT_EQ(Result(EnterTerritory("ann", ann, kOtherTerritoryStage, true, {bo})), "-101");
    EXPECT_EQ(Resource(ann, "2"), "10");

    // The targets: the owner's to set, an unknown territory refused, -1 the server's pick.
    auto target = [&](const std::string& id, const std::string& account, const char* one, const char* two) {
        return From(id, "jq_guild_save_recommandterritory",
                    {{"TOKEN", "01"}, {"lAccNo", account}, {"btTerri1", one}, {"btTerri2", two}});
    };
    // Bo was given no position that may set targets, and this refusal has a code of its own, -110.
    EXPECT_EQ(Result(target("bo", bo, "1", "2")), "-110");
    // The chart knows territories 1 and 2, so 9 is refused although the first target is valid.
    EXPECT_EQ(Result(target("ann", ann, "1", "9")), "-1");
    const auto chosen = target("ann", ann, "-1", "-1");
    EXPECT_EQ(Rows(chosen, 0), (std::vector<Fields>{{{"Result", "0"}, {"Terri1", "1"}, {"Terri2", "2"}}}));
    // A second target of 0 is accepted beside a real first one. The choice is then read back
    // through the guild load, to show that it was stored and not just answered.
    ASSERT_EQ(Result(target("ann", ann, "2", "0")), "0");
    EXPECT_EQ(Field(From("ann", "jq_guild_load", {{"TOKEN", "01"}, {"lAccNo", ann}}), 1, 0, "Terri1"), "2");
}

// A key spent from full starts charging then; spent below full it goes on charging
// from when it started. Odin does not charge.
TEST_F(WarRulesTest, AKeySpentFromFullStartsItsChargeTime)
{
    // Three keys are exactly the chart's limit of 3, so the first one spent leaves the full state.
    const std::string ann = Player("ann", "Ann", "3", "100");
    Guild(R"({"name": "Oak Hall", "members": [{"account": "Ann", "position": 255}]})");
    // Finds a resource's time in table 1 of a join's reply, which lists what the entry changed;
    // "none" means the type is not there.
    auto chargeTime = [](const engine::Json& reply, const std::string& type) {
        for (const auto& row : Rows(reply, 1)) {
            if (row.at("Type") == type) {
                return row.at("MaxTime");
            }
        }
        return std::string("none");
    };
    const auto fromFull = EnterTerritory("ann", ann, kTerritoryStage, false);
    ASSERT_EQ(Result(fromFull), "0");
    const std::string started = chargeTime(fromFull, "307");
    // Player set the keys' time to 09:00 of the same day, so this checks the date alone and the
    // later comparison uses the whole text.
    EXPECT_NE(started.find("2030-01-10"), std::string::npos) << started;
    // The result closes the first entry. Without it the same join again would be answered as a
    // repeat and would spend no key.
    ASSERT_EQ(Result(Clear("ann", ann, kTerritoryStage, "100")), "0");
    SetClock("2030-01-10 10:00:00");
    const auto belowFull = EnterTerritory("ann", ann, kTerritoryStage, false);
    ASSERT_EQ(Result(belowFull), "0");
    // The second key takes the count from 2 to 1. Charging was under way by then, so the time
    // stays as it was, though the clock has moved on; a new time would make the player wait
    // longer.
    EXPECT_EQ(chargeTime(belowFull, "307"), started);
    EXPECT_EQ(Resource(ann, "307"), "1");
    const auto odin = EnterTerritory("ann", ann, kTerritoryStage, true);
    ASSERT_EQ(Result(odin), "0");
    // The odin row still has the time Player gave it, so paying with odin sets no charge time.
    EXPECT_NE(chargeTime(odin, "2").find("2020-01-01"), std::string::npos);
}

TEST_F(WarRulesTest, TerritoryPointsAreClampedAndTheFirstPlaceHoldsThroughTheWeeksTurn)
{
    const std::string ann = Player("ann", "Ann", "5");
    const std::string cy = Player("cy", "Cy", "5");
    const std::string bo = Player("bo", "Bo");
    // Bo stands before Ann in the list, so the ranks checked after the week's turn, Ann 1 and Bo
    // 2, cannot come from the order of the members.
    const std::string oak =
        Guild(R"({"name": "Oak Hall", "members": [{"account": "Bo"}, {"account": "Ann", "position": 255}]})");
    Guild(R"({"name": "Elm Gate", "members": [{"account": "Cy", "position": 255}]})");

    EXPECT_EQ(Result(Clear("ann", ann, kTerritoryStage, "100")), "-1") << "a result needs its join";
    const auto joined = EnterTerritory("ann", ann, kTerritoryStage, false);
    ASSERT_EQ(Result(joined), "0");
    // The failed result does not use up the join: the right stage is accepted right after it.
    EXPECT_EQ(Result(Clear("ann", ann, kOtherTerritoryStage, "100")), "-1") << "another stage than joined";
    const auto cleared = Clear("ann", ann, kTerritoryStage, "900");
    ASSERT_EQ(Result(cleared), "0");
    // A repeat of the result, its answer lost, is answered again and counts nothing.
    const auto repeated = Clear("ann", ann, kTerritoryStage, "100");
    EXPECT_EQ(Result(repeated), "0");
    // 900 points count as the 500 of five waves: two stones of the join's element each.
    const std::string stone = std::to_string(101 + std::stoi(Field(joined, 2, 0, "GoodsType")) - 7);
    ASSERT_EQ(Rows(cleared, 1).size(), 1u);
    EXPECT_EQ(Field(cleared, 1, 0, "Type"), stone);
    // Five waves of two stones make 10, the same for the result and its repeat, and the account
    // holds 10 and not 20.
    EXPECT_EQ(Field(cleared, 1, 0, "Count"), "10");
    EXPECT_EQ(Field(repeated, 1, 0, "Count"), "10");
    EXPECT_EQ(Resource(ann, stone), "10");
    EXPECT_EQ(Resource(ann, "1"), "0");
    // Read after the repeat, so the honor too was given once.
    EXPECT_EQ(GuildValue("Oak Hall", "honor"), "50");

    // Elm Gate scores less: Oak Hall holds, 500 above it.
    ASSERT_EQ(Result(EnterTerritory("cy", cy, kTerritoryStage, false)), "0");
    // 300 points are below the 500 limit and count in full, which leaves Elm Gate in second place
    // behind Oak Hall.
    ASSERT_EQ(Result(Clear("cy", cy, kTerritoryStage, "300")), "0");
    auto info = Info("cy", cy);
    EXPECT_EQ(Rows(info, 0), (std::vector<Fields>{{{"Territory", "1"},
                                                   {"GuildNo", oak},
                                                   {"GuildName", "Oak Hall"},
                                                   {"GuildSymbol", "0"},
                                                   {"Point", "500"}}}));
    // Table 1 is about Cy's own guild: its 300 points, its rank and the 500 points of the place
    // above.
    EXPECT_EQ(
        Rows(info, 1),
        (std::vector<Fields>{{{"Territory", "1"}, {"Point", "300"}, {"Rank", "2"}, {"UpperPoint", "500"}}}));
    EXPECT_EQ(Rows(info, 3).size(), 2u);

    // Monday: the standings restart, Oak Hall keeps the territory until somebody scores;
    // its members keep their rank of the week by the points they brought.
    SetClock("2030-01-14 09:00:00");
    auto weeklyRank = [&](const std::string& id, const std::string& account) {
        return Field(From(id, "jq_guild_load", {{"TOKEN", "01"}, {"lAccNo", account}}), 0, 0, "WeeklyRank");
    };
    EXPECT_EQ(weeklyRank("ann", ann), "1");
    EXPECT_EQ(weeklyRank("bo", bo), "2");
    info = Info("cy", cy);
    EXPECT_EQ(Field(info, 0, 0, "GuildName"), "Oak Hall");
    // The holder stays but its points restart at 0, and Elm Gate has no row of its own, as nobody
    // has scored yet.
    EXPECT_EQ(Field(info, 0, 0, "Point"), "0");
    EXPECT_TRUE(Rows(info, 1).empty());
    // At 09:00 on Monday nine hours of the week are gone: 604800 - 32400 = 572400 seconds are
    // left.
    EXPECT_EQ(Field(info, 2, 0, "iSecond"), std::to_string(7 * 86400 - 9 * 3600));
    ASSERT_EQ(Result(EnterTerritory("cy", cy, kTerritoryStage, false)), "0");
    // 100 points are enough now, because last week's 500 no longer count for the holder.
    ASSERT_EQ(Result(Clear("cy", cy, kTerritoryStage, "100")), "0");
    EXPECT_EQ(Field(Info("ann", ann), 0, 0, "GuildName"), "Elm Gate");
}

TEST_F(WarRulesTest, PlunderRoomsSeatEachSideAndAFallenCoreCountsOnceForTheAttacker)
{
    // Ann has one plunder key and Cy none, so an attack can be paid once and Cy's defence has to
    // be free.
    const std::string ann = Player("ann", "Ann", "0", "0", "1");
    const std::string cy = Player("cy", "Cy");
    const std::string oak =
        Guild(R"({"name": "Oak Hall", "members": [{"account": "Ann", "position": 255}]})");
    // Elm Gate starts with 130 points, so that the loss of 100 leaves a number above zero, 30.
    const std::string elm = Guild(
        R"({"name": "Elm Gate", "war": {"plunderPoints": "130"}, "members": [{"account": "Cy", "position": 255}]})");
    const auto oakNo = static_cast<std::uint32_t>(std::stoul(oak));
    const auto elmNo = static_cast<std::uint32_t>(std::stoul(elm));
    // Starts a plunder over HTTP and returns the result code; attack chooses between attacking and
    // defending.
    auto start = [&](const std::string& id, const std::string& account, bool attack) {
        return Result(From(id, "jq_guild_plunder_start",
                           {{"TOKEN", "01"},
                            {"strDeviceID", "dev-" + id},
                            {"lAccountNo", account},
                            {"lCharNo", CharacterOf(account)},
                            {"iStageID", kPlunderStage},
                            {"btZiro", "0"},
                            {"btAttack", attack ? "1" : "0"}}));
    };
    // Opens a socket, logs in and returns the connection with the login answer's body, which is
    // empty if no answer came. The tests use type 1 for the channel, 2 for a guild's chat room and
    // 0 for the battle itself. The group is the guild or team whose room is entered.
    auto peer = [&](int type, const std::string& account, std::uint32_t group, int map = 0) {
        auto connected = std::make_unique<SocketPeer>(Server().SocketPort());
        connected->Send(
            Frame(4098, LoginRequest(type, std::stoll(account), "P", static_cast<std::int32_t>(group), map)));
        const auto answer = connected->ReceiveId(4099);
        EXPECT_TRUE(answer);
        return std::pair{std::move(connected), answer ? BodyOf(*answer) : Bytes()};
    };

    // Thursday: no plunder; the channel hears the plunder begin when it is forced.
    EXPECT_EQ(start("ann", ann, true), "-1");
    auto [annChannel, channelLogin] = peer(1, ann, 0);
    const auto told = annChannel->ReceiveId(4132);
    ASSERT_TRUE(told);
    // The first byte of message 4132 tells the phase: 1 for the territory war, 2 for the plunder.
    // It comes at login and again when the phase changes.
    EXPECT_EQ(BodyOf(*told).at(0), 1) << "the territory war at login";
    EXPECT_TRUE(annChannel->ReceiveId(4177));
    EXPECT_EQ(War("plunder"), "200");
    // The reply is not used. The call gives the server a request under the forced phase before the
    // channel is read for the news.
    Info("ann", ann);
    const auto plunder = annChannel->ReceiveId(4132);
    ASSERT_TRUE(plunder);
    EXPECT_EQ(BodyOf(*plunder).at(0), 2);

    // An attack costs a plunder key; a defence nothing. The same start again before its
    // result, its answer lost, is answered again and paid once.
    EXPECT_EQ(start("ann", ann, true), "0");
    EXPECT_EQ(Resource(ann, "308"), "0");
    EXPECT_EQ(start("ann", ann, true), "0");
    EXPECT_EQ(Resource(ann, "308"), "0");
    // The result closes the first attack. The start after it is therefore a new one and needs a
    // second key, which Ann lacks, so it gets -102.
    EXPECT_EQ(Result(From("ann", "jq_guild_plunder_result", {{"TOKEN", "01"}, {"lAccountNo", ann}})), "0");
    EXPECT_EQ(start("ann", ann, true), "-102");
    EXPECT_EQ(start("cy", cy, false), "0");

    // Only members enter a guild's chat room; plunder requests go there.
    auto [intruder, refused] = peer(2, ann, elmNo);
    EXPECT_EQ(Bytes(refused.begin(), refused.begin() + 4), Le32(1));
    auto [annGuild, annLogin] = peer(2, ann, oakNo);
    auto [cyGuild, cyLogin] = peer(2, cy, elmNo);
    ASSERT_EQ(Bytes(annLogin.begin(), annLogin.begin() + 4), Le32(0));
    // Asks in the guild's chat for a plunder room, by stage and by the guild to be attacked or
    // defended, and returns the answer's body.
    auto seat = [](SocketPeer& from, std::uint32_t map, std::uint32_t guild) {
        from.Send(Frame(4163, Join({Le32(map), Le32(guild)})));
        const auto answer = from.ReceiveId(4164);
        return answer ? BodyOf(*answer) : Bytes();
    };
    // The room is named by the defending guild's number, so attacker and defender get the same
    // answer and meet in one place.
    const auto room = Join({Le32(elmNo), Le32(130101), Str(""), Le32(0)});
    // A refusal has a reason in its first byte, here 2, and then an empty room of the same layout.
    EXPECT_EQ(seat(*annGuild, 999, elmNo), Join({{2}, Le32(0), Le32(0), Str(""), Le32(0)}))
        << "not today's stage";
    EXPECT_EQ(seat(*annGuild, 130101, elmNo), Join({{0}, room}));
    EXPECT_EQ(seat(*cyGuild, 130101, elmNo), Join({{0}, room}));

    // One room for Elm Gate's side: its defender on team 0, the attacker on team 1.
    auto [cyGame, cyGameLogin] = peer(0, cy, elmNo, 130101);
    auto [annGame, annGameLogin] = peer(0, ann, elmNo, 130101);
    EXPECT_EQ(cyGameLogin.at(16), 0);
    EXPECT_EQ(annGameLogin.at(16), 1);
    annGame->Send(Frame(4151, {}));
    const auto counters = annGame->ReceiveId(4152);
    ASSERT_TRUE(counters);
    // The territories take the days in turn.
    const auto today =
        static_cast<std::uint32_t>(Ticks("2030-01-10 09:30:00") / engine::TimeSpan::TicksPerDay % 2 + 1);
    // Each counter is a type name, a count of 1 and the value, such as "Int32", 1 and the guild's
    // number; a closing zero follows the last one.
    EXPECT_EQ(BodyOf(*counters),
              Join({Str("Int32"), Le32(1), Le32(elmNo), Str("String"), Le32(1), Str("Elm Gate"),
                    Str("Int32"), Le32(1), Le32(0),     Str("Int32"),  Le32(1), Le32(today),
                    Str("Byte"),  Le32(1), {1},         Str("Byte"),   Le32(1), {1},
                    Str("Int32"), Le32(1), Le32(0),     Le32(0)}));

    // The core falls: the room hears it; the attacker's report counts once.
    const Bytes end = Join({Le32(elmNo), Le32(elmNo), Le64(std::stoull(ann)), Le64(77)});
    annGame->Send(Frame(4141, Join({end, {1}})));
    EXPECT_EQ(cyGame->ReceiveId(4142), Frame(4142, end));
    // The sender hears its own message back as well, so both clients learn of the end in the same
    // way.
    EXPECT_EQ(annGame->ReceiveId(4142), Frame(4142, end));
    // Sends one player's report of the battle, with the player's own guild, the room's number and,
    // as the last byte, whether the player won. The answer holds the account, that guild's points
    // and its place.
    auto report = [&](SocketPeer& from, const std::string& account, std::uint32_t guild, bool won) {
        from.Send(Frame(4172, Join({Le64(std::stoull(account)),
                                    Le32(guild),
                                    Le32(0),
                                    Le32(0),
                                    Le32(5),
                                    Le32(elmNo),
                                    {static_cast<std::uint8_t>(won ? 1 : 0)}})));
        const auto answer = from.ReceiveId(4173);
        return answer ? BodyOf(*answer) : Bytes();
    };
    // The defender reports first, while Elm Gate still has 130 points and the first place; the
    // attacker's report has not been counted yet.
    EXPECT_EQ(report(*cyGame, cy, elmNo, false), Join({Le64(std::stoull(cy)), Le32(130), Le32(1)}));
    // The fallen core brings the attackers' guild its destruction points and takes its
    // own guild's loss, as the chat lines of both sides say.
    EXPECT_EQ(report(*annGame, ann, oakNo, true), Join({Le64(std::stoull(ann)), Le32(50), Le32(1)}));
    // The second report is answered with the same 50 points and not 100.
    EXPECT_EQ(report(*annGame, ann, oakNo, true), Join({Le64(std::stoull(ann)), Le32(50), Le32(1)}));
    // The defender claims a win and gains nothing. The loss is in by now: 130 - 100 = 30, which
    // puts Elm Gate second behind the 50 of Oak Hall.
    EXPECT_EQ(report(*cyGame, cy, elmNo, true), Join({Le64(std::stoull(cy)), Le32(30), Le32(2)}))
        << "a defender wins nothing";
    // Each of these would read 2 if the repeated report had counted, and Elm Gate's points would
    // be below 30.
    EXPECT_EQ(GuildValue("Oak Hall", "attacks", true), "1");
    EXPECT_EQ(GuildValue("Elm Gate", "failedDefences", true), "1");
    EXPECT_EQ(GuildValue("Elm Gate", "plunderPoints", true), "30");
    EXPECT_EQ(GuildValue("Oak Hall", "honor"), "30");
    const auto ranking = Call("jq_daily_plunder_rank", {{"TOKEN", "01"}});
    EXPECT_EQ(Field(ranking, 0, 0, "GuildName"), "Oak Hall");
    EXPECT_EQ(Field(ranking, 0, 0, "Point"), "50");
    // The war results: both guilds, with their attacks and failed defences.
    const auto standings =
        Rows(Call("jq_plunder_daily_rank", {{"TOKEN", "01"}, {"lAccountNo", ann}, {"btType", "1"}}), 0);
    ASSERT_EQ(standings.size(), 2u);
    EXPECT_EQ(standings[0].at("GuildName"), "Oak Hall");
    EXPECT_EQ(standings[0].at("Attack"), "1");
    EXPECT_EQ(standings[1].at("GuildName"), "Elm Gate");
    EXPECT_EQ(standings[1].at("Defence"), "1");
    EXPECT_EQ(standings[1].at("TotalRank"), "2");
    const auto team = Rows(Call("jq_plunder_daily_team_info", {{"TOKEN", "01"}, {"iTeam", "0"}}), 0);
    ASSERT_EQ(team.size(), 2u);
    EXPECT_EQ(team[0].at("GuildName"), "Oak Hall");
    EXPECT_EQ(team[1].at("TeamRank"), "2");
    // Asked about Elm Gate, the list names the guild that attacked it, with the 50 points and 30
    // honor won.
    const auto battles = Rows(Call("jq_plunder_battle_info", {{"TOKEN", "01"}, {"iGuildNo", elm}}), 0);
    EXPECT_EQ(battles, (std::vector<Fields>{{{"GuildNo", oak},
                                             {"GuildName", "Oak Hall"},
                                             {"GuildSymbol", "0"},
                                             {"Point", "50"},
                                             {"Honor", "30"},
                                             {"DefGuildNo", elm}}}));
    const auto results =
        Call("jq_guild_load_plunderresult", {{"TOKEN", "01"}, {"btTerritory", "1"}, {"iGuildNo", elm}});
    EXPECT_TRUE(Rows(results, 0).empty());
    EXPECT_EQ(Field(results, 1, 0, "GuildName"), "Oak Hall");
    EXPECT_EQ(Field(results, 1, 0, "Result"), "0");

    // Monday: the week's plunder points become the member's to exchange.
    EXPECT_EQ(War("clock"), "200");
    SetClock("2030-01-14 09:00:00");
    EXPECT_EQ(Field(From("ann", "jq_guild_load", {{"TOKEN", "01"}, {"lAccNo", ann}}), 0, 0, "MyPlunderPoint"),
              "50");
    // The points are Ann's to exchange now, and the guild begins the new week from 0.
    EXPECT_EQ(GuildValue("Oak Hall", "plunderPoints", true), "0");
}

// A Bronze team stands in the plunder as its team number: its guilds defend one room,
// and a fallen core is a failed defence for each of them.
TEST_F(WarRulesTest, ABronzeTeamIsSeatedAndCreditedByItsTeamNumber)
{
    const std::string ann = Player("ann", "Ann");
    const std::string cy = Player("cy", "Cy");
    // Dee takes no part; the account is there so that Ash Row has a member and team 3 a second
    // guild.
    Player("dee", "Dee");
    const auto oakNo = static_cast<std::uint32_t>(std::stoul(
        Guild(R"({"name": "Oak Hall", "team": 3, "members": [{"account": "Ann", "position": 255}]})")));
    Guild(
        R"({"name": "Ash Row", "team": 3, "war": {"plunderPoints": "70"}, "members": [{"account": "Dee", "position": 255}]})");
    const auto elmNo = static_cast<std::uint32_t>(std::stoul(
        Guild(R"({"name": "Elm Gate", "team": 5, "members": [{"account": "Cy", "position": 255}]})")));
    // A team's number in the frames is counted down from the largest 32-bit signed value, so team
    // 3 is 2147483644. It still fits the signed group of the login request. Players see the team
    // one higher, which is why the texts below say team 4.
    constexpr std::uint32_t kTeamThree = 2147483647 - 3;
    EXPECT_EQ(War("plunder"), "200");
    auto peer = [&](int type, const std::string& account, std::uint32_t group, int map = 0) {
        auto connected = std::make_unique<SocketPeer>(Server().SocketPort());
        connected->Send(
            Frame(4098, LoginRequest(type, std::stoll(account), "P", static_cast<std::int32_t>(group), map)));
        const auto answer = connected->ReceiveId(4099);
        EXPECT_TRUE(answer);
        return std::pair{std::move(connected), answer ? BodyOf(*answer) : Bytes()};
    };
    auto seat = [](SocketPeer& from, std::uint32_t guild) {
        from.Send(Frame(4163, Join({Le32(130101), Le32(guild)})));
        const auto answer = from.ReceiveId(4164);
        return answer ? BodyOf(*answer) : Bytes();
    };
    auto [annGuild, annLogin] = peer(2, ann, oakNo);
    auto [cyGuild, cyLogin] = peer(2, cy, elmNo);
    const auto room = Join({Le32(kTeamThree), Le32(130101), Str(""), Le32(0)});
    // Cy's guild is in team 5 and Ann's in team 3, and both ask for the room by the defending
    // team's number. Neither names a single guild.
    EXPECT_EQ(seat(*cyGuild, kTeamThree), Join({{0}, room})) << "an attack on team 4";
    EXPECT_EQ(seat(*annGuild, kTeamThree), Join({{0}, room})) << "team 4's defence";
    // Team 7 has no guild to defend it, and this refusal has its own reason, 4.
    EXPECT_EQ(seat(*cyGuild, 2147483647 - 7), Join({{4}, Le32(0), Le32(0), Str(""), Le32(0)}))
        << "a team without guilds";

    // The group of the login is the team's number as well. Ann gets side 0 because her guild
    // belongs to that team, and Cy side 1.
    auto [annGame, annGameLogin] = peer(0, ann, kTeamThree, 130101);
    auto [cyGame, cyGameLogin] = peer(0, cy, kTeamThree, 130101);
    EXPECT_EQ(annGameLogin.at(16), 0);
    EXPECT_EQ(cyGameLogin.at(16), 1);
    // The team's number stands where the single guild's number stood in the test before, both for
    // the room and for the side that lost.
    const Bytes end = Join({Le32(kTeamThree), Le32(kTeamThree), Le64(std::stoull(cy)), Le64(77)});
    cyGame->Send(Frame(4141, Join({end, {1}})));
    EXPECT_EQ(annGame->ReceiveId(4142), Frame(4142, end));
    EXPECT_EQ(cyGame->ReceiveId(4142), Frame(4142, end));
    // The report mixes both kinds of number: Cy's own guild by its guild number and the defender
    // by its team number.
    cyGame->Send(Frame(
        4172, Join({Le64(std::stoull(cy)), Le32(elmNo), Le32(0), Le32(0), Le32(5), Le32(kTeamThree), {1}})));
    const auto credited = cyGame->ReceiveId(4173);
    ASSERT_TRUE(credited);
    EXPECT_EQ(BodyOf(*credited), Join({Le64(std::stoull(cy)), Le32(50), Le32(1)}));
    EXPECT_EQ(GuildValue("Elm Gate", "attacks", true), "1");
    EXPECT_EQ(GuildValue("Oak Hall", "failedDefences", true), "1");
    // Ash Row is charged with the failed defence although none of its members entered the battle.
    EXPECT_EQ(GuildValue("Ash Row", "failedDefences", true), "1");
    // Ash Row held 70 points and the loss is 100, so its points stop at 0 and do not go negative.
    EXPECT_EQ(GuildValue("Ash Row", "plunderPoints", true), "0") << "a loss above the points held";

    // A Bronze guild ranks in its team, a Master guild among all Master guilds.
    Player("eve", "Eve");
    Player("fay", "Fay");
    // Teams 150 and 160 are different, yet Fir Court and Yew Keep are ranked against each other,
    // which shows that the team plays no part among Master guilds.
    Guild(R"({"name": "Fir Court", "team": 150, "war": {"plunderPoints": "30"}, "members": ["Eve"]})");
    Guild(R"({"name": "Yew Keep", "team": 160, "members": ["Fay"]})");
    std::map<std::string, std::string> leagueRanks;
    for (const auto& row :
         Rows(Call("jq_plunder_daily_rank", {{"TOKEN", "01"}, {"lAccountNo", ann}, {"btType", "1"}}), 0)) {
        leagueRanks[row.at("GuildName")] = row.at("LeagueRank");
    }
    // Elm Gate is alone in team 5, and Oak Hall and Ash Row share place 1 in team 3. Fir Court
    // with 30 points comes before Yew Keep, which has none.
    EXPECT_EQ(
        leagueRanks,
        (std::map<std::string, std::string>{
            {"Elm Gate", "1"}, {"Oak Hall", "1"}, {"Ash Row", "1"}, {"Fir Court", "1"}, {"Yew Keep", "2"}}));
}

TEST_F(WarRulesTest, ExchangeTurnsLastWeeksPointsIntoMysteryKeysInTheTerritoryWar)
{
    const std::string ann = Player("ann", "Ann");
    // The points are put on the member and not on the guild, because it is the player's share of
    // last week that is exchanged.
    Guild(R"({"name": "Oak Hall", "members": [{"account": "Ann", "war": {"plunderPoints": "2500"}}]})");
    auto exchange = [&] {
        return From("ann", "jq_plunderpoint_exchange", {{"TOKEN", "01"}, {"lAccNo", ann}});
    };
    EXPECT_EQ(War("plunder"), "200");
    // The exchange is refused during the plunder although Ann has points enough for it.
    EXPECT_EQ(Result(exchange()), "-1");
    EXPECT_EQ(War("territory"), "200");
    const auto exchanged = exchange();
    ASSERT_EQ(Result(exchanged), "0");
    // 1000 points go into one exchange, so 2500 allow two and leave 500. Each brings two mystery
    // keys, which makes 4 of type 501.
    EXPECT_EQ(Field(exchanged, 1, 0, "PlunderPoint"), "500");
    EXPECT_EQ(Resource(ann, "501"), "4") << "two exchanges of two keys";
    // 500 points buy no key: the standing comes back as it is, so that a client whose
    // answer was lost learns it.
    const auto again = exchange();
    EXPECT_EQ(Result(again), "0");
    EXPECT_EQ(Field(again, 1, 0, "PlunderPoint"), "500");
    EXPECT_EQ(Resource(ann, "501"), "4");
}

// Guild calls often name another account (the member looked at, kicked or promoted):
// the account seen is the caller's, by its device.
TEST_F(WarRulesTest, AGuildCallNamingAnotherMemberNotesOnlyItsCallerAsSeen)
{
    const std::string ann = Player("ann", "Ann");
    const std::string bo = Player("bo", "Bo");
    Guild(R"({"name": "Oak Hall", "members": [{"account": "Ann", "position": 255}, "Bo"]})");
    // The clock moves on an hour after the accounts were made, so a player who does nothing from
    // here on reads about 3600 seconds.
    SetClock("2030-01-10 10:30:00");
    // The device is Ann's and the account in the query is Bo's, so the two ways to tell who is
    // calling disagree.
    From("ann", "jq_guild_load_userinfo", {{"TOKEN", "01"}, {"btGameDB", "1"}, {"lAccNo", bo}});
    // The friend search gives the seconds since the player was last seen, so 0 means just now.
    auto seen = [&](const std::string& nickname) {
        return Field(Call("jq_friendfind", {{"TOKEN", "01"}, {"strName", nickname}}), 0, 0, "Login Date");
    };
    // An hour since Bo's account was made, less what the test itself took.
    EXPECT_GE(std::stoi(seen("Bo")), 3590);
    // Ann made the call at the present time, so hers is the account noted.
    EXPECT_EQ(seen("Ann"), "0");
}

// The war tab counts ranking pages from 0 and asks with -1 for its own guild's page.
TEST_F(WarRulesTest, TerritoryRankingPagesCountFromZeroAndMinusOneFindsTheOwnGuild)
{
    const std::string ann = Player("ann", "Ann");
    // 22 guilds on territory 1, the player's last.
    for (int place = 1; place <= 22; ++place) {
        const std::string number = std::to_string(place);
        const std::string owner = place == 22 ? "Ann" : "P" + number;
        // Ann was made before the loop, so the last round does not make her again.
        if (place < 22) {
            Player("p" + number, owner);
        }
        Guild(R"({"name": "Guild )" + number + R"(", "members": [")" + owner +
              R"("], "war": {"territories": {"1": ")" + std::to_string(3000 - place * 100) + R"("}}})");
    }
    auto page = [&](const char* asked) {
        return From("ann", "jq_guild_load_territoryrank",
                    {{"TOKEN", "01"}, {"lAccNo", ann}, {"btTerritory", "1"}, {"iPage", asked}});
    };
    struct Case {
        const char* asked;
        const char* page;
        std::size_t rows;
        const char* firstRank;
    };
    // A page holds 20 rows, so the 22 guilds fill page 0 and leave ranks 21 and 22 for page 1.
    // Ann's guild has rank 22, and -1 is answered with that page's real number, 1. Page 2 lies
    // past the end and comes back empty, not as an error.
    const Case cases[] = {{"0", "0", 20, "1"}, {"1", "1", 2, "21"}, {"-1", "1", 2, "21"}, {"2", "2", 0, ""}};
    for (const auto& item : cases) {
        const auto reply = page(item.asked);
        EXPECT_EQ(Field(reply, 0, 0, "Page"), item.page) << item.asked;
        const auto rows = Rows(reply, 1);
        ASSERT_EQ(rows.size(), item.rows) << item.asked;
        // The empty page has no first row to look at.
        if (!rows.empty()) {
            EXPECT_EQ(rows.front().at("Rank"), item.firstRank) << item.asked;
        }
    }
}

} // namespace
