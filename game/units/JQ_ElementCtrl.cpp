/*
 * Uses the element's numeric value as list index, so list order must match JQ_ElementType.
 */
#include "game/units/JQ_ElementCtrl.h"

ENGINE_DESCRIBE(JQ_ElementCtrl, FIELD(m_vElementFXs))

Ref<engine::Object> JQ_ElementCtrl::GetElementFX(JQ_ElementType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < m_vElementFXs.size() ? m_vElementFXs[iIndex] : nullptr;
}
