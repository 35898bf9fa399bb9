/*
 * Builds a mission condition from its chart row: CreateCondition makes the object and passes it to
 * Initialize, which keeps the row, while a null row gives nullptr.
 */
#include "game/missions/JQ_MissionConditionBase.h"

#include "game/data/charts/JQ_MissionConditionData.h"

Shared<JQ_MissionConditionBase>
JQ_MissionConditionBase::CreateCondition(const Shared<JQ_MissionConditionData>& vData)
{
    if (!vData) {
        return nullptr;
    }
    auto vCondition = Shared<JQ_MissionConditionBase>::Make();
    vCondition->Initialize(vData);
    return vCondition;
}

void JQ_MissionConditionBase::Initialize(const Shared<JQ_MissionConditionData>& vData)
{
    m_vConditionData = vData;
}

ENGINE_DESCRIBE(JQ_MissionConditionBase)
