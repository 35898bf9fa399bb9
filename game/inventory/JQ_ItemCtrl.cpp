#include "game/inventory/JQ_ItemCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Sprite.h"
#include "game/data/model/JQ_ItemBase.h"

ENGINE_DESCRIBE(JQ_ItemCtrl, FIELD(m_vItemLock), FIELD(m_vItemUpgradeBase))

void JQ_ItemCtrl::ResetITEM(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType)
{
    NotBuilt();
}

void JQ_ItemCtrl::ResetRecourceItem(JQ_ResourceType eType, int iCount, bool bRotate)
{
    NotBuilt();
}

void JQ_ItemCtrl::SetWhiteBack(float fDelay)
{
    NotBuilt();
}

void JQ_ItemCtrl::ResetOnTween(bool bActive)
{
    NotBuilt();
}

void JQ_ItemCtrl::OnSubHideObject(JQ_SubHideType eType)
{
    NotBuilt();
}
