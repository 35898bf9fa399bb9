#include "game/hud/JQ_NumberCtrl.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/NumberText.h"
#include "engine/widgets/PlayTween.h"
#include "engine/widgets/Sprite.h"

ENGINE_DESCRIBE(JQ_NumberCtrl, FIELD(m_vTweenGroup), FIELD(m_vDIGIT), FIELD(m_vColorCtrl), FIELD(m_bWithSign))

namespace {

// Colours this close count as one, so a colour tween's drift does not repaint each frame.
bool SameColor(glm::vec4 a, glm::vec4 b)
{
    const glm::vec4 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

std::string DigitSprite(int iCode)
{
    if (iCode == JQ_NumberCtrl::m_iPlusSign) {
        return "num_+";
    }
    if (iCode == JQ_NumberCtrl::m_iMinusSign) {
        return "num_-";
    }
    return "num_" + std::to_string(iCode);
}

} // namespace

void JQ_NumberCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // The colour source only lends its colour; it is never drawn itself.
    if (m_vColorCtrl) {
        m_vColorCtrl->SetEnabled(false);
    }
}

Ref<engine::Sprite> JQ_NumberCtrl::GetDIGIT(int iIndex)
{
    if (iIndex < 0 || !m_vDIGIT) {
        return nullptr;
    }
    while (static_cast<int>(m_vDIGITs.size()) <= iIndex) {
        auto vCopy = engine::Object::Instantiate(m_vDIGIT->GetObject(), GetObject(), false);
        auto vSprite = vCopy ? vCopy->GetComponent<engine::Sprite>() : nullptr;
        if (!vSprite) {
            engine::Object::Destroy(vCopy);
            return nullptr;
        }
        if (m_vColorCtrl) {
            vSprite->SetColor(m_vColor);
        }
        // Turned round so that the number reads left to right from the camera.
        vCopy->SetLocalRotation(vCopy->LocalRotation() *
                                glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
        vCopy->SetActive(true);
        m_vDIGITs.push_back(vSprite);
    }
    return m_vDIGITs[static_cast<std::size_t>(iIndex)];
}

void JQ_NumberCtrl::TrimDIGITs(int iCount)
{
    const std::size_t nKeep = static_cast<std::size_t>(std::max(iCount, 0));
    while (m_vDIGITs.size() > nKeep) {
        if (auto vSprite = m_vDIGITs.back()) {
            engine::Object::Destroy(vSprite->GetObject());
        }
        m_vDIGITs.pop_back();
    }
}

int JQ_NumberCtrl::ResetDIGIT(int iIndex, int iDigit)
{
    if (iDigit < 0 || iDigit > m_iMinusSign) {
        return 0;
    }
    auto vSprite = GetDIGIT(iIndex);
    if (!vSprite) {
        return 0;
    }
    vSprite->SetSpriteName(DigitSprite(iDigit));
    vSprite->MakePixelPerfect();
    return vSprite->Width();
}

void JQ_NumberCtrl::Add(int iAdd)
{
    if (iAdd != 0) {
        Reset(engine::WrapAdd(m_iNumber, iAdd));
    }
}

void JQ_NumberCtrl::Reset(int iNumber)
{
    m_iNumber = iNumber;
    if (!m_vDIGIT || !m_bEnabled) {
        return;
    }
    // The magnitude in 64 bits: the lowest 32-bit value has no positive twin.
    std::int64_t lRemain = std::llabs(static_cast<long long>(iNumber));
    int iIndex = 0;
    int iWidth = 0;
    do {
        iWidth += ResetDIGIT(iIndex++, static_cast<int>(lRemain % 10));
        lRemain /= 10;
    } while (lRemain > 0);
    if (iNumber < 0) {
        iWidth += ResetDIGIT(iIndex++, m_iMinusSign);
    } else if (m_bWithSign) {
        iWidth += ResetDIGIT(iIndex++, m_iPlusSign);
    }
    TrimDIGITs(iIndex);
    // The least significant digit sits lowest in x; the sprites are turned, so the
    // camera reads the number the right way round.
    float fHalf = static_cast<float>(iWidth) * 0.5f;
    for (const auto& vSprite : m_vDIGITs) {
        if (!vSprite) {
            continue;
        }
        vSprite->GetObject()->SetLocalPosition(glm::vec3(-fHalf, 0.0f, 0.0f));
        fHalf -= static_cast<float>(vSprite->Width());
    }
}

void JQ_NumberCtrl::UpdateColor()
{
    if (!m_vColorCtrl || m_vDIGITs.empty()) {
        return;
    }
    const glm::vec4 vColor = m_vColorCtrl->Color();
    if (SameColor(vColor, m_vColor)) {
        return;
    }
    m_vColor = vColor;
    for (const auto& vSprite : m_vDIGITs) {
        if (vSprite) {
            vSprite->SetColor(m_vColor);
        }
    }
}
