#pragma once

#include <array>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ClassType.h"

enum class JQ_ItemKind : std::uint8_t;

// One random option that items can get.
class JQ_ItemOptionData : public JQ_ChartData {
public:
    using GroupMap = engine::OrderedMap<int, std::vector<Shared<JQ_ItemOptionData>>>;
    // Per class, one map per item kind from option group id to its rows, in table order.
    using OptionBundle = engine::OrderedMap<JQ_ClassType, std::array<GroupMap, 10>>;

    // Filled by the global chart manager after every load.
    static OptionBundle& a_dicOptionBundle();

    int a_iGroupID() const;
    int a_iClassCode() const;
    // Whether items of that kind can get the option.
    bool CheckItemKind(JQ_ItemKind eKind) const;
};
