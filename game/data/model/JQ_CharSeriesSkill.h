#pragma once

#include "game/data/model/JQ_ActiveSkill.h"

// A follow-up skill of a combo: made from the row that "iNextID" names, it answers for
// its head skill (stats, group, ids) and has no cool-down of its own.
class JQ_CharSeriesSkill : public JQ_ActiveSkill {
public:
    // None when either is none.
    static Shared<JQ_CharSeriesSkill> CreateCharSeriesSkill(const Shared<JQ_SkillBase>& vHostSKILL,
                                                            const Shared<JQ_CharSkillData>& vData);

    int GetSTAT(JQ_StatType eType) override;
    void InitSERIES() override;
    JQ_SkillGroup GetSkillGROUP() override;
    JQ_SkillType GetSkillType() override;
    float GetReuseTime() override;
    int GetHostSkillID() override;
    int GetSKILLID() override;

    Shared<JQ_SkillBase> a_vHostSKILL() const { return Shared<JQ_SkillBase>(m_vHostSKILL.TryLock()); }

private:
    // The head owns its series, so this is only a link back.
    Ref<JQ_SkillBase> m_vHostSKILL;
};
