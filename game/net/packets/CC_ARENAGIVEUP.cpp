/*
 * Applies the relayed-body macro to CC_ARENAGIVEUP, whose sub id is 12.
 */
#include "game/net/packets/CC_ARENAGIVEUP.h"

W6_RELAYED_BODY(CC_ARENAGIVEUP);
