/*
 * Applies the relayed-body macro to CC_ACTION, whose sub id is 8.
 */
#include "game/net/packets/CC_ACTION.h"

W6_RELAYED_BODY(CC_ACTION);
