#pragma once

#include "game/foundation/JQ_Components.h"

// Names the model that replaces a placeholder actor of a cutscene.
class JQ_ActorDescCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ActorDescCtrl, JQ_SimpleComp)
public:
    // A copy of the model under vParent, keeping its local placement; none without one.
    Ref<engine::Object> Load(Ref<engine::Object> vParent);

private:
    Ref<engine::Object> m_vActor;
};
