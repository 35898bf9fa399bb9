/*
 * Raises the wait popup on creation, after the base screen's own creation step.
 */
#include "game/foundation/JQ_SimpleLoadUI.h"

#include "game/foundation/JQ_Constant.h"

ENGINE_DESCRIBE(JQ_SimpleLoadUI)

void JQ_SimpleLoadUI::OnCreate()
{
    JQ_UIBase::OnCreate();
    BeginWaitUI(JQ_Constant::m_strWaitUI);
}

void JQ_SimpleLoadUI::OnFrame() {}
