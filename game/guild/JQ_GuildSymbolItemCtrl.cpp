/*
 * Shows one choice of the symbol editor and hands it over through a callback. ResetITEM keeps the
 * callback, casts the row to the type its part calls for, shows either the sprite or the colour
 * swatch, and writes the choice into the callback's slots from 1 up: one sprite name, or four
 * channel bytes. OnClickITEM then only invokes the callback, so the slots have to be filled before
 * a choice is reported.
 */
#include "game/guild/JQ_GuildSymbolItemCtrl.h"

#include <cmath>

#include "engine/scene/Callback.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_GuildSymbolFrameData.h"
#include "game/data/charts/JQ_GuildSymbolMarkData.h"
#include "game/guild/JQ_GuildSymbolColorData.h"
#include "game/guild/JQ_GuildSymbolPartType.h"

ENGINE_DESCRIBE(JQ_GuildSymbolItemCtrl, FIELD(m_vSprite), FIELD(m_vColor), METHOD(OnClickITEM))

namespace {

// The swatch's colour as the 8-bit channel the editor stores.
int ColorByte(float fChannel)
{
    // Rounding undoes the division by 255: byte 128 becomes about 0.50196 and comes back as 128,
    // where truncation could give 127 after a small float error. The clamp keeps the result within
    // 0 to 255.
    return static_cast<int>(std::lround(std::clamp(fChannel, 0.0f, 1.0f) * 255.0f));
}

void ShowSprite(const Ref<engine::Sprite>& vSprite, bool bShow)
{
    if (auto vLocked = vSprite.TryLock()) {
        vLocked->GetObject()->SetActive(bShow);
    }
}

} // namespace

void JQ_GuildSymbolItemCtrl::ResetITEM(JQ_GuildSymbolPartType ePart, Shared<JQ_ChartData> vData, bool bSelect,
                                       Shared<engine::Callback> vSelectDelegate)
{
    m_vSelectDelegate = std::move(vSelectDelegate);
    std::string strSprite;
    switch (ePart) {
    case JQ_GuildSymbolPartType::Mark:
    case JQ_GuildSymbolPartType::Frame: {
        if (ePart == JQ_GuildSymbolPartType::Mark) {
            auto vMark = vData.As<JQ_GuildSymbolMarkData>();
            if (!vMark) {
                break;
            }
            strSprite = vMark->a_strMarkSpriteName();
        } else {
            auto vFrame = vData.As<JQ_GuildSymbolFrameData>();
            if (!vFrame) {
                break;
            }
            strSprite = vFrame->a_strFrameSpriteName();
        }
        ShowSprite(m_vColor, false);
        ShowSprite(m_vSprite, true);
        if (auto vSprite = m_vSprite.TryLock()) {
            vSprite->SetSpriteName(strSprite);
        }
        if (m_vSelectDelegate) {
            m_vSelectDelegate->SetSlot(1, strSprite);
        }
        break;
    }
    case JQ_GuildSymbolPartType::Mark_color:
    case JQ_GuildSymbolPartType::Frame_color: {
        auto vColorRow = vData.As<JQ_GuildSymbolColorData>();
        if (!vColorRow) {
            break;
        }
        ShowSprite(m_vColor, true);
        ShowSprite(m_vSprite, false);
        auto vSwatch = m_vColor.TryLock();
        if (!vSwatch) {
            break;
        }
        const glm::u8vec4 vBytes = vColorRow->a_vColor();
        vSwatch->SetColor(glm::vec4(vBytes) / 255.0f);
        // Read back from the swatch, so the editor stores what is shown.
        const glm::vec4 vShown = vSwatch->Color();
        if (m_vSelectDelegate) {
            m_vSelectDelegate->SetSlot(1, ColorByte(vShown.x));
            m_vSelectDelegate->SetSlot(2, ColorByte(vShown.y));
            m_vSelectDelegate->SetSlot(3, ColorByte(vShown.z));
            m_vSelectDelegate->SetSlot(4, ColorByte(vShown.w));
        }
        break;
    }
    default:
        break;
    }
    // Has to follow the switch, because OnClickITEM sends whatever the slots hold at that moment.
    if (bSelect) {
        OnClickITEM();
    }
}

void JQ_GuildSymbolItemCtrl::OnClickITEM()
{
    // Both widgets must be wired, whichever of them is visible; with either one gone a click
    // reports nothing.
    if (m_vSelectDelegate && m_vSprite && m_vColor) {
        m_vSelectDelegate->Invoke();
    }
}
