/*
 * Applies the relayed-body macro to CC_ENTER, whose sub id is 2.
 */
#include "game/net/packets/CC_ENTER.h"

W6_RELAYED_BODY(CC_ENTER);
