#include "game/hub/JQ_StageUI.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_StageUI)

Ref<JQ_StagePrepareCtrl> JQ_StageUI::a_vPrepareWindow() const
{
    NotBuilt();
    return nullptr;
}

void JQ_StageUI::HideMenu(bool bActive)
{
    NotBuilt();
}

void JQ_StageUI::OnDisableStageBtnSet(bool bEnable)
{
    NotBuilt();
}

void JQ_StageUI::CalcStarCount()
{
    NotBuilt();
}

Ref<engine::Object> JQ_StageUI::a_vSTAGERoot() const
{
    NotBuilt();
    return nullptr;
}
