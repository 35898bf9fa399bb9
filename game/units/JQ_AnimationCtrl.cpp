/*
 * Enabling the component starts the clip, and OnFrame polls the player until it stops, then
 * disables both.
 */
#include "game/units/JQ_AnimationCtrl.h"

#include "engine/animation/ClipPlayer.h"

ENGINE_DESCRIBE(JQ_AnimationCtrl, FIELD(m_vAnimation), FIELD(m_strClipName), FIELD(m_fSpeed), METHOD(Play))

void JQ_AnimationCtrl::OnEnable()
{
    JQ_Component::OnEnable();
    if (!m_vAnimation || m_fSpeed <= 0.0f || m_strClipName.empty() || !m_vAnimation->HasClip(m_strClipName)) {
        return;
    }
    m_vAnimation->SetSpeed(m_strClipName, m_fSpeed);
    // OnFrame leaves the player disabled after a run, so it has to be enabled again before the
    // clip can start.
    m_vAnimation->SetEnabled(true);
    m_vAnimation->Rewind();
    m_vAnimation->Play(m_strClipName);
}

void JQ_AnimationCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    if (m_vAnimation && m_vAnimation->IsPlaying()) {
        return;
    }
    if (m_vAnimation) {
        m_vAnimation->SetEnabled(false);
    }
    SetEnabled(false);
}

void JQ_AnimationCtrl::Play()
{
    SetEnabled(true);
}
