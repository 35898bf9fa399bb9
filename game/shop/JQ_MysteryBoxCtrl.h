#pragma once

#include "game/foundation/JQ_Components.h"

// The mystery box popup.
class JQ_MysteryBoxCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MysteryBoxCtrl, JQ_SimpleComp)
public:
    void BeginBOX();
    // The box may close now (no draw is running).
    bool CanClose();
    void CloseBOX();
};
