#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_UnitBaseData.h"

class JQ_AIData;
class JQ_ItemGroupData;

// One monster kind of a stage: its stats as they stand, drops, element, movement flags
// and the AI rows of each of its AI sets.
class JQ_UnitData : public JQ_UnitBaseData {
public:
    using AIList = std::vector<Shared<JQ_AIData>>;

    void Load(const engine::Json& vNode) override;
    // Links the drop group row; none when there is no such row.
    virtual void ArrangeData();
    // The AI rows of one set; empty when the set has none.
    virtual AIList GetAIs(int iAI) const;

    float a_fSelectWeight() const { return m_fSelectWeight; }
    float a_fReturnRange() const { return m_fReturnRange; }
    bool a_bCanAttack() const { return m_bCanAttack; }
    bool a_bCanPushed() const { return m_bCanPushed; }
    std::int64_t a_lDropGold() const { return m_lDropGold; }
    std::int64_t a_lDropEXP() const { return m_lDropEXP; }
    int a_iDropGroupID() const { return m_iDropGroupID; }
    // In ten-thousandths.
    int a_iDropRate() const { return m_iDropRate; }
    int a_iDropMAX() const { return m_iDropMAX; }
    int a_iCriticalAP() const { return m_iCriticalAP; }
    int a_iCriticalDP() const { return m_iCriticalDP; }
    int a_iCriticalAL() const { return m_iCriticalAL; }
    int a_iCriticalDL() const { return m_iCriticalDL; }
    // Valid for the row's own element only.
    int a_iElementAP() const { return m_iElementAP; }
    int a_iElementDP() const { return m_iElementDP; }
    int a_iPierceAP() const { return m_iPierceAP; }
    int a_iPierceDP() const { return m_iPierceDP; }
    int a_iBloodAP() const { return m_iBloodAP; }
    int a_iBloodDP() const { return m_iBloodDP; }
    int a_iExtraAP() const { return m_iExtraAP; }
    int a_iExtraDP() const { return m_iExtraDP; }
    int a_iRecoverHP() const { return m_iRecoverHP; }
    int a_iHP() const { return m_iHP; }
    int a_iAP() const { return m_iAP; }
    int a_iDP() const { return m_iDP; }
    int a_iAL() const { return m_iAL; }
    int a_iDL() const { return m_iDL; }
    // Set id to its rules, filled by the stage's arrange step.
    const engine::OrderedMap<int, AIList>& a_dicAI() const { return m_dicAI; }
    engine::OrderedMap<int, AIList>& a_dicAI() { return m_dicAI; }
    JQ_ElementType a_eElementType() const { return m_eElementType; }
    Shared<JQ_ItemGroupData> a_vDropGroup() const;

private:
    float m_fSelectWeight = 0.0f;
    float m_fReturnRange = 0.0f;
    bool m_bCanAttack = false;
    bool m_bCanPushed = true;
    std::int64_t m_lDropGold = 0;
    std::int64_t m_lDropEXP = 0;
    int m_iDropGroupID = 0;
    int m_iDropRate = 0;
    int m_iDropMAX = 0;
    int m_iCriticalAP = 0;
    int m_iCriticalDP = 0;
    int m_iCriticalAL = 0;
    int m_iCriticalDL = 0;
    int m_iElementAP = 0;
    int m_iElementDP = 0;
    int m_iPierceAP = 0;
    int m_iPierceDP = 0;
    int m_iBloodAP = 0;
    int m_iBloodDP = 0;
    int m_iExtraAP = 0;
    int m_iExtraDP = 0;
    int m_iRecoverHP = 0;
    int m_iHP = 0;
    int m_iAP = 0;
    int m_iDP = 0;
    int m_iAL = 0;
    int m_iDL = 0;
    engine::OrderedMap<int, AIList> m_dicAI;
    JQ_ElementType m_eElementType = JQ_ElementType::None;
    Ref<JQ_ItemGroupData> m_vDropGroup;
};
