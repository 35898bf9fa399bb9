#include "game/hub/JQ_SuppressionCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_SuppressResultCtrl.h"

ENGINE_DESCRIBE(JQ_SuppressionCtrl, FIELD(m_lUseTicketQuantity), FIELD(m_vSprite), FIELD(m_vCollider),
                FIELD(m_vTEXT), FIELD(m_vLockSuppression), FIELD(m_vOutline), FIELD(m_eCallLocaleType),
                METHOD(StartSuppression), METHOD(OnResponse), METHOD(OnAPIComplete))

void JQ_SuppressionCtrl::ResetSuppression(Ref<JQ_StagePrepareCtrl> vPrepareWindowCTRL,
                                          Ref<JQ_SuppressResultCtrl> vSuppressResultCTRL,
                                          Ref<engine::Object> vPopupUI)
{
    NotBuilt();
}
void JQ_SuppressionCtrl::StartSuppression()
{
    NotBuilt();
}
void JQ_SuppressionCtrl::OnResponse()
{
    NotBuilt();
}
void JQ_SuppressionCtrl::OnAPIComplete()
{
    NotBuilt();
}
void JQ_SuppressionCtrl::Lock()
{
    NotBuilt();
}
void JQ_SuppressionCtrl::UnLock()
{
    NotBuilt();
}
Ref<JQ_AccountCtrl> JQ_SuppressionCtrl::a_vAccountCtrl() const
{
    NotBuilt();
    return nullptr;
}
bool JQ_SuppressionCtrl::IsSweepable() const
{
    return false;
}
