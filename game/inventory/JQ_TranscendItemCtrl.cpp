#include "game/inventory/JQ_TranscendItemCtrl.h"

#include "engine/core/Log.h"
#include "game/data/model/JQ_GearItem.h"

ENGINE_DESCRIBE(JQ_TranscendItemCtrl)

void JQ_TranscendItemCtrl::ResetINFO()
{
    NotBuilt();
}

void JQ_TranscendItemCtrl::UpdateOptionLabel()
{
    NotBuilt();
}

void JQ_TranscendItemCtrl::OnItemTranscendStart()
{
    NotBuilt();
}

void JQ_TranscendItemCtrl::CloseOnClear()
{
    m_bOnMatItem = false;
    m_vMatItem = nullptr;
}
