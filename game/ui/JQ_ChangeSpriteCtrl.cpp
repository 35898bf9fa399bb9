/*
 * Picks one entry of a list and puts its picture on a sprite, with a text key's result taking
 * precedence over the written name. LocalizedSpriteName does the lookup and is shared with other
 * components.
 */
#include "game/ui/JQ_ChangeSpriteCtrl.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"

ENGINE_DESCRIBE(JQ_ChangeSpriteProperty, FIELD(m_strSpriteName), FIELD(m_strSpriteNameKEY))

ENGINE_DESCRIBE(JQ_ChangeSpriteCtrl, FIELD(m_vSprite), FIELD(m_eType), FIELD(m_vSpriteProperty),
                METHOD(DoChangeSprite))

std::string LocalizedSpriteName(const std::string& strKEY)
{
    if (strKEY.empty()) {
        return {};
    }
    auto strText = engine::Localization::Get(strKEY);
    // A missing key comes back as itself.
    return strText == strKEY ? std::string() : strText;
}

void JQ_ChangeSpriteCtrl::DoChangeSprite()
{
    const int iCount = static_cast<int>(m_vSpriteProperty.size());
    if (iCount == 0) {
        return;
    }
    int iIndex = 0;
    if (m_eType == JQ_ChangeSpriteType::Random) {
        // A look, not a game draw: the engine's own generator, not the shared one.
        static engine::Random vRandom;
        iIndex = vRandom.Next(iCount);
    } else if (m_eType == JQ_ChangeSpriteType::AutoIndexing) {
        // With three entries, successive calls show 0, 1, 2, 2. The clamp also covers a list that
        // was shortened between calls through its accessor.
        iIndex = std::clamp(m_iSelectIndex, 0, iCount - 1);
        m_iSelectIndex = std::min(iCount - 1, iIndex + 1);
    }
    auto& vEntry = m_vSpriteProperty[static_cast<std::size_t>(iIndex)];
    if (auto strName = LocalizedSpriteName(vEntry.a_strSpriteNameKEY()); !strName.empty()) {
        // The looked-up name is stored in the entry; a key without text leaves the previous name
        // in use.
        vEntry.a_strSpriteName(strName);
    }
    if (!vEntry.a_strSpriteName().empty() && m_vSprite) {
        m_vSprite->SetSpriteName(vEntry.a_strSpriteName());
    }
}
