#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Record.h"

// What every guild row of the plunder lists carries: who the guild is and its points.
class JQ_GuildPlunderGuildData : public engine::Record {
    ENGINE_CLASS(JQ_GuildPlunderGuildData, engine::Record)
public:
    static constexpr std::string_view m_strGuildNoKEY = "GuildNo";
    static constexpr std::string_view m_strGuildNameKEY = "GuildName";
    static constexpr std::string_view m_strGuildSymbolKEY = "GuildSymbol";
    static constexpr std::string_view m_strHonorKEY = "Honor";
    static constexpr std::string_view m_strPointKEY = "Point";

    virtual ~JQ_GuildPlunderGuildData() = default;

    // Fills the row; an empty node changes nothing.
    virtual void FromJSON(const engine::Json& vDATA);

    int a_iGuildNo() const { return m_iGuildNo; }
    const std::string& a_strGuildName() const { return m_strGuildName; }
    int a_iSymbol() const { return m_iSymbol; }
    // The guild's grade, worked out from its honor.
    int a_iLevel() const { return m_iLevel; }
    int a_iPoint() const { return m_iPoint; }

private:
    int m_iGuildNo = 0;
    std::string m_strGuildName;
    int m_iSymbol = -1;
    int m_iLevel = 0;
    int m_iPoint = 0;
};
