#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
class ClipPlayer;
}

// Plays one clip of a clip player once, then switches itself and the player off.
class JQ_AnimationCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_AnimationCtrl, JQ_Component)
public:
    // Switches the component on, which starts the clip.
    virtual void Play();

protected:
    void OnFrame() override;
    void OnEnable() override;

private:
    Ref<engine::ClipPlayer> m_vAnimation;
    std::string m_strClipName;
    float m_fSpeed = 1.0f;
};
