#include "game/foundation/JQ_TimeMGR.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/ui/JQ_UIBase.h"

void JQ_TimeMGR::Initialize()
{
    m_bStarted = false;
    m_bPause = false;
    m_fTime = 0.0f;
}

void JQ_TimeMGR::ResetTimeScale(float fScale)
{
    engine::Time::SetScale(JQ_UIBase::a_bCanUseNET() ? 1.0f : fScale);
}

void JQ_TimeMGR::Continue()
{
    m_bPause = false;
}

void JQ_TimeMGR::Pause()
{
    m_bPause = true;
}

float JQ_TimeMGR::a_fDelta() const
{
    return m_bStarted && !m_bPause ? engine::Time::Delta() : 0.0f;
}

float JQ_TimeMGR::a_fTime() const
{
    return m_fTime + a_fDelta();
}

void JQ_TimeMGR::OnLateFrame()
{
    JQ_Manager::OnLateFrame();
    StartRoutine(UpdateTime());
}

void JQ_TimeMGR::OnSceneLoaded(const std::string& sceneName)
{
    JQ_Manager::OnSceneLoaded(sceneName);
    ResetTimeScale(1.0f);
    // The next scene's first a_inst makes a fresh clock. Turned off first, so that it
    // counts nothing in the rest of this frame; an instance the holder never cached
    // goes too.
    SetEnabled(false);
    m_vInstance.Destroy();
    engine::Object::Destroy(GetObject());
}

engine::Routine JQ_TimeMGR::UpdateTime()
{
    co_await engine::EndOfFrame();
    if (!m_bStarted) {
        m_bStarted = true;
        co_return;
    }
    m_fTime += m_bPause ? 0.0f : engine::Time::Delta();
}

ENGINE_DESCRIBE(JQ_TimeMGR)
