/*
 * Applies the relayed-body macro to CC_JOYCMD, whose sub id is 3.
 */
#include "game/net/packets/CC_JOYCMD.h"

W6_RELAYED_BODY(CC_JOYCMD);
