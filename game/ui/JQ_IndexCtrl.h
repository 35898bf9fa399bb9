#pragma once

#include "game/foundation/JQ_Components.h"

// An index held by a button for its handler.
class JQ_IndexCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_IndexCtrl, JQ_SimpleComp)
public:
    int a_iIndex() const;
};
