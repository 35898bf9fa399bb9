/*
 * Reads one chapter's titles and stage asset names, and widens the class-wide chapter bounds as
 * each row loads.
 */
#include "game/data/charts/JQ_ChapterData.h"

#include <algorithm>

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_ChapterData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_strSubTitleKey = JQ_JSONCtrl::GetData(vNode, "strSubTitleKey").value_or(std::string());
    m_strTitleKey = JQ_JSONCtrl::GetData(vNode, "strTitleKey").value_or(std::string());
    m_strStagesetPath = JQ_JSONCtrl::GetData(vNode, "strStagesetPath").value_or(std::string());
    m_strStageFxName = JQ_JSONCtrl::GetData(vNode, "strStageFxName").value_or(std::string());
    m_strStageMaskName = JQ_JSONCtrl::GetData(vNode, "strStageMaskName").value_or(std::string());
    // Needs the id from the base load above. Both bounds start at 1, so ids 2 to 12 give 1 and 12;
    // loading again never narrows them.
    m_iChapterMIN = std::min(m_iChapterMIN, a_iID());
    m_iChapterMAX = std::max(m_iChapterMAX, a_iID());
}
