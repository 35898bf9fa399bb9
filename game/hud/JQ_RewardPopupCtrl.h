#pragma once

#include "game/foundation/JQ_Components.h"

// The small popup that explains one reward or buff.
class JQ_RewardPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RewardPopupCtrl, JQ_SimpleComp)
};
