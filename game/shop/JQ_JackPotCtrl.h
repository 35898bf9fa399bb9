#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_ResourceData;

// Shows a jackpot of one resource.
class JQ_JackPotCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_JackPotCtrl, JQ_SimpleComp)
public:
    void ResetUI(Shared<JQ_ResourceData> vResourceData, int iCount);
};
