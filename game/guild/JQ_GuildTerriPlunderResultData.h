/*
 * Holds one guild's line of a territory plunder result: a plain record filled by FromJSON and read
 * through its getters. The table it came from is not part of the JSON, so the reader has to set
 * that separately through the a_btType setter.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Record.h"

// One guild in a territory plunder result.
class JQ_GuildTerriPlunderResultData : public engine::Record {
    ENGINE_CLASS(JQ_GuildTerriPlunderResultData, engine::Record)
public:
    // The keys have to match the reply's spelling exactly; a mismatch raises no error and just
    // leaves that field at its default.
    static constexpr std::string_view m_strGuildNoKEY = "GuildNo";
    static constexpr std::string_view m_strGuildNameKEY = "GuildName";
    static constexpr std::string_view m_strSymbolKEY = "GuildSymbol";
    static constexpr std::string_view m_strResultKEY = "Result";
    static constexpr std::string_view m_strPointKEY = "Point";

    virtual ~JQ_GuildTerriPlunderResultData() = default;

    virtual void FromJSON(const engine::Json& vDATA);

    int a_iGuildNo() const { return m_iGuildNo; }
    const std::string& a_strGuildName() const { return m_strGuildName; }
    int a_iSymbolID() const { return m_iSymbolID; }
    std::uint8_t a_btResult() const { return m_btResult; }
    int a_iPoint() const { return m_iPoint; }
    // Which table of the reply the row came from (0 the first, 1 the second); set by
    // the reply reader.
    std::uint8_t a_btType() const { return m_btType; }
    void a_btType(std::uint8_t btValue) { m_btType = btValue; }

private:
    int m_iGuildNo = 0;
    std::string m_strGuildName;
    int m_iSymbolID = 0;
    std::uint8_t m_btResult = 0;
    int m_iPoint = 0;
    // Stays 0, the first table, until the setter is called.
    std::uint8_t m_btType = 0;
};
