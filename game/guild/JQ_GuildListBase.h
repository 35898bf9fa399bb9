#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/scene/Record.h"

// The guild fields that every row of a guild list shares.
class JQ_GuildListBase : public engine::Record {
    ENGINE_CLASS(JQ_GuildListBase, engine::Record)
public:
    static constexpr std::string_view m_strGuildNoKEY = "Guild No";
    static constexpr std::string_view m_strSymbolKEY = "Symbol";
    static constexpr std::string_view m_strHonorKEY = "Honor";
    static constexpr std::string_view m_strNameKEY = "Name";

    ~JQ_GuildListBase() override = default;

    // Reads the four shared keys; missing numbers read as 0.
    virtual void FromJSON(const engine::Json& vDATA);

    int a_iGuildNo() const { return m_iGuildNo; }
    void a_iGuildNo(int iValue) { m_iGuildNo = iValue; }
    // The packed guild symbol; -1 before the row is read.
    int a_iSymbolID() const { return m_iSymbolID; }
    void a_iSymbolID(int iValue) { m_iSymbolID = iValue; }
    int a_iGuildHonor() const { return m_iGuildHonor; }
    void a_iGuildHonor(int iValue) { m_iGuildHonor = iValue; }
    const std::string& a_strGuildName() const { return m_strGuildName; }
    void a_strGuildName(std::string strValue) { m_strGuildName = std::move(strValue); }

private:
    int m_iGuildNo = 0;
    int m_iSymbolID = -1;
    int m_iGuildHonor = 0;
    std::string m_strGuildName;
};
