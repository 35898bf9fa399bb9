/*
 * Runs an item atlas screen, where the user browses category, group, set and character class and
 * sees the matching items worn by a character model. The selection is a handful of index fields:
 * GetUseItem filters the item rows for them into m_vClassItem, EquipItem builds m_vGEARs from
 * those rows, and ItemEquipCharacterInfo puts the gear on the model and refreshes the panels.
 * After the selection changes, GetUseItem must therefore run before EquipItem. A change of grade
 * or level keeps the rows, edits the existing gear and goes straight to ItemEquipCharacterInfo.
 * Groups, sets and classes count from 0, while categories, grades and levels count from 1.
 */
#include "game/inventory/JQ_ItemAtlasUI.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_Util.h"
#include "game/inventory/JQ_ChemiPackgeData.h"
#include "game/inventory/JQ_ChemistrySetEffectCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_SelectItemAtlasCtrl.h"
#include "game/inventory/JQ_StatusScreenCtrl.h"
#include "game/inventory/JQ_StatusType.h"
#include "game/inventory/JQ_UserItemInfoCtrl.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_WebPopupData.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_ItemAtlasUI, FIELD(m_vChemiLine), FIELD(m_vUserItemInfoCtrl), FIELD(m_vEquipStateName),
                FIELD(m_vEquipStateValue), FIELD(m_vChemistryName), FIELD(m_vChemistryValue),
                FIELD(m_vElementColor), FIELD(m_vCharacterVisible), FIELD(m_vCharSLOTs),
                FIELD(m_vCharacterSelectButton), FIELD(m_vElementNameIcon), FIELD(m_vElementValueIcon),
                FIELD(m_vItemCtrl), FIELD(m_vGradeColorSprite), FIELD(m_vGrid), FIELD(m_vObject),
                FIELD(m_vLabel), FIELD(m_vLocalize), FIELD(m_vSprite), FIELD(m_vScrollView),
                FIELD(m_vHideSetting), FIELD(m_vChemiPackageBuyButton), FIELD(m_vChemiPackageNotForSale),
                METHOD(OnClickSelectCharClass), METHOD(CategoryLeftButtonUpdate),
                METHOD(CategoryRightButtonUpdate), METHOD(OnClickCategoryGroupSet), METHOD(OnClickStatusMenu),
                METHOD(PickSET), METHOD(Changelayers), METHOD(OnDrag), METHOD(ActiveDefaultMenu),
                METHOD(OnClickChemiPackage), METHOD(OnClickQuestionMark), METHOD(ChangeShowType),
                METHOD(OnAPIShopPurchase), METHOD(HideMenu))

namespace {

constexpr const char* kStatusScreen = "Prefabs/UI/Common/popup_screen";
constexpr const char* kSelectPopup = "Prefabs/UI/Common/popup_select_item_category";
// Models are hidden by moving them to another layer, not by deactivating them, so a hidden class
// keeps its objects active.
constexpr const char* kLayerShown = "Default";
constexpr const char* kLayerHidden = "TransparentFX";
// The highest grade, the one whose levels run to 40.
constexpr int kTopGrade = 8;
constexpr int kTopGradeLevels = 40;
// The level count for the grades below the top one, and also the level a basic atlas starts at.
constexpr int kLevels = 20;
constexpr int kSpawnAnimID = 110;

// An arrow at its end keeps its place and collider; only its picture goes.
void SetSpriteOn(const Ref<engine::Sprite>& vSprite, bool bOn)
{
    if (vSprite) {
        vSprite->SetEnabled(bOn);
    }
}

std::string GradeKey(int iGrade)
{
    return "text_key_rarity" + std::to_string(iGrade);
}

} // namespace

// The key lists are read by position, so their order matters: category keys by the category's
// value minus 1, class keys by the selected class index. The starting category is overwritten when
// a package atlas picks at random or when popup data is waiting.
JQ_ItemAtlasUI::JQ_ItemAtlasUI()
    : m_strCategoryKEYs{"text_key_item_category_01", "text_key_item_category_02", "text_key_item_category_03",
                        "text_key_item_category_04"},
      m_vElementAPKey{"text_key_item_elementAP_fire", "text_key_item_elementAP_ice",
                      "text_key_item_elementAP_thunder", "text_key_item_elementAP_poison",
                      "text_key_item_elementAP_dark"},
      m_vElementDPKey{"text_key_item_elementDP_fire", "text_key_item_elementDP_ice",
                      "text_key_item_elementDP_thunder", "text_key_item_elementDP_poison",
                      "text_key_item_elementDP_dark"},
      m_vCharacterClassTypeKey{"text_key_berserker", "text_key_assassin", "text_key_warlock"},
      m_eCurrentSelectCategory(JQ_InfluenceType::Andarasa),
      m_vChemiPackageDATA(Shared<JQ_ChemiPackgeData>::Make())
{
}

// Holds a preselected category, group and set until InitWebData takes them during OnStart, so it
// has to be called before the first frame to have an effect there.
void JQ_ItemAtlasUI::a_vWebPopupData(Shared<JQ_WebPopupData> vData)
{
    m_vWebPopupData = std::move(vData);
}

// ---- Rows and template arrays ----

int JQ_ItemAtlasUI::GroupsPerClass(JQ_InfluenceType eCategory)
{
    const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    auto vFound = dicCategory.find(eCategory);
    if (vFound == dicCategory.end()) {
        return 0;
    }
    return static_cast<int>(vFound->second.size()) / m_iCharacterClassCount;
}

// Uses the group index without a class offset, so it reads from the first class's block whichever
// class is selected. ClassGroupRow is the variant that follows the class. A category that is not
// in the dictionary or a negative group gives null.
Shared<JQ_ItemGroupData> JQ_ItemAtlasUI::GroupRow() const
{
    const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    auto vFound = dicCategory.find(m_eCurrentSelectCategory);
    if (vFound == dicCategory.end() || m_iCurrentSelectGroup < 0) {
        return nullptr;
    }
    return At(vFound->second, m_iCurrentSelectGroup);
}

Shared<JQ_ItemGroupData> JQ_ItemAtlasUI::ClassGroupRow() const
{
    const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    auto vFound = dicCategory.find(m_eCurrentSelectCategory);
    if (vFound == dicCategory.end() || m_iCurrentSelectGroup < 0) {
        return nullptr;
    }
    const int iPerClass = static_cast<int>(vFound->second.size()) / m_iCharacterClassCount;
    // Skips the blocks of the earlier classes. With 12 rows, 3 classes, class index 2 and group 1,
    // a block is 4 rows and the row is 2 * 4 + 1 = 9.
    return At(vFound->second, m_iCurrentSelectCharacter * iPerClass + m_iCurrentSelectGroup);
}

// The range check comes before the cast to an unsigned index, where a negative value would turn
// into a huge one. The reference can also be empty when no unit was created for the class, so
// callers test it or lock it first.
Ref<JQ_CharacterCtrl> JQ_ItemAtlasUI::a_vSelectedChar() const
{
    if (m_iCurrentSelectCharacter < 0 || m_iCurrentSelectCharacter >= m_iCharacterClassCount) {
        return nullptr;
    }
    return m_vMainChar[static_cast<std::size_t>(m_iCurrentSelectCharacter)];
}

// Returns a reference and so has no way to report a bad class; the clamp makes sure there is an
// array to refer to.
const std::array<int, JQ_ItemAtlasUI::m_iBaseStatCount>& JQ_ItemAtlasUI::a_iBaseStat() const
{
    const int iClass = std::clamp(m_iCurrentSelectCharacter, 0, m_iCharacterClassCount - 1);
    return m_iBaseStat[static_cast<std::size_t>(iClass)];
}

Shared<JQ_CharacterDB> JQ_ItemAtlasUI::SelectedDB() const
{
    auto vChar = a_vSelectedChar().TryLock();
    return vChar ? vChar->a_vCharacterDB() : nullptr;
}

// The enumerator's numeric value is the position in the array, here and in the five getters below.
// Reordering an enum without reordering its array would hand out the wrong widget.
Ref<engine::Grid> JQ_ItemAtlasUI::GetGrid(JQ_AtlasGridType eType) const
{
    return At(m_vGrid, static_cast<std::size_t>(eType));
}

Ref<engine::Object> JQ_ItemAtlasUI::GetObject(JQ_AtlasObjectType eType) const
{
    return At(m_vObject, static_cast<std::size_t>(eType));
}

Ref<engine::Label> JQ_ItemAtlasUI::GetLabel(JQ_AtlasLabelType eType) const
{
    return At(m_vLabel, static_cast<std::size_t>(eType));
}

Ref<engine::Localize> JQ_ItemAtlasUI::GetLocalize(JQ_AtlasLocalizeType eType) const
{
    return At(m_vLocalize, static_cast<std::size_t>(eType));
}

Ref<engine::Sprite> JQ_ItemAtlasUI::GetSprite(JQ_AtlasSpriteType eType) const
{
    return At(m_vSprite, static_cast<std::size_t>(eType));
}

Ref<engine::ScrollView> JQ_ItemAtlasUI::GetScrollView(JQ_AtlasScrollViewType eType) const
{
    return At(m_vScrollView, static_cast<std::size_t>(eType));
}

// ---- First frame ----

void JQ_ItemAtlasUI::OnStart()
{
    JQ_UIBaseEx::OnStart();
    // The order matters. InitAtlasType may pick a random selection, InitWebData then replaces it
    // with a requested one, Init writes the titles from the result, and InitChar creates the
    // models that EquipItem needs to dress.
    InitAtlasType();
    InitWebData();
    Init();
    InitChar();
    SetVisibleCharacter();
    GetUseItem();
    EquipItem();
    if (a_vSelectedChar()) {
        ItemEquipCharacterInfo();
    }
    if (m_vTopMenu) {
        m_vTopMenu->SetNewSkillMARK(m_bHasNewSKILL, m_bNewSkillCheckAtOnce);
    }
}

void JQ_ItemAtlasUI::InitAtlasType()
{
    const JQ_AtlasType eType = m_eAtlasType;
    const bool bPackage = eType == JQ_AtlasType::package;
    SetActive(GetObject(JQ_AtlasObjectType::obj_basic), eType == JQ_AtlasType::basic);
    SetActive(GetObject(JQ_AtlasObjectType::obj_package), bPackage);
    if (auto vExplain = GetLabel(JQ_AtlasLabelType::chemi_package_explain)) {
        vExplain->SetEnabled(bPackage);
    }
    SetActive(GetObject(JQ_AtlasObjectType::chemi_value_outline), bPackage);
    SetActive(GetObject(JQ_AtlasObjectType::chemi_link_btn), bPackage);
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::chemistry_effect_title),
                     bPackage ? "text_key_ui_chemishop_effect_upper_value"
                              : "text_key_ui_chemi_effect_upper_value");
    // The grade counts from 1 here and is lowered by 1 wherever it is cast to JQ_ItemGradeType. A
    // package opens at grade 4 and level 1, the other types at grade 5 and level 20.
    m_iCurrentSelectGrade = bPackage ? 4 : 5;
    m_iCurrentSelectLevel = bPackage ? 1 : kLevels;
    // Without a top menu the method ends here, with grade and level already set but before the
    // random pick, so a package then keeps the selection it had.
    if (!m_vTopMenu) {
        return;
    }
    if (bPackage) {
        PickCurrentVAR();
        m_vTopMenu->a_eMenuType(JQ_MenuStyle::ChemiPackage);
        m_vTopMenu->ResetMenuStyle();
    } else if (eType == JQ_AtlasType::basic) {
        m_vTopMenu->a_eMenuType(JQ_MenuStyle::Book);
        m_vTopMenu->ResetMenuStyle();
    }
    m_vTopMenu->ResetTitleText();
}

// Without popup data the current selection stands. With it, all three indexes are replaced
// together, since a group or set index has meaning only within its category.
void JQ_ItemAtlasUI::InitWebData()
{
    if (!m_vWebPopupData) {
        return;
    }
    m_eCurrentSelectCategory = static_cast<JQ_InfluenceType>(m_vWebPopupData->a_iCategory());
    m_iCurrentSelectGroup = m_vWebPopupData->a_iGroupID();
    m_iCurrentSelectSet = m_vWebPopupData->a_iSetID();
    // Dropping the data makes the request count once; a later call would leave the user's own
    // selection alone.
    m_vWebPopupData = nullptr;
}

void JQ_ItemAtlasUI::Init()
{
    auto vDB = JQ_GlobalChartMGR::CurrentCharacter();
    // Class IDs start at 1 and the selection at 0, so ID 3 becomes index 2. With no current
    // character the first class is shown.
    const int iClassID = vDB ? vDB->a_iID() : 1;
    m_iCurrentSelectCharacter = std::clamp(iClassID - 1, 0, m_iCharacterClassCount - 1);
    // At either end of the class list the arrow pointing outwards loses its picture: arrow 1 at
    // the last class, arrow 0 at the first. A class in the middle keeps both.
    if (iClassID == m_iCharacterClassCount) {
        SetSpriteOn(At(m_vCharacterSelectButton, 1), false);
    } else if (iClassID == 1) {
        SetSpriteOn(At(m_vCharacterSelectButton, 0), false);
    }
    SettingGradeLevelUpgradeLocalize();
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::character_class_title),
                     At(m_vCharacterClassTypeKey, m_iCurrentSelectCharacter));
    ResetCategoryLocalize();
    if (auto vGroup = GroupRow()) {
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::group_localize), vGroup->a_strNameSetKey());
    }
    ResetSetInfo();
}

// Creates one model per class up front, so that switching class later needs just a layer change
// and new gear. A slot that already holds a unit is kept, and a class without a row or a unit is
// skipped and leaves its slot as it was.
void JQ_ItemAtlasUI::InitChar()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    for (int i = 0; i < m_iCharacterClassCount; ++i) {
        auto vClassRow = vChartMGR ? vChartMGR->GetData<JQ_ClassData>(JQ_ChartType::Class, i + 1) : nullptr;
        auto vDB = vClassRow ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow) : nullptr;
        auto& vSlot = m_vMainChar[static_cast<std::size_t>(i)];
        if (!vSlot && vDB) {
            m_iSpawnAnimID = kSpawnAnimID;
            vSlot = CreateUnit(vDB, nullptr, JQ_UnitType::Char, glm::vec3(0.0f), glm::vec3(0.0f),
                               glm::vec3(0.0f), true, 0)
                        .As<JQ_CharacterCtrl>();
        }
        auto vChar = vSlot.TryLock();
        if (!vChar) {
            continue;
        }
        auto vRoot = vChar->a_vROOT() ? vChar->a_vROOT() : vChar->GetObject();
        if (auto vStand = At(m_vCharSLOTs, i)) {
            vRoot->SetParent(vStand, false);
        }
        // Read after the root has been placed on its stand, because the world scale includes the
        // parents. Particles take one number, so the largest axis is used: a scale of (1, 2, 1)
        // gives 2.
        const glm::vec3 vScale = vRoot->LossyScale();
        vChar->ResetParticleSCALEs(std::max({vScale.x, vScale.y, vScale.z}));
        vChar->a_bUseNavMesh(false);
        // Every class keeps its own bare stats: a class arrow compares against them.
        if (auto vCharDB = vChar->a_vCharacterDB()) {
            // The stats are recalculated and copied here, before OnStart reaches EquipItem, so the
            // stored values hold no atlas gear. Moving this after equipping would spoil the basis
            // for comparison.
            vCharDB->UpdateSTATs();
            auto& vBase = m_iBaseStat[static_cast<std::size_t>(i)];
            for (int s = 0; s < m_iBaseStatCount; ++s) {
                vBase[static_cast<std::size_t>(s)] = vCharDB->GetSTAT(static_cast<JQ_StatType>(s));
            }
        }
    }
}

// Goes through the whole subtree because each object carries its own layer; setting the root alone
// would leave its children where they were. An empty reference ends the recursion quietly.
void JQ_ItemAtlasUI::ChangeObjectlayers(const Ref<engine::Object>& go, const std::string& strLayer)
{
    if (!go) {
        return;
    }
    go->SetLayer(strLayer);
    for (const auto& vChild : go->Children()) {
        ChangeObjectlayers(vChild, strLayer);
    }
}

void JQ_ItemAtlasUI::Changelayers(Ref<engine::Object> go, std::string name)
{
    ChangeObjectlayers(go, name);
}

void JQ_ItemAtlasUI::SetVisibleCharacter()
{
    for (int i = 0; i < m_iCharacterClassCount; ++i) {
        ChangeObjectlayers(At(m_vCharacterVisible, i),
                           i == m_iCurrentSelectCharacter ? kLayerShown : kLayerHidden);
    }
}

// Changes just the fields and refreshes nothing, which lets InitAtlasType call it before titles
// and models are ready. PickSET adds the refresh for use on a running screen.
void JQ_ItemAtlasUI::PickCurrentVAR()
{
    const int iCategories = static_cast<int>(JQ_ItemGroupData::a_dicCategoryDATA().size());
    // Valid categories run from 1 to the dictionary size minus 1, so the 1 is added after the
    // draw. The category has to be chosen first, since the range of the group draw on the next
    // line depends on it.
    m_eCurrentSelectCategory = static_cast<JQ_InfluenceType>(1 + JQ_Util::Random(iCategories - 1));
    m_iCurrentSelectGroup = JQ_Util::Random(GroupsPerClass(m_eCurrentSelectCategory));
    m_iCurrentSelectSet = JQ_Util::Random(2);
}

void JQ_ItemAtlasUI::PickSET()
{
    PickCurrentVAR();
    ResetCategoryLocalize();
    RefreshSelection();
}

// Leaves out the category title, so a caller that changes the category calls ResetCategoryLocalize
// itself.
void JQ_ItemAtlasUI::RefreshSelection()
{
    ResetGroupInfo();
    ResetSetInfo();
    GetUseItem();
    EquipItem();
}

// ---- The set on show ----

void JQ_ItemAtlasUI::GetUseItem()
{
    // All three lists are emptied before the group is looked up. If there is no group row they
    // stay empty, and the next EquipItem clears every gear slot instead of keeping the previous
    // set.
    m_vOutputItemIndex.clear();
    m_vOutput.clear();
    m_vClassItem.clear();
    auto vGroup = ClassGroupRow();
    if (!vGroup) {
        return;
    }
    // Package and book items come from separate lists, so the same group and set can give
    // different rows depending on the atlas type.
    const auto& vItems = m_eAtlasType == JQ_AtlasType::package ? JQ_ItemData::a_vSpecialItemData()
                                                               : JQ_ItemData::a_vBookItemData();
    for (const auto& vRow : vItems) {
        if (vRow && vRow->a_btSetID() == m_iCurrentSelectSet && vRow->a_iSetGroup() == vGroup->a_iID()) {
            m_vClassItem.push_back(vRow);
        }
    }
    // Keeps one stat list per row, in the same order as m_vClassItem, so an index into one is
    // valid for the other.
    for (const auto& vRow : m_vClassItem) {
        m_vOutputItemIndex.push_back(vRow->a_vUseSTATs());
    }
    // A row holds up to three use stats; only its own entries count.
    for (const auto& vStats : m_vOutputItemIndex) {
        const std::size_t iCount = std::min<std::size_t>(vStats.size(), m_iCharacterClassCount);
        for (std::size_t k = 0; k < iCount; ++k) {
            // Keeps the first appearance of each stat and its order: rows with stats {1, 2} and
            // {2, 3} give 1, 2, 3.
            if (std::find(m_vOutput.begin(), m_vOutput.end(), vStats[k]) == m_vOutput.end()) {
                m_vOutput.push_back(vStats[k]);
            }
        }
    }
}

// Builds new gear for all slots from m_vClassItem, with the grade and level now selected. At grade
// 5 the gear receives enum value 4, while the level is passed on unchanged.
void JQ_ItemAtlasUI::EquipItem()
{
    for (std::size_t i = 0; i < m_vGEARs.size(); ++i) {
        // A set shorter than ten rows leaves the rest of the slots empty.
        auto vRow = At(m_vClassItem, i);
        auto vGear = vRow ? JQ_ItemBase::CreateItem<JQ_GearItem>(vRow) : nullptr;
        if (vGear) {
            vGear->a_eGrade(static_cast<JQ_ItemGradeType>(m_iCurrentSelectGrade - 1));
            vGear->a_iUpgrade(m_iCurrentSelectLevel);
        }
        m_vGEARs[i] = vGear;
    }
    if (a_vSelectedChar()) {
        ItemEquipCharacterInfo();
    }
}

// Shared last step of every change of set, class, grade or level. The panels are refreshed even
// when no model is available, so titles and icons still follow the selection.
void JQ_ItemAtlasUI::ItemEquipCharacterInfo()
{
    auto vFirst = At(m_vClassItem, 0);
    // Without a first row there is no element to show: the panels take the first one.
    const JQ_ElementType eElement = vFirst ? vFirst->a_eElementType() : JQ_ElementType::Fire;
    auto vChar = a_vSelectedChar().TryLock();
    auto vDB = vChar ? vChar->a_vCharacterDB() : nullptr;
    if (vChar && vDB) {
        vChar->ResetHideMesh(nullptr);
        const auto eChemiGrade = static_cast<JQ_ItemGradeType>(m_iCurrentSelectGrade - 1);
        for (const auto& vGear : m_vGEARs) {
            if (!vGear) {
                continue;
            }
            // Each piece works out its own stats before it is handed to the character data, and
            // the character's totals follow once all pieces are on. The panel updates come last,
            // so they run after the totals have been renewed.
            vGear->UpdateSTATs();
            vDB->EquipGEAR(vGear);
            vChar->EquipGear(vGear, eChemiGrade, nullptr);
        }
        vChar->ResetChemiFXs(vDB);
        vDB->UpdateSTATs();
    }
    ResetChemiPackageCost();
    ResetEquipItem();
    ResetChemiLine();
    ResetGradeColorSprite();
    ResetGearExplain();
    ResetChemiMainLabel(eElement);
    ResetElementIcon(At(m_vChemistryName, 0), At(m_vChemistryName, 1), eElement);
    // The set chooser's mark shows the element of the set on show, not the template's.
    if (vFirst) {
        ResetElementIcon(eElement);
    }
    ResetChemiSubLabel();
    ResetCurrentStat(eElement);
}

// ---- Titles ----

void JQ_ItemAtlasUI::SettingGradeLevelUpgradeLocalize()
{
    ResetFormatKEY(GetLabel(JQ_AtlasLabelType::level_title), "text_key_ui_format_level",
                   {m_iCurrentSelectLevel});
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::grade_title_select), GradeKey(m_iCurrentSelectGrade));
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::grade_title_current), GradeKey(m_iCurrentSelectGrade));
}

void JQ_ItemAtlasUI::ResetCategoryLocalize()
{
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::category_localize),
                     At(m_strCategoryKEYs, static_cast<int>(m_eCurrentSelectCategory) - 1));
}

void JQ_ItemAtlasUI::ResetGroupInfo()
{
    if (auto vGroup = ClassGroupRow()) {
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::group_localize), vGroup->a_strNameSetKey());
    }
}

// The set index chooses between the two element names stored on one group row: 0 takes the first,
// and other values take the second.
void JQ_ItemAtlasUI::ResetSetInfo()
{
    if (auto vGroup = GroupRow()) {
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::set_localize),
                         m_iCurrentSelectSet == 0 ? vGroup->a_strSetElementKey1()
                                                  : vGroup->a_strSetElementKey2());
    }
}

// ---- Browsing ----

void JQ_ItemAtlasUI::CategoryRightButtonUpdate()
{
    if (m_iCurrentSelectSet == 0) {
        ResetSetUpdate(1);
        return;
    }
    const int iCategories = static_cast<int>(JQ_ItemGroupData::a_dicCategoryDATA().size());
    int iCategory = static_cast<int>(m_eCurrentSelectCategory);
    // The end of the last category wraps round to the very first entry, category 1 with group 0
    // and set 0.
    if (iCategory == iCategories - 1 &&
        m_iCurrentSelectGroup + 1 == GroupsPerClass(JQ_InfluenceType::Andarasa)) {
        iCategory = 1;
        m_iCurrentSelectGroup = 0;
        m_iCurrentSelectSet = 0;
    } else {
        // The set must go back to 0 before ResetGroupUpdate, because that call loads and equips
        // the new selection at once.
        m_iCurrentSelectSet = 0;
        if (m_iCurrentSelectGroup < GroupsPerClass(m_eCurrentSelectCategory) - 1) {
            ResetGroupUpdate(1);
            return;
        }
        m_iCurrentSelectGroup = 0;
        ++iCategory;
    }
    m_eCurrentSelectCategory = static_cast<JQ_InfluenceType>(std::min(iCategory, iCategories - 1));
    ResetCategoryLocalize();
    RefreshSelection();
}

// Walks the same path backwards, so it enters the previous group at its second set.
void JQ_ItemAtlasUI::CategoryLeftButtonUpdate()
{
    if (m_iCurrentSelectSet == 1) {
        ResetSetUpdate(0);
        return;
    }
    m_iCurrentSelectSet = 1;
    const int iCategories = static_cast<int>(JQ_ItemGroupData::a_dicCategoryDATA().size());
    int iCategory = static_cast<int>(m_eCurrentSelectCategory);
    int iGroups = 0;
    if (iCategory == 1 && m_iCurrentSelectGroup == 0) {
        // One past the last category on purpose, because 1 is subtracted below. With a dictionary
        // of 5 entries this gives 5 - 1 = 4, the last category, and with 4 groups the group index
        // becomes 3.
        iCategory = iCategories;
        iGroups = GroupsPerClass(JQ_InfluenceType::Andarasa);
    } else if (m_iCurrentSelectGroup >= 1) {
        ResetGroupUpdate(0);
        return;
    } else {
        iGroups = GroupsPerClass(m_eCurrentSelectCategory);
    }
    m_iCurrentSelectGroup = iGroups - 1;
    m_eCurrentSelectCategory = static_cast<JQ_InfluenceType>(std::min(iCategory - 1, iCategories - 1));
    ResetCategoryLocalize();
    RefreshSelection();
}

void JQ_ItemAtlasUI::ResetGroupUpdate(int iSelect)
{
    if (iSelect == 1) {
        // Stepping up has no limit here; CategoryRightButtonUpdate checks that another group
        // exists before it calls. Stepping down stops at 0.
        ++m_iCurrentSelectGroup;
    } else if (iSelect == 0 && m_iCurrentSelectGroup > 0) {
        --m_iCurrentSelectGroup;
    }
    RefreshSelection();
}

// Takes the wanted set, 0 or 1, and moves one step towards it. Category and group stay the same,
// so their titles are left alone, and asking for the set already on show does no work.
void JQ_ItemAtlasUI::ResetSetUpdate(int iSelect)
{
    if (iSelect == m_iCurrentSelectSet) {
        return;
    }
    m_iCurrentSelectSet += iSelect == 1 ? 1 : -1;
    ResetSetInfo();
    GetUseItem();
    EquipItem();
}

void JQ_ItemAtlasUI::OnClickCategoryGroupSet(Ref<engine::Object> vObj, Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vObj || !vCtrl) {
        return;
    }
    auto vPopup = AddDynamicUI(kSelectPopup, vObj);
    if (!vPopup) {
        return;
    }
    // The choosers stand near the screen's top and right edges: the board, taller and
    // wider than the room beside them, opens in the middle of the screen instead.
    if (auto vRoot = a_vRootUI().TryLock()) {
        vPopup->SetPosition(vRoot->Position());
    }
    auto vSelect = vPopup->GetComponent<JQ_SelectItemAtlasCtrl>();
    if (!vSelect) {
        // A popup without the chooser component could not be filled, so it is removed again rather
        // than left on screen.
        DestroyUI(vPopup);
        return;
    }
    std::vector<std::string> vKeys;
    int iCount = 0;
    std::uint8_t btType = 0;
    auto vGroup = GroupRow();
    // The button's index says what is being chosen: 0 the category, 1 the group, 2 the set. The
    // same numbers go to the popup as btType, and ResetSelectEquip reads its own btType by the
    // same code.
    switch (vCtrl->a_iIndex()) {
    case 2:
        if (vGroup) {
            vKeys = {vGroup->a_strSetElementKey1(), vGroup->a_strSetElementKey2()};
        }
        iCount = 2;
        btType = 2;
        break;
    case 1: {
        iCount = GroupsPerClass(m_eCurrentSelectCategory);
        const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
        if (auto vFound = dicCategory.find(m_eCurrentSelectCategory); vFound != dicCategory.end()) {
            for (int i = 0; i < iCount; ++i) {
                auto vRow = At(vFound->second, i);
                // A missing row still adds an empty key, which keeps each key's position equal to
                // its group index.
                vKeys.push_back(vRow ? vRow->a_strNameSetKey() : std::string());
            }
        }
        btType = 1;
        break;
    }
    case 0:
        vKeys = m_strCategoryKEYs;
        iCount = GroupsPerClass(m_eCurrentSelectCategory) - 1;
        btType = 0;
        break;
    default:
        return;
    }
    vSelect->Init(iCount, vKeys, btType, false);
}

// Applies a choice given as a position counted from 0. For a category 1 is added, so position 2
// selects category 3; groups and sets are used as they are.
void JQ_ItemAtlasUI::ResetSelectEquip(std::uint8_t btType, int iSelect)
{
    switch (btType) {
    case 2:
        m_iCurrentSelectSet = iSelect;
        break;
    case 1:
        m_iCurrentSelectGroup = iSelect;
        ResetGroupInfo();
        break;
    case 0:
        m_eCurrentSelectCategory = static_cast<JQ_InfluenceType>(iSelect + 1);
        ResetCategoryLocalize();
        // The group index is unchanged, but in another category it points to a different row, so
        // the group title has to be written again.
        ResetGroupInfo();
        break;
    default:
        break;
    }
    ResetSetInfo();
    GetUseItem();
    EquipItem();
}

// The arrow indexes are 0 for the previous class and 2 for the next, which are also the class
// indexes at those ends. A click whose index equals the selected class therefore means there is
// nowhere further to go.
void JQ_ItemAtlasUI::OnClickSelectCharClass(Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vCtrl || vCtrl->a_iIndex() == m_iCurrentSelectCharacter) {
        return;
    }
    for (const auto& vArrow : m_vCharacterSelectButton) {
        SetSpriteOn(vArrow, true);
    }
    const int iIndex = vCtrl->a_iIndex();
    m_iCurrentSelectCharacter += iIndex == 2 ? 1 : (iIndex == 0 ? -1 : 0);
    m_iCurrentSelectCharacter = std::clamp(m_iCurrentSelectCharacter, 0, m_iCharacterClassCount - 1);
    // From class 0 the next arrow (2) leads to class 1 and keeps its picture, as 1 differs from 2.
    // Another click leads to class 2, which matches, and the picture goes. Both arrows were
    // switched on above, so the opposite one comes back after leaving its end.
    SetSpriteOn(vCtrl->GetObject()->GetComponent<engine::Sprite>(), m_iCurrentSelectCharacter != iIndex);
    const std::array<float, m_iCharacterClassCount> fTurns{0.0f, 180.0f, 0.0f};
    // Every model goes back to its starting angle, so a turn made by OnDrag does not remain when
    // that class is shown again. The class in the middle starts half a turn round.
    for (int i = 0; i < m_iCharacterClassCount; ++i) {
        auto vChar = m_vMainChar[static_cast<std::size_t>(i)].TryLock();
        if (auto vRoot = vChar ? vChar->a_vROOT() : nullptr) {
            vRoot->SetLocalEulerAngles(glm::vec3(0.0f, fTurns[static_cast<std::size_t>(i)], 0.0f));
        }
    }
    SetVisibleCharacter();
    // The class is part of the row lookup in ClassGroupRow, so the same group and set lead to
    // other items after a switch.
    GetUseItem();
    EquipItem();
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::character_class_title),
                     At(m_vCharacterClassTypeKey, m_iCurrentSelectCharacter));
}

// ---- Grade and level ----

void JQ_ItemAtlasUI::OnClickStatusMenu(Ref<engine::Object> vParent, Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vParent || !vCtrl) {
        return;
    }
    // The button's index is cast directly to JQ_StatusType, so the indexes set on the buttons have
    // to match that enum's values.
    AddStatusItem(static_cast<JQ_StatusType>(vCtrl->a_iIndex()), vParent);
    ActiveDefaultMenu(false);
}

void JQ_ItemAtlasUI::AddStatusItem(JQ_StatusType eType, Ref<engine::Object> vObj)
{
    auto vPopup = AddDynamicUI(kStatusScreen, vObj);
    if (!vPopup) {
        return;
    }
    auto vScreen = vPopup->GetComponent<JQ_StatusScreenCtrl>();
    if (!vScreen) {
        DestroyUI(vPopup);
        return;
    }
    // Remembered once the screen component has been found, so m_vStatusItem gains no popup that
    // was just destroyed.
    m_vStatusItem.push_back(vPopup);
    vScreen->ResetStatusScreenCtrl(eType);
}

void JQ_ItemAtlasUI::SelectStatusButton(int iIndex, JQ_StatusType eType)
{
    if (eType == JQ_StatusType::level) {
        UpdateLevelButton(iIndex);
    } else if (eType == JQ_StatusType::grade) {
        UpdateGradeButton(iIndex);
    }
}

// Takes the grade counted from 1. The gear objects are kept and given the new grade, and then
// equipped again, so no rows are reloaded.
void JQ_ItemAtlasUI::UpdateGradeButton(int iIndex)
{
    if (!a_vSelectedChar()) {
        return;
    }
    m_iCurrentSelectGrade = iIndex;
    const int iLevels = iIndex == kTopGrade ? kTopGradeLevels : kLevels;
    JQ_StatusScreenCtrl::a_iLevelItemCount(iLevels);
    // Levels above 20 exist for the top grade alone. Going from grade 8 at level 35 to grade 5
    // makes iLevels 20, and UpdateLevelButton(20) brings the gear down with it.
    if (m_iCurrentSelectLevel > kLevels) {
        m_iCurrentSelectLevel = iLevels;
        UpdateLevelButton(iLevels);
    }
    for (const auto& vGear : m_vGEARs) {
        if (vGear) {
            vGear->a_eGrade(static_cast<JQ_ItemGradeType>(m_iCurrentSelectGrade - 1));
        }
    }
    // Needed even if the level step above has already refreshed the character, because the gear
    // did not have its new grade at that point.
    ItemEquipCharacterInfo();
    // The item list is updated just while it is open.
    if (auto vList = GetObject(JQ_AtlasObjectType::ui_inventory_itemlist); vList && vList->IsActiveSelf()) {
        ChangeItem(JQ_ChangeType::grade);
    }
}

void JQ_ItemAtlasUI::UpdateLevelButton(int iIndex)
{
    if (!a_vSelectedChar()) {
        return;
    }
    // Stored as well as written to the gear, since EquipItem reads this field when it builds the
    // gear of the next set.
    m_iCurrentSelectLevel = iIndex;
    for (const auto& vGear : m_vGEARs) {
        if (vGear) {
            vGear->a_iUpgrade(m_iCurrentSelectLevel);
        }
    }
    ItemEquipCharacterInfo();
    if (auto vList = GetObject(JQ_AtlasObjectType::ui_inventory_itemlist); vList && vList->IsActiveSelf()) {
        ChangeItem(JQ_ChangeType::level);
    }
}

// ---- Turning, hiding, back key ----

void JQ_ItemAtlasUI::OnDrag(float fDeltaX, float fDeltaY)
{
    auto vChar = a_vSelectedChar().TryLock();
    auto vRoot = vChar ? vChar->a_vROOT() : nullptr;
    if (!vRoot) {
        return;
    }
    const glm::quat vTurn = glm::angleAxis(glm::radians(-fDeltaX), glm::vec3(0.0f, 1.0f, 0.0f));
    vRoot->SetLocalRotation(vRoot->LocalRotation() * vTurn);
}

// The flag means that hiding is active: true clears the menus away and false brings them back,
// hence the negations below.
void JQ_ItemAtlasUI::HideMenu(bool bActive)
{
    for (const auto& vMenu : m_vHideMenu) {
        SetActive(vMenu, !bActive);
    }
    // Every class is hidden first, in both directions. On the way back SetVisibleCharacter then
    // shows the selected class alone.
    for (const auto& vVisible : m_vCharacterVisible) {
        ChangeObjectlayers(vVisible, kLayerHidden);
    }
    if (m_vMissionCTRL) {
        SetActive(m_vMissionCTRL->GetObject(), !bActive);
    }
    if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
        SetActive(vLetterBox->GetObject(), !bActive);
    }
    if (!bActive) {
        SetVisibleCharacter();
    }
    // Follows the flag without negation, so this object is on while the menus are hidden.
    SetActive(GetObject(JQ_AtlasObjectType::particle_effect), bActive);
    const auto eView = m_eAtlasType == JQ_AtlasType::package ? JQ_AtlasObjectType::obj_package
                                                             : JQ_AtlasObjectType::obj_basic;
    SetActive(GetObject(eView), !bActive);
}

void JQ_ItemAtlasUI::OnTouchBackButton()
{
    // With no back loader the key is not handled at all, not even to close an open popup.
    if (!engine::Input::BackPressed() || !m_vBackLoader) {
        return;
    }
    // One press deals with one layer, from the top down: the shop result, then the item list or
    // item info, then any other popup, and leaving the screen last. The early returns keep a
    // single press from closing two things.
    if (auto vShopResult = m_vShopResultCtrl.TryLock()) {
        vShopResult->CheckShowPopup();
        return;
    }
    auto vList = GetObject(JQ_AtlasObjectType::ui_inventory_itemlist);
    auto vInfo = m_vUserItemInfoCtrl.TryLock();
    if ((vList && vList->IsActiveSelf()) || (vInfo && vInfo->GetObject()->IsActiveSelf())) {
        ActiveDefaultMenu(false);
        return;
    }
    if (CloseTopPopupOnBack()) {
        return;
    }
    m_vBackLoader->GoBACK();
}
