#include "game/guild/JQ_GuildTeamInfoPopupCtrl.h"

ENGINE_DESCRIBE(JQ_GuildTeamInfoPopupCtrl)
