/*
 * Reads the values and growth costs of an item grade and finds the row for a given grade. The
 * lookup goes through the global charts, so it gives a result only once those hold the grade
 * table.
 */
#include "game/data/charts/JQ_ItemGradeData.h"

#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ItemGradeData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // The fallbacks in this method are zero rather than the current value, so a reload does not
    // keep an old cost whose column is gone.
    m_iCoreLevel = JQ_JSONCtrl::GetINT(vNode, "iCoreLevel", 0);
    m_fCoreINC = JQ_JSONCtrl::GetFLOAT(vNode, "fCoreINC", 0.0f);
    m_iStatCount = JQ_JSONCtrl::GetINT(vNode, "iStatCount", 0);
    m_iOptionCount = JQ_JSONCtrl::GetINT(vNode, "iOptionCount", 0);
    // Kept as a byte and not reduced to a flag, so values above 1 reach the callers.
    m_btCreateSkill = JQ_JSONCtrl::GetBYTE(vNode, "btCreateSkill", 0);
    m_iLevelupCost = JQ_JSONCtrl::GetINT(vNode, "iLevelupCost", 0);
    m_iCashLevelupCost = JQ_JSONCtrl::GetINT(vNode, "iCashLevelupCost", 0);
    m_iGradeupCost = JQ_JSONCtrl::GetINT(vNode, "iGradeupCost", 0);
    m_iGradeupItem = JQ_JSONCtrl::GetINT(vNode, "iGradeupItem", 0);
    m_iMixCost = JQ_JSONCtrl::GetINT(vNode, "iMixCost", 0);
    m_iTranscendCost = JQ_JSONCtrl::GetINT(vNode, "iTranscendCost", 0);
    m_iRemodelCost = JQ_JSONCtrl::GetINT(vNode, "iRemodelCost", 0);
    m_fRemodelRate = JQ_JSONCtrl::GetFLOAT(vNode, "fRemodelRate", 0.0f);
    m_iOptionSuccessfloor = JQ_JSONCtrl::GetINT(vNode, "iOptionSuccessfloor", 0);
    m_iCostumeStone = JQ_JSONCtrl::GetINT(vNode, "iCostumeStone", 0);
    m_iCostumePartChangeCost = JQ_JSONCtrl::GetINT(vNode, "iCostumePartChangeCost", 0);
    m_iCostumeStatChangeCost = JQ_JSONCtrl::GetINT(vNode, "iCostumeStatChangeCost", 0);
    m_iRollbackCost = JQ_JSONCtrl::GetINT(vNode, "iRollbackCost", 0);
}

Shared<JQ_ItemGradeData> JQ_ItemGradeData::GetItemGradeData(JQ_ItemGradeType eGradeType)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return nullptr;
    }
    // Grades count from 0 and row ids from 1: grade 0 is row 1 and grade 4 is row 5. Without the +
    // 1 each grade would ask for the id of the grade below.
    return vChartMGR->GetData<JQ_ItemGradeData>(JQ_ChartType::ItemGrade, static_cast<int>(eGradeType) + 1);
}
