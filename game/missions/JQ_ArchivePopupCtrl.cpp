#include "game/missions/JQ_ArchivePopupCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ArchivePopupCtrl)
