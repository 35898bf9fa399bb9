/*
 * Holds one guild's standing in the daily plunder ranking as a plain record. FromJSON fills the
 * fields in one go, and from then on the getters only hand them out. The plunder popup picks the
 * player's own guild out of these records by guild number and groups them by team for Bronze, and
 * each list row takes its texts and marks from them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Record.h"
#include "game/guild/JQ_InWarType.h"

// One guild in today's plunder ranking, read from a reply row.
class JQ_GuildPlunderDailyRankData : public engine::Record {
    ENGINE_CLASS(JQ_GuildPlunderDailyRankData, engine::Record)
public:
    // The keys must match the field names of the reply letter for letter; a changed key makes its
    // field fall back to the default.
    static constexpr std::string_view m_strInWarKEY = "InWar";
    static constexpr std::string_view m_strLeagueRankKEY = "LeagueRank";
    static constexpr std::string_view m_strTotalRankKEY = "TotalRank";
    static constexpr std::string_view m_strTeamKEY = "Team";
    static constexpr std::string_view m_strGuildNoKEY = "GuildNo";
    static constexpr std::string_view m_strGuildNameKEY = "GuildName";
    static constexpr std::string_view m_strGuildSymbolKEY = "GuildSymbol";
    static constexpr std::string_view m_strPointKEY = "Point";
    static constexpr std::string_view m_strHonorKEY = "Honor";
    static constexpr std::string_view m_strDefenceKEY = "Defence";
    static constexpr std::string_view m_strAttackKEY = "Attack";
    static constexpr std::string_view m_strDemoteKEY = "Demote";

    // Virtual because the class has a virtual reader and may be derived from, so deleting through
    // a pointer to this type must reach the derived part.
    virtual ~JQ_GuildPlunderDailyRankData() = default;

    // Fills the row; an empty node changes nothing. The level is the guild grade of
    // the row's honor.
    virtual void FromJSON(const engine::Json& vDATA);

    JQ_InWarType a_eInWar() const { return m_eInWar; }
    int a_iLeagueRank() const { return m_iLeagueRank; }
    int a_iTotalRank() const { return m_iTotalRank; }
    // Below 100 a Bronze team, else Master.
    int a_iTeam() const { return m_iTeam; }
    int a_iGuildNo() const { return m_iGuildNo; }
    const std::string& a_strGuildName() const { return m_strGuildName; }
    int a_iSymbol() const { return m_iSymbol; }
    int a_iPoint() const { return m_iPoint; }
    int a_iLevel() const { return m_iLevel; }
    int a_iDefence() const { return m_iDefence; }
    int a_iAttack() const { return m_iAttack; }
    // The plunder row lights one mark per count, up to three.
    std::uint8_t a_btDemote() const { return m_btDemote; }

private:
    // These starting values stay in place when FromJSON is given an empty node.
    JQ_InWarType m_eInWar = JQ_InWarType::plunder_result;
    int m_iLeagueRank = 0;
    int m_iTotalRank = 0;
    int m_iTeam = 0;
    int m_iGuildNo = 0;
    std::string m_strGuildName;
    int m_iSymbol = -1;
    int m_iPoint = 0;
    int m_iLevel = 0;
    int m_iDefence = 0;
    int m_iAttack = 0;
    std::uint8_t m_btDemote = 0;
};
