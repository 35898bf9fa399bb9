#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_SceneLoader;

// The ancient force selection popup.
class JQ_AncientForcePopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AncientForcePopupCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Ref<JQ_SceneLoader> vSceneLoader);
};
