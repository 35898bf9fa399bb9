#include "game/hub/JQ_ContentsMoveItemCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_ResourceType.h"

ENGINE_DESCRIBE(JQ_ContentsMoveItemCtrl, FIELD(m_vRewardIcon), FIELD(m_vResourceCountLabel),
                FIELD(m_vResourceMaxLabel), FIELD(m_vStageResourceSprite), FIELD(m_vStageTitleLabel),
                FIELD(m_vStageResourceBack), FIELD(m_vButtonLabel), METHOD(OnClickMoveContents))

JQ_ResourceType JQ_ContentsMoveItemCtrl::GetGateResource(JQ_StageType eType)
{
    NotBuilt();
    return JQ_ResourceType::count;
}

void JQ_ContentsMoveItemCtrl::ResetContentsItem(JQ_StageType eType, Ref<engine::Object> vObj)
{
    NotBuilt();
}

void JQ_ContentsMoveItemCtrl::ResetUseAdvPoint()
{
    NotBuilt();
}

void JQ_ContentsMoveItemCtrl::OnClickMoveContents()
{
    NotBuilt();
}

bool JQ_ContentsMoveItemCtrl::GetDistance(glm::vec3 vTargetPos, glm::vec3 vMainCharPos, float fRadius)
{
    const glm::vec3 vDelta = vTargetPos - vMainCharPos;
    return vDelta.x * vDelta.x + vDelta.y * vDelta.y + vDelta.z * vDelta.z < fRadius;
}
