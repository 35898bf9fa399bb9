/*
 * Carries one ranking entry from JSON to the row that shows it. FromJSON sets the numbers, and the
 * rank and the member count can also be set afterwards.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "game/guild/JQ_GuildListBase.h"

// One guild of the guild ranking.
class JQ_GuildRankingDATA : public JQ_GuildListBase {
    ENGINE_CLASS(JQ_GuildRankingDATA, JQ_GuildListBase)
public:
    // The keys must match the JSON letter for letter, including the space in "Recruit Type"; one
    // that does not match leaves its number at 0 without an error.
    static constexpr std::string_view m_strRankKEY = "Rank";
    static constexpr std::string_view m_strRecruitTypeKEY = "Recruit Type";
    static constexpr std::string_view m_strRecruitLevelKEY = "Recruit Level";
    static constexpr std::string_view m_strMemberCountKEY = "Member Count";
    static constexpr std::string_view m_strTeamKEY = "Team";

    // The shared guild fields, then the ranking's own; missing numbers read as 0.
    void FromJSON(const engine::Json& vDATA) override;

    int a_iRank() const { return m_iRank; }
    void a_iRank(int iValue) { m_iRank = iValue; }
    std::uint8_t a_btRecruitType() const { return m_btRecruitType; }
    int a_iRecruitLevel() const { return m_iRecruitLevel; }
    int a_iMemberCount() const { return m_iMemberCount; }
    void a_iMemberCount(int iValue) { m_iMemberCount = iValue; }
    int a_iTeam() const { return m_iTeam; }

private:
    int m_iRank = 0;
    // Kept as the raw byte; FromJSON does not check its range.
    std::uint8_t m_btRecruitType = 0;
    int m_iRecruitLevel = 0;
    int m_iMemberCount = 0;
    int m_iTeam = 0;
};
