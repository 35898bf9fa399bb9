#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/model/JQ_SkillType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/units/JQ_RelationType.h"

// The row behind a skill of a character or a monster: aim, blends, grabs and the stats
// it gives.
class JQ_SkillBaseData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // Only character rows carry the overforce; 0 here.
    virtual float a_fOverforceChargingTime() const;
    virtual float a_fOverforceChargingRate() const;
    virtual float a_fOverforceFinalRate() const;

    bool a_bFixDIR() const { return m_bFixDIR; }
    bool a_bImmortal() const { return m_bImmortal; }
    float a_fDirCosMIN() const { return m_fDirCosMIN; }
    float a_fDirCosMAX() const { return m_fDirCosMAX; }
    float a_fDirWeight() const { return m_fDirWeight; }
    int a_iBlendCount() const { return m_iBlendCount; }
    int a_iAnimID() const { return m_iAnimID; }
    int a_iGrabCount() const { return m_iGrabCount; }
    int a_iUseStatCount() const { return m_iUseStatCount; }
    // Only the columns that name a stat; shorter than the stat count when some are 0.
    const std::vector<JQ_StatType>& a_eUseSTATs() const { return m_eUseSTATs; }
    const std::vector<float>& a_vBlendRates() const { return m_vBlendRates; }
    const std::vector<int>& a_vBlends() const { return m_vBlends; }
    JQ_RelationType a_eTargetType() const { return m_eTargetType; }
    JQ_SkillType a_eType() const { return m_eType; }
    JQ_ElementType a_eElementType() const { return m_eElementType; }
    // Blend id to blend index for grab skills; none for other skills.
    Shared<engine::OrderedMap<int, int>> a_dicGrabBlends() const { return m_dicGrabBlends; }

protected:
    float m_fOverforceChargingTime = 0.0f;
    float m_fOverforceChargingRate = 0.0f;
    float m_fOverforceFinalRate = 0.0f;

private:
    bool m_bFixDIR = false;
    bool m_bImmortal = false;
    float m_fDirCosMIN = 0.0f;
    float m_fDirCosMAX = 0.0f;
    float m_fDirWeight = 0.0f;
    int m_iBlendCount = 0;
    int m_iAnimID = 0;
    int m_iGrabCount = 0;
    int m_iUseStatCount = 0;
    std::vector<JQ_StatType> m_eUseSTATs;
    std::vector<float> m_vBlendRates;
    std::vector<int> m_vBlends;
    JQ_RelationType m_eTargetType = JQ_RelationType::none;
    JQ_SkillType m_eType = JQ_SkillType::passive;
    JQ_ElementType m_eElementType = JQ_ElementType::None;
    Shared<engine::OrderedMap<int, int>> m_dicGrabBlends;
};
