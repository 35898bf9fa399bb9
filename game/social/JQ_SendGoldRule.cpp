#include "game/social/JQ_SendGoldRule.h"

#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_SendGoldParamType.h"

JQ_SendGoldRule JQ_SendGoldRule::Read()
{
    JQ_SendGoldRule vRule;
    vRule.m_iMin = static_cast<int>(JQ_FormulaData::GetSendGoldValue(JQ_SendGoldParamType::SG_Min));
    vRule.m_iFee = static_cast<int>(JQ_FormulaData::GetSendGoldValue(JQ_SendGoldParamType::SG_Fee));
    vRule.m_iMax = static_cast<int>(JQ_FormulaData::GetSendGoldValue(JQ_SendGoldParamType::SG_Max));
    return vRule;
}
