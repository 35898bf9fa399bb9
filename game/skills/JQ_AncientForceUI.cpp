/*
 * Runs the ancient force screen around one selection: a category, a zero-based group index inside
 * it and the character class taken from the account's slot. Arrows, icon clicks and the select
 * popup change that selection, then refresh texts, markers, item list and skill panel from it.
 * Rows and icons are found by position, so the index helpers must agree with the layout of the
 * chart lists and icon arrays. The item list object's active flag doubles as the screen's mode,
 * and the selection refresh, the menu hiding and the back button branch on it.
 */
#include "game/skills/JQ_AncientForceUI.h"

#include "engine/animation/Animator.h"
#include "engine/device/Input.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_SelectItemAtlasCtrl.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/skills/JQ_AncientForceSkillCtrl.h"
#include "game/skills/JQ_AncientMaterialStorageCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr const char* kCategoryPopup = "Prefabs/UI/Common/popup_select_item_ancient_category";
// The arrows take the last group of a category as this fixed index.
constexpr int kLastGroup = 4;
constexpr int kCategoryCount = 4;
// A list of this many slots fits the window; more scroll.
constexpr int kUnscrolledItems = 10;
constexpr float kInfoClipOffsetY = 6.0f;
// The passive icons of the four categories take indexes 0 to 3 (category minus 1), so the final
// passive's icon follows at 4.
constexpr std::size_t kFinalPassiveIcon = 4;

// Category values start at 1, so the key and icon lookups subtract 1. A value outside 1 to 4
// passes this test as false and must not reach those lookups.
bool IsCategory(JQ_InfluenceType eCategory)
{
    const int iCategory = static_cast<int>(eCategory);
    return iCategory >= 1 && iCategory <= kCategoryCount;
}

// A missing object counts as hidden, so callers can pass the result of a lookup directly.
bool IsShown(const Ref<engine::Object>& vObject)
{
    return vObject && vObject->IsActiveSelf();
}

} // namespace

// The category keys are read with category minus 1. The element keys run fire, ice, thunder,
// poison, dark, which is not the row order of JQ_CategoryPassiveConditionType in the skill panel,
// so an index of one does not fit the other.
JQ_AncientForceUI::JQ_AncientForceUI()
    : m_strCategoryKEYs{"text_key_item_category_01", "text_key_item_category_02", "text_key_item_category_03",
                        "text_key_item_category_04"},
      m_strElementAPKEYs{"text_key_item_elementAP_fire", "text_key_item_elementAP_ice",
                         "text_key_item_elementAP_thunder", "text_key_item_elementAP_poison",
                         "text_key_item_elementAP_dark"},
      m_strElementDPKEYs{"text_key_item_elementDP_fire", "text_key_item_elementDP_ice",
                         "text_key_item_elementDP_thunder", "text_key_item_elementDP_poison",
                         "text_key_item_elementDP_dark"},
      m_vGEARs(m_iGearCount), m_vSaveReadyItem(m_iGearCount), m_eCurrentCategory(JQ_InfluenceType::Andarasa)
{
}

// ---- Rows and template arrays ----

Ref<engine::Object> JQ_AncientForceUI::GetObject(JQ_AtlasObjectType eType) const
{
    return At(m_vObject, static_cast<std::size_t>(eType));
}

Ref<engine::Localize> JQ_AncientForceUI::GetLocalize(JQ_AtlasLocalizeType eType) const
{
    return At(m_vLocalize, static_cast<std::size_t>(eType));
}

Ref<engine::Label> JQ_AncientForceUI::GetLabel(JQ_AncientLabelType eType) const
{
    return At(m_vLabel, static_cast<std::size_t>(eType));
}

Ref<engine::Grid> JQ_AncientForceUI::GetGrid(JQ_AtlasGridType eType) const
{
    return At(m_vGrid, static_cast<std::size_t>(eType));
}

Ref<engine::ScrollView> JQ_AncientForceUI::GetScrollView(JQ_AtlasScrollViewType eType) const
{
    return At(m_vScrollView, static_cast<std::size_t>(eType));
}

// Uses find, so asking for a category without data adds no entry and gives null. The pointer
// refers to the list inside the shared chart data: the caller does not own it and should fetch it
// again rather than store it.
const std::vector<Shared<JQ_ItemGroupData>>* JQ_AncientForceUI::CategoryList(JQ_InfluenceType eCategory)
{
    const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    auto vFound = dicCategory.find(eCategory);
    return vFound == dicCategory.end() ? nullptr : &vFound->second;
}

// A category's list holds one equal run of groups per character class, one run after the other.
// With 4 classes, for example, 20 rows give 5 groups per class. The division drops a remainder,
// and a missing list gives 0.
int JQ_AncientForceUI::GroupsPerClass(JQ_InfluenceType eCategory)
{
    const auto* vList = CategoryList(eCategory);
    return vList ? static_cast<int>(vList->size()) / m_iCharacterClassCount : 0;
}

Shared<JQ_ItemGroupData> JQ_AncientForceUI::GetCurrentGroupRow() const
{
    const auto* vList = CategoryList(m_eCurrentCategory);
    if (!vList || m_iCurrentSelectGroup < 0) {
        return nullptr;
    }
    const int iPerClass = static_cast<int>(vList->size()) / m_iCharacterClassCount;
    // Skips the runs of the classes before the current one. With 5 groups per class, group 3 of
    // class index 2 is row 3 + 2 * 5 = 13.
    return At(*vList, m_iCurrentSelectGroup + m_iCurrentCharacterIndex * iPerClass);
}

// 0 stands for no row. The skill panel ignores ids below 1, so a selection without a row leaves
// its contents as they were.
int JQ_AncientForceUI::GetCurrentGroupID() const
{
    auto vRow = GetCurrentGroupRow();
    return vRow ? vRow->a_iID() : 0;
}

// Reads the selection without the class offset, so it gives the first class's row whichever
// character is in use. Use GetCurrentGroupRow where the id must belong to the current class.
Shared<JQ_ItemGroupData> JQ_AncientForceUI::GetFirstClassGroupRow() const
{
    const auto* vList = CategoryList(m_eCurrentCategory);
    if (!vList || m_iCurrentSelectGroup < 0) {
        return nullptr;
    }
    return At(*vList, m_iCurrentSelectGroup);
}

// The record of the selected group, which can differ from the force the character has applied.
// Null without a character, and callers also treat a null record as not liberated.
Shared<JQ_AncientForce> JQ_AncientForceUI::GetCurrentAncientForce() const
{
    return m_vCharacterDB ? m_vCharacterDB->GetAncientByGroupID(GetCurrentGroupID()) : nullptr;
}

// The chart row of the force applied to the character, not of the group selected on screen.
// CheckElement compares the two.
Shared<JQ_ItemGroupData> JQ_AncientForceUI::GetGroupData() const
{
    auto vForce = m_vCharacterDB ? m_vCharacterDB->a_vAncientForce() : nullptr;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vForce || !vChartMGR) {
        return nullptr;
    }
    return vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, vForce->a_iSetGroupID());
}

// Gives -1 unless the applied force belongs to the asked category. The result otherwise comes from
// CheckElement, which searches the list of the category on screen, so it relates to that list and
// not to eInfluenceType's.
int JQ_AncientForceUI::CheckInfluence(JQ_InfluenceType eInfluenceType, bool bStart) const
{
    auto vApplied = GetGroupData();
    if (!vApplied || vApplied->a_eCategoryID() != eInfluenceType) {
        return -1;
    }
    return CheckElement(bStart);
}

// Has two kinds of answer. With bStart it searches for the applied force's element and returns the
// matching group index. Without bStart it tells whether the selected group has that element, where
// 0 means yes and is not an index. In both modes -1 means no match or missing data.
int JQ_AncientForceUI::CheckElement(bool bStart) const
{
    auto vApplied = GetGroupData();
    const auto* vList = CategoryList(m_eCurrentCategory);
    if (!vApplied || !vList) {
        return -1;
    }
    const JQ_ElementType eElement = vApplied->a_eElement();
    if (!bStart) {
        auto vRow = m_iCurrentSelectGroup >= 0 ? At(*vList, m_iCurrentSelectGroup) : nullptr;
        return vRow && vRow->a_eElement() == eElement ? 0 : -1;
    }
    if (vList->size() <= 2) {
        return -1;
    }
    // Searching the first class's run is enough to get an index between 0 and iPerClass - 1, the
    // form m_iCurrentSelectGroup needs. GetCurrentGroupRow adds the class offset later.
    const int iPerClass = static_cast<int>(vList->size()) / m_iCharacterClassCount;
    for (int i = 0; i < iPerClass; ++i) {
        auto vRow = At(*vList, i);
        if (vRow && vRow->a_eElement() == eElement) {
            return i;
        }
    }
    return -1;
}

// Turns a category and group into a position in the flat icon array; one category's worth is taken
// off because categories count from 1. With 5 icons per category, group 3 of category 2 gives 3 +
// 10 - 5 = 8. OnPointClick does the reverse and must change together with this.
int JQ_AncientForceUI::GetPointIndex(JQ_InfluenceType eCategory, int iGroupIndex)
{
    return iGroupIndex + m_iIconsPerCategory * static_cast<int>(eCategory) - m_iIconsPerCategory;
}

// ---- First frame ----

void JQ_AncientForceUI::OnStart()
{
    JQ_UIBaseEx::OnStart();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl().TryLock() : nullptr;
    // Fetched before the calls below because Init reads it to find the applied force. It stays
    // null when the chart manager or the account is gone, and the methods here test for that.
    m_vCharacterDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    InitAtlasType();
    // Settles the category and group that InitAncientPoint needs to place the markers, so it has
    // to run before that call.
    Init();
    ResetNewPoint();
    InitAncientPoint();
    InItPassiveICON();
    InitLiberateCheck();
    CheckPassiveICON(JQ_InfluenceType::None);
    GetUseItem();
    EquipItem();
    StartRoutine(InitReset());
    if (m_vTopMenu) {
        m_vTopMenu->SetNewSkillMARK(m_bHasNewSKILL, m_bNewSkillCheckAtOnce);
    }
}

void JQ_AncientForceUI::InitAtlasType()
{
    if (!m_vTopMenu) {
        return;
    }
    m_vTopMenu->a_eMenuType(JQ_MenuStyle::AncientForce);
    m_vTopMenu->ResetTitleText();
}

void JQ_AncientForceUI::Init()
{
    SetActive(GetObject(JQ_AtlasObjectType::waepon_camera), false);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl().TryLock() : nullptr;
    // The account's slot index serves as the class index into the chart lists and the weapon
    // spawns. Without an account the first class is used.
    m_iCurrentCharacterIndex = vAccount ? vAccount->a_btSlotIndex() : 0;
    InItChar();
    if (m_vCharacterDB && m_vCharacterDB->a_vAncientForce()) {
        auto vApplied = GetGroupData();
        m_eCurrentCategory = vApplied ? vApplied->a_eCategoryID() : JQ_InfluenceType::None;
        // Must follow the assignment of the category, because CheckElement searches the list of
        // m_eCurrentCategory.
        m_iCurrentSelectGroup = CheckElement(true);
        // A force whose group row is missing, or whose element no group of the list
        // has, would index icons and keys out of range: open on the first group then.
        if (!IsCategory(m_eCurrentCategory) || m_iCurrentSelectGroup < 0) {
            m_eCurrentCategory = JQ_InfluenceType::Andarasa;
            m_iCurrentSelectGroup = 0;
        }
    }
    if (m_vAncientForceSkillCtrl) {
        m_vAncientForceSkillCtrl->ResetComponent();
    }
    if (m_vCharacterDB) {
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::finall_passive_button_localize),
                         m_vCharacterDB->IsAncientPassive(JQ_InfluenceType::Final)
                             ? "text_key_ui_ancient_skill_detail"
                             : "text_key_btn_ancient_liberate");
    }
    // Cuts the flat glow array into runs, one per category from 1 up. With 5 icons per category,
    // 20 glows make 4 runs and category 2 gets glows 5 to 9. Glows left over after the last full
    // run are not used, and a category already in the map keeps its run.
    const int iRuns = static_cast<int>(m_vCategoryGlows.size()) / m_iIconsPerCategory;
    for (int k = 1; k <= iRuns; ++k) {
        const auto eCategory = static_cast<JQ_InfluenceType>(k);
        if (m_dicCategoryGlows.contains(eCategory)) {
            continue;
        }
        const auto vFirst = m_vCategoryGlows.begin() + (k - 1) * m_iIconsPerCategory;
        m_dicCategoryGlows.emplace(
            eCategory, std::vector<Ref<engine::TweenPosition>>(vFirst, vFirst + m_iIconsPerCategory));
    }
}

// The second half of the setup, held back by one frame after OnStart. It relies on the category
// and group that Init has chosen.
engine::Routine JQ_AncientForceUI::InitReset()
{
    co_await engine::NextFrame();
    if (auto vChar = m_vMainChar.TryLock()) {
        if (const auto& vAnimator = vChar->a_vAnimator()) {
            vAnimator->SetEnabled(false);
        }
    }
    SetActive(At(m_vWaeponSpawns, m_iCurrentCharacterIndex), false);
    // Init switched this camera off. It comes back on here, after the current character's weapon
    // spawn has been hidden.
    SetActive(GetObject(JQ_AtlasObjectType::waepon_camera), true);
    ResetCategoryLocalize();
    if (auto vRow = GetFirstClassGroupRow()) {
        // Both labels start with the first class's name key. ResetGroup later gives group_localize
        // the key of the current class's row instead.
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::group_localize), vRow->a_strNameSetKey());
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::item_group_localize), vRow->a_strNameSetKey());
    }
    ResetAncientBuffInfo();
    ResetCategoryAncientInfo();
    if (m_vAncientForceSkillCtrl) {
        // A passive group's id is its category value, so Final can be passed where the skill panel
        // expects a group id.
        const int iFinal = static_cast<int>(JQ_InfluenceType::Final);
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::final_passive_localize),
                         m_vAncientForceSkillCtrl->GetSkilNameKey(iFinal));
        // Slot 2 of the explain arrays belongs to the final passive. Its text is set and
        // positioned only when both labels of the slot exist.
        auto vExplain = At(m_vSkillExplainLocalize, 2);
        auto vReuse = At(m_vSkillExplainLabel, 2);
        if (vExplain && vReuse) {
            ResetLocalizeKEY(vExplain, m_vAncientForceSkillCtrl->GetSkillIExplainKEY(iFinal));
            ResetFormatKEY(vReuse, "text_key_ui_passive_tab", {});
            ResetExplainPosition(2);
        }
    }
}

// ---- Markers ----

void JQ_AncientForceUI::InitAncientPoint()
{
    auto vIcon = At(m_vAncientCategoryGroupICONs, GetPointIndex(m_eCurrentCategory, m_iCurrentSelectGroup));
    if (!vIcon) {
        return;
    }
    // All markers start on the selected group's icon. ResetPoint later moves just the
    // group_skill_select one.
    for (const auto& vPoint : m_vAncientPoint) {
        if (vPoint) {
            vPoint->SetPosition(vIcon->GetObject()->Position());
        }
    }
}

// Type 0 puts the marker on the selected group's icon. Another type puts it on a passive icon
// chosen by m_eSkillInfoButtonTyep, so that field must be set before the call. If no icon matches,
// the marker stays where it is.
void JQ_AncientForceUI::ResetPoint(std::uint8_t btType)
{
    auto vPoint = At(m_vAncientPoint, JQ_AncientPointType::group_skill_select);
    if (!vPoint) {
        return;
    }
    Ref<engine::Sprite> vTarget;
    if (btType == 0) {
        vTarget = At(m_vAncientCategoryGroupICONs, GetPointIndex(m_eCurrentCategory, m_iCurrentSelectGroup));
    } else if (m_eSkillInfoButtonTyep == JQ_SkillInfoType::skill_category_passive) {
        vTarget = At(m_vAncientPassiveICONs, static_cast<int>(m_eCurrentCategory) - 1);
    } else if (m_eSkillInfoButtonTyep == JQ_SkillInfoType::skill_final_passive) {
        vTarget = At(m_vAncientPassiveICONs, kFinalPassiveIcon);
    }
    if (vTarget) {
        vPoint->SetPosition(vTarget->GetObject()->Position());
    }
}

// Brings the marker back from a passive icon to the selected group's icon.
void JQ_AncientForceUI::CloseInfo()
{
    ResetPoint(0);
}

// ---- Selection ----

void JQ_AncientForceUI::ResetInforMation()
{
    ClearInventory();
    ResetGroup(0);
    GetUseItem();
    EquipItem();
    // With the item list closed the group view is all there is to refresh. The rest rebuilds the
    // list and the skill panel for the new group.
    if (!IsShown(GetObject(JQ_AtlasObjectType::ui_inventory_itemlist))) {
        return;
    }
    ResetInventoryItem();
    ResetSkillInfoName(GetCurrentGroupID());
    if (m_vAncientForceSkillCtrl) {
        m_vAncientForceSkillCtrl->ResetActive(GetCurrentGroupID(), 0);
    }
    ResetSkillInfo(JQ_SkillInfoType::skill_active);
    SetActive(GetObject(JQ_AtlasObjectType::ui_inventory_chracterinfo), true);
    SetActive(GetObject(JQ_AtlasObjectType::skill_open_tab), false);
    // A selection changed while a passive was on view ends on the new group's active skill, so the
    // button type has to follow.
    m_eSkillInfoButtonTyep = JQ_SkillInfoType::skill_active;
}

// Refreshes names, buff texts and marker for the current selection. Type 0 also scrolls the info
// back to the top, while type 1 marks a passive icon and leaves the scroll position alone.
void JQ_AncientForceUI::ResetGroup(std::uint8_t btType)
{
    if (!CategoryList(m_eCurrentCategory)) {
        return;
    }
    if (auto vRow = GetCurrentGroupRow()) {
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::group_localize), vRow->a_strNameSetKey());
    }
    if (auto vRow = GetFirstClassGroupRow()) {
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::item_group_localize), vRow->a_strNameSetKey());
    }
    ResetAncientBuffInfo();
    ResetPoint(btType);
    if (btType == 0) {
        ResetScrollView(JQ_AtlasScrollViewType::ancientforceinfo, 0);
    }
}

void JQ_AncientForceUI::ResetCategoryLocalize()
{
    const std::string strKey = At(m_strCategoryKEYs, static_cast<int>(m_eCurrentCategory) - 1);
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::category_localize), strKey);
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::item_category_localize), strKey);
}

// Steps through the groups and on into the next category, wrapping at the end: category 2, group 4
// leads to category 3, group 0, and category 4, group 4 leads to the first group of Andarasa.
void JQ_AncientForceUI::CategoryRightButtonUpdate()
{
    const int iCategory = static_cast<int>(m_eCurrentCategory);
    if (iCategory == kCategoryCount && m_iCurrentSelectGroup == kLastGroup) {
        m_eCurrentCategory = JQ_InfluenceType::Andarasa;
        m_iCurrentSelectGroup = 0;
    } else if (m_iCurrentSelectGroup < kLastGroup) {
        // Returns at once because ResetGroupUpdate refreshes the screen itself and a step inside
        // the category leaves the category texts valid.
        ResetGroupUpdate(1);
        return;
    } else {
        m_eCurrentCategory = static_cast<JQ_InfluenceType>(iCategory + 1);
        m_iCurrentSelectGroup = 0;
    }
    ResetCategoryLocalize();
    ResetCategoryAncientInfo();
    ResetInforMation();
}

// The mirror of the right arrow: category 3, group 0 leads to category 2, group 4, and the first
// group of category 1 wraps to the last group of FiveLegend.
void JQ_AncientForceUI::CategoryLeftButtonUpdate()
{
    const int iCategory = static_cast<int>(m_eCurrentCategory);
    if (iCategory == 1 && m_iCurrentSelectGroup == 0) {
        m_eCurrentCategory = JQ_InfluenceType::FiveLegend;
        m_iCurrentSelectGroup = kLastGroup;
    } else if (m_iCurrentSelectGroup > 0) {
        ResetGroupUpdate(0);
        return;
    } else {
        m_eCurrentCategory = static_cast<JQ_InfluenceType>(iCategory - 1);
        m_iCurrentSelectGroup = kLastGroup;
    }
    ResetCategoryLocalize();
    ResetCategoryAncientInfo();
    ResetInforMation();
}

// 1 steps forward and 0 steps back, held within the groups of one class. The refresh runs even
// when the index is already at its limit and does not move.
void JQ_AncientForceUI::ResetGroupUpdate(int iSelect)
{
    if (iSelect == 1) {
        if (m_iCurrentSelectGroup < GroupsPerClass(m_eCurrentCategory) - 1) {
            ++m_iCurrentSelectGroup;
        }
    } else if (iSelect == 0) {
        if (m_iCurrentSelectGroup > 0) {
            --m_iCurrentSelectGroup;
        }
    }
    ResetInforMation();
}

// Opens the select popup under the clicked button. The control's index tells what is chosen: 1
// lists the groups of the current category, 0 the categories.
void JQ_AncientForceUI::OnClickCategoryGroupSet(Ref<engine::Object> vObj, Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vObj || !vCtrl) {
        return;
    }
    auto vPopup = AddDynamicUI(kCategoryPopup, vObj);
    if (!vPopup) {
        return;
    }
    auto vSelect = vPopup->GetComponent<JQ_SelectItemAtlasCtrl>();
    if (!vSelect) {
        DestroyUI(vPopup);
        return;
    }
    const auto* vList = CategoryList(m_eCurrentCategory);
    if (!vList) {
        return;
    }
    const int iPerClass = GroupsPerClass(m_eCurrentCategory);
    const int iIndex = vCtrl->a_iIndex();
    int iCount = 0;
    std::vector<std::string> vKeys;
    if (iIndex == 1) {
        iCount = iPerClass;
        for (int i = 0; i < iPerClass; ++i) {
            auto vRow = At(*vList, i);
            // A missing row still adds an empty key, so that each key's position stays equal to
            // its group index.
            vKeys.push_back(vRow ? vRow->a_strNameSetKey() : std::string());
        }
    } else if (iIndex == 0) {
        // The category button reuses the group count, one less: four with five groups.
        iCount = iPerClass - 1;
        vKeys = m_strCategoryKEYs;
    }
    vSelect->Init(iCount, vKeys, static_cast<std::uint8_t>(iIndex), true);
}

// Applies a popup choice; the type uses the same numbers as the buttons, 1 for a group and 0 for a
// category. Choosing the current entry again returns before any refresh. A new category keeps the
// group index, so group 3 stays group 3 there.
void JQ_AncientForceUI::ResetSelectEquip(std::uint8_t btType, int iSelect)
{
    if (btType == 1) {
        if (iSelect == m_iCurrentSelectGroup) {
            return;
        }
        m_iCurrentSelectGroup = iSelect;
    } else if (btType == 0) {
        // The popup counts from 0 and categories from 1, so entry 2 is category 3.
        const auto eCategory = static_cast<JQ_InfluenceType>(iSelect + 1);
        if (eCategory == m_eCurrentCategory) {
            return;
        }
        m_eCurrentCategory = eCategory;
        ResetCategoryLocalize();
        ResetCategoryAncientInfo();
    }
    ResetInforMation();
}

// Takes the candidate mark off the slots that still exist and empties each entry. The references
// do not keep a slot alive, so one may be gone by now. The array keeps its size, one entry per
// gear.
void JQ_AncientForceUI::DropCandidates()
{
    for (auto& vCandidate : m_vSaveReadyItem) {
        if (auto vSlot = vCandidate.TryLock()) {
            vSlot->AncientForceEquipItem(false);
        }
        vCandidate = nullptr;
    }
}

void JQ_AncientForceUI::OnPointClick(Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vCtrl) {
        return;
    }
    // Candidates belong to the group they were picked in; the new group's preview must
    // not wear them.
    DropCandidates();
    const int iIndex = vCtrl->a_iIndex();
    // Splits the flat icon index, the reverse of GetPointIndex. With 5 icons per category, icon 13
    // is category 13 / 5 + 1 = 3 and group 13 % 5 = 3.
    m_eCurrentCategory = static_cast<JQ_InfluenceType>(iIndex / m_iIconsPerCategory + 1);
    m_iCurrentSelectGroup = iIndex % m_iIconsPerCategory;
    ActiveDefaultMenu(false);
    ResetCategoryLocalize();
    ResetGroup(0);
    GetUseItem();
    EquipItem();
    ResetCategoryAncientInfo();
}

// The control's index is a category value here, not a flat icon index. The current category's
// passive just opens, another category's passive first switches the selection to that category,
// and the final passive opens without changing the category.
void JQ_AncientForceUI::OnPassiveClick(Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vCtrl || !m_vCharacterDB) {
        return;
    }
    const int iIndex = vCtrl->a_iIndex();
    if (iIndex == static_cast<int>(m_eCurrentCategory)) {
        m_eSkillInfoButtonTyep = JQ_SkillInfoType::skill_category_passive;
        OnSkillInfo(JQ_SkillInfoType::skill_category_passive);
    } else if (iIndex != static_cast<int>(JQ_InfluenceType::Final)) {
        // Another category's group: its preview must not wear this group's candidates.
        DropCandidates();
        m_eCurrentCategory = static_cast<JQ_InfluenceType>(iIndex);
        // Set before ResetGroup(1), whose ResetPoint(1) reads it to choose the category's passive
        // icon. The marker is then already in place, which is why this branch returns without the
        // ResetPoint at the end.
        m_eSkillInfoButtonTyep = JQ_SkillInfoType::skill_category_passive;
        ResetCategoryLocalize();
        ResetGroup(1);
        GetUseItem();
        EquipItem();
        ResetCategoryAncientInfo();
        OnSkillInfo(JQ_SkillInfoType::skill_category_passive);
        return;
    } else {
        m_eSkillInfoButtonTyep = JQ_SkillInfoType::skill_final_passive;
        OnSkillInfo(JQ_SkillInfoType::skill_final_passive);
        ResetSkillInfo(JQ_SkillInfoType::skill_final_passive);
    }
    ResetPoint(1);
}

// Opens the item list view and fills it for one kind of skill. The passive kinds stop after their
// skill info; the active kind goes on to the character info, the item slots and the turning
// weapon.
void JQ_AncientForceUI::OnSkillInfo(JQ_SkillInfoType eType)
{
    m_eSkillInfoButtonTyep = eType;
    ActiveDefaultMenu(true);
    ClearInventory();
    if (eType == JQ_SkillInfoType::skill_final_passive || eType == JQ_SkillInfoType::skill_category_passive) {
        ResetSkillInfo(eType);
        return;
    }
    if (eType != JQ_SkillInfoType::skill_active) {
        return;
    }
    SetActive(GetObject(JQ_AtlasObjectType::ui_inventory_chracterinfo), true);
    SetActive(GetObject(JQ_AtlasObjectType::skill_open_tab), false);
    auto vRecord = GetCurrentAncientForce();
    // The item slots are filled just for a group that has no record yet or is not liberated.
    if (!vRecord || !vRecord->a_bLiberate()) {
        ResetInventoryItem();
    }
    ResetSkillInfo(JQ_SkillInfoType::skill_active);
    SetActive(At(m_vWaeponSpawns, m_iCurrentCharacterIndex), true);
    m_bAutoRot = true;
    WaeponAutoRot();
}

// The control's index is cast directly, so the indexes set on the buttons must equal the
// JQ_SkillInfoType values.
void JQ_AncientForceUI::OnSkillInfoButton(Ref<JQ_IndexCtrl> vCtrl)
{
    if (vCtrl) {
        OnSkillInfo(static_cast<JQ_SkillInfoType>(vCtrl->a_iIndex()));
    }
}

// Switches between the two modes of the screen: the item list and the objects in m_vHideSetting
// are never set visible together here. Other methods read the mode back from the item list's
// active flag, so change it through this method.
void JQ_AncientForceUI::ActiveDefaultMenu(bool bActive)
{
    SetActive(GetObject(JQ_AtlasObjectType::ui_inventory_itemlist), bActive);
    for (const auto& vHide : m_vHideSetting) {
        SetActive(vHide, !bActive);
    }
}

// ---- Scroll views and small bindings ----

void JQ_AncientForceUI::ResetScrollView(JQ_AtlasScrollViewType eScrollViewType, int iItimeCount)
{
    auto vScroll = GetScrollView(eScrollViewType);
    if (!vScroll) {
        return;
    }
    if (eScrollViewType == JQ_AtlasScrollViewType::item_list) {
        const float fHeight = static_cast<float>(JQ_ScrollHeightType::item_list);
        // The view moves up and its clip offset moves down by the same height, so the two cancel
        // and the visible window stays in place while the content returns to its start.
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f, fHeight, 0.0f));
        if (const auto& vPanel = vScroll->GetPanel()) {
            vPanel->SetClipOffset(glm::vec2(0.0f, -fHeight));
        }
        // Ten items fit and leave the view fixed; the eleventh turns scrolling on.
        const bool bScroll = iItimeCount > kUnscrolledItems;
        if (!bScroll) {
            vScroll->DisableSpring();
        }
        vScroll->SetEnabled(bScroll);
    } else if (eScrollViewType == JQ_AtlasScrollViewType::ancientforceinfo) {
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f));
        if (const auto& vPanel = vScroll->GetPanel()) {
            vPanel->SetClipOffset(glm::vec2(0.0f, kInfoClipOffsetY));
        }
    }
    ResetLocalize();
}

// The count of 0 also switches off scrolling of the item list until it is reset with its real
// count.
void JQ_AncientForceUI::ResetAllScrollView()
{
    ResetScrollView(JQ_AtlasScrollViewType::ancientforceinfo, 0);
    ResetScrollView(JQ_AtlasScrollViewType::item_list, 0);
}

void JQ_AncientForceUI::ResetArrow(bool bActive)
{
    SetActive(GetObject(JQ_AtlasObjectType::arrow_l), bActive);
    SetActive(GetObject(JQ_AtlasObjectType::arrow_r), bActive);
}

void JQ_AncientForceUI::CheckAncientResponse()
{
    ResetSkillInfo(JQ_SkillInfoType::skill_active);
    ResetNewPoint();
}

void JQ_AncientForceUI::OnOpenMaterialStorage()
{
    auto vPopup = AddDynamicUI(JQ_AncientMaterialStorageCtrl::m_strPopup, m_vPopupUIs);
    if (!vPopup) {
        return;
    }
    auto vStorage = vPopup->GetComponent<JQ_AncientMaterialStorageCtrl>();
    if (!vStorage) {
        DestroyUI(vPopup);
        return;
    }
    vStorage->ResetCTRL(GetCurrentGroupID());
}

// Handles the one-button and two-button types. For another type no box opens, the result is null
// and the events passed in are dropped.
UIObject JQ_AncientForceUI::AncientMessageBox(JQ_MBType eType, const std::string& strMessage,
                                              std::vector<CallbackList> vEvents)
{
    if (eType == JQ_MBType::TwoButton) {
        return MessageBox(JQ_MBType::TwoButton, strMessage, {"text_key_ui_ok", "text_key_ui_cancel"},
                          std::move(vEvents), true);
    }
    if (eType == JQ_MBType::OneButton) {
        return MessageBox(JQ_MBType::OneButton, strMessage, {"text_key_ui_ok"}, std::move(vEvents), false);
    }
    return nullptr;
}

// ---- Menus under the shop result popup ----

void JQ_AncientForceUI::HideMenu(bool bActive)
{
    // The parameter says whether to hide, so true switches the menus off and false brings them
    // back.
    const bool bShow = !bActive;
    const auto iCount = m_vHideMenu.size();
    // The array is laid out in three ranges. Entries before default_count follow each call, those
    // up to front_count apply while the item list is closed, and the rest while it is open. Each
    // loop also checks the array's real size, so a shorter array is allowed.
    const auto iDefault = static_cast<std::size_t>(JQ_HideMenuType::default_count);
    const auto iFront = static_cast<std::size_t>(JQ_HideMenuType::front_count);
    for (std::size_t i = 0; i < iDefault && i < iCount; ++i) {
        SetActive(m_vHideMenu[i], bShow);
    }
    // The range is chosen from the state at the moment of the call. The item list must be in the
    // same state when the menus are shown again, or a different range is switched back on.
    if (IsShown(GetObject(JQ_AtlasObjectType::ui_inventory_itemlist))) {
        for (std::size_t i = iFront; i < iCount; ++i) {
            SetActive(m_vHideMenu[i], bShow);
        }
    } else {
        for (std::size_t i = iDefault; i < iFront && i < iCount; ++i) {
            SetActive(m_vHideMenu[i], bShow);
        }
    }
    if (m_vMissionCTRL) {
        SetActive(m_vMissionCTRL->GetObject(), bShow);
    }
    if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
        SetActive(vLetterBox->GetObject(), bShow);
    }
}

// ---- Back button ----

bool JQ_AncientForceUI::CloseTopPopup()
{
    auto vPopups = m_vPopupUIs.TryLock();
    if (!vPopups || vPopups->Children().empty()) {
        return false;
    }
    // The selector uses up the back press even while its flag forbids closing, so nothing behind
    // it reacts.
    if (auto vSelector = m_vUpgradeStoneSelectorCTRL.TryLock()) {
        if (vSelector->a_bBackButtonFlag()) {
            CloseUpgradeStoneSelector();
        }
        return true;
    }
    if (m_vMissionCTRL) {
        OnCloseAttendPopup();
        return true;
    }
    if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
        vLetterBox->CloseLetterbox();
        return true;
    }
    if (m_vArchiveCTRL) {
        OnCloseArchive();
        return true;
    }
    // A copy of the child list, because answering a box or destroying a popup may change the
    // original during the loops.
    const auto vChildren = vPopups->Children();
    // Message boxes are tried among all children before the material storage is considered, so a
    // box opened above the storage is answered first.
    for (const auto& vChild : vChildren) {
        if (AnswerBoxOnBack(vChild)) {
            return true;
        }
    }
    for (const auto& vChild : vChildren) {
        if (vChild && vChild->GetComponent<JQ_AncientMaterialStorageCtrl>()) {
            DestroyUI(vChild);
            return true;
        }
    }
    // Popups are open but none of them handles the press, so the caller goes on as if there were
    // none.
    return false;
}

// One press undoes one layer, from the front to the back: the shop result, then a popup, then the
// item list view, and last the screen itself. The press is ignored while the UI camera is missing
// or disabled, or without a back loader.
void JQ_AncientForceUI::OnTouchBackButton()
{
    if (!m_vUICamera || !m_vUICamera->IsEnabled() || !engine::Input::BackPressed() || !m_vBackLoader) {
        return;
    }
    if (auto vShopResult = m_vShopResultCtrl.TryLock()) {
        vShopResult->CheckShowPopup();
        return;
    }
    if (CloseTopPopup()) {
        return;
    }
    if (!IsShown(GetObject(JQ_AtlasObjectType::ui_inventory_itemlist))) {
        m_vBackLoader->GoBACK();
        return;
    }
    // Undoes what OnSkillInfo showed for the active skill, then returns to the default menu.
    // ResetGroup(0) moves the marker from a passive icon back to the selected group and scrolls
    // the info to the top.
    SetActive(GetObject(JQ_AtlasObjectType::ui_inventory_chracterinfo), false);
    SetActive(GetObject(JQ_AtlasObjectType::skill_open_tab), true);
    SetActive(At(m_vWaeponSpawns, m_iCurrentCharacterIndex), false);
    SaveReadyItemClear();
    ActiveDefaultMenu(false);
    ResetGroup(0);
}
