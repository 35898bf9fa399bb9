/*
 * Reads the columns that unit rows have in common; derived rows call this Load first and then read
 * their own.
 */
#include "game/data/charts/JQ_UnitBaseData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_UnitBaseData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // The three numbers pass their current value as the fallback, so a missing column keeps it,
    // for example a scale of 1.
    m_fRecoverDelay = JQ_JSONCtrl::GetFLOAT(vNode, "fRecoverDelay", m_fRecoverDelay);
    m_fRange = JQ_JSONCtrl::GetFLOAT(vNode, "fRange", m_fRange);
    m_fScale = JQ_JSONCtrl::GetFLOAT(vNode, "fScale", m_fScale);
    // A missing text column leaves no text, whatever was there before.
    m_strUIIcon = JQ_JSONCtrl::GetData(vNode, "strUIIcon").value_or(std::string());
    m_strNameKey = JQ_JSONCtrl::GetData(vNode, "strNameKey").value_or(std::string());
    m_strDetailInfoKey = JQ_JSONCtrl::GetData(vNode, "strDetailInfoKey").value_or(std::string());
    m_strModel = JQ_JSONCtrl::GetData(vNode, "strModel").value_or(std::string());
    m_strSculptureModel = JQ_JSONCtrl::GetData(vNode, "strSculptureModel").value_or(std::string());
}
