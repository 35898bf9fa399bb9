#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"
#include "game/units/JQ_Grip.h"

// A grip on an event object, meant for one grab controller of the grabbing unit.
class JQ_GripCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GripCtrl, JQ_SimpleComp)
public:
    const Shared<JQ_Grip>& a_vGrip() const { return m_vGrip; }
    // Index into the grabbing unit's grab controllers.
    int a_iGrab() const { return m_iGrab; }

private:
    Shared<JQ_Grip> m_vGrip = Shared<JQ_Grip>::Make();
    int m_iGrab = 0;
};
