#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_ReinforceItemCtrl;

// The reinforce roll popup that follows a normal or premium reinforce.
class JQ_ReinforceDirectCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ReinforceDirectCtrl, JQ_SimpleComp)
public:
    // Sets up the badges and their flights for a level change of iNumber.
    void ResetCtrl(Ref<JQ_ReinforceItemCtrl> vReinforceCtrl, int iNumber, bool bPremium);
};
