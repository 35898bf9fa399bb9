/*
 * Holds one guild's row of a plunder ranking: the JSON key names, the values read from them and
 * read-only getters. FromJSON is the one place that writes the fields, so a row keeps its initial
 * values until it has been given a non-empty node.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Record.h"
#include "game/guild/JQ_InWarType.h"

// One guild of the daily plunder ranking of the war results, read from a reply row.
class JQ_GuildPlunderRankData : public engine::Record {
    ENGINE_CLASS(JQ_GuildPlunderRankData, engine::Record)
public:
    // These must match the reply's key names exactly, since a key that is not found just yields
    // the fallback value.
    static constexpr std::string_view m_strRankKEY = "Rank";
    static constexpr std::string_view m_strGuildNoKEY = "GuildNo";
    static constexpr std::string_view m_strGuildSymbolKEY = "GuildSymbol";
    static constexpr std::string_view m_strPointKEY = "Point";
    static constexpr std::string_view m_strHonorKEY = "Honor";
    static constexpr std::string_view m_strGuildNameKEY = "GuildName";
    static constexpr std::string_view m_strInWarKEY = "InWar";
    static constexpr std::string_view m_strDemoteKEY = "Demote";

    virtual ~JQ_GuildPlunderRankData() = default;

    // Fills the row; an empty node changes nothing.
    virtual void FromJSON(const engine::Json& vDATA);

    // 0 when not ranked.
    int a_iRanking() const { return m_iRank; }
    int a_iGuildNo() const { return m_iNo; }
    int a_iGuildSymbol() const { return m_iSymbol; }
    int a_iPlunderPoint() const { return m_iPlunderPoint; }
    // A grade worked out from the Honor value while reading, not a number sent in the row.
    int a_iGuildLevel() const { return m_iLevel; }
    const std::string& a_strGuildName() const { return m_strName; }
    JQ_InWarType a_eInWar() const { return m_eInWar; }
    std::uint8_t a_btDemote() const { return m_btDemote; }

private:
    int m_iRank = 0;
    int m_iNo = 0;
    // Stays -1 only until a non-empty node is read, which tells an unfilled row from one whose
    // symbol is 0.
    int m_iSymbol = -1;
    int m_iPlunderPoint = 0;
    int m_iLevel = 0;
    std::string m_strName;
    JQ_InWarType m_eInWar = JQ_InWarType::plunder_result;
    std::uint8_t m_btDemote = 0;
};
