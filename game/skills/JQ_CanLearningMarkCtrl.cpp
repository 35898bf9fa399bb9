/*
 * Switches the can-learn mark through its component and reads the state back from the object
 * itself; without the component it reads as off.
 */
#include "game/skills/JQ_CanLearningMarkCtrl.h"

#include "game/foundation/JQ_GameObjCtrl.h"

ENGINE_DESCRIBE(JQ_CanLearningMarkCtrl, FIELD(m_ObjectCtrl))

bool JQ_CanLearningMarkCtrl::a_Enable() const
{
    return m_ObjectCtrl && m_ObjectCtrl->GetObject()->IsActiveSelf();
}

void JQ_CanLearningMarkCtrl::a_Enable(bool bEnable)
{
    if (!m_ObjectCtrl) {
        return;
    }
    if (bEnable) {
        m_ObjectCtrl->Enable();
    } else {
        m_ObjectCtrl->Disable();
    }
}
