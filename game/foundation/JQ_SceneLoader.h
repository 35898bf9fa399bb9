#pragma once

#include "game/foundation/JQ_Components.h"

// Holds the arguments of one scene change and starts it.
class JQ_SceneLoader : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SceneLoader, JQ_SimpleComp)
public:
    virtual void SaveAccountAndLoadScene();
    virtual void LoadScene();
    virtual void GoBACK();
    virtual void GoPREV();
};
