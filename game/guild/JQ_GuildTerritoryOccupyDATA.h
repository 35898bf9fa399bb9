#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

// Which guild holds one territory, read from a row of the territory-info reply.
class JQ_GuildTerritoryOccupyDATA {
public:
    static constexpr std::string_view m_strTerritoryIDKEY = "Territory";
    static constexpr std::string_view m_strGuildNoKEY = "GuildNo";
    static constexpr std::string_view m_strGuildNameKEY = "GuildName";
    static constexpr std::string_view m_strGuildSymbolKEY = "GuildSymbol";
    static constexpr std::string_view m_strTerriPointKEY = "Point";

    void FromJSON(const engine::Json& vDATA);

    // A territory whose holder has no name counts as not occupied.
    bool IsOccupied() const { return !m_strGuildName.empty(); }

    // The territory map row id.
    std::uint8_t a_btTerritoryID() const { return m_btTerritoryID; }
    void a_btTerritoryID(std::uint8_t btValue) { m_btTerritoryID = btValue; }
    int a_iGuildNo() const { return m_iGuildNo; }
    const std::string& a_strGuildName() const { return m_strGuildName; }
    // The packed guild symbol.
    int a_iSymbol() const { return m_iSymbol; }
    // The holder's territory points.
    int a_iTerriPoint() const { return m_iTerriPoint; }

private:
    std::uint8_t m_btTerritoryID = 0;
    int m_iGuildNo = 0;
    std::string m_strGuildName;
    int m_iSymbol = 0;
    int m_iTerriPoint = 0;
};
