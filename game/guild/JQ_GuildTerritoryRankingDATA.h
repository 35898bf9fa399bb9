#pragma once

#include <string_view>

#include "game/guild/JQ_GuildListBase.h"

// One guild in the ranking of a territory.
class JQ_GuildTerritoryRankingDATA : public JQ_GuildListBase {
    ENGINE_CLASS(JQ_GuildTerritoryRankingDATA, JQ_GuildListBase)
public:
    static constexpr std::string_view m_strRankIDKEY = "Rank";
    static constexpr std::string_view m_strPointKEY = "Point";

    // The shared guild fields, then the rank and points; an empty node changes nothing.
    void FromJSON(const engine::Json& vDATA) override;

    int a_iRank() const { return m_iRank; }
    int a_iTerriPoint() const { return m_iTerriPoint; }

private:
    int m_iRank = 0;
    int m_iTerriPoint = 0;
};
