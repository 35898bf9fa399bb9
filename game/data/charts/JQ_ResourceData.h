#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "game/data/charts/JQ_ChartData.h"

enum class JQ_ResourceType : std::int32_t;

using engine::Shared;

// The chart row of a resource type.
class JQ_ResourceData : public JQ_ChartData {
public:
    // None when the chart has no row for the type.
    static Shared<JQ_ResourceData> GetData(JQ_ResourceType eType);
    // The most a regenerating resource holds.
    int a_iCountMAX() const;
    // Its charge period in whole minutes.
    int a_iChargeTime() const;
    // The amount one entry costs.
    int a_iCostCount() const;
    // The sprite of the resource.
    const std::string& a_strIconKey() const;
};
