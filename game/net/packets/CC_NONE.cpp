/*
 * Applies the relayed-body macro to CC_NONE, whose sub id is 0.
 */
#include "game/net/packets/CC_NONE.h"

W6_RELAYED_BODY(CC_NONE);
