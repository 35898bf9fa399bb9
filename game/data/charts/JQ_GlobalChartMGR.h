#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"

class JQ_AccountCtrl;

using engine::Ref;

class JQ_GlobalChartMGR {
public:
    static Ref<JQ_GlobalChartMGR> a_inst();
    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;
    engine::Routine WarmingUP(float fMIN, float fRANGE);
};
