#pragma once

#include "game/foundation/JQ_Components.h"

// The subjugation preparation window of the hub.
class JQ_SubjugatePrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SubjugatePrepareCtrl, JQ_SimpleComp)
public:
    // Starts the selected subjugation map.
    void OnStartSubjugate();
};
