#pragma once

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_InfluenceType.h"

// The influence and element of one ancient skill; the row id is the skill id.
class JQ_AncientSkillGroupData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // An influence 1 to 4, or the final group 5.
    JQ_InfluenceType a_eCategoryID() const { return m_eCategoryID; }
    JQ_ElementType a_eElementType() const { return m_eElement; }

private:
    JQ_InfluenceType m_eCategoryID = JQ_InfluenceType::None;
    JQ_ElementType m_eElement = JQ_ElementType::Fire;
};
