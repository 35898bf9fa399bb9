// What templates and named calls reach of the inventory screen: its layout fields and
// every method called by name.
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/inventory/JQ_InventoryUI.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

// clang-format off
ENGINE_DESCRIBE(JQ_InventoryUI,
    // Equipping, gear sets and sales
    METHOD(OnEquipSlotSetChange), METHOD(OnFinishedGearSetChange), METHOD(OnEquipPopup),
    METHOD(OnAllReleasePopup), METHOD(OnAllSetReleaseMeshPart), METHOD(OnEquipCancel),
    METHOD(OnEquipItemAuto), METHOD(OnAPI_ITEM_EQUIP_COMPLETE), METHOD(OnItemSell),
    METHOD(OnItemSellRareOK), METHOD(OnItemSellOK), METHOD(OnItemSellAll), METHOD(OnFinishItemSellAll),
    METHOD(OnItemSellAllOK), METHOD(OnItemAllSellCancel), METHOD(OnAPI_ITEM_SELL_COMPLETE),
    METHOD(RemoveSellItemList),
    // Detail, result and skill popups
    METHOD(HideMenu), METHOD(OnShowDetailInfo), METHOD(OnShowOnlyDetailInfo),
    METHOD(OnCloseCharacterDetailInfo), METHOD(OnDetailInfoClose), METHOD(OnDetailInfoItemClose),
    METHOD(OnDetailInfoItemCompareClose), METHOD(OnElementalStoneInfoClose), METHOD(OnShowElementalStoneInfo),
    METHOD(OnEquipSlotDetail), METHOD(OnCloakSlotDetail), METHOD(CostumeDetailInfoClose),
    METHOD(OnCloseSkillInfoPopup), METHOD(OnCloseItemResultPopup),
    // Growth actions, smithy openers, material picks, level-up
    METHOD(OnReturnInventoryEquip), METHOD(OnTopMenuBack), METHOD(OnTopMenuBag), METHOD(OnTutorialItemGrow), METHOD(OnItemGrowthBtnClick), METHOD(OnFastGrowth),
    METHOD(OnFastGrowthOK), METHOD(OnItemGrowthStartBtnClick), METHOD(StartGrowth),
    METHOD(OnGrowthCollider), METHOD(OnItemMixStartBtnClick), METHOD(OnItemAdvancementStartBtnClick),
    METHOD(OnItemTranscendStartBtnClick), METHOD(OnShowMixEffect), METHOD(OnShowAdvancementEffect),
    METHOD(OnShowTranscendEffect), METHOD(OnPopupGoShop), METHOD(OnPopupRareItemOK),
    METHOD(OnAPI_ITEM_GROW_COMPLETE), METHOD(OnAPI_ITEM_MIX_COMPLETE), METHOD(OnAPI_ITEM_ADVANCE_COMPLETE),
    METHOD(OnAPI_ITEM_TRANS_COMPLETE), METHOD(CompleteReinforceUI), METHOD(OnInventoryLevelup),
    METHOD(OnInvenLevelupAPI), METHOD(OnInvenLevelupAPIComplete), METHOD(OnGrowItem), METHOD(OnGrowCloak),
    METHOD(OnMixItem), METHOD(OnAdvancement), METHOD(OnTranscend), METHOD(OnReinforce),
    METHOD(OnClickOptionChange), METHOD(OnClickPickItem), METHOD(ReceiveOptionChangeResult),
    METHOD(OnInventoryMessage), METHOD(TryOrganizeMaterialsOpen), METHOD(DoOrganizeMaterialsClose),
    // Costume tab
    METHOD(CostumeSelectNotify), METHOD(OnCostumeDetailInfo), METHOD(ElementSelectNotify),
    METHOD(StatSelectNotify), METHOD(CostumeSellSelctNotify), METHOD(DoCostumeSellPopup),
    METHOD(CosutmeSell), METHOD(CancelSellPopup), METHOD(CloseCostumeReinforceUI),
    // Screen, modes, tabs, list and sort (last: its final entry closes the list)
    FIELD(m_vCharSLOTs), FIELD(m_vEquipTabButtonSet), FIELD(m_vItemCount), FIELD(m_vSelectGradeCollider),
    FIELD(m_vInventoryTabList), FIELD(m_vItemListPanel), FIELD(m_vItemScrollview), FIELD(m_vItemListGrid),
    FIELD(m_vItemTabList), FIELD(m_vItemTabSelectList), FIELD(m_vItemTabNewList), FIELD(m_vPopupDetail),
    FIELD(m_vDetailItem), FIELD(m_vEquipSlot), FIELD(m_vEquipItem), FIELD(m_vEquipSlotBtnSet),
    FIELD(m_vEquipSlotRarity), FIELD(m_vTargetItemList), FIELD(m_vRarityColorSet), FIELD(m_vElementColorSet),
    FIELD(m_vUpgradeEffect), FIELD(m_vUpgradeSprite), FIELD(m_vInventoryMsgDelegate), FIELD(m_vChemiIcon),
    FIELD(m_vChemiValue), FIELD(m_vChemiTransform), FIELD(m_vInventoryObjects), FIELD(m_vCostumeGrid),
    FIELD(m_vEmptyListLabel), FIELD(m_vCostumeSellGrid), FIELD(m_vCostumeTabButtons), FIELD(m_vChemiApplyMartk),
    FIELD(m_vCostumeStatApplyCnt), FIELD(m_vCostumeCTRL), FIELD(m_vDetailInfoPositions),
    METHOD(OnFinishInitInventoryType), METHOD(OnFinishStart), METHOD(OnEquipTabSelect), METHOD(OnDrag),
    METHOD(OnItemSize), METHOD(OnFinishItemSize), METHOD(OnClickUpDownSortBtn), METHOD(DoMessageBox),
    METHOD(OnLockMessage), METHOD(OnActiveItemScrollView))
// clang-format on
