#include "game/guild/JQ_GuildMemberMgrCtrl.h"

ENGINE_DESCRIBE(JQ_GuildMemberMgrCtrl)
