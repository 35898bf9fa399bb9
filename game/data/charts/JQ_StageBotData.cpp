/*
 * Fills one bot row of a stage from its JSON node, with the base columns read first.
 */
#include "game/data/charts/JQ_StageBotData.h"

#include "game/foundation/JQ_JSONCtrl.h"

void JQ_StageBotData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_iStageID = JQ_JSONCtrl::GetINT(vNode, "iStageID", m_iStageID);
    m_fRange = JQ_JSONCtrl::GetFLOAT(vNode, "fRange", m_fRange);
    // Start and rotation fall back to zero rather than to the value already held, unlike the stage
    // id and range above.
    m_vPosition = {JQ_JSONCtrl::GetFLOAT(vNode, "fStartX", 0.0f),
                   JQ_JSONCtrl::GetFLOAT(vNode, "fStartY", 0.0f),
                   JQ_JSONCtrl::GetFLOAT(vNode, "fStartZ", 0.0f)};
    m_vRotation = {JQ_JSONCtrl::GetFLOAT(vNode, "fRotX", 0.0f), JQ_JSONCtrl::GetFLOAT(vNode, "fRotY", 0.0f),
                   JQ_JSONCtrl::GetFLOAT(vNode, "fRotZ", 0.0f)};
    // A row without a side is an ally, not the constructor's none.
    m_eReleation = static_cast<JQ_RelationType>(JQ_JSONCtrl::GetBYTE(vNode, "btRelation", 0));
}
