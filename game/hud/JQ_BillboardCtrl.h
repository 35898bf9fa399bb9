#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_UnitBase;

// A widget that floats above a unit.
class JQ_BillboardCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_BillboardCtrl, JQ_Component)
public:
    // Moves the widget to its place above the unit again.
    virtual void ResetPosition(Ref<JQ_UnitBase> vUnit);
};
