#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class AudioSource;
}

// Decides, when its object is made, whether the sound beside it may play: sounds far
// from the listener stay silent, and a clip started less than a tenth of a second ago
// is not started again, so a burst of identical effects plays one sound. Every live
// one is registered, so the pitch of all of them can change at once.
class JQ_AudioCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AudioCtrl, JQ_SimpleComp)
public:
    // Squared distance to the listener from which a sound is muted (17 units).
    static constexpr float m_fMuteDIST = 289.0f;
    static constexpr float m_fTimeLOCK = 0.1f;

    // Sets the pitch of every registered source that follows it; later sources keep
    // their own until the next change.
    static void ResetPitch(float fPitch);
    static float a_fPitch() { return m_fPitch; }
    static void a_fPitch(float fPitch) { ResetPitch(fPitch); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool CanPlay();

    static inline engine::OrderedMap<int, Ref<JQ_AudioCtrl>> m_dicAudioCtrl;
    // For each clip, the instance that last started it.
    static inline engine::OrderedMap<int, Ref<JQ_AudioCtrl>> m_dicLOCK;
    static inline float m_fPitch = 1.0f;

    Ref<engine::AudioSource> m_vAudio;
    bool m_bUseTimeScale = true;
    float m_fTimeAwake = 0.0f;
};

// Marks the object that carries the scene's active audio listener.
class JQ_ListnerCtrl : public engine::Component {
    ENGINE_CLASS(JQ_ListnerCtrl, engine::Component)
public:
    static Ref<JQ_ListnerCtrl> a_vActiveListner() { return m_vActiveListner; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Release();

    static inline Ref<JQ_ListnerCtrl> m_vActiveListner;
};
