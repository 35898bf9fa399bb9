#pragma once

#include "game/foundation/JQ_Components.h"

// The two-sided team gauge of a battle between two sides.
class JQ_TwoWayGaugeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TwoWayGaugeCtrl, JQ_SimpleComp)
public:
    // The number shown for a value: the value itself, or what the other side lacks.
    int CalcHP(int iHP, int iMaxHP);
    void ResetHPPercent(float fValue);
    // Turns the labels, symbols and bar to the local player's side.
    void ResetUIPosition();
};
