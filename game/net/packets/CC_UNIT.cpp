/*
 * Applies the relayed-body macro to CC_UNIT, whose sub id is 10.
 */
#include "game/net/packets/CC_UNIT.h"

W6_RELAYED_BODY(CC_UNIT);
