#pragma once

#include "game/foundation/JQ_Components.h"

// The material box popup.
class JQ_MaterialBoxCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MaterialBoxCtrl, JQ_SimpleComp)
public:
    void InitCtrl();
};
