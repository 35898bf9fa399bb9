// The stand-in's rankings over real HTTP: the snapshot at each full hour, pages of
// 20 with the caller's own rank, worn items by core level, the champion and the
// hall of honor's reigns, and the statue's buff.

#include "SocialServer.h"

namespace {

using namespace social;

class RankingRulesTest : public SocialServerTest {
protected:
    engine::Json Characters(const std::string& character, int type, int page)
    {
        return Call("jq_ranking_character", {{"TOKEN", "01"},
                                             {"lCharNo", character},
                                             {"btType", std::to_string(type)},
                                             {"iPage", std::to_string(page)}});
    }

    engine::Json Hall(const std::string& account, const std::string& character, int type)
    {
        return Call(
            "jq_load_hall_of_honor",
            {{"TOKEN", "01"}, {"lAccNo", account}, {"lCharNo", character}, {"btType", std::to_string(type)}});
    }

    std::string Champion()
    {
        return Field(Call("jq_load_arena_champion", {{"TOKEN", "01"}}), 0, 0, "Char No");
    }
};

TEST_F(RankingRulesTest, CharactersRankAsOfTheLastFullHour)
{
    // 25 characters, the later the more EXP, in the three classes by turn.
    std::vector<std::string> accounts;
    for (int i = 0; i < 25; ++i) {
        accounts.push_back(Prepare("p" + std::to_string(i), "P" + std::to_string(i),
                                   R"("characters": [{"slot": )" + std::to_string(i % 3) + R"(, "exp": )" +
                                       std::to_string(1000 + 10 * i) + "}]"));
    }
    const std::string lowest = CharacterOf(accounts[0], 0);
    const std::string top = CharacterOf(accounts[24], 0);
    const auto first = Characters(lowest, 0, 0);
    const auto page = Rows(first, 1);
    ASSERT_EQ(page.size(), 20u);
    EXPECT_EQ(page[0].at("iRank"), "1");
    EXPECT_EQ(page[0].at("lCharNo"), top);
    EXPECT_EQ(page[0].at("lEXP"), "1240");
    EXPECT_EQ(page[0].at("btGameDB"), "1");
    EXPECT_EQ(page[19].at("iRank"), "20");
    EXPECT_EQ(Field(first, 0, 0, "iRank"), "25");
    const int seconds = std::stoi(Field(first, 2, 0, "iSecond"));
    EXPECT_GT(seconds, 1700);
    EXPECT_LE(seconds, 1800);
    EXPECT_EQ(Rows(Characters(lowest, 0, 1), 1).size(), 5u);
    EXPECT_TRUE(Rows(Characters(lowest, 0, 2), 1).empty());
    // One class: the nine breakers, the lowest last.
    const auto breakers = Characters(lowest, 1, 0);
    EXPECT_EQ(Rows(breakers, 1).size(), 9u);
    EXPECT_EQ(Field(breakers, 0, 0, "iRank"), "9");
    for (const auto& [type, page] : {std::pair{4, 0}, std::pair{-1, 0}, std::pair{0, -1}}) {
        EXPECT_EQ(TopResult(Characters(lowest, type, page)), "-1") << type << " " << page;
    }
    EXPECT_EQ(TopResult(Call("jq_ranking_character",
                             {{"TOKEN", "02"}, {"lCharNo", lowest}, {"btType", "0"}, {"iPage", "0"}})),
              "-1");

    // A character grown within the hour waits for the next one, also over a restart.
    Prepare("p0", "P0", R"("characters": [{"slot": 0, "level": 30}])");
    const std::string grown = CharacterOf(accounts[0], 0);
    Restart();
    EXPECT_EQ(Field(Characters(grown, 0, 0), 0, 0, "iRank"), "");
    SetClock("2030-01-10 10:00:01");
    EXPECT_EQ(Field(Characters(grown, 0, 0), 0, 0, "iRank"), "1");
    // Experience makes no champion: nobody has fought in the arena, so nobody reigns, the
    // hall of honor is empty and the statue's blessing is not sold.
    EXPECT_EQ(Champion(), "");
    SetClock("2030-01-10 11:00:00");
    const auto hall = Call("jq_load_hall_of_honor",
                           {{"TOKEN", "01"}, {"lAccNo", accounts[24]}, {"lCharNo", top}, {"btType", "0"}});
    EXPECT_EQ(TopResult(hall), "0");
    EXPECT_TRUE(Rows(hall, 1).empty());
    EXPECT_EQ(
        Result(Call("jq_save_sculpture_buff",
                    {{"TOKEN", "01"}, {"lAccNo", accounts[24]}, {"lCharNo", top}, {"iShopID", "400001"}})),
        "-1");
}

TEST_F(RankingRulesTest, WornItemsRankByCoreLevelPerPart)
{
    const std::string ann = Prepare("ann", "Ann", R"("characters": [{"slot": 0, "items": [
        {"Item ID": 100, "Gear SET0": 1, "Upgrade": 15}, {"Item ID": 200, "Gear SET0": 1},
        {"Item ID": 101, "Gear SET1": 1}]}])");
    const std::string bo = Prepare("bo", "Bo", R"("characters": [{"slot": 1, "items": [
        {"Item ID": 101, "Gear SET0": 1}]}])");
    const std::string cy = Prepare("cy", "Cy", R"("characters": [{"slot": 2, "items": [
        {"Item ID": 100, "Gear SET0": 1}]}])");
    std::map<std::string, std::string> weapons;
    for (const auto& account : {ann, bo, cy}) {
        for (const auto& item : LoadedTable(Server(), account, 4)) {
            if (item.at("Item ID") != "200" && item.at("Gear SET0") == "1") {
                weapons[account] = item.at("GUID");
            }
        }
    }
    auto ranking = [&](const std::string& account, const std::string& item, int part, int page) {
        return Call("jq_ranking_equipment", {{"TOKEN", "01"},
                                             {"lCharNo", CharacterOf(account, account == ann  ? 0
                                                                              : account == bo ? 1
                                                                                              : 2)},
                                             {"lItemNo", item},
                                             {"btType", std::to_string(part)},
                                             {"iPage", std::to_string(page)}});
    };
    // Ann's weapon at upgrade 15 (core 24) over Bo's better row (20) and Cy's (10); the
    // weapon Ann keeps in another set is not worn.
    const auto weaponsRanked = ranking(cy, weapons[cy], 0, 0);
    const auto rows = Rows(weaponsRanked, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("lItemNo"), weapons[ann]);
    EXPECT_EQ(rows[0].at("btLevel"), "15");
    EXPECT_EQ(rows[0].at("strNickName"), "Ann");
    EXPECT_EQ(rows[1].at("lItemNo"), weapons[bo]);
    EXPECT_EQ(rows[2].at("iItemID"), "100");
    EXPECT_EQ(Field(weaponsRanked, 0, 0, "iRank"), "3");
    EXPECT_EQ(Rows(ranking(ann, "0", 1, 0), 1).size(), 1u);
    EXPECT_TRUE(Rows(ranking(ann, "0", 2, 0), 1).empty());
    // Another's item, a part out of range and a page below 0.
    EXPECT_EQ(TopResult(ranking(cy, weapons[ann], 0, 0)), "-1");
    EXPECT_EQ(TopResult(ranking(cy, weapons[cy], 10, 0)), "-1");
    EXPECT_EQ(TopResult(ranking(cy, weapons[cy], 0, -1)), "-1");

    // The item popup's row, from the owner's database only.
    const auto info = Call("jq_iteminfo", {{"TOKEN", "1"}, {"lItemNo", weapons[bo]}});
    EXPECT_EQ(Field(info, 0, 0, "Item ID"), "101");
    EXPECT_TRUE(Rows(Call("jq_iteminfo", {{"TOKEN", "3"}, {"lItemNo", weapons[bo]}}), 0).empty());
}

TEST_F(RankingRulesTest, AChampionWhoseCharacterIsGoneReignsNoMore)
{
    SetClock("2030-01-10 10:00:00");
    const std::string cy =
        Prepare("cy", "Cy", R"("characters": [{"slot": 0, "level": 20, "arena": {"win": 1}}])");
    const std::string first = CharacterOf(cy);
    SetClock("2030-01-10 10:30:00");
    EXPECT_EQ(Champion(), first);
    // The account made again within the hour: the arena ranks its new character at once.
    Prepare("cy", "Cy", R"("characters": [{"slot": 0, "level": 20, "arena": {"win": 1}}])");
    const std::string second = CharacterOf(cy);
    ASSERT_NE(second, first);
    EXPECT_EQ(Champion(), second);
    SetClock("2030-01-10 11:00:00");
    EXPECT_EQ(Champion(), second);
    // The gone character's reign leaves the hall of honor too: the next one stands first.
    SetClock("2030-01-10 11:30:00");
    const auto hall = Hall(cy, second, 0);
    const auto rows = Rows(hall, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("CharNo"), second);
    EXPECT_EQ(rows[0].at("RankS"), "1");
    EXPECT_EQ(Field(hall, 0, 0, "My RankS"), "1");
}

TEST_F(RankingRulesTest, ChampionsReignFromTheirHourIntoTheHallOfHonor)
{
    // Cy leads the arena at 10:00; Di, with more experience, has never fought there. The
    // caller comes at 10:30.
    SetClock("2030-01-10 10:00:00");
    const std::string cy =
        Prepare("cy", "Cy", R"("characters": [{"slot": 0, "level": 20, "arena": {"points": 10, "win": 1}}])");
    const std::string di = Prepare("di", "Di", R"("characters": [{"slot": 1, "level": 30}])");
    const std::string cyCharacter = CharacterOf(cy);
    SetClock("2030-01-10 10:30:00");
    const auto header = Call("jq_load_arena_champion", {{"TOKEN", "01"}});
    EXPECT_EQ(Field(header, 0, 0, "Char No"), cyCharacter);
    EXPECT_EQ(Field(header, 0, 0, "NickName"), "Cy");
    EXPECT_LE(std::stoi(Field(header, 0, 0, "Rank Second")), 1800);
    for (int category : {0, 1}) {
        const auto hall = Hall(di, CharacterOf(di, 1), category);
        const auto rows = Rows(hall, 1);
        ASSERT_EQ(rows.size(), 1u) << category;
        EXPECT_EQ(rows[0].at("CharNo"), cyCharacter);
        EXPECT_EQ(rows[0].at(category == 0 ? "RankS" : "RankC"), "1");
        const int seconds = std::stoi(rows[0].at(category == 0 ? "SumSecond" : "ConSecond"));
        EXPECT_GE(seconds, 1800);
        EXPECT_LT(seconds, 1860);
        // Di holds no place.
        EXPECT_EQ(Field(hall, 0, 0, category == 0 ? "My RankS" : "My RankC"), "0");
    }
    // Di passes Cy in the arena; from 11:00 Di reigns, and Cy's reign reads its hour.
    Prepare("di", "Di", R"("characters": [{"slot": 1, "level": 30, "arena": {"points": 20, "win": 2}}])");
    const std::string diCharacter = CharacterOf(di, 1);
    SetClock("2030-01-10 11:00:00");
    EXPECT_EQ(Champion(), diCharacter);
    // Ed, ranked first at 13:00, leads from 14:00.
    SetClock("2030-01-10 13:00:00");
    EXPECT_EQ(Champion(), diCharacter);
    const std::string ed =
        Prepare("ed", "Ed", R"("characters": [{"slot": 2, "level": 40, "arena": {"points": 30, "win": 3}}])");
    const std::string edCharacter = CharacterOf(ed, 2);
    SetClock("2030-01-10 14:00:00");
    EXPECT_EQ(Champion(), edCharacter);
    SetClock("2030-01-10 14:30:00");
    const auto summed = Rows(Hall(cy, cyCharacter, 0), 1);
    ASSERT_EQ(summed.size(), 3u);
    EXPECT_EQ(summed[0].at("CharNo"), diCharacter);
    EXPECT_EQ(summed[0].at("SumSecond"), "10800");
    EXPECT_EQ(summed[1].at("CharNo"), cyCharacter);
    EXPECT_EQ(summed[1].at("SumSecond"), "3600");
    EXPECT_EQ(summed[2].at("CharNo"), edCharacter);
    const auto mine = Hall(cy, cyCharacter, 1);
    EXPECT_EQ(Field(mine, 0, 0, "My RankC"), "2");
    EXPECT_EQ(Field(mine, 0, 0, "ConSec"), "3600");
    EXPECT_EQ(TopResult(Hall(cy, diCharacter, 0)), "0");
    EXPECT_EQ(Result(Hall(cy, diCharacter, 0)), "-1");
    EXPECT_EQ(Result(Hall(cy, cyCharacter, 2)), "-1");

    // No guilds: an empty page and the standing at zero.
    const auto guilds = Call("jq_guild_load_rank", {{"TOKEN", "01"}, {"lAccNo", cy}, {"iPage", "0"}});
    EXPECT_TRUE(Rows(guilds, 0).empty());
    EXPECT_EQ(Field(guilds, 1, 0, "Guild Rank"), "0");
    EXPECT_GT(std::stoi(Field(guilds, 1, 0, "iSecond")), 0);
}

TEST_F(RankingRulesTest, TheStatuesBuffIsPaidAndWaitsItsTime)
{
    // Ann has fought in the arena and is its champion, whose blessing the statue sells.
    const std::string ann = Prepare("ann", "Ann", R"("tables": {"2": [{"Type": "2", "Count": "40",
        "MaxTime": "2020-01-01 00:00:00"}]}, "characters": [{"slot": 0, "arena": {"win": 1}}])");
    const std::string character = CharacterOf(ann);
    auto buy = [&](const std::string& shop) {
        return Result(Call("jq_save_sculpture_buff",
                           {{"TOKEN", "01"}, {"lAccNo", ann}, {"lCharNo", character}, {"iShopID", shop}}));
    };
    EXPECT_EQ(buy("400002"), "-1");
    EXPECT_EQ(buy("400001"), "0");
    EXPECT_EQ(LoadedResource(Server(), ann, "2"), "10");
    // Still on: refused with a code of its own, so the player is told why.
    EXPECT_EQ(buy("400001"), "-3");
    // The shop load carries the time from which it sells again, also after a restart.
    Restart();
    std::string enable;
    for (const auto& row :
         Rows(Call("jq_load_shop", {{"TOKEN", "01"}, {"lAccNo", ann}, {"btPlatform", "2"}}), 2)) {
        if (row.at("ID") == "400001") {
            enable = row.at("EnableTime");
        }
    }
    EXPECT_EQ(enable.substr(0, 16), "2030-01-10 10:00");
    SetClock("2030-01-10 10:01:00");
    EXPECT_EQ(buy("400001"), "-2");

    // The paid chat line's odin.
    auto spend = [&](const std::string& amount) {
        return Result(
            Call("jq_use_ziro", {{"TOKEN", "01"}, {"strDeviceID", "d"}, {"lAccNo", ann}, {"lZiro", amount}}));
    };
    EXPECT_EQ(spend("11"), "-1");
    EXPECT_EQ(spend("0"), "-1");
    EXPECT_EQ(spend("10"), "0");
    EXPECT_EQ(LoadedResource(Server(), ann, "2"), "0");
}

} // namespace
