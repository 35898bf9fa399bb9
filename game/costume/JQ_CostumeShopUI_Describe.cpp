// What the costume scene's layout and named calls reach of the costume shop screen: its
// layout fields and every method called by name.
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeShopUI.h"
#include "game/hub/JQ_CharacterInfoCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"

// clang-format off
ENGINE_DESCRIBE(JQ_CostumeShopUI,
    // Set-up, tabs, character buttons, back
    FIELD(m_vCharSLOTs), FIELD(m_vPANEL), FIELD(m_vSCROLLVIEW), FIELD(m_vEmptyLabel), FIELD(m_vGRIDs), FIELD(m_vTABs),
    FIELD(m_vSELECTs), FIELD(m_vNEWs), FIELD(m_vPurchaseBTN), FIELD(m_vEquipSlotSelectBTN), FIELD(m_vSellBTN),
    FIELD(m_vCostumeApplyState), FIELD(m_vCharDetailInfoBTN), FIELD(m_vCharDetailINFO), FIELD(m_vChemiLineSet),
    FIELD(m_vEquipItemIconSet), FIELD(m_vEquipItem), FIELD(m_vSlotRarity), FIELD(m_vChemiPercent),
    FIELD(m_vChemiIcon), FIELD(m_vChemiValue), FIELD(m_vChemiTransform), FIELD(m_vChemiApplyMartk),
    FIELD(m_vCostumeStatApplyCnt), FIELD(m_vSellGrid), FIELD(m_vCostumeCTRL), FIELD(m_vBursterBTNs),
    FIELD(m_vSaberBTNs), FIELD(m_vBladeBTNs),
    METHOD(OnTabSelect), METHOD(DoChangeCharacter), METHOD(OnDrag), METHOD(InitCharDB), METHOD(InitChar),
    METHOD(ResetCostumeSlot), METHOD(ResetCharacterSelectButtons), METHOD(ResetUI),
    // Lists, sorting, try-on
    METHOD(InitView), METHOD(ResetGridOffset), METHOD(ShopItemSelectNotify), METHOD(CostumeSelectNotify),
    METHOD(CostumeSlotDetailInfo), METHOD(CostumeDetailInfoClose),
    // Owned panel, popups
    METHOD(CalcUsingInfo), METHOD(ResetCharacterInfo), METHOD(InitEquipSlot), METHOD(UpdateChemiIcon),
    METHOD(ResetChemistrySet), METHOD(ResetToggle), METHOD(OnShowOnlyDetailInfo), METHOD(OnDetailInfoClose),
    METHOD(OnShowCharacterDetailInfo), METHOD(DoEquipSlotSetChange), METHOD(OnGearSetChangeResponse),
    METHOD(DoChemiSwitch), METHOD(ElementSelectNotify), METHOD(StatSelectNotify), METHOD(CostumeProtected),
    METHOD(CostumeChemiPartSelect), METHOD(CostumeStatSelect), METHOD(CostumeEquip),
    METHOD(DoPurchase), METHOD(TryPurchase), METHOD(PurchaseResponse), METHOD(ClosePurchaseResult),
    METHOD(DoCostumeSellPopup), METHOD(CancelSellPopup), METHOD(CostumeSellSelctNotify), METHOD(CosutmeSell),
    METHOD(SellCostumeResponse), METHOD(CostumeModifyClose), METHOD(CostumeModifyRollbackResponse),
    METHOD(OpenCostumeReinforceUI), METHOD(CloseCostumeReinforceUI), METHOD(OpenCostumeAdvencementUI),
    METHOD(CloseCostumeAdvancementUI), METHOD(CloseCostumeAdvancementResultUI)
    )
// clang-format on
