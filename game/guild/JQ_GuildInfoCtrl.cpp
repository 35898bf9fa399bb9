/*
 * Describes JQ_GuildInfoCtrl to the engine, with no fields or methods listed.
 */
#include "game/guild/JQ_GuildInfoCtrl.h"

ENGINE_DESCRIBE(JQ_GuildInfoCtrl)
