#pragma once

#include "game/foundation/JQ_Components.h"

// Makes item and costume icons.
class JQ_ItemIconCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ItemIconCtrl, JQ_SimpleComp)
};
