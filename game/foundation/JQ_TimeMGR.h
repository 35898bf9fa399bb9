#pragma once

#include <string>

#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

// The game clock of one scene: adds each frame's delta unless paused. It ends itself
// when the next scene has loaded, so game time starts from 0 in every scene.
class JQ_TimeMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_TimeMGR, JQ_Manager)
public:
    static Ref<JQ_TimeMGR> a_inst() { return m_vInstance.a_inst(); }

    // Back to not started: no time until the next end of frame.
    void Initialize();
    // The engine's time scale: 1 while the current screen uses the sockets, else fScale.
    void ResetTimeScale(float fScale);
    void Continue();
    void Pause();

    // 0 while not started or paused, else the frame's scaled delta.
    float a_fDelta() const;
    // The same value before and after this frame's end-of-frame step.
    float a_fTime() const;
    bool a_bPause() const { return m_bPause; }

protected:
    void OnLateFrame() override;
    void OnSceneLoaded(const std::string& sceneName) override;

private:
    engine::Routine UpdateTime();

    static inline JQ_SingletonOBJ<JQ_TimeMGR> m_vInstance;

    bool m_bStarted = false;
    bool m_bPause = false;
    float m_fTime = 0.0f;
};
