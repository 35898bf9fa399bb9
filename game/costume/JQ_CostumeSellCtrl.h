#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

class JQ_CostumeItem;

// The costume sale summary: count and total price of the picked costumes.
class JQ_CostumeSellCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeSellCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Shared<Callback> vSellDelegate, Shared<Callback> vCloseDelegate);
    // Shows the picked costumes; an empty list resets the summary to nothing picked.
    void UpdateInfo(const std::vector<Shared<JQ_CostumeItem>>& vSellCostumes);
};
