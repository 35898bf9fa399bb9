/*
 * Describes the component's single field; its accessors are inline in the header.
 */
#include "game/ui/JQ_IndexCtrl.h"

ENGINE_DESCRIBE(JQ_IndexCtrl, FIELD(m_iIndex))
