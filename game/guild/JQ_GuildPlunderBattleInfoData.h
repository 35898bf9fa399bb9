#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "game/guild/JQ_GuildPlunderGuildData.h"

// One guild of a plunder battle list, read from a reply row.
class JQ_GuildPlunderBattleInfoData : public JQ_GuildPlunderGuildData {
    ENGINE_CLASS(JQ_GuildPlunderBattleInfoData, JQ_GuildPlunderGuildData)
public:
    static constexpr std::string_view m_strDefGuildNoKEY = "DefGuildNo";

    void FromJSON(const engine::Json& vDATA) override;

    // The number of the defending guild.
    int a_iDefGuildNo() const { return m_iDefGuildNo; }

private:
    int m_iDefGuildNo = 0;
};
