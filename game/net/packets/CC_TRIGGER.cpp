/*
 * Applies the relayed-body macro to CC_TRIGGER, whose sub id is 6.
 */
#include "game/net/packets/CC_TRIGGER.h"

W6_RELAYED_BODY(CC_TRIGGER);
