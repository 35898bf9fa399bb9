#include "game/inventory/JQ_ItemCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/shop/JQ_RandomResourceItem.h"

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

// ---- Card backs, used by the shop result popup ----

void JQ_ItemCtrl::ActiveBackSprite(bool bActive, int iIndex)
{
    NotBuilt();
}

void JQ_ItemCtrl::DisableBackSprite()
{
    NotBuilt();
}

bool JQ_ItemCtrl::GetActiveBackSprite()
{
    NotBuilt();
    return false;
}

// ---- Declared with the slot; bodies follow ----

glm::vec4 JQ_ItemCtrl::GetGradeColor(JQ_ItemGradeType eGrade)
{
    NotBuilt();
    return glm::vec4(1.0f);
}
std::string JQ_ItemCtrl::GetGradeName(JQ_ItemGradeType eGrade)
{
    NotBuilt();
    return {};
}
std::string JQ_ItemCtrl::GetElementTypeName(JQ_ElementType eElement)
{
    NotBuilt();
    return {};
}
std::string JQ_ItemCtrl::GetElementTypeIconName(JQ_ElementType eElement)
{
    NotBuilt();
    return {};
}
glm::vec4 JQ_ItemCtrl::GetElementTypeColor(JQ_ElementType eElement)
{
    NotBuilt();
    return glm::vec4(1.0f);
}
void JQ_ItemCtrl::ResetInventoryITEM(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType)
{
    NotBuilt();
}
void JQ_ItemCtrl::ResetICON(Shared<JQ_ItemBase> vITEM, JQ_InventoryIconType eType)
{
    NotBuilt();
}
void JQ_ItemCtrl::ResetMixITEM(Shared<JQ_ItemBase> vITEM)
{
    NotBuilt();
}
void JQ_ItemCtrl::ResetItemOptionPreviewLabel()
{
    NotBuilt();
}
void JQ_ItemCtrl::UpdateOptionLabel(bool bActive)
{
    NotBuilt();
}
void JQ_ItemCtrl::ResetSampleOptionLabel(const std::string& strText)
{
    NotBuilt();
}
void JQ_ItemCtrl::ResetOptionChange()
{
    NotBuilt();
}
void JQ_ItemCtrl::EmptyItemUI()
{
    NotBuilt();
}
void JQ_ItemCtrl::ResetResourceItemUI(Shared<JQ_RandomResourceItem> vResource)
{
    NotBuilt();
}
void JQ_ItemCtrl::ResetStagePrepareItem(int iMIN, int iMAX)
{
    NotBuilt();
}
void JQ_ItemCtrl::OnItemClick()
{
    NotBuilt();
}
void JQ_ItemCtrl::OnShowDetailPopup()
{
    NotBuilt();
}
void JQ_ItemCtrl::OnClickGrowItem()
{
    NotBuilt();
}
void JQ_ItemCtrl::OnClickMixItem()
{
    NotBuilt();
}
void JQ_ItemCtrl::OnClickTranscendItem()
{
    NotBuilt();
}
void JQ_ItemCtrl::OnClickSellAllItem()
{
    NotBuilt();
}
void JQ_ItemCtrl::OnClickOptionChange()
{
    NotBuilt();
}
void JQ_ItemCtrl::OnClickAncientForceItem()
{
    NotBuilt();
}
bool JQ_ItemCtrl::GetMaterialSetEnabled()
{
    NotBuilt();
    return false;
}
bool JQ_ItemCtrl::GetStateMaterialSetEnabled()
{
    NotBuilt();
    return false;
}
void JQ_ItemCtrl::SetMaterialSetEnabled(bool bEnabled)
{
    NotBuilt();
}
void JQ_ItemCtrl::SetMaterialSellPrice(int iPrice)
{
    NotBuilt();
}
void JQ_ItemCtrl::AncientForceEquipItem(bool bEquip)
{
    NotBuilt();
}
Ref<engine::Object> JQ_ItemCtrl::GetDifferIcon(JQ_DifferType eType)
{
    NotBuilt();
    return nullptr;
}
Ref<engine::Label> JQ_ItemCtrl::GetDifferValue(JQ_DifferType eType)
{
    NotBuilt();
    return nullptr;
}
void JQ_ItemCtrl::a_vAutoSell(bool bActive)
{
    NotBuilt();
}
Ref<engine::Sprite> JQ_ItemCtrl::a_vItemIcon() const
{
    return nullptr;
}
