#pragma once

#include <cstdint>
#include <vector>

#include "game/data/charts/JQ_ChartData.h"

enum class JQ_ResourceType : std::int32_t;

// What liberating one ancient group costs: its materials with the amount of each, and
// gold. The row id is the group id.
class JQ_AncientSkillLiberateData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    int a_iMaterialCount() const { return m_iMaterialCount; }
    const std::vector<JQ_ResourceType>& a_eMaterialIDs() const { return m_eMaterialIDs; }
    const std::vector<std::int64_t>& a_lNeeds() const { return m_lNeeds; }
    std::int64_t a_lLiberateCost() const { return m_lLiberateCost; }

private:
    int m_iMaterialCount = 0;
    std::vector<JQ_ResourceType> m_eMaterialIDs;
    std::vector<std::int64_t> m_lNeeds;
    std::int64_t m_lLiberateCost = 0;
};
