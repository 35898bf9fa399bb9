#pragma once

#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_ActionSpawnType.h"
#include "game/stage/JQ_ActionUnitType.h"

// Spawns, removes or steers units: p0 is the unit action, the rest its parameters.
class JQ_ActionUnit : public JQ_ActionBase {
public:
    // Where the carrying-out code reads its spawn group ids and targets.
    static constexpr int m_iRemoveParamIndex = 1;
    static constexpr int m_iSpawnParamIndex = 2;
    static constexpr int m_iChangeAIParamIndex = 2;
    static constexpr int m_iExecSkillParamIndex = 2;
    static constexpr int m_iAutoHuntParamIndex = 2;
    static constexpr int m_iAutoHuntTargetIndex = 1;
    static constexpr int m_iTargetMoveParamIndex = 2;
    static constexpr int m_iTargetMoveTargetIndex = 1;

    bool CanInvoke(Ref<JQ_OBJBase> vHost) override;
    // p0; none without a row or parameters.
    JQ_ActionUnitType a_eActionUnitType() const;
    // p1 of a spawn with at least 2 parameters, else count.
    JQ_ActionSpawnType a_eActionSpawnType() const;
};
