#pragma once

#include "game/foundation/JQ_Components.h"

// The potion button of the in-stage panel.
class JQ_PotionCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_PotionCtrl, JQ_Component)
public:
    // Shows the automatic-potion threshold again.
    void ResetAutoPotionLimitLabel();
};
