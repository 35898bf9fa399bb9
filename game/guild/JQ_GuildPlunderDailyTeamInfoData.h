#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "game/guild/JQ_GuildPlunderGuildData.h"

// One guild of a Bronze plunder team, read from a reply row.
class JQ_GuildPlunderDailyTeamInfoData : public JQ_GuildPlunderGuildData {
    ENGINE_CLASS(JQ_GuildPlunderDailyTeamInfoData, JQ_GuildPlunderGuildData)
public:
    static constexpr std::string_view m_strTeamRankKEY = "TeamRank";

    void FromJSON(const engine::Json& vDATA) override;

    // Rank inside the Bronze team.
    int a_iTeamRank() const { return m_iTeamRank; }

private:
    int m_iTeamRank = 0;
};
