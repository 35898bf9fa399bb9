/*
 * Applies the relayed-body macro to CC_RUN_TO, whose sub id is 4.
 */
#include "game/net/packets/CC_RUN_TO.h"

W6_RELAYED_BODY(CC_RUN_TO);
