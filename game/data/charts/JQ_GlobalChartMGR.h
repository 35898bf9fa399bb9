#pragma once

#include "engine/core/Handle.h"

class JQ_AccountCtrl;

using engine::Ref;

class JQ_GlobalChartMGR {
public:
    static Ref<JQ_GlobalChartMGR> a_inst();
    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;
};
