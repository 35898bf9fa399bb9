/*
 * Hands the answer, challenger and stage stored on the pressed button to the current screen,
 * provided that is the hub.
 */
#include "game/pvp/JQ_RTDuelAcceptCtrl.h"

#include "game/hub/JQ_SquareUI.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_RTDuelAcceptCtrl, FIELD(m_btResult), FIELD(m_lTargetID), FIELD(m_iStageID),
                METHOD(SendAction))

void JQ_RTDuelAcceptCtrl::SendAction()
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub) {
        return;
    }
    vHub->AnswerRTDuelBox(m_btResult, m_lTargetID, m_iStageID);
}
