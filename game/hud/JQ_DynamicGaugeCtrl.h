#pragma once

#include <cstdint>
#include <string>

#include "game/hud/JQ_BillboardCtrl.h"

enum class JQ_GuildLeague : std::uint8_t;

// The overhead gauge of a unit: its HP, its name and its guild.
class JQ_DynamicGaugeCtrl : public JQ_BillboardCtrl {
    ENGINE_CLASS(JQ_DynamicGaugeCtrl, JQ_BillboardCtrl)
public:
    void a_strNickname(std::string strNickname);
    // Shows or hides the guild name and symbol; the first form also the league mark.
    void ResetGuildInfo(std::string strGuildName, int iGuildSymbolID, JQ_GuildLeague eGuildLeague, bool bUse);
    void ResetGuildInfo(std::string strGuildName, int iGuildSymbolID, bool bUse);
    void ResetTeamColor(std::uint8_t btTeam);
    void a_vActiveSymbol(bool bActive);
    void a_UseSymbol(bool bUse);
    // Deletes the gauge (reached by the message of its name).
    void ExeuteDeleteDelegate();
};
