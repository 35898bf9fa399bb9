#include "game/inventory/JQ_InventoryUI.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_InventoryUI)

void JQ_InventoryUI::RemoveSellItemList(std::int64_t lGUID)
{
    NotBuilt();
}

void JQ_InventoryUI::HideMenu(bool bActive)
{
    NotBuilt();
}

void JQ_InventoryUI::OnActiveItemScrollView(bool bShow)
{
    NotBuilt();
}

void JQ_InventoryUI::OnTutorialItemGrow()
{
    NotBuilt();
}

// ---- What the item slot asks of the screen ----

glm::vec4 JQ_InventoryUI::GetRarityColorSet(JQ_ItemGradeType eGrade)
{
    NotBuilt();
    return glm::vec4(1.0f);
}

glm::vec4 JQ_InventoryUI::GetElementColorSet(JQ_ElementType eElement)
{
    NotBuilt();
    return glm::vec4(1.0f);
}

void JQ_InventoryUI::OnShowDetailInfoItem(Shared<JQ_ItemBase> vITEM)
{
    NotBuilt();
}

void JQ_InventoryUI::OnClickGrowItem(Ref<JQ_ItemCtrl> vItemCtrl)
{
    NotBuilt();
}

void JQ_InventoryUI::OnClickMixItem(Ref<JQ_ItemCtrl> vItemCtrl)
{
    NotBuilt();
}

void JQ_InventoryUI::OnClickTranscendItem(Ref<JQ_ItemCtrl> vItemCtrl)
{
    NotBuilt();
}

void JQ_InventoryUI::OnClickSellAllItem(Ref<JQ_ItemCtrl> vItemCtrl)
{
    NotBuilt();
}

void JQ_InventoryUI::OnClickOption(Ref<JQ_ItemCtrl> vItemCtrl)
{
    NotBuilt();
}

// ---- Called by the mission reward ----

void JQ_InventoryUI::InitInventoryType(JQ_InventoryType eType, Shared<Callback> onFinish)
{
    NotBuilt();
}
