/*
 * Applies the relayed-body macro to CC_CHAT, whose sub id is 1.
 */
#include "game/net/packets/CC_CHAT.h"

W6_RELAYED_BODY(CC_CHAT);
