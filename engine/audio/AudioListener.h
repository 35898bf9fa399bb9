#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

// The ears of the scene, normally on the camera. The last one switched on is the
// active one; switching it off or destroying it leaves none until another comes on.
class AudioListener : public Component {
    ENGINE_CLASS(AudioListener, Component)
public:
    static Ref<AudioListener> Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
