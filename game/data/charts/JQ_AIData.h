#pragma once

#include <vector>

#include "game/data/charts/JQ_ChartData.h"

class JQ_UnitSkillData;

// One AI rule of a stage: which skill a monster kind uses in which AI set, with its
// reuse time, range, delay and weight, and which rule follows it.
class JQ_AIData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // Set by the stage's arrange step from "iSkill".
    Shared<JQ_UnitSkillData> a_vSkill() const;
    void a_vSkill(const Shared<JQ_UnitSkillData>& vSkill);
    float a_fReuseTime() const { return m_fReuseTime; }
    float a_fReviseMIN() const { return m_fReviseMIN; }
    float a_fReviseMAX() const { return m_fReviseMAX; }
    float a_fRangeMIN() const { return m_fRangeMIN; }
    float a_fRangeMAX() const { return m_fRangeMAX; }
    float a_fDelay() const { return m_fDelay; }
    int a_iParamCount() const { return m_iParamCount; }
    int a_iUnitID() const { return m_iUnitID; }
    // The rule of the follow-up skill; 0 or less for none.
    int a_iNextID() const { return m_iNextID; }
    int a_iSetID() const { return m_iSetID; }
    int a_iSkill() const { return m_iSkill; }
    int a_iRate() const { return m_iRate; }
    bool a_bNeedLastHIT() const { return m_bNeedLastHIT; }
    bool a_bReTarget() const { return m_bReTarget; }
    // Kept as read for the AI code; empty when the row has none.
    const std::vector<int>& a_vParam() const { return m_vParam; }

private:
    Ref<JQ_UnitSkillData> m_vSkill;
    float m_fReuseTime = 0.0f;
    float m_fReviseMIN = 0.0f;
    float m_fReviseMAX = 0.0f;
    float m_fRangeMIN = 0.0f;
    float m_fRangeMAX = 0.0f;
    float m_fDelay = 0.0f;
    int m_iParamCount = 0;
    int m_iUnitID = 0;
    int m_iNextID = 0;
    int m_iSetID = 0;
    int m_iSkill = 0;
    int m_iRate = 0;
    bool m_bNeedLastHIT = false;
    bool m_bReTarget = false;
    std::vector<int> m_vParam;
};
