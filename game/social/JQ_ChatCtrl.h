#pragma once

#include "game/foundation/JQ_Components.h"

// The chat popup.
class JQ_ChatCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChatCtrl, JQ_SimpleComp)
public:
    bool ChildPopupClose();
};
