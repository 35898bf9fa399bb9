#pragma once

#include "game/foundation/JQ_Components.h"

enum class JQ_BuffType : std::uint8_t;

// The running buffs of the buff service.
class JQ_BuffMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BuffMgrCtrl, JQ_SimpleComp)
public:
    // The value of that buff while it runs; 0 otherwise.
    float GetUsingBuffValue(JQ_BuffType eBuff);
    // Applies one buff state on the current screen.
    void UpdateBuffIcon(JQ_BuffType eTYPE, int iAction, int iSecond);
};
