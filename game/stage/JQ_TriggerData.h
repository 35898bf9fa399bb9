#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/stage/JQ_TrapType.h"
#include "game/stage/JQ_TriggerType.h"

class JQ_ActionData;

// A trigger row of the stage file: the event it counts, the traps where it must
// happen and how often at each, and the actions that run once every trap has its count.
class JQ_TriggerData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // The action rows naming this trigger, in action sheet order; set by the stage manager.
    const std::vector<Shared<JQ_ActionData>>& a_vActions() const { return m_vActions; }
    void a_vActions(std::vector<Shared<JQ_ActionData>> vActions) { m_vActions = std::move(vActions); }
    // Trap id to its slot index.
    const engine::OrderedMap<int, int>& a_dicTRAP() const { return m_dicTRAP; }
    JQ_TriggerType a_eType() const { return m_eType; }
    JQ_TrapType a_eTrapType() const { return m_eTrapType; }
    const std::vector<int>& a_vParam() const { return m_vParam; }
    // The count each trap slot must reach, and the trap id of each slot.
    const std::vector<int>& a_vCount() const { return m_vCount; }
    const std::vector<int>& a_vTrap() const { return m_vTrap; }
    int a_iParamCount() const { return m_iParamCount; }
    int a_iTrapCount() const { return m_iTrapCount; }
    int a_iStep() const { return m_iStep; }
    // Counted by the object the event happened on rather than by the play scene.
    bool a_bIsLocalTrigger() const { return m_bIsLocalTrigger; }

private:
    std::vector<Shared<JQ_ActionData>> m_vActions;
    engine::OrderedMap<int, int> m_dicTRAP;
    JQ_TriggerType m_eType = JQ_TriggerType::none;
    JQ_TrapType m_eTrapType = JQ_TrapType::none;
    std::vector<int> m_vParam;
    std::vector<int> m_vCount;
    std::vector<int> m_vTrap;
    int m_iParamCount = 0;
    int m_iTrapCount = 0;
    int m_iStep = 0;
    bool m_bIsLocalTrigger = false;
};
