#pragma once

#include <cstdint>
#include <string>

#include "game/hud/JQ_BillboardCtrl.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/units/JQ_RelationType.h"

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
    void a_vActiveGuildInfo(bool bActive);
    void a_vActiveGauge(bool bActive);
    void a_UseSymbol(bool bUse);
    // The host's relation to the player, stored only.
    void a_eRelationType(JQ_RelationType eRelationType);
    // Deletes the gauge (reached by the message of its name).
    void ExeuteDeleteDelegate();

    // ---- What the unit sets on its gauge ----
    // The kind of the host unit.
    void a_eUnitType(JQ_UnitType eUnitType);
    // The fill the gauge moves to, and the one it shows at once.
    void a_fResetValue(float fValue);
    void a_fInitializeValue(float fValue);
};
