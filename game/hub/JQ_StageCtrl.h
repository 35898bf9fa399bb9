#pragma once

#include "game/foundation/JQ_Components.h"

// A stage button, or the holder of the scene loader that takes the player into a stage.
class JQ_StageCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StageCtrl, JQ_SimpleComp)
public:
    // Takes the player into the controller's stage when its loader can be prepared.
    virtual void LoadScene();
};
