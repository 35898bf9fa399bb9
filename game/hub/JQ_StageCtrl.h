#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_SceneLoader;

// A stage button, or the holder of the scene loader that takes the player into a stage.
class JQ_StageCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StageCtrl, JQ_SimpleComp)
public:
    // Takes the player into the controller's stage when its loader can be prepared.
    virtual void LoadScene();

    // The loader that LoadScene fills and runs; set by code when the control was made by code.
    const Ref<JQ_SceneLoader>& a_vLoader() const { return m_vLoader; }
    void a_vLoader(Ref<JQ_SceneLoader> vLoader) { m_vLoader = std::move(vLoader); }
    int a_iStageID() const { return m_iStageID; }
    void a_iStageID(int iStageID) { m_iStageID = iStageID; }

private:
    Ref<JQ_SceneLoader> m_vLoader;
    int m_iStageID = 0;
};
