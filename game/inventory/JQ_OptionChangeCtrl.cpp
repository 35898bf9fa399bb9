#include "game/inventory/JQ_OptionChangeCtrl.h"

#include "engine/core/Log.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/inventory/JQ_ItemCtrl.h"

ENGINE_DESCRIBE(JQ_OptionChangeCtrl)

void JQ_OptionChangeCtrl::Init()
{
    NotBuilt();
}

void JQ_OptionChangeCtrl::ResetItem(Ref<JQ_ItemCtrl> vCtrl)
{
    NotBuilt();
}

void JQ_OptionChangeCtrl::ResetPickItem(Ref<JQ_ItemCtrl> vCtrl, int iIndex)
{
    NotBuilt();
}

Shared<JQ_ItemBase> JQ_OptionChangeCtrl::GetItemINFO(JQ_OptionChangeDataType eType)
{
    NotBuilt();
    return nullptr;
}

void JQ_OptionChangeCtrl::MoveResult(int iResult, Shared<JQ_GearItem> vITEM)
{
    NotBuilt();
}
