#pragma once

#include "game/data/model/JQ_SkillBase.h"

class JQ_AIData;
class JQ_UnitSkillData;

// A monster skill in play, standing for one AI rule: it answers its reuse time, ranges,
// delay and weight from the rule and is identified by the rule's row id.
class JQ_UnitSkillBase : public JQ_SkillBase {
public:
    // None without a rule or skill row, and for a rule whose skill is a series skill,
    // which is only ever reached as another rule's follow-up. Builds the series and
    // picks the starting blend.
    static Shared<JQ_UnitSkillBase> CreateUnitSkill(const Shared<JQ_AIData>& vAI);

    // The value of the stat among those the skill row lists; 0 when unlisted.
    int GetSTAT(JQ_StatType eType) override;
    // Links the rule named by "iNextID" as the next series skill of the host.
    Shared<JQ_SkillBase> CreateNEXT(const Shared<JQ_SkillBase>& vHostSKILL) override;
    bool IsReTARGET() override;
    bool NeedLastHIT() override;
    float GetReviseMIN() override;
    float GetReviseMAX() override;
    float GetRangeMIN() override;
    float GetRangeMAX() override;
    float GetReuseTime() override;
    float GetDelay() override;
    int GetRate() override;
    Shared<JQ_SkillBaseData> a_vSkillBaseData() override;
    // The AI row id; 0 without a rule.
    int a_iID() override;

    Shared<JQ_UnitSkillData> a_vUnitSkillData() const;
    const Shared<JQ_AIData>& a_vAI() const { return m_vAI; }

protected:
    Shared<JQ_AIData> m_vAI;
};
