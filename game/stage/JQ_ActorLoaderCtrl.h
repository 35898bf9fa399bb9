#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class CutsceneTrack;
}

class JQ_ActorDescCtrl;

// Replaces the placeholder actors of a cutscene's tracks by the models they describe.
class JQ_ActorLoaderCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ActorLoaderCtrl, JQ_SimpleComp)
protected:
    void OnCreate() override;

private:
    // The model of a placeholder; none without a placeholder or a description.
    static Ref<engine::Object> LoadActor(const Ref<engine::Object>& vPlaceholder);

    Ref<engine::CutsceneTrack> m_vMultiActorGroup;
    Ref<engine::CutsceneTrack> m_vActorGroup;
    Ref<JQ_ActorDescCtrl> m_vActorDESC;
};
