#include "game/inventory/JQ_ItemAtlasUI.h"

#include "engine/core/Log.h"
#include "game/inventory/JQ_ChemiPackgeData.h"

ENGINE_DESCRIBE(JQ_ItemAtlasUI)

Shared<JQ_ChemiPackgeData> JQ_ItemAtlasUI::a_vChemiPackageDATA() const
{
    NotBuilt();
    return nullptr;
}

void JQ_ItemAtlasUI::HideMenu(bool bActive)
{
    NotBuilt();
}

void JQ_ItemAtlasUI::OnClickEquipItem(Ref<JQ_ItemCtrl> vItemCtrl)
{
    NotBuilt();
}

void JQ_ItemAtlasUI::a_vWebPopupData(Shared<JQ_WebPopupData> vData)
{
    NotBuilt();
}
