#pragma once

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include <vector>

class JQ_ItemExtData;

// One item group (a set, a start group, a collection page).
class JQ_ItemGroupData : public JQ_ChartData {
public:
    // Category to its groups; under None only the chemistry groups.
    static engine::OrderedMap<JQ_InfluenceType, std::vector<Shared<JQ_ItemGroupData>>>& a_dicCategoryDATA();

    JQ_InfluenceType a_eCategoryID() const;
    const std::vector<Shared<JQ_ItemExtData>>& a_vItemExtData() const { return m_vItemExtData; }
    void a_vItemExtData(std::vector<Shared<JQ_ItemExtData>> vItemExtData)
    {
        m_vItemExtData = std::move(vItemExtData);
    }

private:
    std::vector<Shared<JQ_ItemExtData>> m_vItemExtData;
};
