#pragma once

#include "game/foundation/JQ_Components.h"
#include "game/stage/JQ_CutsceneActorType.h"

namespace engine {
class CutsceneTrack;
}

// Binds one actor track of a cutscene to a live object of the scene when it is made.
class JQ_CutsceneActorCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CutsceneActorCtrl, JQ_SimpleComp)
public:
    int a_iUnitID() const { return m_iUnitID; }
    void a_iUnitID(int iUnitID) { m_iUnitID = iUnitID; }

protected:
    void OnCreate() override;

private:
    Ref<engine::Object> FindActor() const;

    JQ_CutsceneActorType m_eActorType = JQ_CutsceneActorType::none;
    Ref<engine::CutsceneTrack> m_vTrack;
    int m_iUnitID = 0;
    Ref<engine::Object> m_vActor;
};
