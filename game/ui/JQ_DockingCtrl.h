#pragma once

#include "game/foundation/JQ_Components.h"

// Marks an effect template with the docking point of the host it attaches to.
class JQ_DockingCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DockingCtrl, JQ_SimpleComp)
public:
    int a_iDockingPoint() const { return m_iDockingPoint; }

private:
    int m_iDockingPoint = 0;
};
