#include "game/hud/JQ_DynamicGaugeCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_DynamicGaugeCtrl, METHOD(ExeuteDeleteDelegate))

void JQ_DynamicGaugeCtrl::a_strNickname(std::string strNickname)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::ResetGuildInfo(std::string strGuildName, int iGuildSymbolID,
                                         JQ_GuildLeague eGuildLeague, bool bUse)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::ResetGuildInfo(std::string strGuildName, int iGuildSymbolID, bool bUse)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::ResetTeamColor(std::uint8_t btTeam)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::a_vActiveSymbol(bool bActive)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::a_UseSymbol(bool bUse)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::ExeuteDeleteDelegate()
{
    NotBuilt();
}

// Set by units each late frame; the gauge itself is built with the other overhead widgets.

void JQ_DynamicGaugeCtrl::a_vActiveGuildInfo(bool bActive)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::a_vActiveGauge(bool bActive)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::a_eRelationType(JQ_RelationType eRelationType)
{
    NotBuilt();
}

// ---- What the unit sets on its gauge ----

void JQ_DynamicGaugeCtrl::a_eUnitType(JQ_UnitType eUnitType)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::a_fResetValue(float fValue)
{
    NotBuilt();
}

void JQ_DynamicGaugeCtrl::a_fInitializeValue(float fValue)
{
    NotBuilt();
}
