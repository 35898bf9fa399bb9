#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/data/charts/JQ_ItemTabType.h"
#include "game/ui/JQ_UIBaseEx.h"

namespace engine {
class Grid;
class Label;
class Panel;
class Sprite;
class Toggle;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_CostumeCtrl;
class JQ_GearItem;
enum class JQ_InventoryIconType : std::uint8_t;
enum class JQ_EquipPart : std::uint8_t;
enum class JQ_GearSetType : std::uint8_t;

class JQ_ItemBase;
class JQ_ItemCtrl;
class JQ_ItemSellCtrl;
class JQ_ItemSkill;
class JQ_IndexCtrl;
class JQ_GrowItemCtrl;
class JQ_MixItemCtrl;
class JQ_AdvancementItemCtrl;
class JQ_TranscendItemCtrl;
class JQ_ReinforceItemCtrl;
class JQ_OptionChangeCtrl;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;
enum class JQ_CostumeSortType : std::uint8_t;
enum class JQ_CostumeRemodelingType : std::uint8_t;
class JQ_CostumeDetailInfoCtrl;

// The inventory screen: the selected character's model and equip slots beside a grid
// of its items, and every item-growth panel as a mode of the same screen.
class JQ_InventoryUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_InventoryUI, JQ_UIBaseEx)
public:
    enum class JQ_InventoryType : std::uint8_t {
        equip = 0,
        grow = 1,
        mix = 2,
        advancement = 3,
        transcend = 4,
        reinforce = 5,
        sell_all = 6,
        option_change = 7,
        costume = 8,
        count = 9,
    };

    // ---- Screen, modes, tabs, list and sort ----
    // Index of the mode panels in m_vInventoryTabList.
    enum class JQ_InventoryTabType : std::uint8_t {
        equip = 0,
        characterinfo = 1,
        grow = 2,
        mix = 3,
        advancement = 4,
        transcend = 5,
        reinforce = 6,
        sell_all = 7,
        option_change = 8,
        costume = 9,
        count = 10,
    };
    enum class JQ_PopupDetailType : std::uint8_t {
        character = 0,
        item = 1,
        compare = 2,
        element = 3,
        result = 4,
        transcend = 5,
        count = 6,
    };
    enum class JQ_DetailPopupItemType : std::uint8_t {
        detail = 0,
        compare = 1,
        count = 2,
    };
    enum class JQ_InventoryObjectType : std::uint8_t {
        ui_user_chemi = 0,
        chemi_title = 1,
        img_elemental_stone = 2,
        advencement_uifx = 3,
        advancement_white_effect = 4,
        ui_mat_item_set = 5,
        mix_uifx = 6,
        mix_white_effect = 7,
        ui_mat_transcend_item_set = 8,
        transcend_uifx = 9,
        transcend_white_effect = 10,
        popup_skillinfo = 11,
        ui_chemistry = 12,
        btn_item_size = 13,
        popup_equip = 14,
        ui_inventory_option_change_result = 15,
        count = 16,
    };

    static constexpr const char* m_strBigIconSpriteName = "btn_array_2";
    static constexpr const char* m_strSmallIconSpriteName = "btn_array_3";
    static constexpr int m_iInitYield = 20;

    JQ_InventoryUI();

    // The selected character of the account.
    Shared<JQ_CharacterDB> a_vCharacterDB() const;
    JQ_InventoryType a_eInvenType() const { return m_eInvenType; }
    // The slots of the list themselves, in list order.
    std::vector<Ref<JQ_ItemCtrl>>& a_vTabItemList() { return m_vTabItemList; }
    bool a_bUpDownSortFlag() const { return m_bUpDownSortFlag; }
    void a_bUpDownSortFlag(bool bFlag) { m_bUpDownSortFlag = bFlag; }

    // Entries of the layout's arrays; none when the array is missing or too short.
    Ref<engine::Object> GetInventoryObject(JQ_InventoryObjectType eType);
    virtual Ref<engine::Object> GetInventoryTabList(JQ_InventoryTabType eType);
    virtual Ref<engine::Object> GetItemTabList(JQ_ItemTabType eType);
    virtual Ref<engine::Object> GetItemTabSelectList(JQ_ItemTabType eType);
    virtual Ref<engine::Object> GetItemTabNewList(JQ_ItemTabType eType);
    virtual Ref<engine::Object> GetPopupDetail(JQ_PopupDetailType eType);
    virtual Ref<engine::Object> GetDetailPopupItem(JQ_DetailPopupItemType eType);
    virtual Ref<engine::Grid> GetGrid(JQ_InventoryIconType eType);
    virtual Ref<engine::Object> GetEquipSlot(JQ_EquipPart ePart);
    virtual Ref<engine::Object> GetEquipItem(JQ_EquipPart ePart);
    virtual Ref<engine::Toggle> GetEquipSlotBtnSet(JQ_GearSetType eSet);
    virtual Ref<engine::Sprite> GetEquipSlotRarity(JQ_EquipPart ePart);
    virtual Ref<engine::Object> GetTargetItemList(JQ_InventoryType eType);
    // The colour of the grade or element swatch; white when there is none.
    virtual glm::vec4 GetRarityColorSet(JQ_ItemGradeType eGrade);
    virtual glm::vec4 GetElementColorSet(JQ_ElementType eElement);

    // Switches the screen to the mode; onFinish runs once its list is built.
    void InitInventoryType(JQ_InventoryType eType, Shared<Callback> onFinish);
    void InitInventoryType(Shared<Callback> onFinish);
    void OnFinishInitInventoryType(Shared<Callback> onFinish);
    void OnFinishStart();
    // Builds the list of the mode and tab over several frames behind the wait popup.
    engine::Routine InitScrollView(Shared<Callback> onFinish);
    void ResetGridOffset();
    virtual void SortingItemFinished();
    void ClearItemList();
    // Shows or hides the item list's line for a tab with nothing to list.
    void ShowEmptyListLine(bool bShow);
    // The text key of that line for the tab and mode on show.
    std::string EmptyListKey() const;
    void ResetInvenCount();
    // Shows or hides the item scroll view.
    void OnActiveItemScrollView(bool bShow);

    // Grid order: negative puts the first item first; 0 unless both are gear.
    int CompareITEM(const Shared<JQ_ItemBase>& vItem1, const Shared<JQ_ItemBase>& vItem2) const;
    int Compare(const Ref<engine::Object>& vChild1, const Ref<engine::Object>& vChild2) const;
    int Compare(const Ref<JQ_ItemCtrl>& vSlot1, const Ref<JQ_ItemCtrl>& vSlot2) const;
    void OnClickUpDownSortBtn(Ref<engine::Object> vArrow);

    void OnEquipTabSelect(Ref<engine::Object> vTab);
    void ResetEquipTAB();
    void OnEquipTabNew();
    // The item tab an item of that kind is listed on; count when it has none.
    static JQ_ItemTabType TabOfKind(std::uint8_t btKind);

    void InitChar();
    void InitCharInfo();
    // The model turns about its vertical axis by -x degrees.
    virtual void OnDrag(float fDeltaX, float fDeltaY);
    void UpdateChemiIcon();
    void ResetChemistrySet();
    void ResetCostumeSlot();

    void OnItemSize();
    void OnFinishItemSize();
    void ResetTopValue();
    // Two-button box over an already localized text; the callback is OK's only delegate.
    void InventoryMessageBox(const std::string& strMSG, Shared<Callback> vOK);
    void DoMessageBox(JQ_MBType eType, std::string strMSG, std::vector<std::string> vKEYs,
                      std::vector<Shared<Callback>> vDelegates);
    // Rebuilds the list in the equip mode, then tells whether the item is now locked.
    void OnLockMessage(bool bLock);
    void OnTouchBackButton() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine FillList(int iBuild, JQ_InventoryIconType eSize, Ref<engine::Object> vTemplate,
                             Ref<engine::Object> vParent);
    engine::Routine BuildCostumeCards();
    void MarkOptionChangePick(const Ref<JQ_ItemCtrl>& vSlot, const Shared<JQ_GearItem>& vGear);

    // Numbers the list builds; a build stops filling once a later one has started.
    int m_iListBuild = 0;

public:
    // ---- end screen ----

    // ---- Equipping, gear sets and sales ----
    // The gear-set buttons show the character's current set.
    void ResetToggle();
    // The ten equip slots of the current set, then the chemistry icons and costume slots.
    void InitEquipSlot();
    // A gear-set button: changes to its set unless it is the current one.
    void OnEquipSlotSetChange(Ref<engine::Toggle> vButton);
    void OnFinishedGearSetChange();
    // Wears the slot's item in the current set, or takes it off when worn there.
    void OnEquipPopup(UIObject vSlot);
    // Asks to take the slot's item off every gear set.
    void OnAllReleasePopup(UIObject vSlot);
    void OnAllSetReleaseMeshPart();
    void DoAPI_ITEM_EQUIP(bool bAllRelease, bool bEquip);
    void OnEquipCancel();
    void OnEquipItemAuto();
    void OnAPI_ITEM_EQUIP_COMPLETE();
    void OnAPIItemEquipComplete();
    // Redraws the grid's slots in place, then their order and the equip slots.
    void UpdateListItem();

    // Single sale from a slot, with its checks and confirmations.
    void OnItemSell(UIObject vSlot);
    // Above ancient: asks twice before a sale.
    static bool IsItemRare(const Shared<JQ_GearItem>& vITEM);
    void OnItemSellRareOK();
    void OnItemSellOK();
    // The sell-all mode and its confirmation.
    void OnItemSellAll();
    void OnFinishItemSellAll();
    void OnItemAllSell(std::string strError, bool bRare, int iPrice);
    void OnItemSellAllOK();
    void OnItemAllSellCancel();
    // Sends the target (bMany false) or the sell-all list, padded to whole tens.
    void DoAPI_ITEM_SELL(bool bMany);
    void OnAPI_ITEM_SELL_COMPLETE();
    void OnAPIItemSellComplete();
    // Takes that serial number out of the sell-all tab's list, when the tab exists.
    virtual void RemoveSellItemList(std::int64_t lGUID);
    void OnClickSellAllItem(Ref<JQ_ItemCtrl> vItemCtrl);

private:
    // Waits for the gear-set call; without success the buttons go back to the current set.
    engine::Routine GearSetChangeRoutine(std::uint8_t btSetID);
    Ref<JQ_ItemSellCtrl> GetItemSellCtrl();
    // The gear on the slot object's widget; none when any of them is missing.
    static Shared<JQ_GearItem> SlotObjectGear(const UIObject& vSlot);

public:
    // ---- end equipping ----

    // ---- Detail, result and skill popups ----
    // Hides the screen's menus under a reward or purchase popup; false shows them again.
    void HideMenu(bool bActive);
    // Shows or hides the character, item and compare popups together.
    void SetActiveAllDetailPopup(bool bActive);
    // The character popup: toggled, or shown at the second position.
    void OnShowDetailInfo();
    void OnShowOnlyDetailInfo();
    void OnCloseCharacterDetailInfo();
    void OnDetailInfoClose();
    void OnDetailInfoItemClose();
    void OnDetailInfoItemCompareClose();
    void OnElementalStoneInfoClose();
    void OnShowElementalStoneInfo();
    // The item beside the gear worn on its part; a worn item alone in the compare popup.
    void OnShowDetailInfoItem(Shared<JQ_ItemBase> vITEM);
    // The gear worn in the touched equip slot, or the worn cape, in the compare popup.
    void OnEquipSlotDetail(UIObject vSlot);
    void OnCloakSlotDetail();
    void CostumeDetailInfoClose(UIObject vPopup);
    void OnOpenSkillInfoPopup(Shared<JQ_ItemSkill> vSkill);
    void OnCloseSkillInfoPopup();
    // Fills the result or transcend popup of a growth step; the panel's result sequence shows it.
    void OnItemResultPopup(Shared<JQ_GearItem> vBeforeITEM, Shared<JQ_GearItem> vAfterITEM, bool bMixCheck,
                           JQ_PopupDetailType eType);
    // Closes both result popups and either returns to equip or keeps growing the item.
    void OnCloseItemResultPopup();

private:
    void ShowCompareDetail(const Shared<JQ_ItemBase>& vGearITEM);
    void ShowCharacterDetailAt(int iPosition);
    // The result popup that OnItemResultPopup filled last.
    JQ_PopupDetailType m_eLastResultPopup = JQ_PopupDetailType::result;

public:
    // ---- end popups ----

    // ---- Growth actions, smithy openers, material picks, level-up ----
    // The controllers of the mode panels; none without the panel or its controller.
    Ref<JQ_GrowItemCtrl> GetGrowItemCtrl();
    Ref<JQ_MixItemCtrl> GetMixItemCtrl();
    Ref<JQ_AdvancementItemCtrl> GetAdvancementItemCtrl();
    Ref<JQ_TranscendItemCtrl> GetTranscendItemCtrl();
    Ref<JQ_ReinforceItemCtrl> GetReinforceItemCtrl();
    Ref<JQ_OptionChangeCtrl> GetOptionChangeCtrl();
    // Back to the equip mode from any growth panel, its picks and target cleared.
    void OnReturnInventoryEquip();
    // The top bar's back button: from a growth panel back to the bag, from the bag out
    // of the scene, as the back key.
    void OnTopMenuBack();
    // The bag shortcut, which only a growth panel leaves enabled: back to the bag.
    void OnTopMenuBag();
    // Grow: the ordinary button pays in gold, the odin box's OK pays in odin.
    void OnItemGrowthBtnClick();
    void OnFastGrowth();
    void OnFastGrowthOK();
    void OnItemGrowthStartBtnClick();
    void StartGrowth();
    // Sends the tutorial's item growth when the growth list holds an item.
    void OnTutorialItemGrow();
    // Sends the grow call; a call that ends without success gives the grid its
    // touches back and returns to the equip mode.
    void DoAPI_ITEM_GROW(bool bTutorial);
    void OnGrowthCollider(bool bActive);
    void OnItemMixStartBtnClick();
    void DoAPI_ITEM_MIX();
    void OnItemAdvancementStartBtnClick(UIObject vButton);
    void OnItemTranscendStartBtnClick();
    void DoAPI_ITEM_TRANS();
    void OnShowMixEffect();
    void OnShowAdvancementEffect();
    void OnShowTranscendEffect();

    // Shortage and rare-material checks; IsPopup opens the first box that applies.
    bool IsPopup();
    bool IsLowGold();
    bool IsLowZiro(int iZiro);
    bool IsLowResource();
    bool IsGrowItemRare();
    void OnPopupLowGold();
    void OnPopupLowZiro();
    // Grow pressed before any material was chosen: says so instead of asking.
    void OnPopupNoGrowMaterial();
    void OnPopupLowResource();
    void OnPopupRareItem();
    void OnPopupGoShop(UIObject vObj);
    void OnPopupRareItemOK(UIObject vObj);

    // Completions the account controller calls after a successful call.
    void OnAPI_ITEM_GROW_COMPLETE();
    void OnAPI_ITEM_MIX_COMPLETE();
    void OnAPI_ITEM_ADVANCE_COMPLETE();
    void OnAPI_ITEM_TRANS_COMPLETE();
    // Sends the mission progress, then hands over to the tab's panel.
    engine::Routine OnAPI_MISSION_UPDATE(JQ_InventoryTabType eType);
    void CompleteReinforceUI(int iChange);

    // Inventory level-up for odin.
    void OnInventoryLevelup();
    void OnInvenLevelupAPI();
    void OnInvenLevelupAPIComplete();

    // Smithy openers: each takes the slot the object carries.
    void SetInventoryType(JQ_InventoryType eType);
    void OnGrowItem(UIObject vObj);
    void OnGrowCloak();
    void OnMixItem(UIObject vObj);
    void OnAdvancement(UIObject vObj);
    void OnTranscend(UIObject vObj);
    void OnReinforce(UIObject vObj);
    void ResetGrowItemINFO();
    void ResetMixItemINFO();
    void ResetAdvancementINFO();
    void ResetTranscendINFO();
    void ResetReinforceINFO();

    // Material picks routed from the list's slots.
    void OnClickGrowItem(Ref<JQ_ItemCtrl> vItemCtrl);
    void OnClickMixItem(Ref<JQ_ItemCtrl> vItemCtrl);
    void OnClickTranscendItem(Ref<JQ_ItemCtrl> vItemCtrl);
    void OnClickOptionChange();
    void OnClickOption(Ref<JQ_ItemCtrl> vItemCtrl);
    void OnClickPickItem(Ref<JQ_IndexCtrl> vIndexCtrl, Ref<JQ_ItemCtrl> vCtrl);
    // The option-change reply names the changed item by its serial number.
    void ReceiveOptionChangeResult(int iResult, std::int64_t lGUID);
    void OnInventoryMessage();
    void TryOrganizeMaterialsOpen();
    void DoOrganizeMaterialsClose(bool bRefresh);

private:
    engine::Routine GrowRoutine(bool bCash, bool bTutorial, std::int64_t lTargetGUID, int iMatCount,
                                std::vector<std::int64_t> vMatSerialNo);
    // Whether a slot of the list other than this one carries the material mark.
    bool IsOtherSlotPicked(const Ref<JQ_ItemCtrl>& vItemCtrl) const;
    // Takes the material marks off the list's slots.
    void ClearListMarks();
    // Unmarks the grow panel's picked slots and empties its material list.
    void ForgetGrowPicks(const Ref<JQ_GrowItemCtrl>& vGrow);
    void DestroyMainChar();

    UIObject m_vOgranizeMatrialsPopupUI;
    // The size before a level-up call: the completion box shows only when it grew.
    int m_iInvenCountBeforeLevelup = 0;

public:
    // ---- end growth ----

    // ---- Costume tab ----
    // The costume hooks the costume popups call on the current screen.
    void CostumeProtected() override;
    void CostumeChemiPartSelect() override;
    void CostumeStatSelect() override;
    void CostumeModifyResponse(Shared<JQ_CostumeItem> vCostume, JQ_CostumeModifyType eModifyType) override;
    void CostumeModifyRollbackResponse() override;
    void CostumeModifyClose(UIObject vUI) override;
    void OpenCostumeReinforceUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI) override;
    void CloseCostumeReinforceUI(UIObject vUI, UIObject vParentUI, bool bClose,
                                 Shared<JQ_CostumeItem> vBeforeCostume) override;
    void OpenCostumeAdvencementUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI) override;
    void CloseCostumeAdvancementUI(bool bUseAdvancement, UIObject vUI, UIObject vParentUI) override;
    void CloseCostumeAdvancementResultUI(UIObject vUI) override;
    void SellCostumeResponse(std::vector<std::int64_t> vSellCostumeIDs) override;
    void CostumeEquip() override;

    // Card callbacks and template bindings of the costume grid.
    void CostumeSelectNotify(Shared<JQ_CostumeItem> vCostume);
    void OnCostumeDetailInfo(Shared<JQ_CostumeItem> vCostume);
    void ElementSelectNotify();
    void StatSelectNotify();
    void CostumeSellSelctNotify();
    // Turns the costume sale mode on: sellable cards move into the sale grid.
    void DoCostumeSellPopup();
    void CosutmeSell();
    void CancelSellPopup(UIObject vUI);
    // Redraws the element-bonus mark and the stat-selection count.
    void CalcUsingInfo();
    // Refreshes the open character popup with costume stats.
    void ResetCharacterInfo();
    // Sorts the visible costume grid and puts the list panel back at its origin.
    engine::Routine ResetCostumeGridOffset(JQ_CostumeSortType eSortType);

private:
    void UpdateCostumeCards();
    void RedressCharacter();
    // The list panel back at its start position and clip offset.
    void ResetCostumeListPanel();
    void OpenRemodelingResult(Shared<JQ_CostumeItem> vCostume, JQ_ItemGradeType eGrade, int iUpgrade,
                              JQ_CostumeRemodelingType eType);
    Ref<JQ_CostumeDetailInfoCtrl> FindCostumeDetailPopup() const;

public:
    // ---- end costume ----

private:
    // ---- Fields (screen block owns the layout fields; others add theirs here) ----
    Ref<JQ_CharacterCtrl> m_vMainChar;
    JQ_InventoryType m_eInvenType = JQ_InventoryType::equip;
    JQ_ItemTabType m_eTabType = JQ_ItemTabType::weapon;
    std::vector<Ref<JQ_ItemCtrl>> m_vTabItemList;
    Shared<JQ_GearItem> m_vTargetItem;
    glm::vec3 m_vItemListPanelOriginPos{0.0f};
    glm::vec2 m_vItemListPanelOriginClipOffset{0.0f};
    std::vector<bool> m_vHideList;
    bool m_bUpDownSortFlag = true;
    // Set in the layout from here on.
    std::vector<UIObject> m_vCharSLOTs;
    UIObject m_vEquipTabButtonSet;
    Ref<engine::Label> m_vItemCount;
    std::vector<UIObject> m_vSelectGradeCollider;
    std::vector<UIObject> m_vInventoryTabList;
    Ref<engine::Panel> m_vItemListPanel;
    UIObject m_vItemScrollview;
    std::vector<Ref<engine::Grid>> m_vItemListGrid;
    std::vector<UIObject> m_vItemTabList;
    std::vector<UIObject> m_vItemTabSelectList;
    std::vector<UIObject> m_vItemTabNewList;
    std::vector<UIObject> m_vPopupDetail;
    std::vector<UIObject> m_vDetailItem;
    std::vector<UIObject> m_vEquipSlot;
    std::vector<UIObject> m_vEquipItem;
    std::vector<Ref<engine::Toggle>> m_vEquipSlotBtnSet;
    std::vector<Ref<engine::Sprite>> m_vEquipSlotRarity;
    std::vector<UIObject> m_vTargetItemList;
    std::vector<Ref<engine::Sprite>> m_vRarityColorSet;
    std::vector<Ref<engine::Sprite>> m_vElementColorSet;
    std::vector<UIObject> m_vUpgradeEffect;
    std::vector<Ref<engine::Sprite>> m_vUpgradeSprite;
    Shared<Callback> m_vInventoryMsgDelegate;
    std::vector<UIObject> m_vChemiIcon;
    std::vector<Ref<engine::Label>> m_vChemiValue;
    std::vector<UIObject> m_vChemiTransform;
    std::vector<UIObject> m_vInventoryObjects;
    Ref<engine::Grid> m_vCostumeGrid;
    // The line over the item list that says the tab holds nothing the mode can use.
    Ref<engine::Label> m_vEmptyListLabel;
    Ref<engine::Grid> m_vCostumeSellGrid;
    UIObject m_vCostumeTabButtons;
    Ref<engine::Sprite> m_vChemiApplyMartk;
    Ref<engine::Label> m_vCostumeStatApplyCnt;
    std::vector<Ref<JQ_CostumeCtrl>> m_vCostumeCTRL;
    std::vector<glm::vec3> m_vDetailInfoPositions;
    // ---- end fields ----
};
