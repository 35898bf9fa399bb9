#pragma once

#include "game/foundation/JQ_Managers.h"

class JQ_ShiftItemCtrl;

// Keeps the open gear-set shift flow.
class JQ_ShiftItemMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_ShiftItemMGR, JQ_SimpleMGR)
public:
    static Ref<JQ_ShiftItemMGR> a_inst();
    Ref<JQ_ShiftItemCtrl> a_vCtrl() const;
};
