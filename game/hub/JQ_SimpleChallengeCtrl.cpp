#include "game/hub/JQ_SimpleChallengeCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/ui/JQ_GaugeCtrl.h"

ENGINE_DESCRIBE(JQ_SimpleChallengeCtrl, FIELD(m_vBar), FIELD(m_vTitleLocalize), FIELD(m_vCountLabel))

void JQ_SimpleChallengeCtrl::ResetItem(Shared<JQ_MissionBase> vMISSION, bool bComplete)
{
    NotBuilt();
}
