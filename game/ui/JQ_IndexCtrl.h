#pragma once

#include "game/foundation/JQ_Components.h"

// An index held by a list row or a button, so that a shared click handler learns which
// element was pressed.
class JQ_IndexCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_IndexCtrl, JQ_SimpleComp)
public:
    int a_iIndex() const { return m_iIndex; }
    void a_iIndex(int iIndex) { m_iIndex = iIndex; }

private:
    int m_iIndex = 0;
};
