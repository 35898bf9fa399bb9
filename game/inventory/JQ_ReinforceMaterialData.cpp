/*
 * Credits one reinforce material drop to the account and books it in the run's log. ResetData does
 * both and, for a jackpot, also has the current screen show it; AddLog touches only the log, which
 * keeps one running total per resource and a short capped list of stamped jackpot entries.
 */
#include "game/inventory/JQ_ReinforceMaterialData.h"

#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/inventory/JQ_ReinforceMaterialInfo.h"
#include "game/ui/JQ_UIBase.h"

void JQ_ReinforceMaterialInfo::ResetINFO(JQ_ResourceType eType, int iCount)
{
    m_eResourceType = eType;
    m_iCount = iCount;
    m_vDateTime = engine::DateTime::Now();
}

void JQ_ReinforceMaterialData::ResetData(int iTypeList, int iCountList, bool bJackpot)
{
    if (iTypeList == 0) {
        return;
    }
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    const auto eType = static_cast<JQ_ResourceType>(iTypeList);
    auto vData = JQ_ResourceData::GetData(eType);
    // Without an account or a chart row for the type, the drop is neither credited nor logged, so
    // the two stay in step.
    if (!vAccount || !vData) {
        return;
    }
    vAccount->AddResources(eType, iCountList);
    AddLog(eType, iCountList, bJackpot);
    if (bJackpot) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->AddJackPotUI(vData, iCountList);
        }
    }
}

void JQ_ReinforceMaterialData::AddLog(JQ_ResourceType eType, int iCount, bool bJackPot)
{
    auto vInfo = Shared<JQ_ReinforceMaterialInfo>::Make();
    vInfo->ResetINFO(eType, iCount);
    if (bJackPot) {
        m_vJackPotLog.push_back(vInfo);
        // The size is tested after the push, so a twenty-first jackpot drops the oldest entry and
        // twenty remain.
        if (m_vJackPotLog.size() > m_iJackPotLogMAX) {
            m_vJackPotLog.erase(m_vJackPotLog.begin());
        }
    }
    auto found = m_DicLog.find(eType);
    if (found == m_DicLog.end()) {
        m_DicLog.insert_or_assign(eType, iCount);
    } else {
        found->second = engine::WrapAdd(found->second, iCount);
    }
}
