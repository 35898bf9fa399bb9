#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/model/JQ_UnitBaseDB.h"

class JQ_AIData;
class JQ_UnitData;

// The record of a monster in play: answers from its unit row as it stands (no formula,
// level or core level) and keeps the skills of its current AI set.
class JQ_UnitDB : public JQ_UnitBaseDB {
public:
    using AIList = std::vector<Shared<JQ_AIData>>;

    // The row's value of a listed stat, 1 for any other stat, 0 without a unit row.
    int GetSTAT(JQ_StatType eType) override;
    // Also keeps the row as the monster row when it is one.
    void Init(const Shared<JQ_UnitBaseData>& vData) override;
    SkillList GetActiveSKILLs() override;
    Shared<JQ_ItemGroupData> GetDropGroup() override;
    // A skill of the current set by its AI row id, else the base lookup.
    Shared<JQ_SkillBase> FindSKILL(int iID) override;
    // Replaces the whole skill set with the skills of AI set iAI; a set without rows
    // changes nothing.
    void ResetSKILLs(int iAI) override;
    int GetElementAP(JQ_ElementType eType) override;
    int GetElementDP(JQ_ElementType eType) override;
    int GetDropRate() override;
    float GetReturnRange() override;
    float GetSelectWeight() override;
    std::int64_t GetDropGold() override;
    std::int64_t GetDropEXP() override;
    bool CanAttack() override;
    bool CanPushed() override;
    int a_iAI() const override { return m_iAI; }
    // The AI rows of one set of the monster row; empty without one.
    virtual AIList GetAIs(int iAI);

    const engine::OrderedMap<int, Shared<JQ_SkillBase>>& a_dicSKILLs() const { return m_dicSKILLs; }
    const Shared<JQ_UnitData>& a_vUnitData() const { return m_vUnitData; }

private:
    // By AI row id.
    engine::OrderedMap<int, Shared<JQ_SkillBase>> m_dicSKILLs;
    // The active skills of the current set in AI row order; empty for none.
    SkillList m_vActiveSKILLs;
    Shared<JQ_UnitData> m_vUnitData;
    int m_iAI = 0;
};
