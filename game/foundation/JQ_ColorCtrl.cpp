/*
 * Lists m_vColor as the one described field of the colour component.
 */
#include "game/foundation/JQ_ColorCtrl.h"

ENGINE_DESCRIBE(JQ_ColorCtrl, FIELD(m_vColor))
