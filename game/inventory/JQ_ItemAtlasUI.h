#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/inventory/JQ_AtlasType.h"
#include "game/ui/JQ_UIBaseEx.h"

namespace engine {
class Grid;
class Label;
class Localize;
class ScrollView;
class Sprite;
} // namespace engine

class JQ_ChemiPackgeData;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_ChemistrySetEffectCtrl;
class JQ_GearItem;
class JQ_ItemCtrl;
class JQ_ItemData;
class JQ_ItemGroupData;
class JQ_IndexCtrl;
class JQ_UserItemInfoCtrl;
class JQ_WebPopupData;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_InfluenceType : std::uint8_t;
enum class JQ_ItemKind : std::uint8_t;
enum class JQ_StatType : std::uint8_t;
enum class JQ_StatusType : std::uint8_t;

// The item collection screen: a catalogue of gear sets worn by a preview of each of the
// three classes, at a chosen grade and level, with the stats and chemistry they give. In
// the package view it sells the set on show as a chemistry package.
class JQ_ItemAtlasUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_ItemAtlasUI, JQ_UIBaseEx)
public:
    enum class JQ_AtlasGridType : std::uint8_t { big = 0, small = 1 };
    enum class JQ_AtlasLabelType : std::uint8_t {
        chemi_package_cost_label = 0,
        chemi_package_explain = 1,
        level_title = 2
    };
    enum class JQ_AtlasObjectType : std::uint8_t {
        chemi_link_btn = 0,
        chemi_value_outline = 1,
        ui_inventory_itemlist = 2,
        particle_effect = 3,
        arrow_l = 4,
        arrow_r = 5,
        obj_basic = 6,
        obj_package = 7
    };
    enum class JQ_AtlasLocalizeType : std::uint8_t {
        chemistry_effect_title = 0,
        character_class_title = 1,
        category_localize = 2,
        group_localize = 3,
        set_localize = 4,
        select_group_explain_label = 5,
        grade_title_select = 6,
        grade_title_current = 7
    };
    enum class JQ_AtlasSpriteType : std::uint8_t { element_icon = 0 };
    enum class JQ_AtlasScrollViewType : std::uint8_t { item_list = 0 };
    // What a grade or level choice reapplies to the item open in the panel.
    enum class JQ_ChangeType : std::uint8_t { grade = 0, level = 1 };

    static constexpr int m_iCharacterClassCount = 3;
    static constexpr int m_iGearCount = 10;
    static constexpr int m_iBaseStatCount = 40;

    JQ_ItemAtlasUI();

    // ---- Class-wide view, set before the scene loads ----
    static JQ_AtlasType a_eAtlasType() { return m_eAtlasType; }
    static void a_eAtlasType(JQ_AtlasType eType) { m_eAtlasType = eType; }
    // The package a hub banner leads to, taken on the next first frame.
    static const Shared<JQ_WebPopupData>& a_vWebPopupData() { return m_vWebPopupData; }
    static void a_vWebPopupData(Shared<JQ_WebPopupData> vData);

    // ---- Selection ----
    int a_iCurrentSelectGrade() const { return m_iCurrentSelectGrade; }
    int a_iCurrentSelectLevel() const { return m_iCurrentSelectLevel; }
    int a_iCurrentSelectCharacter() const { return m_iCurrentSelectCharacter; }
    JQ_InfluenceType a_eCurrentSelectCategory() const { return m_eCurrentSelectCategory; }
    void a_eCurrentSelectCategory(JQ_InfluenceType eCategory) { m_eCurrentSelectCategory = eCategory; }
    int a_iCurrentSelectGroup() const { return m_iCurrentSelectGroup; }
    void a_iCurrentSelectGroup(int iGroup) { m_iCurrentSelectGroup = iGroup; }
    int a_iCurrentSelectSet() const { return m_iCurrentSelectSet; }
    void a_iCurrentSelectSet(int iSet) { m_iCurrentSelectSet = iSet; }
    std::vector<Ref<engine::Object>>& a_vStatusItem() { return m_vStatusItem; }
    // The chemistry package on show, which a store purchase of the screen buys.
    Shared<JQ_ChemiPackgeData> a_vChemiPackageDATA() const { return m_vChemiPackageDATA; }
    void a_vChemiPackageDATA(Shared<JQ_ChemiPackgeData> vData) { m_vChemiPackageDATA = std::move(vData); }
    const std::array<Shared<JQ_GearItem>, m_iGearCount>& a_vGEARs() const { return m_vGEARs; }
    const std::vector<JQ_StatType>& a_vOutput() const { return m_vOutput; }
    const std::vector<Shared<JQ_ItemData>>& a_vClassItem() const { return m_vClassItem; }
    Ref<JQ_CharacterCtrl> a_vSelectedChar() const;
    // The selected class's bare stats, as its preview was made.
    const std::array<int, m_iBaseStatCount>& a_iBaseStat() const;

    // Groups per class of a category: its list's rows over the number of classes.
    static int GroupsPerClass(JQ_InfluenceType eCategory);
    // The first class's group row at the selected position, and the selected class's.
    Shared<JQ_ItemGroupData> GroupRow() const;
    Shared<JQ_ItemGroupData> ClassGroupRow() const;

    // ---- Template arrays by their enums; none when missing or too short ----
    Ref<engine::Grid> GetGrid(JQ_AtlasGridType eType) const;
    Ref<engine::Object> GetObject(JQ_AtlasObjectType eType) const;
    Ref<engine::Label> GetLabel(JQ_AtlasLabelType eType) const;
    Ref<engine::Localize> GetLocalize(JQ_AtlasLocalizeType eType) const;
    Ref<engine::Sprite> GetSprite(JQ_AtlasSpriteType eType) const;
    Ref<engine::ScrollView> GetScrollView(JQ_AtlasScrollViewType eType) const;
    using engine::Component::GetObject;

    // ---- Set-up and preview (first frame) ----
    void InitAtlasType();
    void InitWebData();
    void Init();
    void InitChar();
    void SetVisibleCharacter();
    void PickCurrentVAR();
    void PickSET();
    void GetUseItem();
    void EquipItem();
    void ItemEquipCharacterInfo();

    // ---- Titles ----
    void SettingGradeLevelUpgradeLocalize();
    void ResetCategoryLocalize();
    void ResetGroupInfo();
    void ResetSetInfo();

    // ---- Browsing ----
    void CategoryRightButtonUpdate();
    void CategoryLeftButtonUpdate();
    void ResetGroupUpdate(int iSelect);
    void ResetSetUpdate(int iSelect);
    void OnClickCategoryGroupSet(Ref<engine::Object> vObj, Ref<JQ_IndexCtrl> vCtrl);
    void ResetSelectEquip(std::uint8_t btType, int iSelect);
    void OnClickSelectCharClass(Ref<JQ_IndexCtrl> vCtrl);

    // ---- Grade and level ----
    void OnClickStatusMenu(Ref<engine::Object> vParent, Ref<JQ_IndexCtrl> vCtrl);
    void AddStatusItem(JQ_StatusType eType, Ref<engine::Object> vObj);
    void SelectStatusButton(int iIndex, JQ_StatusType eType);
    void UpdateGradeButton(int iIndex);
    void UpdateLevelButton(int iIndex);

    // ---- Panels after a preview change ----
    void ResetEquipItem();
    void ResetChemiLine();
    void ResetGradeColorSprite();
    void ResetGearExplain();
    void ResetChemiMainLabel(JQ_ElementType eElementType);
    void ResetElementIcon(Ref<engine::Localize> vLocalizeAP, Ref<engine::Localize> vLocalizeDP,
                          JQ_ElementType eType);
    void ResetChemiSubLabel();
    void ResetCurrentStat(JQ_ElementType eElementType);
    void ResetElementColor(Ref<engine::Localize> vLocalize, JQ_ElementType eType);
    void ResetChemiPackageCost();
    void ResetChemiPackageExplain();
    void OnClickQuestionMark(Ref<JQ_IndexCtrl> vCtrl);

    // ---- Item panel and item list ----
    void ActiveDefaultMenu(bool bActive);
    // Opens the panel on the slot's item; in the basic view a preview slot, or vObj (the
    // list's own rebuild), also lists every collection item of that kind.
    void OnClickEquipItem(Ref<JQ_ItemCtrl> vItemCtrl, Ref<engine::Object> vObj);
    void ResetInventoryItem(JQ_ItemKind eKindType, JQ_ElementType eElementType);
    void ClearInventory();
    int Compare(Ref<engine::Object> vTr1, Ref<engine::Object> vTr2);
    void ChangeShowType(Ref<engine::Sprite> vSprite);
    void ChangeItem(JQ_ChangeType eType);

    // ---- Package purchase and its result ----
    void OnClickChemiPackage();
    void OnAPIShopPurchase();
    // The set-item grant ended: the result window rolls and lands on the gear's set.
    void OnAPIComplete(Shared<JQ_GearItem> vGear);
    void ResetArrow(bool bActive);
    void ResetElementIcon(JQ_ElementType eType);

    // ---- Misc ----
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    void Changelayers(Ref<engine::Object> go, std::string name);
    static void ChangeObjectlayers(const Ref<engine::Object>& go, const std::string& strLayer);
    void OnDrag(float fDeltaX, float fDeltaY);
    void OnTouchBackButton() override;

protected:
    void OnStart() override;

private:
    Shared<JQ_CharacterDB> SelectedDB() const;
    void RefreshSelection();

    static inline JQ_AtlasType m_eAtlasType = JQ_AtlasType::basic;
    static inline Shared<JQ_WebPopupData> m_vWebPopupData;

    std::vector<std::string> m_strCategoryKEYs;
    std::vector<std::string> m_vElementAPKey;
    std::vector<std::string> m_vElementDPKey;
    std::vector<std::string> m_vCharacterClassTypeKey;
    std::array<Ref<JQ_CharacterCtrl>, m_iCharacterClassCount> m_vMainChar;
    std::array<Shared<JQ_GearItem>, m_iGearCount> m_vGEARs;
    std::vector<std::vector<JQ_StatType>> m_vOutputItemIndex;
    std::vector<JQ_StatType> m_vOutput;
    std::vector<Ref<engine::Object>> m_vStatusItem;
    std::vector<Shared<JQ_ItemData>> m_vClassItem;
    Ref<JQ_ItemCtrl> m_vSelectItemCtrl;
    // Each class's bare stats as its preview was made, so a class arrow compares the set
    // against the class on show.
    std::array<std::array<int, m_iBaseStatCount>, m_iCharacterClassCount> m_iBaseStat{};
    int m_iCurrentSelectGrade = 5;
    int m_iCurrentSelectLevel = 20;
    int m_iCurrentSelectCharacter = 0;
    JQ_InfluenceType m_eCurrentSelectCategory;
    int m_iCurrentSelectGroup = 0;
    int m_iCurrentSelectSet = 0;
    Shared<JQ_ChemiPackgeData> m_vChemiPackageDATA;

    Ref<JQ_ChemistrySetEffectCtrl> m_vChemiLine;
    Ref<JQ_UserItemInfoCtrl> m_vUserItemInfoCtrl;
    std::vector<Ref<engine::Localize>> m_vEquipStateName;
    std::vector<Ref<engine::Label>> m_vEquipStateValue;
    std::vector<Ref<engine::Localize>> m_vChemistryName;
    std::vector<Ref<engine::Label>> m_vChemistryValue;
    std::vector<glm::vec4> m_vElementColor;
    std::vector<Ref<engine::Object>> m_vCharacterVisible;
    std::vector<Ref<engine::Object>> m_vCharSLOTs;
    std::vector<Ref<engine::Sprite>> m_vCharacterSelectButton;
    std::vector<Ref<engine::Object>> m_vElementNameIcon;
    std::vector<Ref<engine::Object>> m_vElementValueIcon;
    std::vector<Ref<JQ_ItemCtrl>> m_vItemCtrl;
    std::vector<Ref<engine::Sprite>> m_vGradeColorSprite;
    std::vector<Ref<engine::Grid>> m_vGrid;
    std::vector<Ref<engine::Object>> m_vObject;
    std::vector<Ref<engine::Label>> m_vLabel;
    std::vector<Ref<engine::Localize>> m_vLocalize;
    std::vector<Ref<engine::Sprite>> m_vSprite;
    std::vector<Ref<engine::ScrollView>> m_vScrollView;
    std::vector<Ref<engine::Object>> m_vHideSetting;
    // The package view's purchase button, and the line shown in its place while the
    // grade on show is not sold.
    Ref<engine::Object> m_vChemiPackageBuyButton;
    Ref<engine::Object> m_vChemiPackageNotForSale;
};
