#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Routine.h"
#include "game/costume/JQ_CostumeSortType.h"
#include "game/ui/JQ_UIBaseEx.h"

namespace engine {
class Grid;
class Label;
class Panel;
class Sprite;
} // namespace engine

class JQ_AccountCtrl;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_CharacterInfoCtrl;
class JQ_CostumeCtrl;
class JQ_CostumeItem;
class JQ_IndexCtrl;

enum class JQ_GearSetType : std::uint8_t;

// The costume shop screen: one character on a stand, the costumes on sale for its class
// and the costumes it owns. Its card comparison is class-wide: other screens' costume
// grids sort with it too.
class JQ_CostumeShopUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_CostumeShopUI, JQ_UIBaseEx)
public:
    // ---- Data model: enumerations and constants ----
    enum class JQ_TabType : std::uint8_t { package = 0, shop = 1, holding = 2, count = 3 };
    enum class JQ_GridType : std::uint8_t { shop = 0, holding = 1, count = 2 };

    static constexpr int m_iPopupBasicDepth = 50;
    static constexpr int m_iCharSlotCount = 3;
    static constexpr int m_iCostumePartCount = 3;
    // Spawn animation of the units this screen makes.
    static constexpr int m_iCostumeSpawnAnimID = 110;

    JQ_CostumeShopUI();

    // ---- Set-up, records, model, tabs, character buttons, back (screen) ----
    JQ_TabType a_eTabType() const { return m_eTabType; }
    JQ_GridType a_eGridType() const
    {
        return m_eTabType == JQ_TabType::holding ? JQ_GridType::holding : JQ_GridType::shop;
    }
    const std::vector<Ref<JQ_CostumeCtrl>>& a_vCostumeList() const { return m_vCostumeList; }
    std::uint8_t btSlotIndex() const { return m_btSelectCharIndex; }
    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;
    const Ref<JQ_CharacterCtrl>& a_vMainChar() const { return m_vMainChar; }
    const std::vector<Shared<JQ_CharacterDB>>& a_vCharInstanseDB() const { return m_vCharInstanseDB; }
    const std::vector<UIObject>& a_vPopupStack() const { return m_vPopupStack; }

    // Elements of the tab and grid arrays; none when the array is missing or too short.
    virtual UIObject GetTab(JQ_TabType eTab) const;
    virtual UIObject GetTabSelect(JQ_TabType eTab) const;
    virtual UIObject GetTabNew(JQ_TabType eTab) const;
    virtual Ref<engine::Grid> GetGrid(JQ_GridType eGrid) const;
    // Dragging over the model turns it about its vertical axis.
    virtual void OnDrag(float fDeltaX, float fDeltaY);

    void InitCharDB();
    void InitChar();
    void ResetCostumeSlot();
    void ResetCharacterSelectButtons();
    void ResetUI();
    void OnTabSelect(UIObject vTab);
    void DoChangeCharacter(Ref<JQ_IndexCtrl> vCtrl);
    void OnTouchBackButton() override;

    // The popup-stack convention: the popup from its template under the popup area, with
    // component T, at depth 50 + popups below it; none when either is missing.
    template <class T> Ref<T> OpenStackPopup(const std::string& strTemplate, UIObject* vOutObject = nullptr);
    // Removes the object from the stack and destroys it; false when it was not on it.
    bool CloseStackPopup(const UIObject& vPopup);
    bool IsOnPopupStack(const UIObject& vPopup) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    UIObject OpenStackPopupObject(const std::string& strTemplate, const engine::ClassInfo& vType);
    // The back key with popups on the stack: closes the top one by its own rule.
    void CloseTopStackPopup();
    // Ends the sell mode through its popup's cancel, when the sell grid is shown.
    void EndSellMode();

public:
    // ---- Lists, sorting, try-on (lists) ----
    // Orders two grid children by their cards' costumes: negative, 0 or positive.
    static int CostumeCompare(const Ref<engine::Object>& vLeft, const Ref<engine::Object>& vRight);
    static int CostumeCompare(const Ref<JQ_CostumeCtrl>& vLeft, const Ref<JQ_CostumeCtrl>& vRight);
    static int CompareCostumeITEM(const Shared<JQ_CostumeItem>& vLeft, const Shared<JQ_CostumeItem>& vRight);

    // The sort context that CostumeCompare reads: direction and gear set.
    static void a_eCostumeCompareSortType(JQ_CostumeSortType eSortType)
    {
        m_eCostumeCompareSortType = eSortType;
    }
    static void a_eCostumeCompareGearset(JQ_GearSetType eGearSet) { m_eCostumeCompareGearset = eGearSet; }

    void InitView();
    void ResetGridOffset(JQ_CostumeSortType eSortType);
    bool a_bListBuilding() const { return m_bListBuilding; }
    bool a_bSorting() const { return m_bSorting; }

    void ShopItemSelectNotify(UIObject vCard);
    void CostumeSelectNotify(Shared<JQ_CostumeItem> vCostume);
    void CostumeSlotDetailInfo(Shared<JQ_CostumeItem> vCostume);
    void CostumeDetailInfoClose(UIObject vPopup);

private:
    engine::Routine InitViewRoutine();
    engine::Routine ResetGridOffsetRoutine(JQ_CostumeSortType eSortType);
    // The grid the sort routine orders: the sell grid, else the tab's grid, when shown.
    Ref<engine::Grid> SortTargetGrid() const;
    // The shop tab's cards: the costume tab's rows that fit the record's class.
    void BuildShopCards(const Ref<engine::Grid>& vGrid, const Shared<JQ_CharacterDB>& vCharDB);
    void OpenDetailPopup(const Shared<JQ_CostumeItem>& vCostume);

    engine::RoutineHandle m_vInitViewRoutine;
    engine::RoutineHandle m_vSortRoutine;
    bool m_bListBuilding = false;
    bool m_bSorting = false;
    UIObject m_vWaitUI;

public:
    // ---- end lists ----

    // ---- Owned panel, gear-set change ----
    // The element mark and the switch count of the current gear set, then the panel.
    void CalcUsingInfo();
    void ResetCharacterInfo();
    void InitEquipSlot();
    void UpdateChemiIcon();
    void ResetChemistrySet();
    void ResetToggle();
    void OnShowOnlyDetailInfo();
    void OnDetailInfoClose();
    void OnShowCharacterDetailInfo();
    void DoEquipSlotSetChange(Ref<JQ_IndexCtrl> vCtrl);
    void OnGearSetChangeResponse();
    void DoChemiSwitch();
    void ElementSelectNotify();
    void StatSelectNotify();
    void CostumeProtected() override;
    void CostumeChemiPartSelect() override;
    void CostumeStatSelect() override;
    void CostumeEquip() override;

private:
    engine::Routine GearSetChangeRoutine(std::uint8_t btSetID);
    // The record the model shows: the account's own on the holding tab.
    Shared<JQ_CharacterDB> ModelDB() const;
    void RedressModel();
    void UpdateHoldingCards();
    // Shows the empty-list line with the text of strKey, or hides it.
    void ShowEmptyLine(const std::string& strKey, bool bShow);
    bool ShowsGearPanels() const;

public:
    // ---- end owned panel ----

    // ---- Purchase, sale and growth popups ----
    void DoPurchase();
    void TryPurchase();
    void PurchaseResponse(Shared<JQ_CostumeItem> vCostume);
    void ClosePurchaseResult(UIObject vPopup);
    void DoCostumeSellPopup();
    void CancelSellPopup(UIObject vPopup);
    void CostumeSellSelctNotify();
    void CosutmeSell();
    void SellCostumeResponse(std::vector<std::int64_t> vSellCostumeIDs) override;
    void CostumeModifyResponse(Shared<JQ_CostumeItem> vCostume, JQ_CostumeModifyType eModifyType) override;
    void CostumeModifyClose(UIObject vUI) override;
    void CostumeModifyRollbackResponse() override;
    void OpenCostumeReinforceUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI) override;
    void CloseCostumeReinforceUI(UIObject vUI, UIObject vParentUI, bool bClose,
                                 Shared<JQ_CostumeItem> vBeforeCostume) override;
    void OpenCostumeAdvencementUI(Shared<JQ_CostumeItem> vCostume, UIObject vParentUI) override;
    void CloseCostumeAdvancementUI(bool bUseAdvancement, UIObject vUI, UIObject vParentUI) override;
    void CloseCostumeAdvancementResultUI(UIObject vUI) override;

private:
    // The sell grid's cards that are marked and may be sold, in child order.
    std::vector<Ref<JQ_CostumeCtrl>> MarkedSellCards() const;
    // Every component T on the popup stack, lowest first.
    template <class T> std::vector<Ref<T>> StackedPopups() const;

public:
    // ---- end popups ----

private:
    // ---- Data model: fields in declaration order ----
    std::vector<Shared<JQ_CharacterDB>> m_vCharInstanseDB;
    Ref<JQ_CharacterCtrl> m_vMainChar;
    JQ_TabType m_eTabType = JQ_TabType::shop;
    std::vector<Ref<JQ_CostumeCtrl>> m_vCostumeList;
    glm::vec3 m_vOriginPos{0.0f};
    glm::vec2 m_vOriginClipOffset{0.0f};
    std::uint8_t m_btSelectCharIndex = 0;
    UIObject m_vSelectCostume;
    std::vector<UIObject> m_vPopupStack;
    // Set in the scene's layout from here on.
    std::vector<UIObject> m_vCharSLOTs;
    Ref<engine::Panel> m_vPANEL;
    // The line that says the shown tab lists nothing.
    Ref<engine::Label> m_vEmptyLabel;
    UIObject m_vSCROLLVIEW;
    std::vector<Ref<engine::Grid>> m_vGRIDs;
    std::vector<UIObject> m_vTABs;
    std::vector<UIObject> m_vSELECTs;
    std::vector<UIObject> m_vNEWs;
    UIObject m_vPurchaseBTN;
    UIObject m_vEquipSlotSelectBTN;
    UIObject m_vSellBTN;
    UIObject m_vCostumeApplyState;
    UIObject m_vCharDetailInfoBTN;
    Ref<JQ_CharacterInfoCtrl> m_vCharDetailINFO;
    UIObject m_vChemiLineSet;
    UIObject m_vEquipItemIconSet;
    std::vector<UIObject> m_vEquipItem;
    std::vector<Ref<engine::Sprite>> m_vSlotRarity;
    UIObject m_vChemiPercent;
    std::vector<UIObject> m_vChemiIcon;
    std::vector<Ref<engine::Label>> m_vChemiValue;
    std::vector<UIObject> m_vChemiTransform;
    Ref<engine::Sprite> m_vChemiApplyMartk;
    Ref<engine::Label> m_vCostumeStatApplyCnt;
    Ref<engine::Grid> m_vSellGrid;
    std::vector<Ref<JQ_CostumeCtrl>> m_vCostumeCTRL;
    std::vector<UIObject> m_vBursterBTNs;
    std::vector<UIObject> m_vSaberBTNs;
    std::vector<UIObject> m_vBladeBTNs;
    static inline JQ_GearSetType m_eCostumeCompareGearset = static_cast<JQ_GearSetType>(255);
    static inline JQ_CostumeSortType m_eCostumeCompareSortType = JQ_CostumeSortType::Ascending;
    // ---- end data model ----

    friend class JQ_CostumeShopUITest;
};

template <class T> std::vector<Ref<T>> JQ_CostumeShopUI::StackedPopups() const
{
    std::vector<Ref<T>> vFound;
    for (const auto& vPopup : m_vPopupStack) {
        if (auto vCtrl = vPopup ? vPopup->template GetComponent<T>() : Ref<T>()) {
            vFound.push_back(vCtrl);
        }
    }
    return vFound;
}

template <class T>
Ref<T> JQ_CostumeShopUI::OpenStackPopup(const std::string& strTemplate, UIObject* vOutObject)
{
    UIObject vPopup = OpenStackPopupObject(strTemplate, T::StaticClass());
    if (vOutObject) {
        *vOutObject = vPopup;
    }
    return vPopup ? vPopup->template GetComponent<T>() : Ref<T>();
}
