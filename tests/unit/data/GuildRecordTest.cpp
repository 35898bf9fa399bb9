/*
 * Builds guild records from rows of text fields, as the server would send them, and checks what
 * they hold, including the values left by missing keys. Two small helpers make the input: one
 * gives a JSON node for the records' FromJSON, the other a loaded chart row for the static tables
 * in JQ_GuildChartDataMgr. Bonus and skill levels are derived from those tables, so the tests that
 * need them fill them before reading a record. The tables are shared by the whole process and are
 * not cleared afterwards. Only the account test uses the chart fixture, because a Master league
 * guild takes its number from the account.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBonusReinforceData.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildGradeData.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildNotice.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildSkill.h"
#include "game/guild/JQ_GuildSkillData.h"
#include "game/guild/JQ_GuildSkillKind.h"
#include "game/guild/JQ_GuildUserDATA.h"
#include "tests/unit/data/ChartFixture.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Numbers are stored as text too, so the records do their own conversion and a case can hold
// values that are out of range for a field.
engine::Json Row(const Fields& vFields)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vFields) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// Chart rows are filled through Load, while the server records below use FromJSON. The result is
// shared, so it can be put straight into the static tables.
template <class T> Shared<T> ChartRow(const Fields& vFields)
{
    auto vRow = Shared<T>::Make();
    vRow->Load(Row(vFields));
    return vRow;
}

// The row leaves out some keys on purpose, such as Terri2 and the update time, so the defaults are
// checked beside the values that were read.
TEST(GuildRecordTest, AGuildRowReadsEveryKeyWithItsDefaults)
{
    JQ_Guild vGuild;
    EXPECT_EQ(vGuild.a_iTeam(), 0);
    EXPECT_EQ(vGuild.a_eLeague(), JQ_GuildLeague::Bronze) << "a new guild is Bronze until told otherwise";

    vGuild.FromJSON(Row({{"Name", "Ember Hall"},
                         {"Type", "1"},
                         {"Honor", "1500"},
                         {"SkillPoint", "3"},
                         {"Symbol", "67305985"},
                         {"Region", "2"},
                         {"Recruit Type", "1"},
                         {"Recruit Level", "4"},
                         {"Description", "line one\\nline two"},
                         {"Create Time", "2025-12-01 08:30:00"},
                         {"Terri1", "30101"},
                         {"PlunderRank", "7"},
                         {"GuildPlunderPoint", "420"},
                         {"Team", "100"}}));
    EXPECT_EQ(vGuild.a_strGuildName(), "Ember Hall");
    EXPECT_EQ(vGuild.a_eGuildType(), JQ_GuildType::normal);
    EXPECT_EQ(vGuild.a_iHonor(), 1500);
    EXPECT_EQ(vGuild.a_btSkillPoint(), 3);
    // 67305985 is 0x04030201, with four different bytes, so a swapped byte order or a lost byte
    // would change the result.
    EXPECT_EQ(vGuild.a_iSymbolID(), 0x04030201);
    EXPECT_EQ(vGuild.a_iGuildRecruitRegion(), 2);
    EXPECT_EQ(vGuild.a_eGuildRecruitType(), JQ_GuildRecruitType::request);
    EXPECT_EQ(vGuild.a_btGuildRecruitLevel(), 4);
    // The text holds a backslash followed by the letter n, not a line break. A guild description
    // keeps the pair, whereas a notice turns it into a break.
    EXPECT_EQ(vGuild.a_strDescription(), "line one\\nline two") << "kept exactly as received";
    // A missing time becomes the latest possible one, so code that compares it sees an update far
    // in the future and not one long ago.
    EXPECT_EQ(vGuild.a_dtUpdate(), engine::DateTime::MaxValue()) << "no update time";
    EXPECT_EQ(vGuild.a_dtCreate(), engine::DateTime::FromParts(2025, 12, 1, 8, 30).value());
    EXPECT_EQ(vGuild.a_iTargetTerritory()[0], 30101);
    EXPECT_EQ(vGuild.a_iTargetTerritory()[1], 0) << "no Terri2";
    EXPECT_EQ(vGuild.a_iPlunderRank(), 7);
    EXPECT_EQ(vGuild.a_iPlunderPoint(), 420);
    // No league key is sent. The league follows from the team, and 100 is the first Master team.
    EXPECT_EQ(vGuild.a_eLeague(), JQ_GuildLeague::Master);
    EXPECT_FALSE(vGuild.a_vSKILLs()) << "skills come from their own table";

    // A default node makes the reader return without touching the fields. That differs from a
    // filled node with missing keys, which sets those fields to their defaults.
    vGuild.FromJSON(engine::Json());
    EXPECT_EQ(vGuild.a_strGuildName(), "Ember Hall") << "an empty node changes nothing";
}

// A Bronze team is shown as the highest int minus its index: 99 gives 2147483647 - 99 =
// 2147483548. Master teams give 0. For -1 the subtraction goes one past the highest int and must
// wrap to the lowest.
TEST(GuildRecordTest, BronzeTeamsStandAsTeamNumbers)
{
    constexpr int iMax = std::numeric_limits<int>::max();
    struct Case {
        int iTeam;
        JQ_GuildLeague eLeague;
        int iTeamNumber;
    };
    for (const auto& vCase :
         {Case{0, JQ_GuildLeague::Bronze, iMax}, Case{99, JQ_GuildLeague::Bronze, 2147483548},
          Case{100, JQ_GuildLeague::Master, 0}, Case{5000, JQ_GuildLeague::Master, 0},
          Case{-1, JQ_GuildLeague::Bronze, std::numeric_limits<int>::min()}}) {
        EXPECT_EQ(JQ_Guild::GetLeague(vCase.iTeam), vCase.eLeague) << "team " << vCase.iTeam;
        EXPECT_EQ(JQ_Guild::GetTeamNumber(vCase.iTeam), vCase.iTeamNumber) << "team " << vCase.iTeam;
    }
    // GetTeam undoes GetTeamNumber for Bronze teams, since subtracting twice from the same number
    // gives the index back. It is an ASSERT so that a broken rule stops at the first team instead
    // of failing again for the rest.
    for (int iTeam = 0; iTeam < JQ_Guild::m_iBronzeLeagueTeamCount; ++iTeam) {
        ASSERT_EQ(JQ_Guild::GetTeam(JQ_Guild::GetTeamNumber(iTeam)), iTeam);
    }
    EXPECT_EQ(JQ_Guild::GetTeam(-1), std::numeric_limits<int>::min()) << "no range check, but no overflow";

    JQ_Guild vGuild;
    vGuild.a_iTeam(42);
    // No account is needed for a Bronze guild: the number comes from the team alone, here
    // 2147483605.
    EXPECT_EQ(vGuild.a_iMyGuildOrTeamNumber(), iMax - 42);
}

// The fixture provides the chart manager that leads to the account control, which is where the
// guild looks for its number.
class GuildAccountTest : public solvane::testing::ChartTest {};

TEST_F(GuildAccountTest, AMasterLeagueSideIsKnownByTheAccountsGuildNumber)
{
    auto vInfo = Shared<JQ_GuildPersonalInfomation>::Make();
    vInfo->FromJSON(Row({{JQ_GuildPersonalInfomation::m_strGuildNOKEY, "7310"}}));
    // The guild number is placed on the account, not on the guild. The guild object below is told
    // only its team, so 7310 can't come from anywhere else.
    m_vChartMGR->a_vAccountCtrl()->a_vGuildPersonalInfo(vInfo);

    JQ_Guild vGuild;
    vGuild.a_iTeam(100);
    EXPECT_EQ(vGuild.a_iMyGuildOrTeamNumber(), 7310);
    // The account still holds 7310, but a Bronze team goes back to its team number, so the league
    // is tested before the account is asked.
    vGuild.a_iTeam(3);
    EXPECT_EQ(vGuild.a_iMyGuildOrTeamNumber(), std::numeric_limits<int>::max() - 3);
}

TEST(GuildRecordTest, PersonalInformationTakesTheReinforceBonusOfItsWeeklyRank)
{
    // The limits are the last ranks that earn a bonus, lowest first: up to 3 gives 5, up to 10
    // gives 2.5. Rank 4 is past the first limit and within the second, so it gets 2.5. Assigning
    // the whole list drops rows left by earlier tests.
    JQ_GuildChartDataMgr::m_vGuildBounsReinforceDATA = {
        ChartRow<JQ_GuildBonusReinforceData>({{"iID", "1"}, {"iLimitLine", "3"}, {"fBonusValue", "5"}}),
        ChartRow<JQ_GuildBonusReinforceData>({{"iID", "2"}, {"iLimitLine", "10"}, {"fBonusValue", "2.5"}}),
    };
    JQ_GuildPersonalInfomation vInfo;
    vInfo.FromJSON(Row({{"My Grade", "200"},
                        {"GuildNo", "812"},
                        {"My DeletedSecond", "3600"},
                        {"MyPlunderPoint", "55"},
                        {"WeeklyRank", "4"},
                        {"BattlePoint", "9"}}));
    // Positions are sent as spread-out codes and not as 0, 1, 2: 200 is the subowner here, and 255
    // is the owner in the member test.
    EXPECT_EQ(vInfo.a_ePosition(), JQ_GuildMemberPositionType::subowner);
    EXPECT_EQ(vInfo.a_iGuildNo(), 812);
    EXPECT_EQ(vInfo.a_iDeletedSecond(), 3600);
    EXPECT_EQ(vInfo.a_iPlunderPoint(), 55);
    EXPECT_EQ(vInfo.a_iLastWeekRanking(), 4);
    EXPECT_FLOAT_EQ(vInfo.a_fBounsReinforceValue(), 2.5f);
    EXPECT_EQ(vInfo.a_iBattlePoint(), 9);

    // Rank 0 means unranked and has to be caught before the table is searched, as it is also below
    // the first limit and would earn 5. This row has no "My Grade", so the position falls back to
    // member and doesn't keep subowner.
    vInfo.FromJSON(Row({{"WeeklyRank", "0"}}));
    EXPECT_FLOAT_EQ(vInfo.a_fBounsReinforceValue(), 0.0f) << "no rank, no bonus";
    EXPECT_EQ(vInfo.a_ePosition(), JQ_GuildMemberPositionType::member);
}

TEST(GuildRecordTest, AMemberReportsItsSnapshotOnlyOnceOneIsAttached)
{
    JQ_GuildMember vMember;
    vMember.FromJSON(Row({{"Member ID", "9000000123"},
                          {"Name", "Kestrel"},
                          {"Grade", "255"},
                          {"Honor", "77"},
                          {"Game DB", "3"},
                          {"Login Date", "120"},
                          {"Join Date", "86400"}}));
    // This id and the experience below are larger than 32 bits can hold, so both have to be read
    // as 64-bit numbers.
    EXPECT_EQ(vMember.a_lMemberID(), 9000000123);
    EXPECT_EQ(vMember.a_strMemberName(), "Kestrel");
    EXPECT_EQ(vMember.a_eMemberPosition(), JQ_GuildMemberPositionType::owner);
    EXPECT_EQ(vMember.a_iHonor(), 77);
    EXPECT_EQ(vMember.a_btGameDB(), 3);
    EXPECT_EQ(vMember.a_iLoginTime(), 120);
    EXPECT_EQ(vMember.a_iJoinTime(), 86400);
    // Experience and class are not part of the member's own row. Until a snapshot is attached they
    // answer 0 and none, so a caller needs no null check.
    EXPECT_EQ(vMember.a_lExp(), 0);
    EXPECT_EQ(vMember.a_eClassID(), JQ_ClassType::none);

    auto vSnapshot = Shared<JQ_GuildCharInfo>::Make();
    vSnapshot->FromJSON(Row({{"Member ID", "9000000123"}, {"Exp", "123456789012"}, {"Class ID", "3"}}));
    // The member holds on to the snapshot and answers from it. A later FromJSON replaces the
    // member's own fields but leaves the snapshot in place, so a refreshed list doesn't lose it.
    vMember.a_vCharInfo(vSnapshot);
    EXPECT_EQ(vMember.a_lExp(), 123456789012);
    EXPECT_EQ(vMember.a_eClassID(), JQ_ClassType{3});
    vMember.FromJSON(Row({{"Member ID", "9000000123"}, {"Name", "Kestrel"}}));
    EXPECT_EQ(vMember.a_lExp(), 123456789012) << "a re-read keeps the snapshot";

    // The user record follows the same pattern: without a snapshot its experience is 0.
    JQ_GuildUserDATA vUser;
    vUser.FromJSON(Row({{"User ID", "31"}, {"User Name", "Wren"}, {"Game DB", "2"}, {"Login Date", "5"}}));
    EXPECT_EQ(vUser.a_lUserNo(), 31);
    EXPECT_EQ(vUser.a_strUserName(), "Wren");
    EXPECT_EQ(vUser.a_btGameDB(), 2);
    EXPECT_EQ(vUser.a_iLoginTime(), 5);
    EXPECT_EQ(vUser.a_lExp(), 0);
}

TEST(GuildRecordTest, AutomaticSkillsFollowTheGradeAndUnknownKindsKeepTheirLevel)
{
    // Honor reaches a grade once it meets that grade's line, so 700 is past 500 but short of 2000
    // and gives grade 2. With 99 no line is met, and the grade is 0.
    JQ_GuildChartDataMgr::m_vGuildGradeDATA = {
        ChartRow<JQ_GuildGradeData>({{"iID", "1"}, {"iHonor", "100"}}),
        ChartRow<JQ_GuildGradeData>({{"iID", "2"}, {"iHonor", "500"}}),
        ChartRow<JQ_GuildGradeData>({{"iID", "3"}, {"iHonor", "2000"}}),
    };
    // Only kinds 1 and 3 are set, the first automatic (type 0) and the second manual (type 1). The
    // checks on kinds 2 and 0 rely on the shared map having no row for them.
    auto& dicSkills = JQ_GuildChartDataMgr::m_dicGuildSkillDATA;
    dicSkills.insert_or_assign(JQ_GuildSkillKind::WeaponBuff,
                               ChartRow<JQ_GuildSkillData>({{"iID", "1"}, {"btSkillType", "0"}}));
    dicSkills.insert_or_assign(JQ_GuildSkillKind::ArmorBuff,
                               ChartRow<JQ_GuildSkillData>({{"iID", "3"}, {"btSkillType", "1"}}));

    // The level is read first and then recalculated, as CalcSkillLevel overwrites it only for an
    // automatic skill. Starting from 4, a level no grade here can give, shows whether it was
    // overwritten.
    auto Skill = [](const std::string& strKind, int iHonor) {
        JQ_GuildSkill vSkill;
        vSkill.FromJSON(Row({{"GuildID", "812"}, {"SkillID", strKind}, {"Level", "4"}}));
        vSkill.CalcSkillLevel(iHonor);
        return vSkill;
    };
    const auto vAutomatic = Skill("1", 700);
    EXPECT_EQ(vAutomatic.a_iGuildNo(), 812);
    EXPECT_EQ(vAutomatic.a_eSkillKind(), JQ_GuildSkillKind::WeaponBuff);
    EXPECT_EQ(vAutomatic.a_btLevel(), 2) << "the grade of 700 honor";
    EXPECT_EQ(Skill("1", 99).a_btLevel(), 0) << "below the first grade";
    EXPECT_EQ(Skill("3", 5000).a_btLevel(), 4) << "a manual skill keeps the level read";
    // Kinds the tables have no row for: skipped, not looked up out of range.
    EXPECT_EQ(Skill("2", 5000).a_btLevel(), 4);
    EXPECT_EQ(Skill("0", 5000).a_btLevel(), 4);
    // Cut down to a byte, 257 would become 1, the automatic weapon skill, and 5000 honor would
    // then give level 3. It has to become the empty kind and keep its 4.
    const auto vWide = Skill("257", 5000);
    EXPECT_EQ(vWide.a_eSkillKind(), JQ_GuildSkillKind{}) << "does not alias kind 1";
    EXPECT_EQ(vWide.a_btLevel(), 4);
}

// Only a backslash directly followed by n becomes a line break; a backslash before anything else,
// or at the end, stays as it is.
TEST(GuildRecordTest, NoticesTurnBackslashNIntoLineBreaks)
{
    JQ_GuildNotice vBlank;
    EXPECT_EQ(vBlank.a_eType(), JQ_GuildNoticeType::Normal);

    JQ_GuildNotice vNotice;
    vNotice.FromJSON(Row({{"SeqNo", "31"},
                          {"AccountNo", "9000000001"},
                          {"NickName", "Ayla"},
                          {"Type", "1"},
                          {"Title", "Raid\\ntonight"},
                          {"Text", "Bring\\npotions\\\\nplease\\"},
                          {"Second", "90"}}));
    EXPECT_EQ(vNotice.a_iSeqNo(), 31);
    EXPECT_EQ(vNotice.a_lAccNo(), 9000000001);
    EXPECT_EQ(vNotice.a_strWriterName(), "Ayla");
    EXPECT_EQ(vNotice.a_eType(), JQ_GuildNoticeType::Normal);
    EXPECT_EQ(vNotice.a_strTitle(), "Raid\ntonight");
    // After "potions" the text has two backslashes and an n. The first backslash is kept, and the
    // second joins the n to make the break. The last backslash has nothing after it and is kept
    // too.
    EXPECT_EQ(vNotice.a_strBody(), "Bring\npotions\\\nplease\\");
    EXPECT_EQ(vNotice.a_iWriteSecond(), 90);

    // A notice has two defaults for its type. A new object is Normal, but reading a row without
    // the key sets Notice, so whether FromJSON has run makes a difference.
    JQ_GuildNotice vPlain;
    vPlain.FromJSON(Row({{"SeqNo", "2"}}));
    EXPECT_EQ(vPlain.a_eType(), JQ_GuildNoticeType::Notice) << "the reader's default, unlike a new notice";
    EXPECT_EQ(vPlain.a_strTitle(), "");
    EXPECT_EQ(vPlain.a_strBody(), "");
}

} // namespace
