/*
 * Carries the numbers that belong to one item grade. Load writes every field from one chart row
 * and the getters only read them; GetItemGradeData leads from a grade to its row and hides the
 * offset between the two. Zero is both the start value and the fallback of each field, so a cost
 * of zero can also mean that the column is missing.
 */
#pragma once

#include "game/data/charts/JQ_ChartData.h"

// A fixed underlying type lets the enum be declared without its values, which is enough for the
// parameter below. The type named here has to match the full definition, or the build fails.
enum class JQ_ItemGradeType : std::uint8_t;

// What one item grade gives and what growth costs at it; its id is the grade + 1.
class JQ_ItemGradeData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // The row of that grade in the global tables; none when missing.
    static Shared<JQ_ItemGradeData> GetItemGradeData(JQ_ItemGradeType eGradeType);

    int a_iCoreLevel() const { return m_iCoreLevel; }
    float a_fCoreINC() const { return m_fCoreINC; }
    int a_iStatCount() const { return m_iStatCount; }
    int a_iOptionCount() const { return m_iOptionCount; }
    std::uint8_t a_btCreateSkill() const { return m_btCreateSkill; }
    int a_iLevelupCost() const { return m_iLevelupCost; }
    // Read from its own column; it is not worked out from a_iLevelupCost.
    int a_iCashLevelupCost() const { return m_iCashLevelupCost; }
    int a_iGradeupCost() const { return m_iGradeupCost; }
    int a_iGradeupItem() const { return m_iGradeupItem; }
    int a_iMixCost() const { return m_iMixCost; }
    int a_iTranscendCost() const { return m_iTranscendCost; }
    int a_iRemodelCost() const { return m_iRemodelCost; }
    float a_fRemodelRate() const { return m_fRemodelRate; }
    int a_iOptionSuccessfloor() const { return m_iOptionSuccessfloor; }
    int a_iCostumeStone() const { return m_iCostumeStone; }
    int a_iCostumePartChangeCost() const { return m_iCostumePartChangeCost; }
    int a_iCostumeStatChangeCost() const { return m_iCostumeStatChangeCost; }
    int a_iRollbackCost() const { return m_iRollbackCost; }

private:
    int m_iCoreLevel = 0;
    float m_fCoreINC = 0.0f;
    int m_iStatCount = 0;
    int m_iOptionCount = 0;
    std::uint8_t m_btCreateSkill = 0;
    int m_iLevelupCost = 0;
    int m_iCashLevelupCost = 0;
    int m_iGradeupCost = 0;
    int m_iGradeupItem = 0;
    int m_iMixCost = 0;
    int m_iTranscendCost = 0;
    int m_iRemodelCost = 0;
    float m_fRemodelRate = 0.0f;
    int m_iOptionSuccessfloor = 0;
    int m_iCostumeStone = 0;
    int m_iCostumePartChangeCost = 0;
    int m_iCostumeStatChangeCost = 0;
    int m_iRollbackCost = 0;
};
