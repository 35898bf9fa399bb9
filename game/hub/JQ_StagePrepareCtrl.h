#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_SuppressResultCtrl;

// The window that prepares a stage before it starts.
class JQ_StagePrepareCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_StagePrepareCtrl, JQ_Component)
public:
    // The suppression result part of the window, or none.
    Ref<JQ_SuppressResultCtrl> a_vSuppressResult() const;
};
