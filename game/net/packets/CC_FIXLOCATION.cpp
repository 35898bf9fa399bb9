/*
 * Applies the relayed-body macro to CC_FIXLOCATION, whose sub id is 11.
 */
#include "game/net/packets/CC_FIXLOCATION.h"

W6_RELAYED_BODY(CC_FIXLOCATION);
