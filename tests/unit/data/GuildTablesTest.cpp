// The guild tables: rows read from the guild chart file and arranged into lists and
// dictionaries by the chart load, and the grade, tier, bonus and recruit lookups.

#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GuildTerritoryMapData.h"
#include "game/data/charts/JQ_GuildTerritoryRewardData.h"
#include "game/data/charts/JQ_GuildTierData.h"
#include "game/guild/JQ_AuthorityType.h"
#include "game/guild/JQ_GuildAuthorityType.h"
#include "game/guild/JQ_GuildBasicData.h"
#include "game/guild/JQ_GuildBonusReinforceData.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildGradeData.h"
#include "game/guild/JQ_GuildLeague.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPlunderRewardData.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildRecruitRegionData.h"
#include "game/guild/JQ_GuildRecruitType.h"
#include "game/guild/JQ_GuildRecruitTypeData.h"
#include "game/guild/JQ_GuildSkillData.h"
#include "game/guild/JQ_GuildSkillKind.h"
#include "game/guild/JQ_GuildSkillType.h"
#include "game/guild/JQ_GuildSymbolColorData.h"
#include "tests/unit/data/ChartFixture.h"

using solvane::testing::ChartRow;
using solvane::testing::ChartSheet;
using T = JQ_ChartType;

namespace {

using Mgr = JQ_GuildChartDataMgr;

// Takes the remaining columns by value, so the insert changes only this function's copy. With no
// second argument the row carries nothing but its id, as in Id(2) of the territory map sheet.
ChartRow Id(int iID, ChartRow vRest = {})
{
    vRest.insert(vRest.begin(), {"iID", std::to_string(iID)});
    return vRest;
}

// A guild chart file with a few rows of every sheet. Frame and recruit rows come in
// an id order that differs from their positions.
std::vector<ChartSheet> GuildSheets()
{
    // The ids are part of the checks. Frames 30, 10, 20 give id 20 at position 2 only if file
    // order is kept; sorted by id, position 2 would hold 30. Skill id 257 is 0x101, whose low byte
    // is 1, the id of another skill row. Several rows leave columns out, so the tests also cover
    // absent keys. Changing an id, an order or a missing column here changes what the assertions
    // below prove.
    return {
        {"JQ_GUILD_BASIC_CHART", {Id(1, {{"iData", "30"}}), Id(2, {{"iData", "5000"}})}},
        {"JQ_GUILD_SYMBOL_COLOR_CHART",
         {Id(5, {{"btR", "255"}, {"btG", "0"}, {"btB", "0"}, {"btA", "255"}}),
          Id(3, {{"btR", "1"}, {"btG", "2"}, {"btB", "3"}})}},
        {"JQ_GUILD_SYMBOL_MARK_CHART", {Id(1, {{"strSpriteName", "mark_a"}})}},
        {"JQ_GUILD_SYMBOL_FRAME_CHART",
         {Id(30, {{"strSpriteName", "frame_a"}}), Id(10, {{"strSpriteName", "frame_b"}}),
          Id(20, {{"strSpriteName", "frame_c"}})}},
        {"JQ_GUILD_RECRUIT_RESION_CHART",
         {Id(7, {{"strResionNameKey", "text_key_region_7"}}),
          Id(2, {{"strResionNameKey", "text_key_region_2"}})}},
        {"JQ_GUILD_RECRUIT_LEVEL_CHART", {Id(1, {{"iLevel", "10"}}), Id(2, {{"iLevel", "40"}})}},
        {"JQ_GUILD_RECRUIT_TYPE_CHART",
         {Id(1, {{"btType", "0"}, {"strNameKEY", "text_key_free"}}), Id(2, {{"btType", "2"}})}},
        {"JQ_GUILD_GRADE_CHART",
         {Id(1, {{"iHonor", "0"}}), Id(2, {{"iHonor", "100"}}), Id(3, {{"iHonor", "300"}})}},
        {"JQ_GUILD_POSITION_CHART",
         {Id(1, {{"btPositionCode", "0"}, {"strGuildMemberPositionKEY", "text_key_member"}}),
          Id(2, {{"btPositionCode", "255"},
                 {"strGuildMemberPositionKEY", "text_key_owner"},
                 {"btCanAcceptOrRefuse", "1"},
                 {"btCanPositionChange", "1"},
                 {"btCanMemberBan", "1"},
                 {"btCanGuildSetting", "1"}}),
          Id(3, {{"btPositionCode", "100"}, {"btCanAcceptOrRefuse", "1"}})}},
        {"JQ_GUILDEXP_GET_METHOD_CHART", {Id(1, {{"iGuildExp", "15"}}), Id(3, {{"iGuildExp", "40"}})}},
        {"JQ_GUILD_TERRITORY_BASIC_CHART", {Id(3, {{"fData", "4"}}), Id(34, {{"fData", "2.5"}})}},
        {"JQ_GUILD_TERRITORY_MAP_CHART", {Id(2), Id(1)}},
        {"JQ_GUILD_SKILL_CHART",
         {Id(1, {{"btSkillType", "0"},
                 {"strNounKEY", "text_key_weapon_buff"},
                 {"fPerLevel", "0.5"},
                 {"iNeedPoint", "2"},
                 {"iMaxLevel", "10"}}),
          Id(3, {{"btSkillType", "1"}}), Id(257, {{"btSkillType", "1"}})}},
        {"JQ_GUILD_TIER_CHART",
         {Id(1, {{"strTierKey", "text_key_tier_a"}, {"iLevel", "1"}, {"iNeedHonor", "100"}}),
          Id(2, {{"strTierKey", "text_key_tier_b"}, {"iLevel", "2"}, {"iNeedHonor", "200"}})}},
        {"JQ_BONUS_REINFORCE_CHART",
         {Id(1, {{"iLimitLine", "10"}, {"fBonusValue", "3"}}),
          Id(2, {{"iLimitLine", "50"}, {"fBonusValue", "1.5"}})}},
        {"JQ_GUILD_PLUNDER_REWARD_CHART",
         {Id(4, {{"iLeague", "2"},
                 {"iRank", "1"},
                 {"iTerriPoint", "500"},
                 {"iKeyPoint", "7"},
                 {"iStoneCount", "3"}})}},
    };
}

// The tables are static members of the manager and outlive a single test. The fixture therefore
// supplies the texts before each test and empties the tables after it. Loading is left to the test
// body, because one test needs a different guild file.
class GuildTablesTest : public solvane::testing::ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // These texts must be present before a test reads a skill noun or a tier, since both
        // resolve their keys through them. The tier format has two slots: name Copper and level 1
        // become "Copper 1". A failed ASSERT in SetUp makes GoogleTest skip the test body.
        ASSERT_TRUE(engine::Localization::Load("KEY,English\n"
                                               "text_key_weapon_buff,Sharp Blades\n"
                                               "text_key_tier_a,Copper\n"
                                               "text_key_tier_b,Silver\n"
                                               "text_key_ui_guild_tier_format,{0} {1}\n")
                        .Ok());
    }

    void TearDown() override
    {
        // Empties the static tables before the base class tears down, so the rows of one test
        // cannot satisfy the lookups of the next.
        Mgr::ClearGuildData();
        ChartTest::TearDown();
    }

    // Both files have to be written before LoadAll, which reads them. A failed ASSERT here leaves
    // only this helper; the calling test carries on.
    void LoadGuildFile()
    {
        WritePatched("jq_guild_chart", GuildSheets());
        // The territory reward rows come from the weekly reward file, not the guild file, yet end
        // up in the same manager. The second row has an id only, so its other columns are absent.
        WritePatched("jq_weekly_reward_chart", {{"JQ_TERRITORY_REWARD_CHART",
                                                 {Id(1, {{"iValue", "1"}, {"fRewardFame", "9"}}), Id(2)}}});
        ASSERT_TRUE(LoadAll());
    }
};

// Reduces a list to its ids in list order, so a single comparison checks both the length and the
// order of the rows.
std::vector<int> IdsOfList(const Mgr::RowList& vRows)
{
    std::vector<int> vIDs;
    for (const auto& vRow : vRows) {
        vIDs.push_back(vRow->a_iID());
    }
    return vIDs;
}

TEST_F(GuildTablesTest, RowsReadTheirKeysAndLandInTheirListsAndDictionaries)
{
    LoadGuildFile();

    // Here the row id becomes the enum key and the data column the value: row 1 holds 30, row 2
    // holds 5000. The method and territory tables below work alike, with ids 3 and 34 showing that
    // gaps between ids are allowed.
    EXPECT_EQ(Mgr::m_dicBasicDATA.at(JQ_GuildBasicType::MaxinumMember), 30);
    EXPECT_EQ(Mgr::m_dicBasicDATA.at(JQ_GuildBasicType::CreatePrice), 5000);
    EXPECT_EQ(Mgr::m_dicExpMethodDATA.at(JQ_GuildMethodType::territory), 40);
    EXPECT_FLOAT_EQ(Mgr::m_dicTerritoryBasicDATA.at(JQ_GuildTerritoryBasicType::GuildCoreAlivePoint), 2.5f);
    EXPECT_FLOAT_EQ(Mgr::m_dicTerritoryBasicDATA.at(JQ_GuildTerritoryBasicType::PartyLimit), 4.0f);

    // Colours: a missing byte reads as 0, so the second row is transparent.
    const auto& vMarkColors = Mgr::m_dicSymbolDATA.at(JQ_GuildSymbolPartType::Mark_color);
    // Id 5 stays ahead of id 3, so the list follows the file and not the ids. This is an ASSERT
    // because the next lines index both elements.
    ASSERT_EQ(IdsOfList(vMarkColors), (std::vector<int>{5, 3}));
    EXPECT_EQ(vMarkColors[0].As<JQ_GuildSymbolColorData>()->a_vColor(), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(vMarkColors[1].As<JQ_GuildSymbolColorData>()->a_vColor(), glm::u8vec4(1, 2, 3, 0));
    // A row that was never read is opaque black. Reading replaces that alpha of 255 even when the
    // column is absent, which is why the row above ends with alpha 0.
    EXPECT_EQ(JQ_GuildSymbolColorData().a_vColor(), glm::u8vec4(0, 0, 0, 255));
    // A symbol byte is a position: byte 2 addresses the third frame row, id 20.
    const auto& vFrames = Mgr::m_dicSymbolDATA.at(JQ_GuildSymbolPartType::Frame);
    ASSERT_EQ(vFrames.size(), 3u);
    EXPECT_EQ(vFrames[2]->a_iID(), 20);
    // The guild file has one colour sheet, and its two rows serve both the mark colours and the
    // frame colours.
    EXPECT_EQ(Mgr::m_dicSymbolDATA.at(JQ_GuildSymbolPartType::Frame_color).size(), 2u);

    // Positions are keyed by btPositionCode and not by row id: the owner is the row with id 2 and
    // code 255. Its four permission columns are "1", so no entry of the authority array may differ
    // from Possible.
    const auto vOwner = Mgr::m_dicGuildPositionDATA.at(JQ_GuildMemberPositionType::owner);
    EXPECT_EQ(vOwner->a_strPositionNameKey(), "text_key_owner");
    for (auto eAuthority : vOwner->a_eAuthority()) {
        EXPECT_EQ(eAuthority, JQ_AuthorityType::Possible);
    }
    // Code 100 sets the accept column alone. The ban column is absent from that row and has to
    // read as Impossible, so a permission is granted only when the sheet says so.
    const auto vElder = Mgr::m_dicGuildPositionDATA.at(JQ_GuildMemberPositionType::elder);
    const auto& eElder = vElder->a_eAuthority();
    EXPECT_EQ(eElder[static_cast<std::size_t>(JQ_GuildAuthorityType::AccpetOrRefuse)],
              JQ_AuthorityType::Possible);
    EXPECT_EQ(eElder[static_cast<std::size_t>(JQ_GuildAuthorityType::Ban)], JQ_AuthorityType::Impossible);
    EXPECT_EQ(Mgr::m_dicGuildPositionDATA.size(), 3u);

    // Skills are keyed by their id as a skill kind; the name is localized on reading.
    const auto vWeapon = Mgr::m_dicGuildSkillDATA.at(JQ_GuildSkillKind::WeaponBuff);
    // Skill type 0 is Automatic and 1 is Manual. Count, checked further down, is the value of a
    // row that was never read, so it cannot be mistaken for either.
    EXPECT_EQ(vWeapon->a_eSkillType(), JQ_GuildSkillType::Automatic);
    EXPECT_EQ(vWeapon->a_strNoun(), "Sharp Blades");
    EXPECT_FLOAT_EQ(vWeapon->a_fPerLevel(), 0.5f);
    EXPECT_EQ(vWeapon->a_iNeedSkillPoint(), 2);
    EXPECT_EQ(vWeapon->a_iMaxlevel(), 10);
    EXPECT_EQ(Mgr::m_dicGuildSkillDATA.at(JQ_GuildSkillKind::ArmorBuff)->a_eSkillType(),
              JQ_GuildSkillType::Manual);
    EXPECT_EQ(JQ_GuildSkillData().a_eSkillType(), JQ_GuildSkillType::Count);
    // Id 257 is no skill kind; it must not stand in for kind 1.
    EXPECT_EQ(Mgr::m_dicGuildSkillDATA.size(), 2u);

    ASSERT_EQ(Mgr::m_vGuildPlunderRewardData.size(), 1u);
    const auto& vReward = Mgr::m_vGuildPlunderRewardData[0];
    // The league column is a number that maps onto the enum: 2 gives Master. The other reward
    // columns carry different numbers, so two swapped keys would show up.
    EXPECT_EQ(vReward->a_eLeague(), JQ_GuildLeague::Master);
    EXPECT_EQ(vReward->a_iRank(), 1);
    EXPECT_EQ(vReward->a_iTerriPoint(), 500);
    EXPECT_EQ(vReward->a_iKeyPoint(), 7);
    EXPECT_EQ(vReward->a_iStoneCount(), 3);

    EXPECT_EQ(Mgr::m_vGuildTerritoryMapDATA.size(), 2u);
    // The map sheet lists id 2 before id 1, and the list keeps that order.
    EXPECT_EQ(Mgr::m_vGuildTerritoryMapDATA[0]->a_iID(), 2);
    ASSERT_EQ(Mgr::m_vGuildRewardDATA.size(), 2u);
    EXPECT_FLOAT_EQ(Mgr::m_vGuildRewardDATA[0]->a_fRewardFame(), 9.0f);
    EXPECT_EQ(Mgr::m_vGuildGradeDATA.size(), 3u);
    EXPECT_EQ(Mgr::m_vGuildTierDATA.size(), 2u);
    EXPECT_EQ(Mgr::m_vGuildBounsReinforceDATA.size(), 2u);
}

TEST_F(GuildTablesTest, RecruitListsAreAddressedByPositionAndGiveNothingOutsideThem)
{
    LoadGuildFile();
    using C = JQ_GuildRecruitCondition;

    // The second argument is a position in the list. Position 1 is the second region row, whose id
    // is 2; a search for id 1 would find nothing, as the region ids are 7 and 2.
    auto vRegion = Mgr::GetRecruiteConditionData<JQ_GuildRecruitRegionData>(C::Recruit_Region, 1);
    ASSERT_TRUE(vRegion);
    EXPECT_EQ(vRegion->a_iID(), 2);
    EXPECT_EQ(vRegion->a_strRegionNameKEY(), "text_key_region_2");
    auto vLevel = Mgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(C::Recruit_Level, 0);
    ASSERT_TRUE(vLevel);
    EXPECT_EQ(vLevel->a_iLevel(), 10);
    // The second type row has btType 2, which is invite, and no name column, so its name key reads
    // as an empty string.
    auto vType = Mgr::GetRecruiteConditionData<JQ_GuildRecruitTypeData>(C::Recruit_Type, 1);
    ASSERT_TRUE(vType);
    EXPECT_EQ(vType->a_eRecruitType(), JQ_GuildRecruitType::invite);
    EXPECT_EQ(vType->a_strTypeNameKEY(), "");
    EXPECT_EQ(JQ_GuildRecruitTypeData().a_eRecruitType(), JQ_GuildRecruitType::count);

    // A guild record may carry any position; these give no row instead of reading past
    // the list.
    EXPECT_FALSE(Mgr::GetRecruiteConditionData<JQ_GuildRecruitRegionData>(C::Recruit_Region, 2));
    // With two region rows only positions 0 and 1 exist. Position 2 is the first one past the end,
    // -1 lies before the start, and 255 is far outside.
    EXPECT_FALSE(Mgr::GetRecruiteConditionData<JQ_GuildRecruitRegionData>(C::Recruit_Region, -1));
    EXPECT_FALSE(Mgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(C::Recruit_Level, 255));
    // A row of another class is none too.
    EXPECT_FALSE(Mgr::GetRecruiteConditionData<JQ_GuildRecruitLevelData>(C::Recruit_Region, 0));

    // Clearing must leave the lookup usable: position 0, valid a moment ago, now gives no row.
    Mgr::ClearGuildData();
    EXPECT_FALSE(Mgr::GetRecruiteConditionData<JQ_GuildRecruitTypeData>(C::Recruit_Type, 0));
}

TEST_F(GuildTablesTest, ASecondLoadRefillsTheListsInsteadOfDoublingThem)
{
    LoadGuildFile();
    // Set between the two loads, so that a load which reset it would be noticed.
    Mgr::m_eShowInnerFrame = static_cast<JQ_GuildInnerFrameKind>(102);
    // The files are unchanged, so the second load reads the same rows again. Appending without
    // clearing first would leave four colours per part and six grades.
    ASSERT_TRUE(LoadAll());

    EXPECT_EQ(Mgr::m_dicSymbolDATA.at(JQ_GuildSymbolPartType::Mark_color).size(), 2u);
    EXPECT_EQ(Mgr::m_dicSymbolDATA.at(JQ_GuildSymbolPartType::Frame_color).size(), 2u);
    EXPECT_EQ(Mgr::m_dicRecruitConditionDATA.at(JQ_GuildRecruitCondition::Recruit_Level).size(), 2u);
    EXPECT_EQ(Mgr::m_vGuildGradeDATA.size(), 3u);
    // The frame to open is navigation state, not table data.
    EXPECT_EQ(static_cast<int>(Mgr::m_eShowInnerFrame), 102);
    // Put back by hand, because this static value would otherwise carry over into later tests.
    Mgr::m_eShowInnerFrame = static_cast<JQ_GuildInnerFrameKind>(0);
}

TEST_F(GuildTablesTest, GradeTierAndBonusLookups)
{
    LoadGuildFile();

    // A grade's iHonor is its lower bound, and the last row reached wins. The bounds are 0, 100
    // and 300, so 99 is still grade 1, 100 is already grade 2, and 5000 stays at grade 3. Honor -5
    // reaches no row and gives 0.
    const std::vector<std::pair<int, int>> vGrades = {{0, 1},   {99, 1},   {100, 2},
                                                      {299, 2}, {5000, 3}, {-5, 0}};
    for (const auto& [iHonor, iGrade] : vGrades) {
        EXPECT_EQ(Mgr::GetGrade(iHonor), iGrade) << "honor " << iHonor;
    }

    // For tiers iNeedHonor works as an upper bound, unlike the grades: 1 to 100 is Copper, and 150
    // falls under the 200 of Silver. Above the last bound the last tier stays, as 999 shows. At 0
    // the first tier's name comes back alone, without the level.
    EXPECT_EQ(Mgr::GetTier(0), "Copper");
    EXPECT_EQ(Mgr::GetTier(1), "Copper 1");
    EXPECT_EQ(Mgr::GetTier(100), "Copper 1");
    EXPECT_EQ(Mgr::GetTier(150), "Silver 2");
    EXPECT_EQ(Mgr::GetTier(999), "Silver 2");

    // iLimitLine is the last rank a bonus applies to. Ranks 1 to 10 get 3, ranks 11 to 50 get 1.5,
    // and rank 51 lies past the last line and gets 0. Rank 0 is no rank and gets 0 as well,
    // although it is below the first line.
    const std::vector<std::pair<int, float>> vBonuses = {{1, 3.0f},  {10, 3.0f}, {11, 1.5f},
                                                         {50, 1.5f}, {51, 0.0f}, {0, 0.0f}};
    for (const auto& [iRank, fBonus] : vBonuses) {
        EXPECT_FLOAT_EQ(Mgr::GetBounsReinforceValue(iRank), fBonus) << "rank " << iRank;
    }
}

TEST_F(GuildTablesTest, LookupsOverMissingTablesGiveTheirDefaults)
{
    // A grade list whose first row needs honor gives 0 below it.
    WritePatched("jq_guild_chart", {{"JQ_GUILD_GRADE_CHART", {Id(1, {{"iHonor", "10"}})}}});
    ASSERT_TRUE(LoadAll());
    EXPECT_EQ(Mgr::GetGrade(5), 0);
    // The bound itself counts as reached: 10 honor meets the 10 of the only row.
    EXPECT_EQ(Mgr::GetGrade(10), 1);
    // No tier rows: no text rather than a read past the list.
    EXPECT_EQ(Mgr::GetTier(0), "");
    EXPECT_EQ(Mgr::GetTier(500), "");
    // Without bonus rows rank 1 gets 0, the same answer as a rank beyond the last line.
    EXPECT_FLOAT_EQ(Mgr::GetBounsReinforceValue(1), 0.0f);
    EXPECT_TRUE(Mgr::m_dicBasicDATA.empty());
    EXPECT_TRUE(Mgr::m_dicGuildPositionDATA.empty());
    // Tables without rows are not arranged: their part or condition has no list.
    EXPECT_FALSE(Mgr::m_dicSymbolDATA.contains(JQ_GuildSymbolPartType::Mark));
    EXPECT_FALSE(Mgr::m_dicSymbolDATA.contains(JQ_GuildSymbolPartType::Frame_color));
    EXPECT_FALSE(Mgr::m_dicRecruitConditionDATA.contains(JQ_GuildRecruitCondition::Recruit_Type));

    Mgr::ClearGuildData();
    // With an empty grade list even a high honor gives 0, so a caller cannot tell that apart from
    // honor below the first grade.
    EXPECT_EQ(Mgr::GetGrade(1000), 0);
}

} // namespace
