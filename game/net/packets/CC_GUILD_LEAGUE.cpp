/*
 * Applies the relayed-body macro to CC_GUILD_LEAGUE, whose sub id is 17.
 */
#include "game/net/packets/CC_GUILD_LEAGUE.h"

W6_RELAYED_BODY(CC_GUILD_LEAGUE);
