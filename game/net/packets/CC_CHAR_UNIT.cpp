/*
 * Applies the relayed-body macro to CC_CHAR_UNIT, whose sub id is 9.
 */
#include "game/net/packets/CC_CHAR_UNIT.h"

W6_RELAYED_BODY(CC_CHAR_UNIT);
