/*
 * Registers the effect list with the engine as a described field.
 */
#include "game/skills/JQ_AncientElementalCtrl.h"

ENGINE_DESCRIBE(JQ_AncientElementalCtrl, FIELD(m_vAncinetFXs))
