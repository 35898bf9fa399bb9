#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_CharacterCtrl;

// The target gauge of real-time play.
class JQ_RealTimeGaugeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RealTimeGaugeCtrl, JQ_SimpleComp)
public:
    // Shows the given character as the real-time target.
    void ResetTargetINFO(Ref<JQ_CharacterCtrl> vChar);
};
