/*
 * Shows a level change as a sign sprite plus a number sprite, and does nothing unless all three
 * sprites are bound.
 */
#include "game/inventory/JQ_ReinforceDirectItemCtrl.h"

#include <cstdlib>

#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_ReinforceDirectItemCtrl, FIELD(m_vPlus), FIELD(m_vMinus), FIELD(m_vNumber))

void JQ_ReinforceDirectItemCtrl::ResetITEM(int iNumber)
{
    if (!m_vPlus || !m_vMinus || !m_vNumber) {
        return;
    }
    if (iNumber != 0) {
        SetActive(m_vPlus, iNumber > 0);
        SetActive(m_vMinus, iNumber < 1);
        // The number takes the colour of the sign shown beside it.
        m_vNumber->SetColor(iNumber < 0 ? m_vMinus->Color() : m_vPlus->Color());
    } else {
        // Zero has no sign, so the number moves to the local origin.
        SetActive(m_vPlus, false);
        SetActive(m_vMinus, false);
        m_vNumber->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    // The sign is dropped because the sprite name carries the size alone: -3 gives "num_3".
    const std::int64_t lAbs = std::llabs(static_cast<long long>(iNumber));
    m_vNumber->SetSpriteName(m_strNumberSprite + engine::ToText(lAbs));
}
