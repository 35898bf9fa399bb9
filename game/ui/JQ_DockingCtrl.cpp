/*
 * Registers the docking point so that a template can set it.
 */
#include "game/ui/JQ_DockingCtrl.h"

ENGINE_DESCRIBE(JQ_DockingCtrl, FIELD(m_iDockingPoint))
