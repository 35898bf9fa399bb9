/*
 * Waits out the delay in a routine, then puts a name on the sprite beside it. Text found for the
 * key replaces the written name. With neither, the picture stays, and the component still disables
 * itself.
 */
#include "game/ui/ChangeSprite.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/JQ_ChangeSpriteCtrl.h"

ENGINE_DESCRIBE(ChangeSprite, FIELD(m_strSprite), FIELD(m_strKey), FIELD(m_fDelay))

void ChangeSprite::OnStart()
{
    StartRoutine(DoChange());
}

engine::Routine ChangeSprite::DoChange()
{
    co_await engine::WaitSeconds{m_fDelay};
    if (auto vSprite = GetObject()->GetComponent<engine::Sprite>()) {
        if (auto strName = LocalizedSpriteName(m_strKey); !strName.empty()) {
            m_strSprite = strName;
        }
        if (!m_strSprite.empty()) {
            vSprite->SetSpriteName(m_strSprite);
        }
    }
    SetEnabled(false);
}
