#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

// One guild of a plunder battle list, read from a reply row.
class JQ_GuildPlunderBattleInfoData {
public:
    static constexpr std::string_view m_strGuildNoKEY = "GuildNo";
    static constexpr std::string_view m_strGuildNameKEY = "GuildName";
    static constexpr std::string_view m_strGuildSymbolKEY = "GuildSymbol";
    static constexpr std::string_view m_strHonorKEY = "Honor";
    static constexpr std::string_view m_strPointKEY = "Point";
    static constexpr std::string_view m_strDefGuildNoKEY = "DefGuildNo";

    virtual ~JQ_GuildPlunderBattleInfoData() = default;

    // Fills the row; an empty node changes nothing.
    virtual void FromJSON(const engine::Json& vDATA);

    int a_iGuildNo() const { return m_iGuildNo; }
    const std::string& a_strGuildName() const { return m_strGuildName; }
    int a_iSymbol() const { return m_iSymbol; }
    int a_iLevel() const { return m_iLevel; }
    int a_iPoint() const { return m_iPoint; }
    // The number of the defending guild.
    int a_iDefGuildNo() const { return m_iDefGuildNo; }

private:
    int m_iGuildNo = 0;
    std::string m_strGuildName;
    int m_iSymbol = -1;
    int m_iLevel = 0;
    int m_iPoint = 0;
    int m_iDefGuildNo = 0;
};
