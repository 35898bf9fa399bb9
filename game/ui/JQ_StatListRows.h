#pragma once

#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/OrderedMap.h"
#include "game/costume/JQ_CostumeMaxStat.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StatType.h"
#include "game/ui/JQ_UserUpDownColorType.h"

// What the two character stat lists (the player's own and another player's) work out
// alike: arrow colours, costume stat totals and the chemistry set stats they list.
class JQ_StatListRows {
public:
    using CostumeTotals = engine::OrderedMap<JQ_StatType, JQ_CostumeMaxStat>;

    // The layout's colour of that kind; white when the layout has none for it.
    static glm::vec4 ArrowColor(const std::vector<glm::vec4>& vColors, JQ_UserUpDownColorType eType);
    // Per stat type, in the order first met, the selected costumes' total and its ceiling.
    static CostumeTotals SumCostumeStats(const JQ_CharacterDB::SelectMap& dicSelect);
    // The record's chemistry set stats, in stat-type order.
    static std::vector<std::pair<JQ_StatType, int>> ListChemiSetStats(const JQ_CharacterDB& vDB);
};
