#include "game/inventory/JQ_ItemAtlasUI.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ItemAtlasUI)

void JQ_ItemAtlasUI::a_eAtlasType(JQ_ItemAtlasType eType)
{
    NotBuilt();
}
