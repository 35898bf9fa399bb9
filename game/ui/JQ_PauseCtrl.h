#pragma once

#include "game/foundation/JQ_Components.h"

// Marks a popup that stops play while it is shown. Whether it pauses depends on the
// kind of screen it is shown on: one that uses the sockets, or a single-player one.
class JQ_PauseCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_PauseCtrl, JQ_SimpleComp)
public:
    bool a_bPauseOnNetwork() const { return m_bPauseOnNetwork && m_bUseOnNetwork; }
    bool a_bPauseOnSingle() const { return m_bPauseOnSingle && m_bUseOnSingle; }
    bool a_bUseOnNetwork() const { return m_bUseOnNetwork; }
    bool a_bUseOnSingle() const { return m_bUseOnSingle; }

    // The key of the pause registry: the instance id of this component's object.
    virtual int GetPauseID();

protected:
    bool m_bPauseOnNetwork = false;
    bool m_bPauseOnSingle = false;
    bool m_bUseOnNetwork = true;
    bool m_bUseOnSingle = true;
};
