#pragma once

#include <string>

#include "game/data/charts/JQ_ChartData.h"

// The chart row behind a unit record.
class JQ_UnitBaseData : public JQ_ChartData {
public:
    // The resource path of the unit's model.
    virtual std::string a_strModel() const;
};
