#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class PlayTween;
class Sprite;
} // namespace engine

// An integer drawn from digit sprites, centred on its object, coloured after a colour
// source on its template.
class JQ_NumberCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_NumberCtrl, JQ_SimpleComp)
public:
    static constexpr int m_iMinusSign = 11;
    static constexpr int m_iPlusSign = 10;

    // The digit sprite at that index, made from the digit template when missing.
    virtual Ref<engine::Sprite> GetDIGIT(int iIndex);
    // Destroys the digit sprites from iCount on.
    virtual void TrimDIGITs(int iCount);
    // Gives the sprite at iIndex the picture of iDigit (10 plus, 11 minus); its width,
    // 0 for a code outside 0 to 11.
    virtual int ResetDIGIT(int iIndex, int iDigit);
    virtual void Add(int iAdd);
    virtual void Reset(int iNumber);
    // Copies the colour source's colour to the digits when it changed.
    virtual void UpdateColor();

    const Ref<engine::PlayTween>& a_vTweenGroup() const { return m_vTweenGroup; }
    bool a_bEnabled() const { return m_bEnabled; }
    void a_bEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    bool a_bFinished() const { return m_bFinished; }
    void a_bFinished(bool bFinished) { m_bFinished = bFinished; }
    int a_iNumber() const { return m_iNumber; }
    const std::vector<Ref<engine::Sprite>>& a_vDIGITs() const { return m_vDIGITs; }

protected:
    void OnCreate() override;

private:
    Ref<engine::PlayTween> m_vTweenGroup;
    Ref<engine::Sprite> m_vDIGIT;
    Ref<engine::Sprite> m_vColorCtrl;
    bool m_bWithSign = false;
    bool m_bEnabled = false;
    bool m_bFinished = true;
    std::vector<Ref<engine::Sprite>> m_vDIGITs;
    glm::vec4 m_vColor{1.0f, 1.0f, 1.0f, 1.0f};
    int m_iNumber = 0;
};
