#pragma once

#include "game/foundation/JQ_Components.h"

// The raid selection popup.
class JQ_RaidSelecterCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidSelecterCtrl, JQ_SimpleComp)
};
