#include "game/skills/JQ_AncientForceUI.h"

#include "engine/core/Log.h"
#include "game/units/JQ_MaterialCtrl.h"

ENGINE_DESCRIBE(JQ_AncientForceUI)

Ref<JQ_MaterialCtrl> JQ_AncientForceUI::a_vWaeponMaterialCtrls() const
{
    NotBuilt();
    return nullptr;
}

bool JQ_AncientForceUI::AncientLiberateCheck()
{
    NotBuilt();
    return false;
}

// ---- Called by the shop result popup ----

void JQ_AncientForceUI::HideMenu(bool bActive)
{
    NotBuilt();
}

void JQ_AncientForceUI::ResetItemInfo(Ref<JQ_ItemCtrl> vItemCtrl)
{
    NotBuilt();
}

void JQ_AncientForceUI::ResetSelectEquip(std::uint8_t btType, int iSelect)
{
    NotBuilt();
}
