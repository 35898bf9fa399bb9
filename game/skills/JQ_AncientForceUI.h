#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Routine.h"
#include "game/ui/JQ_UIBaseEx.h"

namespace engine {
class Grid;
class Label;
class Localize;
class Material;
class ScrollView;
class Sprite;
class TweenAlpha;
class TweenPosition;
} // namespace engine

class JQ_AncientForce;
class JQ_AncientForceSkillCtrl;
class JQ_AncientSkillLiberateData;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_CharSkillData;
class JQ_ChemistrySetEffectCtrl;
class JQ_GearItem;
class JQ_IndexCtrl;
class JQ_ItemBase;
class JQ_ItemCtrl;
class JQ_ItemData;
class JQ_ItemGroupData;
class JQ_MaterialCtrl;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_InfluenceType : std::uint8_t;
enum class JQ_MBType : std::uint8_t;

// The ancient force screen: the character's ancient groups by category, the gear
// registered into them, their materials, forces, passives and liberated skills.
class JQ_AncientForceUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_AncientForceUI, JQ_UIBaseEx)
public:
    // ---- Data model: enumerations and constants ----
    enum class JQ_AtlasGridType : std::uint8_t { small = 0 };
    enum class JQ_AtlasObjectType : std::uint8_t {
        ui_inventory_itemlist = 0,
        particle_effect = 1,
        arrow_l = 2,
        arrow_r = 3,
        ui_inventory_chracterinfo = 4,
        skill_open_tab = 5,
        btn_ancientforcechange = 6,
        applying_text = 7,
        waepon_camera = 8,
        none = 100,
    };
    enum class JQ_AncientLabelType : std::uint8_t {
        chemistry_effect_title_label = 0,
        inventory_itemlist_name_label = 1,
        none = 100,
    };
    enum class JQ_AtlasLocalizeType : std::uint8_t {
        chemistry_effect_title = 0,
        category_localize = 1,
        group_localize = 2,
        set_localize = 3,
        group_resource_localize = 4,
        Category_Ancient_localize = 5,
        final_passive_localize = 6,
        item_category_localize = 7,
        item_group_localize = 8,
        active_button_localize = 9,
        category_passive_button_localize = 10,
        finall_passive_button_localize = 11,
        none = 100,
    };
    enum class JQ_AtlasScrollViewType : std::uint8_t { item_list = 0, ancientforceinfo = 1, count = 2 };
    enum class JQ_AncientForceOptionType : std::uint8_t {
        elementAP = 0,
        elementDP = 1,
        extraOption1 = 2,
        extraOption2 = 3,
        ancientForceResult = 4,
        count = 5,
    };
    enum class JQ_AncientForceResourcesBtnType : std::uint8_t { Resources_regist = 0, ancient_skill = 1 };
    enum class JQ_AncientPointType : std::uint8_t { group_skill_select = 0, current_ancinet_point = 1 };
    enum class JQ_ScrollHeightType : int { item_list = -120 };
    enum class JQ_SkillInfoType : std::uint8_t {
        skill_active = 0,
        skill_category_passive = 1,
        skill_final_passive = 2,
        count = 3,
        none = 100,
    };
    enum class JQ_NewPointColorType : std::uint8_t {
        item_color = 0,
        Resources_color = 1,
        Liberate_color = 2
    };
    enum class JQ_HideMenuType : std::uint8_t { default_count = 2, front_count = 4 };

    // The group lists of a category hold the groups of the three classes in turn.
    static constexpr int m_iCharacterClassCount = 3;
    // Degrees the weapon turns by itself each frame.
    static constexpr float m_WaePonRotY = 5.0f;
    static constexpr int m_iGearCount = 10;
    // Group icons per category on the screen, whatever the lists hold.
    static constexpr int m_iIconsPerCategory = 5;

    JQ_AncientForceUI();

    // ---- Set-up, selection, back (screen) ----
    // Read-only views for the other blocks and tests.
    JQ_InfluenceType a_eCurrentCategory() const { return m_eCurrentCategory; }
    int a_iCurrentSelectGroup() const { return m_iCurrentSelectGroup; }
    int a_iCurrentCharacterIndex() const { return m_iCurrentCharacterIndex; }
    JQ_SkillInfoType a_eSkillInfoButtonTyep() const { return m_eSkillInfoButtonTyep; }
    const Shared<JQ_CharacterDB>& a_vCharacterDB() const { return m_vCharacterDB; }
    const std::vector<Ref<JQ_ItemCtrl>>& a_vSaveReadyItem() const { return m_vSaveReadyItem; }

    // Template arrays by their enums; none when the array is missing or too short.
    Ref<engine::Object> GetObject(JQ_AtlasObjectType eType) const;
    Ref<engine::Localize> GetLocalize(JQ_AtlasLocalizeType eType) const;
    Ref<engine::Label> GetLabel(JQ_AncientLabelType eType) const;
    Ref<engine::Grid> GetGrid(JQ_AtlasGridType eType) const;
    Ref<engine::ScrollView> GetScrollView(JQ_AtlasScrollViewType eType) const;
    using engine::Component::GetObject;

    // The category's list of group rows (class 0's groups, then class 1's, then 2's);
    // none when the category has no list.
    static const std::vector<Shared<JQ_ItemGroupData>>* CategoryList(JQ_InfluenceType eCategory);
    // Groups per class in the category's list: its count over the three classes.
    static int GroupsPerClass(JQ_InfluenceType eCategory);
    // The selected group's row of the current class, and its id (0 without a row).
    Shared<JQ_ItemGroupData> GetCurrentGroupRow() const;
    int GetCurrentGroupID() const;
    // The row at the selected position without the class offset (class 0's group).
    Shared<JQ_ItemGroupData> GetFirstClassGroupRow() const;
    // The character's record of the selected group; none when it has none.
    Shared<JQ_AncientForce> GetCurrentAncientForce() const;
    // The group row of the applied force; none without a character or force.
    Shared<JQ_ItemGroupData> GetGroupData() const;
    int CheckInfluence(JQ_InfluenceType eInfluenceType, bool bStart) const;
    int CheckElement(bool bStart) const;
    static int GetPointIndex(JQ_InfluenceType eCategory, int iGroupIndex);

    void InitAtlasType();
    void Init();
    // Waits a frame, then stills the preview and fills the titles.
    engine::Routine InitReset();

    // Markers.
    void InitAncientPoint();
    void ResetPoint(std::uint8_t btType);
    void CloseInfo();

    // Selection and its refreshes.
    void ResetInforMation();
    void ResetGroup(std::uint8_t btType);
    void ResetCategoryLocalize();
    void CategoryRightButtonUpdate();
    void CategoryLeftButtonUpdate();
    void ResetGroupUpdate(int iSelect);
    void OnClickCategoryGroupSet(Ref<engine::Object> vObj, Ref<JQ_IndexCtrl> vCtrl);
    // A row of the selection popup was chosen: btType 0 picks category iSelect + 1,
    // 1 picks group iSelect.
    void ResetSelectEquip(std::uint8_t btType, int iSelect);
    void OnPointClick(Ref<JQ_IndexCtrl> vCtrl);
    void OnPassiveClick(Ref<JQ_IndexCtrl> vCtrl);
    void OnSkillInfo(JQ_SkillInfoType eType);
    void OnSkillInfoButton(Ref<JQ_IndexCtrl> vCtrl);
    void ActiveDefaultMenu(bool bActive);
    void ResetScrollView(JQ_AtlasScrollViewType eScrollViewType, int iItimeCount);
    void ResetAllScrollView();
    void ResetArrow(bool bActive);
    // Hides (true) or shows the screen's menus under a result popup.
    void HideMenu(bool bActive);
    // The material storage saved its amounts.
    void CheckAncientResponse();
    void OnOpenMaterialStorage();
    void OnTouchBackButton() override;

    // The message box of the whole screen over an already localized text.
    UIObject AncientMessageBox(JQ_MBType eType, const std::string& strMessage,
                               std::vector<CallbackList> vEvents);

protected:
    void OnStart() override;

private:
    // Unmarks and forgets every registration candidate.
    void DropCandidates();
    // The back key on the popup root: closes its top popup; false when none applies.
    bool CloseTopPopup();

public:
    // ---- Registration list and call (registration) ----
    void ResetInventoryItem();
    void ClearInventory();
    int Compare(Ref<engine::Object> vTr1, Ref<engine::Object> vTr2) const;
    static int CompareITEM(const Shared<JQ_ItemBase>& vItem1, const Shared<JQ_ItemBase>& vItem2);
    // A slot of the candidate list was clicked.
    void ResetItemInfo(Ref<JQ_ItemCtrl> vItemCtrl);
    void AncientItemSave();
    void OnRegistItem();
    void ItemRegistCheck();
    void ResetRegistItemEffect();
    // The number of fades started.
    int PlayRegistItemEffect();
    void OnSaveItemEnd();
    void OnRegistComplete();
    void SaveReadyItemClear();

private:
    // Set while a registration waits for its fades, so that the end step runs once.
    bool m_bRegistEffectPending = false;

public:
    // ---- Force change, passives, liberation ----
    // One material short for a liberation: its name key and how much is missing.
    struct LiberateERROR {
        LiberateERROR(std::string str, std::int64_t l) : strMaterialName(std::move(str)), lNotEnough(l) {}
        std::string strMaterialName;
        std::int64_t lNotEnough = 0;
    };

    // The weapon material control of the class shown, or none.
    Ref<JQ_MaterialCtrl> a_vWaeponMaterialCtrls() const;
    // Whether the selected group is liberated; also greys or clears its icon.
    bool AncientLiberateCheck();
    // The stat-up call ended while this screen is on: the skill panel redraws.
    void OnAPI_SKILL_STATUP_COMPLETE();

    // Applying the selected group's force in place of the current one.
    void OnAncientForceChange();
    void AncientForceChangeCheck();
    void ResetAncientForce();
    void ResetAncientPoint();

    // Passive and group icons: grey while not open.
    void InItPassiveICON();
    // None (0) redraws all five passive icons, 1 to 5 only that one.
    void CheckPassiveICON(JQ_InfluenceType eInfluenceType);
    void InitLiberateCheck();

    // The skill button of the skill tab: opens or raises what the tab shows.
    void OnClickSpiritSkill();
    // 0 the current category's passive, any other value the final passive.
    void AncientPassiveOpen(int iIndex);
    void OnAncientCategoryPassiveOpen(std::vector<int> iGroupIDs);
    void OnAncientFinalPassiveOpen();
    void CheckCategoryPassiveOpen();
    void CheckFinalPassiveOpen();
    void OnCategoryPassiveOpenEnd();
    void OnFinalPassiveOpenEnd();

    // Liberating the current group's active skill.
    void SkillOpenCheck();
    // The record is the character's record of iGroupID when the player confirms.
    void SkillOpen(int iGroupID, Shared<JQ_CharSkillData> vCharSkillData);
    void LiberateNext();
    void OnLiberateEffectEnd();

private:
    // Plays every existing glow from its beginning; the number started.
    static int PlayGlows(const std::vector<Ref<engine::TweenPosition>>& vGlows, bool bFromStart);
    void SetAncientPassiveIconKEY(int iIndex, const std::string& strKEY);
    void SetAncientSkillInfoIconKEY(int iIndex, const std::string& strKEY);
    // The icon shows the grey material while closed, its own once open.
    void SetIconOpen(const Ref<engine::Sprite>& vIcon, bool bOpen);
    // "text_key_ui_ancient_skill_detail" when open, else "text_key_btn_ancient_liberate".
    void ResetOpenButtonKEY(JQ_AtlasLocalizeType eType, bool bOpen);
    void RunCategoryPassiveOpenEnd();
    void RunFinalPassiveOpenEnd();
    void RunLiberateEffectEnd();

    // Set while input is off waiting for glows, so that their end step runs once.
    bool m_bCategoryGlowPending = false;
    bool m_bFinalGlowPending = false;
    bool m_bLiberateGlowPending = false;

public:
    // ---- end force change ----

    // ---- New-point marks, preview, info texts ----
    // Redraws the twenty group marks of the current class.
    void ResetNewPoint();
    // vITems none: only the materials and liberation are looked at.
    void CheckNewPoint(const Shared<JQ_AncientForce>& vAncient, int iGroupID, int iIndex,
                       const std::vector<Shared<JQ_ItemBase>>* vITems);
    void NewPonitCheck();

    // The preview character, its gear and the set's lines.
    void InItChar();
    void GetUseItem();
    void EquipItem();
    void ResetSetInfo(bool bAncient);

    // Information texts.
    void ResetAncientBuffInfo();
    void ResetGroupResourceInfo(const std::string& strGroup);
    void ResetAncientBuffEffect();
    void ResetLocalize();
    void ResetCategoryAncientInfo();
    void ResetSkillExplain();
    void ResetExplainPosition(int iIndex);
    void ResetSkillInfo(JQ_SkillInfoType eSkillType);
    void ResetSkillInfoName(int iGroupID);

    // Starts the weapon turn unless one already runs; it turns while m_bAutoRot is set.
    void WaeponAutoRot();
    // The turn area: a drag turns the weapon holder, a press stops the turn, the
    // release starts it again.
    void OnDrag(float fDeltaX, float fDeltaY);
    void OnPress(bool bPressed);

private:
    void ResourcesNewPoint(const Shared<JQ_AncientForce>& vAncient, int iGroupID, int iIndex);
    void LiberateNewPoint(const Shared<JQ_AncientForce>& vAncient, int iIndex,
                          const Shared<JQ_AncientSkillLiberateData>& vLiberate);
    void ShowNewPoint(int iIndex, JQ_NewPointColorType eColor);
    void HideNewPoint(int iIndex);
    void ItemEquipCharacterInfo();
    void ClearGearItem();
    void ResetEquipItem();
    void ResetGradeColorSprite();
    void ResetChemiLine();
    void ResetChemiLabel(JQ_ElementType eElement);
    void ResetElementColor(const Ref<engine::Localize>& vLabel, JQ_ElementType eElement);
    void ResetElementIcon(const Ref<engine::Localize>& vAttack, const Ref<engine::Localize>& vDefence,
                          JQ_ElementType eElement);
    // Whether the current group's record is liberated.
    bool IsCurrentLiberated() const;
    engine::Routine WaeponAutoRotRoutine();

    engine::RoutineHandle m_vWaeponRotRoutine;

public:
    // ---- end new-point marks ----

private:
    // ---- Data model: fields in declaration order ----
    std::vector<std::string> m_strCategoryKEYs;
    std::vector<std::string> m_strElementAPKEYs;
    std::vector<std::string> m_strElementDPKEYs;
    std::vector<Shared<JQ_GearItem>> m_vGEARs;
    std::vector<Shared<JQ_ItemData>> m_vClassItem;
    std::vector<Ref<JQ_ItemCtrl>> m_vSaveReadyItem;
    std::map<JQ_InfluenceType, std::vector<Ref<engine::TweenPosition>>> m_dicCategoryGlows;
    JQ_InfluenceType m_eCurrentCategory;
    int m_iCurrentCharacterIndex = 0;
    int m_iCurrentSelectGroup = 0;
    int m_iCurrentSelectSet = 0;
    JQ_SkillInfoType m_eSkillInfoButtonTyep = JQ_SkillInfoType::none;
    Ref<JQ_CharacterCtrl> m_vMainChar;
    Shared<JQ_CharacterDB> m_vCharacterDB;
    glm::quat m_vWaePonRot{1.0f, 0.0f, 0.0f, 0.0f};
    bool m_bAutoRot = false;
    // Set in the scene's template from here on.
    Ref<JQ_ChemistrySetEffectCtrl> m_vChemiLine;
    std::vector<Ref<engine::Localize>> m_vChemistryName;
    std::vector<glm::vec4> m_vElementColor;
    std::vector<Ref<engine::Sprite>> m_vCharacterSelectButton;
    std::vector<Ref<engine::Object>> m_vElementNameIcon;
    std::vector<Ref<engine::Object>> m_vElementValueIcon;
    std::vector<Ref<JQ_ItemCtrl>> m_vItemCtrl;
    std::vector<Ref<engine::Sprite>> m_vGradeColorSprite;
    std::vector<Ref<engine::Grid>> m_vGrid;
    std::vector<Ref<engine::Object>> m_vObject;
    std::vector<Ref<engine::Label>> m_vLabel;
    std::vector<Ref<engine::Localize>> m_vLocalize;
    std::vector<Ref<engine::ScrollView>> m_vScrollView;
    std::vector<Ref<engine::Object>> m_vHideSetting;
    std::vector<Ref<engine::Object>> m_vAncientPoint;
    std::vector<Ref<engine::Object>> m_vAncientNewPoint;
    std::vector<glm::vec4> m_vAncientNewPointColor;
    std::vector<Ref<engine::Sprite>> m_vAncientCategoryGroupICONs;
    std::vector<Ref<engine::Object>> m_vAncientSkillBtn;
    Shared<engine::Material> m_vElementMat;
    std::vector<Ref<engine::Sprite>> m_vAncientPassiveICONs;
    std::vector<Ref<engine::Sprite>> m_vAncientSkillInfoICONs;
    std::vector<Ref<engine::Localize>> m_vSkillExplainLocalize;
    std::vector<Ref<engine::Label>> m_vSkillExplainLabel;
    Ref<JQ_AncientForceSkillCtrl> m_vAncientForceSkillCtrl;
    std::vector<Ref<engine::Object>> m_vRegistItemEffect;
    std::vector<Ref<engine::TweenAlpha>> m_vRegistItemFades;
    std::vector<Ref<engine::TweenPosition>> m_vActiveGlows;
    std::vector<Ref<engine::TweenPosition>> m_vCategoryGlows;
    std::vector<Ref<engine::TweenPosition>> m_vFinalGlows;
    std::vector<Ref<engine::Object>> m_vCharSLOTs;
    std::vector<Ref<JQ_MaterialCtrl>> m_vWaeponMaterialCtrls;
    std::vector<Ref<engine::Object>> m_vWaeponSpawns;
    // ---- end data model ----
};
