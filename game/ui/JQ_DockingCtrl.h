#pragma once

#include "game/foundation/JQ_Components.h"

// Marks an effect template that is attached to a docking point of its host.
class JQ_DockingCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DockingCtrl, JQ_SimpleComp)
public:
    int a_iDockingPoint() const { return m_iDockingPoint; }

private:
    int m_iDockingPoint = 0;
};
