#include "game/guild/JQ_GuildWarStatePopupCtrl.h"

ENGINE_DESCRIBE(JQ_GuildWarStatePopupCtrl)
