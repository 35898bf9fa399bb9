/*
 * Describes the fields of JQ_Grip and JQ_GripCtrl to the engine.
 */
#include "game/units/JQ_GripCtrl.h"

ENGINE_DESCRIBE(JQ_Grip, FIELD(m_eType), FIELD(m_fDockingTime), FIELD(m_fTension), FIELD(m_iDocking))

ENGINE_DESCRIBE(JQ_GripCtrl, FIELD(m_vGrip), FIELD(m_iGrab))
