#include "game/hud/JQ_ResultMenuCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_StageType.h"

ENGINE_DESCRIBE(JQ_ResultMenuCtrl, FIELD(m_vLabel), FIELD(m_vSprite))

void JQ_ResultMenuCtrl::ResetITEM(JQ_StageType eType)
{
    NotBuilt();
}
