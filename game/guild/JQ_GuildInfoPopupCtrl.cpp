#include "game/guild/JQ_GuildInfoPopupCtrl.h"

ENGINE_DESCRIBE(JQ_GuildInfoPopupCtrl)
