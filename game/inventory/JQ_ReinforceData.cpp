/*
 * Turns one JSON row into typed costs, limits and label keys, and finds rows by level. Load runs
 * the base chart's Load first, then reads its own fields, with 0 or empty text as the fallback.
 */
#include "game/inventory/JQ_ReinforceData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ReinforceData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iGoldCost = JQ_JSONCtrl::GetINT(vNode, "iGoldCost", 0);
    m_btTicket_P = JQ_JSONCtrl::GetBYTE(vNode, "btTicket_P", 0);
    m_btTicket_B = JQ_JSONCtrl::GetBYTE(vNode, "btTicket_B", 0);
    m_btTicket_C = JQ_JSONCtrl::GetBYTE(vNode, "btTicket_C", 0);
    m_btRate = JQ_JSONCtrl::GetBYTE(vNode, "btRate", 0);
    m_btMinGrade = JQ_JSONCtrl::GetBYTE(vNode, "btMinGrade", 0);
    m_strErrorMSG = JQ_JSONCtrl::Get(vNode, "strErrorMsg").value_or(std::string());
    m_btPremium = JQ_JSONCtrl::GetBYTE(vNode, "btPremium", 0);
    m_btLevelInc = JQ_JSONCtrl::GetBYTE(vNode, "btLevelInc", 0);
    m_strReinforceFormatKey1 = JQ_JSONCtrl::Get(vNode, "strReinforceFormat1").value_or(std::string());
    m_strReinforceFormatKey2 = JQ_JSONCtrl::Get(vNode, "strReinforceFormat2").value_or(std::string());
    m_btColorIndex = JQ_JSONCtrl::GetBYTE(vNode, "btColorIndex", 0);
}

std::vector<Shared<JQ_ReinforceData>>& JQ_ReinforceData::a_vDATA()
{
    // Built on the first call and handed out by reference, so whoever fills the list and GetData
    // share one table.
    static std::vector<Shared<JQ_ReinforceData>> vData;
    return vData;
}

Shared<JQ_ReinforceData> JQ_ReinforceData::GetData(int iReinforce)
{
    const auto& vData = a_vDATA();
    // With 20 rows, levels 1 to 20 pass while 0 and 21 give null. Testing for less than 1 first
    // keeps a negative level out of the unsigned cast.
    if (iReinforce < 1 || static_cast<std::size_t>(iReinforce) > vData.size()) {
        return nullptr;
    }
    return vData[static_cast<std::size_t>(iReinforce) - 1];
}
