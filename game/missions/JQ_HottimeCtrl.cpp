/*
 * Fetches the event text of a stage type from the event manager and shows it in one label, hiding
 * the label's object when the text is empty or there is no manager.
 */
#include "game/missions/JQ_HottimeCtrl.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/missions/JQ_EventMGR.h"

ENGINE_DESCRIBE(JQ_HottimeCtrl, FIELD(m_vHottimeLabel), FIELD(m_eHotTimeType))

void JQ_HottimeCtrl::ResetEvent(JQ_StageType eType, bool bStageUI)
{
    auto vEventMGR = JQ_EventMGR::a_inst();
    const std::string strText = vEventMGR ? vEventMGR->GetEventContents(eType, bStageUI) : std::string();
    if (!m_vHottimeLabel) {
        return;
    }
    m_vHottimeLabel->GetObject()->SetActive(!strText.empty());
    m_vHottimeLabel->SetText(strText);
}
