// Plunder rows, territory records and the battle set-up, read from reply rows.

#include "engine/core/Json.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildGradeData.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPlunderBattleInfoData.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildPlunderDailyTeamInfoData.h"
#include "game/guild/JQ_GuildPlunderRankData.h"
#include "game/guild/JQ_GuildTerriPlunderResultData.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "game/guild/JQ_GuildTerritoryOccupyDATA.h"
#include "game/guild/JQ_GuildTerritoryRankingDATA.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "tests/support/WorldTest.h"

namespace {

using Row = std::vector<std::pair<std::string, std::string>>;

// Values are passed as strings, numbers included, as the rows under test have to read them. A key
// left out of the list is absent from the node, which is how the tests below produce incomplete
// replies.
engine::Json Node(const Row& vRow)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vRow) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// Grade rows: honor 0 is grade 1, 100 grade 2, 300 grade 3.
class GuildWarRecordsTest : public solvane::testing::WorldTest {
protected:
    // The plunder rows turn "Honor" into a grade while they are being read, so the grade list has
    // to stand before the first FromJSON. It is built here directly, without chart files.
    void SetUp() override
    {
        WorldTest::SetUp();
        JQ_GuildChartDataMgr::RowMap dicGrades;
        const std::vector<std::pair<int, int>> vGrades = {{1, 0}, {2, 100}, {3, 300}};
        for (const auto& [iID, iHonor] : vGrades) {
            // Each id gets a row object of its own, filled through the same iID and iHonor keys as
            // the chart sheet.
            auto vGrade = Shared<JQ_GuildGradeData>::Make();
            vGrade->Load(Node({{"iID", std::to_string(iID)}, {"iHonor", std::to_string(iHonor)}}));
            dicGrades.insert_or_assign(iID, vGrade);
        }
        // Hands the rows to the manager's static list, where the grade lookup finds them.
        JQ_GuildChartDataMgr::ArrangeGradeData(dicGrades);
    }

    void TearDown() override
    {
        // The grade list is static, so it is emptied here to keep these three grades out of other
        // tests.
        JQ_GuildChartDataMgr::ClearGuildData();
        WorldTest::TearDown();
    }
};

TEST_F(GuildWarRecordsTest, DailyRankRowReadsEveryKeyAndStoresTheGradeOfItsHonor)
{
    JQ_GuildPlunderDailyRankData vRow;
    // Honor 150 lies between the bounds 100 and 300, so the stored level is 2. The guild number is
    // close to the top of the signed 32-bit range and must arrive unchanged. Symbol 66051 is
    // 0x010203, with three different bytes, so a lost or swapped byte would alter it. InWar 1 maps
    // to plunder_realtime.
    vRow.FromJSON(Node({{"InWar", "1"},
                        {"LeagueRank", "2"},
                        {"TotalRank", "9"},
                        {"Team", "99"},
                        {"GuildNo", "2147483548"},
                        {"GuildName", "Iron Owls"},
                        {"GuildSymbol", "66051"},
                        {"Point", "1200"},
                        {"Honor", "150"},
                        {"Defence", "3"},
                        {"Attack", "4"},
                        {"Demote", "2"}}));
    EXPECT_EQ(vRow.a_eInWar(), JQ_InWarType::plunder_realtime);
    EXPECT_EQ(vRow.a_iLeagueRank(), 2);
    EXPECT_EQ(vRow.a_iTotalRank(), 9);
    EXPECT_EQ(vRow.a_iTeam(), 99);
    EXPECT_EQ(vRow.a_iGuildNo(), 2147483548);
    EXPECT_EQ(vRow.a_strGuildName(), "Iron Owls");
    EXPECT_EQ(vRow.a_iSymbol(), 66051);
    EXPECT_EQ(vRow.a_iPoint(), 1200);
    EXPECT_EQ(vRow.a_iLevel(), 2);
    EXPECT_EQ(vRow.a_iDefence(), 3);
    EXPECT_EQ(vRow.a_iAttack(), 4);
    EXPECT_EQ(vRow.a_btDemote(), 2);
}

TEST_F(GuildWarRecordsTest, PlunderRowsWithoutHonorOrSymbolAndRowsNeverRead)
{
    // No "Honor": the grade of honor 0 (here 1), not 0; no "GuildSymbol": 0.
    const auto vSparse = Node({{"GuildNo", "12"}});
    // One sparse node goes through four classes, since each has its own FromJSON and must treat
    // absent keys the same way.
    JQ_GuildPlunderDailyRankData vDaily;
    JQ_GuildPlunderBattleInfoData vBattle;
    JQ_GuildPlunderDailyTeamInfoData vTeam;
    JQ_GuildPlunderRankData vRank;
    vDaily.FromJSON(vSparse);
    vBattle.FromJSON(vSparse);
    vTeam.FromJSON(vSparse);
    vRank.FromJSON(vSparse);
    EXPECT_EQ(vDaily.a_iLevel(), 1);
    EXPECT_EQ(vBattle.a_iLevel(), 1);
    EXPECT_EQ(vTeam.a_iLevel(), 1);
    EXPECT_EQ(vRank.a_iGuildLevel(), 1);
    // Reading a node without the symbol key replaces the -1 set by the constructor with 0. So -1
    // means never read, while 0 means read without a symbol.
    EXPECT_EQ(vDaily.a_iSymbol(), 0);
    EXPECT_EQ(vBattle.a_iSymbol(), 0);
    EXPECT_EQ(vTeam.a_iSymbol(), 0);
    EXPECT_EQ(vRank.a_iGuildSymbol(), 0);
    EXPECT_EQ(vRank.a_iGuildNo(), 12);
    EXPECT_EQ(vDaily.a_strGuildName(), "");

    // An empty node changes nothing: the constructor's symbol -1 stays.
    JQ_GuildPlunderDailyRankData vUnread;
    JQ_GuildPlunderRankData vUnreadRank;
    vUnread.FromJSON(engine::Json());
    vUnreadRank.FromJSON(engine::Json());
    EXPECT_EQ(vUnread.a_iSymbol(), -1);
    // The level stays 0 instead of becoming 1, which shows that an empty node returns before the
    // grade lookup is made.
    EXPECT_EQ(vUnread.a_iLevel(), 0);
    EXPECT_EQ(vUnreadRank.a_iGuildSymbol(), -1);
    EXPECT_EQ(JQ_GuildPlunderBattleInfoData().a_iSymbol(), -1);
    EXPECT_EQ(JQ_GuildPlunderDailyTeamInfoData().a_iSymbol(), -1);
}

TEST_F(GuildWarRecordsTest, BattleTeamAndRankRowsReadTheirOwnKeys)
{
    JQ_GuildPlunderBattleInfoData vBattle;
    // Honor 300 is exactly the bound of the third grade, and the bound belongs to that grade, so
    // the level is 3. The row carries two guild numbers, 5 and 8, that must not be mixed up.
    vBattle.FromJSON(
        Node({{"GuildNo", "5"}, {"GuildName", "A"}, {"Point", "70"}, {"DefGuildNo", "8"}, {"Honor", "300"}}));
    EXPECT_EQ(vBattle.a_iGuildNo(), 5);
    EXPECT_EQ(vBattle.a_strGuildName(), "A");
    EXPECT_EQ(vBattle.a_iPoint(), 70);
    EXPECT_EQ(vBattle.a_iDefGuildNo(), 8);
    EXPECT_EQ(vBattle.a_iLevel(), 3);

    JQ_GuildPlunderDailyTeamInfoData vTeam;
    vTeam.FromJSON(Node({{"GuildNo", "6"}, {"TeamRank", "3"}, {"Point", "11"}}));
    EXPECT_EQ(vTeam.a_iTeamRank(), 3);
    EXPECT_EQ(vTeam.a_iPoint(), 11);

    JQ_GuildPlunderRankData vRank;
    // The keys resemble those of the daily row, but the accessors differ: "Rank" comes back as the
    // ranking and "Point" as the plunder points.
    vRank.FromJSON(Node({{"Rank", "4"},
                         {"GuildNo", "7"},
                         {"GuildSymbol", "258"},
                         {"Point", "90"},
                         {"GuildName", "B"},
                         {"InWar", "1"},
                         {"Demote", "1"}}));
    EXPECT_EQ(vRank.a_iRanking(), 4);
    EXPECT_EQ(vRank.a_iGuildSymbol(), 258);
    EXPECT_EQ(vRank.a_iPlunderPoint(), 90);
    EXPECT_EQ(vRank.a_strGuildName(), "B");
    EXPECT_EQ(vRank.a_eInWar(), JQ_InWarType::plunder_realtime);
    EXPECT_EQ(vRank.a_btDemote(), 1);
}

TEST_F(GuildWarRecordsTest, AFreshBattleSetUpSelectsAreaOneWithNoCompanions)
{
    // These are the constructor's defaults with nothing assigned yet. The territory id starts at
    // 1, not 0, while the lists, names and flags start empty or false.
    JQ_TerritoryConfig vConfig;
    EXPECT_EQ(vConfig.a_iAlongTerritoryID(), 1);
    EXPECT_TRUE(vConfig.a_vTerritoryMemberList().empty());
    EXPECT_EQ(vConfig.a_strPlunderNameKey(), "");
    EXPECT_FALSE(vConfig.a_bPlunderDefence());
    EXPECT_EQ(vConfig.a_strPlunderAttackGuild(), "");
    EXPECT_FALSE(vConfig.a_bPlunderEndCheck());
}

TEST_F(GuildWarRecordsTest, OccupationWithoutAGuildNameIsNotOccupied)
{
    JQ_GuildTerritoryOccupyDATA vHeld;
    vHeld.FromJSON(Node({{"Territory", "3"},
                         {"GuildNo", "41"},
                         {"GuildName", "Red Kites"},
                         {"GuildSymbol", "7"},
                         {"Point", "880"}}));
    EXPECT_EQ(vHeld.a_btTerritoryID(), 3);
    EXPECT_EQ(vHeld.a_iGuildNo(), 41);
    EXPECT_EQ(vHeld.a_strGuildName(), "Red Kites");
    EXPECT_EQ(vHeld.a_iSymbol(), 7);
    EXPECT_EQ(vHeld.a_iTerriPoint(), 880);
    EXPECT_TRUE(vHeld.IsOccupied());

    // A missing name and an empty name have to behave alike. Both rows keep guild number 41, so
    // the result proves that IsOccupied goes by the name and that a guild number alone is not
    // enough.
    for (const auto& vRow : {Node({{"GuildNo", "41"}}), Node({{"GuildNo", "41"}, {"GuildName", ""}})}) {
        JQ_GuildTerritoryOccupyDATA vEmpty;
        vEmpty.FromJSON(vRow);
        EXPECT_EQ(vEmpty.a_iGuildNo(), 41);
        EXPECT_FALSE(vEmpty.IsOccupied());
    }
}

TEST_F(GuildWarRecordsTest, TerritoryRankingReadsTheSharedGuildFieldsThenItsOwn)
{
    JQ_GuildTerritoryRankingDATA vRow;
    EXPECT_EQ(vRow.a_iSymbolID(), -1);
    // An empty node leaves the row as constructed, so the same object can be read again just
    // below, where the absent symbol key turns -1 into 0.
    vRow.FromJSON(engine::Json());
    EXPECT_EQ(vRow.a_iSymbolID(), -1);
    // The keys here are "Guild No", with a space, and "Name", not the "GuildNo" and "GuildName" of
    // the plunder rows. Honor stays the raw 250 and is not turned into a grade.
    vRow.FromJSON(
        Node({{"Guild No", "17"}, {"Honor", "250"}, {"Name", "Moss"}, {"Rank", "2"}, {"Point", "640"}}));
    EXPECT_EQ(vRow.a_iGuildNo(), 17);
    EXPECT_EQ(vRow.a_iSymbolID(), 0);
    EXPECT_EQ(vRow.a_iGuildHonor(), 250);
    EXPECT_EQ(vRow.a_strGuildName(), "Moss");
    EXPECT_EQ(vRow.a_iRank(), 2);
    EXPECT_EQ(vRow.a_iTerriPoint(), 640);
}

TEST_F(GuildWarRecordsTest, RankMemberReadsItsKeysAndTakesExpAndClassFromTheSnapshot)
{
    JQ_GuildTerriRankMemberData vRow;
    // The account number is beyond 32 bits and needs a 64-bit field. "Game DB" is available both
    // as a number and as text. "Grade" is a position code here, not a grade from the honor list:
    // 200 means subowner.
    vRow.FromJSON(Node({{"Rank", "1"},
                        {"AccNo", "90000000001"},
                        {"Name", "Tamsin"},
                        {"Game DB", "4"},
                        {"Point", "320"},
                        {"Login Date", "3600"},
                        {"Honor", "75"},
                        {"Grade", "200"},
                        {"TerriCnt", "6"},
                        {"PlunCnt", "2"}}));
    EXPECT_EQ(vRow.a_iRanking(), 1);
    EXPECT_EQ(vRow.a_lAccNo(), 90000000001);
    EXPECT_EQ(vRow.a_strNickName(), "Tamsin");
    EXPECT_EQ(vRow.a_btGameDB(), 4);
    EXPECT_EQ(vRow.a_strGameDB(), "4");
    EXPECT_EQ(vRow.a_iTerriPoint(), 320);
    EXPECT_EQ(vRow.a_iLoginTime(), 3600);
    EXPECT_EQ(vRow.a_iHonor(), 75);
    EXPECT_EQ(vRow.a_eMemberPosition(), JQ_GuildMemberPositionType::subowner);
    EXPECT_EQ(vRow.a_iTerritoryCount(), 6);
    EXPECT_EQ(vRow.a_iPlunderCount(), 2);
    // No snapshot attached yet.
    EXPECT_EQ(vRow.a_lExp(), 0);
    EXPECT_EQ(vRow.a_eClassType(), JQ_ClassType::none);

    auto vInfo = Shared<JQ_GuildCharInfo>::Make();
    vInfo->a_lExp(123456);
    vInfo->a_eClassType(JQ_ClassType::saber);
    // Experience and class are not among the reply keys. They come from the attached snapshot, and
    // without one the row answers 0 and none, as checked above.
    vRow.a_vCharInfo(vInfo);
    EXPECT_EQ(vRow.a_lExp(), 123456);
    EXPECT_EQ(vRow.a_eClassType(), JQ_ClassType::saber);

    const std::vector<std::pair<std::string, JQ_GuildMemberPositionType>> vGrades = {
        {"255", JQ_GuildMemberPositionType::owner},
        {"200", JQ_GuildMemberPositionType::subowner},
        {"100", JQ_GuildMemberPositionType::elder},
        {"0", JQ_GuildMemberPositionType::member}};
    for (const auto& [strGrade, ePosition] : vGrades) {
        // A new row for every code, so a position left over from the previous code cannot pass the
        // check.
        JQ_GuildTerriRankMemberData vMember;
        vMember.FromJSON(Node({{"Grade", strGrade}}));
        EXPECT_EQ(vMember.a_eMemberPosition(), ePosition) << strGrade;
    }
}

TEST_F(GuildWarRecordsTest, PlunderResultReadsItsFiveKeys)
{
    JQ_GuildTerriPlunderResultData vRow;
    vRow.FromJSON(Node(
        {{"GuildNo", "3"}, {"GuildName", "Ash"}, {"GuildSymbol", "9"}, {"Result", "1"}, {"Point", "44"}}));
    EXPECT_EQ(vRow.a_iGuildNo(), 3);
    EXPECT_EQ(vRow.a_strGuildName(), "Ash");
    EXPECT_EQ(vRow.a_iSymbolID(), 9);
    EXPECT_EQ(vRow.a_btResult(), 1);
    EXPECT_EQ(vRow.a_iPoint(), 44);
    // The type is not among the five keys, so reading the row leaves it at 0.
    EXPECT_EQ(vRow.a_btType(), 0);
}

} // namespace
