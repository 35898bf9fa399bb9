#pragma once

#include "game/data/model/JQ_UnitSkillBase.h"

// A follow-up monster skill inside a series: it answers for the skill at the head of
// the series (stats and ids) and has no reuse time of its own.
class JQ_UnitSeriesSkill : public JQ_UnitSkillBase {
public:
    // None when either is none. The chain is grown by the head's series set-up, not here.
    static Shared<JQ_UnitSeriesSkill> CreateUnitSeriesSkill(const Shared<JQ_SkillBase>& vHostSKILL,
                                                            const Shared<JQ_AIData>& vAI);

    int GetSTAT(JQ_StatType eType) override;
    void InitSERIES() override;
    JQ_SkillType GetSkillType() override;
    int GetHostSkillID() override;
    int GetSKILLID() override;
    float GetReuseTime() override;

    Shared<JQ_SkillBase> a_vHostSKILL() const { return Shared<JQ_SkillBase>(m_vHostSKILL.TryLock()); }

private:
    // The head owns its series, so this is only a link back.
    Ref<JQ_SkillBase> m_vHostSKILL;
};
