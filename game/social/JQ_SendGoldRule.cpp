#include "game/social/JQ_SendGoldRule.h"

#include "engine/core/NumberText.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_SendGoldParamType.h"

// The table holds floats; one beyond the int range reads as the nearest end of it.
JQ_SendGoldRule JQ_SendGoldRule::Read()
{
    JQ_SendGoldRule vRule;
    vRule.m_iMin = engine::TruncToInt(JQ_FormulaData::GetSendGoldValue(JQ_SendGoldParamType::SG_Min));
    vRule.m_iFee = engine::TruncToInt(JQ_FormulaData::GetSendGoldValue(JQ_SendGoldParamType::SG_Fee));
    vRule.m_iMax = engine::TruncToInt(JQ_FormulaData::GetSendGoldValue(JQ_SendGoldParamType::SG_Max));
    return vRule;
}
