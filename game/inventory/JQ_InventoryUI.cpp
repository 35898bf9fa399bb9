/*
 * Drives the inventory screen from two pieces of state, the mode and the item tab.
 * InitInventoryType stores the mode, switches the panels, resets the growth effects, fills the
 * mode's target slot and starts the InitScrollView routine with a callback that carries the
 * follow-up work. The start of the screen, tab clicks, the icon size button and the lock notice
 * lead into that same list build, some of them without the mode switch. Character data is fetched
 * from the current account at each use, and what the layout or the account does not supply is
 * skipped.
 */
#include "game/inventory/JQ_InventoryUI.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/device/Input.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemKind.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_CharacterInfoCtrl.h"
#include "game/inventory/JQ_ChemistrySetEffectCtrl.h"
#include "game/inventory/JQ_GrowItemCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/inventory/JQ_ItemSellCtrl.h"
#include "game/inventory/JQ_MixItemCtrl.h"
#include "game/inventory/JQ_OrganizeMaterialsCtrl.h"
#include "game/inventory/JQ_TranscendItemCtrl.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_CurrnetSceneMark.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr glm::vec4 kWhite{1.0f};
// The tab loops cover the values from 0 up to and including costume. A tab value placed after
// costume would be left out of them until this line changes.
constexpr int kItemTabCount = static_cast<int>(JQ_ItemTabType::costume) + 1;

// An empty swatch entry gives white, the neutral tint, so the colour getters have a usable result
// for a grade or element without a swatch.
glm::vec4 SwatchColor(const Ref<engine::Sprite>& vSwatch)
{
    return vSwatch ? vSwatch->Color() : kWhite;
}

std::string TitleKey(JQ_InventoryUI::JQ_InventoryType eType, const Shared<JQ_GearItem>& vTarget)
{
    using Type = JQ_InventoryUI::JQ_InventoryType;
    switch (eType) {
    case Type::equip:
        return "text_key_ui_inven_text";
    case Type::grow:
        return "text_key_ui_inven_smith_menu_levelup";
    case Type::mix:
        // The mix title depends on the grade of the target, so without a target the key stays
        // empty. The target has to be set before the mode switch for the title to match it: an
        // imperishability gear reads as combine, any other grade as mix.
        if (!vTarget) {
            return {};
        }
        return vTarget->a_eGrade() == JQ_ItemGradeType::imperishability
                   ? "text_key_ui_inven_smith_menu_combine"
                   : "text_key_ui_inven_smith_menu_mix";
    case Type::advancement:
        return "text_key_ui_inven_smith_menu_advance";
    case Type::transcend:
        return "text_key_ui_inven_smith_menu_transcend";
    case Type::reinforce:
        return "text_key_ui_inven_smith_menu_reinforce";
    case Type::sell_all:
        return "text_key_ui_inven_Selectsell";
    case Type::option_change:
        return "text_key_ui_option_change";
    default:
        return {};
    }
}

// The panels each mode shows; every other panel is hidden.
bool PanelShown(JQ_InventoryUI::JQ_InventoryType eType, JQ_InventoryUI::JQ_InventoryTabType ePanel)
{
    using Type = JQ_InventoryUI::JQ_InventoryType;
    using Panel = JQ_InventoryUI::JQ_InventoryTabType;
    switch (eType) {
    case Type::equip:
        return ePanel == Panel::equip || ePanel == Panel::characterinfo;
    case Type::grow:
        return ePanel == Panel::equip || ePanel == Panel::grow;
    case Type::mix:
        return ePanel == Panel::equip || ePanel == Panel::mix;
    case Type::advancement:
        return ePanel == Panel::equip || ePanel == Panel::advancement;
    case Type::transcend:
        return ePanel == Panel::equip || ePanel == Panel::transcend;
    case Type::reinforce:
        return ePanel == Panel::equip || ePanel == Panel::reinforce;
    case Type::sell_all:
        return ePanel == Panel::equip || ePanel == Panel::characterinfo || ePanel == Panel::sell_all;
    // Option change shares the sell_all panel, but OnFinishInitInventoryType calls OnTabChanged on
    // it for the sell_all mode alone.
    case Type::option_change:
        return ePanel == Panel::equip || ePanel == Panel::sell_all;
    default:
        return false;
    }
}

// A material object back at the start of its fly-in.
void ResetMaterialItem(const Ref<engine::Object>& vObject)
{
    if (!vObject) {
        return;
    }
    // Rewinding the tween deals with its own position track. Scale and colour are put back by hand
    // below, so a material shrunk or faded by an earlier run appears whole again.
    if (auto vTween = vObject->GetComponent<engine::TweenPosition>()) {
        vTween->ResetToBeginning();
    }
    vObject->SetLocalScale(glm::vec3(1.0f));
    if (auto vSprite = vObject->GetComponent<engine::Sprite>()) {
        vSprite->SetColor(kWhite);
    }
}

// Null covers both a missing panel and a panel without the component, which lets callers do the
// lookup and the test in one if.
template <class T> Ref<T> PanelCtrl(const Ref<engine::Object>& vPanel)
{
    return vPanel ? vPanel->GetComponent<T>() : nullptr;
}

} // namespace

JQ_InventoryUI::JQ_InventoryUI()
{
    // ResetCostumeSlot takes the index of an entry as its costume part, so there is one entry per
    // part. Entries that hold no live slot are passed over there.
    m_vCostumeCTRL.resize(static_cast<std::size_t>(JQ_CostumePart::count));
}

// Walks from the chart manager to the account to its character and gives null as soon as one link
// is missing, for example before an account is loaded. Test the result before using it, as the
// callers below do.
Shared<JQ_CharacterDB> JQ_InventoryUI::a_vCharacterDB() const
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

// ---- The layout's arrays ----

Ref<engine::Object> JQ_InventoryUI::GetInventoryObject(JQ_InventoryObjectType eType)
{
    // The enum value picks the entry, here and in the getters that follow, so the arrays must keep
    // the order of their enums. Inserting an enum value in the middle shifts the entries after it.
    return At(m_vInventoryObjects, eType);
}

Ref<engine::Object> JQ_InventoryUI::GetInventoryTabList(JQ_InventoryTabType eType)
{
    return At(m_vInventoryTabList, eType);
}

Ref<engine::Object> JQ_InventoryUI::GetItemTabList(JQ_ItemTabType eType)
{
    return At(m_vItemTabList, eType);
}

Ref<engine::Object> JQ_InventoryUI::GetItemTabSelectList(JQ_ItemTabType eType)
{
    return At(m_vItemTabSelectList, eType);
}

Ref<engine::Object> JQ_InventoryUI::GetItemTabNewList(JQ_ItemTabType eType)
{
    return At(m_vItemTabNewList, eType);
}

Ref<engine::Object> JQ_InventoryUI::GetPopupDetail(JQ_PopupDetailType eType)
{
    return At(m_vPopupDetail, eType);
}

Ref<engine::Object> JQ_InventoryUI::GetDetailPopupItem(JQ_DetailPopupItemType eType)
{
    return At(m_vDetailItem, eType);
}

Ref<engine::Grid> JQ_InventoryUI::GetGrid(JQ_InventoryIconType eType)
{
    return At(m_vItemListGrid, eType);
}

Ref<engine::Object> JQ_InventoryUI::GetEquipSlot(JQ_EquipPart ePart)
{
    return At(m_vEquipSlot, ePart);
}

Ref<engine::Object> JQ_InventoryUI::GetEquipItem(JQ_EquipPart ePart)
{
    return At(m_vEquipItem, ePart);
}

Ref<engine::Toggle> JQ_InventoryUI::GetEquipSlotBtnSet(JQ_GearSetType eSet)
{
    return At(m_vEquipSlotBtnSet, eSet);
}

Ref<engine::Sprite> JQ_InventoryUI::GetEquipSlotRarity(JQ_EquipPart ePart)
{
    return At(m_vEquipSlotRarity, ePart);
}

Ref<engine::Object> JQ_InventoryUI::GetTargetItemList(JQ_InventoryType eType)
{
    return At(m_vTargetItemList, eType);
}

glm::vec4 JQ_InventoryUI::GetRarityColorSet(JQ_ItemGradeType eGrade)
{
    return SwatchColor(At(m_vRarityColorSet, eGrade));
}

glm::vec4 JQ_InventoryUI::GetElementColorSet(JQ_ElementType eElement)
{
    return SwatchColor(At(m_vElementColorSet, eElement));
}

// ---- Creation and first frame ----

void JQ_InventoryUI::OnCreate()
{
    JQ_UIBaseEx::OnCreate();
    // Set after the base class has run, so that a value assigned there cannot replace this one.
    m_iSpawnAnimID = 110;
}

// The order counts here. InitChar has to run before ResetCostumeSlot, which hands the model to the
// slots, and the icon grids have to be switched before InitInventoryType starts building the list.
// Work that should wait for the list sits in OnFinishStart.
void JQ_InventoryUI::OnStart()
{
    JQ_UIBaseEx::OnStart();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (vResMGR) {
        vResMGR->Load("Prefabs/UI/Common/ui_item_small");
        vResMGR->Load("Prefabs/UI/Common/ui_item");
    }
    if (m_vItemListPanel) {
        // Recorded before the first list build, while position and clip offset still hold the
        // values of the layout.
        m_vItemListPanelOriginPos = m_vItemListPanel->GetObject()->LocalPosition();
        m_vItemListPanelOriginClipOffset = m_vItemListPanel->ClipOffset();
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // Without an account the size falls back to big. The button sprite and both grids follow this
    // one flag, so they cannot disagree.
    const bool bSmall = vAccount && vAccount->a_eInventoryIconType() == JQ_InventoryIconType::small;
    auto vSizeButton = GetInventoryObject(JQ_InventoryObjectType::btn_item_size);
    if (auto vSprite = vSizeButton ? vSizeButton->GetComponent<engine::Sprite>() : nullptr) {
        vSprite->SetSpriteName(bSmall ? m_strSmallIconSpriteName : m_strBigIconSpriteName);
    }
    // The size kept from an earlier visit may not be the one the layout shows.
    SetActive(GetGrid(JQ_InventoryIconType::big), !bSmall);
    SetActive(GetGrid(JQ_InventoryIconType::small), bSmall);
    InitChar();
    ResetToggle();
    UpdateChemiIcon();
    ResetTopValue();
    if (m_vTopMenu) {
        m_vTopMenu->SwitchCurrSceneMark(JQ_CurrnetSceneMark::Inven);
        m_vTopMenu->SwitchShortCutButton(JQ_CurrnetSceneMark::Inven);
        m_vTopMenu->SetNewSkillMARK(m_bHasNewSKILL, m_bNewSkillCheckAtOnce);
    }
    InitInventoryType(JQ_InventoryType::equip,
                      ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnFinishStart));
    if (auto vCharDB = a_vCharacterDB()) {
        vCharDB->UpdateSTATs();
    }
    ResetCostumeSlot();
}

void JQ_InventoryUI::OnFinishStart()
{
    // The tab marks come from the new flag of each single item, while the line further down clears
    // the flag of the character as a whole. The top menu is then given the value read back after
    // clearing.
    OnEquipTabNew();
    if (auto vCharDB = a_vCharacterDB()) {
        vCharDB->a_bNewItem(false);
        if (m_vTopMenu) {
            m_vTopMenu->SetNewObject(JQ_TopMenuCtrl::JQ_MenuObjects::Inventory, vCharDB->a_bNewItem());
        }
    }
    if (m_vInventoryMsgDelegate) {
        m_vInventoryMsgDelegate->Invoke();
    }
    if (auto vTutorialMGR = JQ_TutorialMGR::a_inst()) {
        vTutorialMGR->StartTutorial();
    }
}

// ---- Modes ----

void JQ_InventoryUI::InitInventoryType(Shared<Callback> onFinish)
{
    InitInventoryType(JQ_InventoryType::equip, std::move(onFinish));
}

void JQ_InventoryUI::InitInventoryType(JQ_InventoryType eType, Shared<Callback> onFinish)
{
    // Stored before anything else, because ResetChemistrySet and OnFinishInitInventoryType read
    // the member and not the parameter.
    m_eInvenType = eType;
    // On the costume tab the style and title are left alone. OnEquipTabSelect calls
    // ShowCostumeStone and then comes back in here, and resetting the menu at this point would
    // work against that.
    if (m_vTopMenu && m_eTabType != JQ_ItemTabType::costume) {
        m_vTopMenu->a_eMenuType(JQ_MenuStyle::Inventory);
        m_vTopMenu->ResetMenuStyle();
        m_vTopMenu->ResetTitleText(TitleKey(eType, m_vTargetItem));
    }
    // The bag shortcut leads back from a growth panel; in the bag it stays off.
    if (m_vTopMenu) {
        m_vTopMenu->SwitchShortCutButton(eType == JQ_InventoryType::equip ? JQ_CurrnetSceneMark::Inven
                                                                          : JQ_CurrnetSceneMark::None);
    }
    for (int i = 0; i < static_cast<int>(JQ_InventoryTabType::count); ++i) {
        const auto ePanel = static_cast<JQ_InventoryTabType>(i);
        SetActive(GetInventoryTabList(ePanel), PanelShown(eType, ePanel));
    }
    // Growth effects are reset on entering a mode and not on leaving it, so a run that was broken
    // off halfway does not show up in the next one. Each case touches the objects of its own mode
    // only.
    switch (eType) {
    case JQ_InventoryType::grow:
        for (const auto& vEffect : m_vUpgradeEffect) {
            SetActive(vEffect, false);
        }
        for (const auto& vSprite : m_vUpgradeSprite) {
            if (vSprite) {
                vSprite->SetColor(kWhite);
            }
        }
        break;
    case JQ_InventoryType::mix:
        SetActive(GetInventoryObject(JQ_InventoryObjectType::mix_uifx), false);
        SetActive(GetInventoryObject(JQ_InventoryObjectType::ui_mat_item_set), true);
        ResetMaterialItem(GetInventoryObject(JQ_InventoryObjectType::ui_mat_item_set));
        break;
    case JQ_InventoryType::advancement:
        SetActive(GetInventoryObject(JQ_InventoryObjectType::advencement_uifx), false);
        SetActive(GetInventoryObject(JQ_InventoryObjectType::img_elemental_stone), true);
        ResetMaterialItem(GetInventoryObject(JQ_InventoryObjectType::img_elemental_stone));
        break;
    case JQ_InventoryType::transcend:
        SetActive(GetInventoryObject(JQ_InventoryObjectType::transcend_uifx), false);
        SetActive(GetInventoryObject(JQ_InventoryObjectType::ui_mat_transcend_item_set), true);
        ResetMaterialItem(GetInventoryObject(JQ_InventoryObjectType::ui_mat_transcend_item_set));
        break;
    default:
        break;
    }
    // The tab buttons show in the bag and while selling. Other modes hide them, but m_eTabType
    // keeps its value, so the same tab is current on the way back.
    const bool bTabs = eType == JQ_InventoryType::equip || eType == JQ_InventoryType::sell_all;
    for (int i = 0; i < kItemTabCount; ++i) {
        SetActive(GetItemTabList(static_cast<JQ_ItemTabType>(i)), bTabs);
    }
    if (m_vTargetItem) {
        // The slot is looked up by mode, so a mode whose entry is empty, or whose object has no
        // item control, is skipped and the rest of the switch goes on.
        auto vSlotObject = GetTargetItemList(eType);
        if (auto vSlot = vSlotObject ? vSlotObject->GetComponent<JQ_ItemCtrl>() : nullptr) {
            vSlot->a_eUIType(JQ_EventUIType::none);
            auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
            vSlot->ResetITEM(m_vTargetItem,
                             vAccount ? vAccount->a_eInventoryIconType() : JQ_InventoryIconType::big);
        }
    }
    ResetChemistrySet();
    InitCharInfo();
    // The caller's callback is bound as an argument instead of being passed on directly. That way
    // OnFinishInitInventoryType gets its turn first and then invokes it.
    auto vFinish =
        ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnFinishInitInventoryType, onFinish);
    StartRoutine(InitScrollView(vFinish));
}

void JQ_InventoryUI::OnFinishInitInventoryType(Shared<Callback> onFinish)
{
    // The sell panel is refreshed before onFinish, so the caller's work finds it up to date.
    // onFinish may be null, as it is when a tab change starts the rebuild.
    if (m_eInvenType == JQ_InventoryType::sell_all) {
        if (auto vSell = PanelCtrl<JQ_ItemSellCtrl>(GetInventoryTabList(JQ_InventoryTabType::sell_all))) {
            vSell->OnTabChanged();
        }
    }
    if (onFinish) {
        onFinish->Invoke();
    }
}

// ---- Count ----

void JQ_InventoryUI::ResetInvenCount()
{
    auto vCharDB = a_vCharacterDB();
    if (!vCharDB || !m_vItemCount) {
        return;
    }
    const int iSize = vCharDB->GetInventoryMaxCount();
    const int iCount = static_cast<int>(vCharDB->a_vITEMs().size());
    std::string strCount = std::to_string(iCount);
    // A full bag counts as reached, not just an overfull one, and the colour tags wrap the count
    // alone. With room for 100, 99 items give "99/100" and 100 items give "[FF0000]100[-]/100",
    // which shows the first number in red.
    if (iCount >= iSize) {
        strCount = "[FF0000]" + strCount + "[-]";
    }
    m_vItemCount->SetText(strCount + "/" + std::to_string(iSize));
}

// ---- Item tabs ----

JQ_ItemTabType JQ_InventoryUI::TabOfKind(std::uint8_t btKind)
{
    // Ten gear kinds fold into four tabs, so a helmet and a cape both land on armor. No kind maps
    // to the costume tab here.
    switch (static_cast<JQ_ItemKind>(btKind)) {
    case JQ_ItemKind::weapon:
        return JQ_ItemTabType::weapon;
    case JQ_ItemKind::shoulder:
    case JQ_ItemKind::gauntlet:
        return JQ_ItemTabType::sub_weapon;
    case JQ_ItemKind::armor:
    case JQ_ItemKind::helmet:
    case JQ_ItemKind::cape:
    case JQ_ItemKind::shoes:
        return JQ_ItemTabType::armor;
    case JQ_ItemKind::amulet:
    case JQ_ItemKind::earring:
    case JQ_ItemKind::ring:
        return JQ_ItemTabType::accessory;
    default:
        // The value count means that the kind has no tab. Test for it before using the result as a
        // tab, as OnEquipTabNew does.
        return JQ_ItemTabType::count;
    }
}

void JQ_InventoryUI::OnEquipTabSelect(Ref<engine::Object> vTab)
{
    if (!vTab) {
        return;
    }
    const JQ_ItemTabType ePrevTab = m_eTabType;
    bool bFound = false;
    for (int i = 0; i < kItemTabCount; ++i) {
        const auto eTab = static_cast<JQ_ItemTabType>(i);
        if (GetItemTabList(eTab) != vTab) {
            continue;
        }
        // A click on the tab that is already open ends here, before the detail window is closed or
        // the list is rebuilt.
        if (eTab == m_eTabType) {
            return;
        }
        m_eTabType = eTab;
        bFound = true;
    }
    if (!bFound) {
        return;
    }
    OnCloseCharacterDetailInfo();
    for (int i = 0; i < kItemTabCount; ++i) {
        const auto eTab = static_cast<JQ_ItemTabType>(i);
        SetActive(GetItemTabSelectList(eTab), eTab == m_eTabType);
    }
    // m_eTabType already reads costume at this point, so an InitInventoryType call from here on
    // leaves the menu style and title as they are.
    if (m_eTabType == JQ_ItemTabType::costume) {
        OnReturnInventoryEquip();
        if (m_vTopMenu) {
            m_vTopMenu->ShowCostumeStone();
        }
    }
    // The mark goes out on the tab being left, not on the one being opened, so it stays visible
    // for as long as the player looks at that tab.
    SetActive(GetItemTabNewList(ePrevTab), false);
    // In grow mode only the tab highlight and marks change and the list is not rebuilt. Option
    // change rebuilds the list without going through InitInventoryType, which leaves its panels
    // and target slot untouched. The remaining modes run the full switch again.
    switch (m_eInvenType) {
    case JQ_InventoryType::grow:
        break;
    case JQ_InventoryType::option_change:
        ClearItemList();
        StartRoutine(InitScrollView(nullptr));
        break;
    default:
        InitInventoryType(m_eInvenType, nullptr);
        break;
    }
}

void JQ_InventoryUI::ResetEquipTAB()
{
    for (int i = 0; i < kItemTabCount; ++i) {
        const auto eTab = static_cast<JQ_ItemTabType>(i);
        SetActive(GetItemTabSelectList(eTab), eTab == m_eTabType);
    }
}

void JQ_InventoryUI::OnEquipTabNew()
{
    // All marks go off first and are then lit by the items found, so a tab whose last new item is
    // gone does not keep its mark.
    for (int i = 0; i < kItemTabCount; ++i) {
        SetActive(GetItemTabNewList(static_cast<JQ_ItemTabType>(i)), false);
    }
    auto vCharDB = a_vCharacterDB();
    if (!vCharDB) {
        return;
    }
    for (const auto& vITEM : vCharDB->a_vITEMs()) {
        // The kind comes from the item's chart data, so an item without it cannot be assigned to a
        // tab and is skipped even when it is new.
        if (!vITEM || !vITEM->a_bNew() || !vITEM->a_vItemData()) {
            continue;
        }
        const auto eTab = TabOfKind(static_cast<std::uint8_t>(vITEM->a_vItemData()->a_eKind()));
        if (eTab != JQ_ItemTabType::count) {
            SetActive(GetItemTabNewList(eTab), true);
        }
    }
}

// ---- Character model and information ----

void JQ_InventoryUI::InitChar()
{
    auto vCharDB = a_vCharacterDB();
    // The model is created once and reused while it is alive. Later calls only place it in its
    // slot again and refresh the information panel.
    if (!m_vMainChar && vCharDB) {
        m_vMainChar = CreateUnit(vCharDB, nullptr, JQ_UnitType::Char, glm::vec3(0.0f), glm::vec3(0.0f),
                                 glm::vec3(0.0f), true, 0)
                          .As<JQ_CharacterCtrl>();
    }
    if (auto vChar = m_vMainChar.TryLock(); vChar && vCharDB) {
        auto vRoot = vChar->a_vROOT();
        // Character ids count from 1 and the slots from 0, so id 3 uses slot 2. If there is no
        // such slot the model keeps its current parent.
        if (auto vSlot = At(m_vCharSLOTs, vCharDB->a_iID() - 1); vSlot && vRoot) {
            vRoot->SetParent(vSlot, false);
        }
        if (vRoot) {
            // Read after the change of parent, because the world scale includes that of the slot.
            // The particles take a single factor, so the largest axis is used: (1, 2, 1.5) gives
            // 2.
            const glm::vec3 vScale = vRoot->LossyScale();
            vChar->ResetParticleSCALEs(std::max({vScale.x, vScale.y, vScale.z}));
        }
        vChar->a_bUseNavMesh(false);
    }
    InitCharInfo();
}

void JQ_InventoryUI::InitCharInfo()
{
    if (auto vInfo =
            PanelCtrl<JQ_CharacterInfoCtrl>(GetInventoryTabList(JQ_InventoryTabType::characterinfo))) {
        vInfo->ResetCharacterInfo();
    }
}

void JQ_InventoryUI::OnDrag(float fDeltaX, float fDeltaY)
{
    auto vChar = m_vMainChar.TryLock();
    auto vRoot = vChar ? vChar->a_vROOT() : nullptr;
    if (!vRoot) {
        return;
    }
    // One unit of horizontal drag turns the model by one degree, with the sign reversed: a delta
    // of 30 turns it by -30 degrees. Multiplying on the right makes it a turn about the model's
    // own up axis.
    const glm::quat vTurn = glm::angleAxis(glm::radians(-fDeltaX), glm::vec3(0.0f, 1.0f, 0.0f));
    vRoot->SetLocalRotation(vRoot->LocalRotation() * vTurn);
}

// ---- Chemistry and costume slots ----

void JQ_InventoryUI::UpdateChemiIcon()
{
    auto vCharDB = a_vCharacterDB();
    if (!vCharDB) {
        return;
    }
    auto vTitle = GetInventoryObject(JQ_InventoryObjectType::chemi_title);
    // Hidden up front and shown again by the first icon that has a row, so the title never stands
    // over an empty set.
    SetActive(vTitle, false);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // Counts the icons shown so far and serves as the index of the next free position, which
    // closes the gaps. With lines {0, 3, 0, 2} and rows for both ids, icon 1 moves to position 0
    // and icon 3 to position 1.
    std::size_t iShown = 0;
    const auto& vLines = vCharDB->a_vChemiLines();
    // Entry j counts the chemistry lines of element j; the row with that id holds the rate.
    for (std::size_t j = 0; j < vLines.size(); ++j) {
        auto vIcon = At(m_vChemiIcon, j);
        // Zero means no chemistry for that element and is not looked up. An id without a row ends
        // the same way, with the icon hidden and no position used up.
        auto vRow = vChartMGR && vLines[j] != 0
                        ? vChartMGR->GetData<JQ_ItemChemiData>(JQ_ChartType::ItemChemi, vLines[j])
                        : nullptr;
        if (!vRow) {
            SetActive(vIcon, false);
            continue;
        }
        SetActive(vIcon, true);
        SetActive(vTitle, true);
        if (auto vPosition = At(m_vChemiTransform, iShown); vPosition && vIcon) {
            vIcon->SetLocalPosition(vPosition->LocalPosition());
        }
        ++iShown;
        // The label goes by element, j, and not by iShown, which is for positions only. The chart
        // holds the rate as a fraction, so 0.15 is shown as 15.
        ResetFormatKEY(At(m_vChemiValue, j), "text_key_ui_format_val_rate", {vRow->a_fChemiRate() * 100.0f});
    }
}

void JQ_InventoryUI::ResetChemistrySet()
{
    auto vChemistry = GetInventoryObject(JQ_InventoryObjectType::ui_chemistry);
    const bool bShow = m_eInvenType == JQ_InventoryType::equip;
    SetActive(vChemistry, bShow);
    if (bShow) {
        if (auto vCtrl = PanelCtrl<JQ_ChemistrySetEffectCtrl>(vChemistry)) {
            vCtrl->ResetUI();
        }
    }
}

void JQ_InventoryUI::ResetCostumeSlot()
{
    auto vCharDB = a_vCharacterDB();
    if (!vCharDB) {
        return;
    }
    for (std::size_t i = 0; i < m_vCostumeCTRL.size(); ++i) {
        if (auto vSlot = m_vCostumeCTRL[i].TryLock()) {
            vSlot->ResetITEM(m_vMainChar, vCharDB->GetCostumeItem(static_cast<JQ_CostumePart>(i)), nullptr);
        }
    }
}

// ---- Icon size ----

void JQ_InventoryUI::OnItemSize()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // The list is cleared before the account's icon size changes, while the old grid is still the
    // current one.
    ClearItemList();
    const auto eOld = vAccount->a_eInventoryIconType();
    const auto eNew =
        eOld == JQ_InventoryIconType::big ? JQ_InventoryIconType::small : JQ_InventoryIconType::big;
    vAccount->a_eInventoryIconType(eNew);
    SetActive(GetGrid(eOld), false);
    SetActive(GetGrid(eNew), true);
    auto vSizeButton = GetInventoryObject(JQ_InventoryObjectType::btn_item_size);
    if (auto vSprite = vSizeButton ? vSizeButton->GetComponent<engine::Sprite>() : nullptr) {
        vSprite->SetSpriteName(eNew == JQ_InventoryIconType::big ? m_strBigIconSpriteName
                                                                 : m_strSmallIconSpriteName);
    }
    // Starts the list build directly, so mode, target and panels stay as they are. Picks that
    // depended on the old slots are dealt with in OnFinishItemSize.
    StartRoutine(InitScrollView(ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, OnFinishItemSize)));
}

void JQ_InventoryUI::OnFinishItemSize()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    }
    // The old slots are gone: picks that named them are dropped, so that no later call
    // names an item that is no longer shown marked.
    switch (m_eInvenType) {
    case JQ_InventoryType::sell_all:
        if (auto vSell = PanelCtrl<JQ_ItemSellCtrl>(GetInventoryTabList(JQ_InventoryTabType::sell_all))) {
            vSell->OnTabChanged();
        }
        break;
    case JQ_InventoryType::grow:
        if (auto vGrow = PanelCtrl<JQ_GrowItemCtrl>(GetInventoryTabList(JQ_InventoryTabType::grow))) {
            // The accessor returns the panel's own list, so this empties it in place. It has to
            // come before ResetGrowItemList, which redraws slots, preview and costs from that
            // list; the grade ticks go off as well, since their items are no longer picked.
            vGrow->a_vGrowItemList().clear();
            vGrow->ResetGrowItemList();
            vGrow->EnableAllAutoRegMark(false);
        }
        break;
    case JQ_InventoryType::mix:
        if (auto vMix = PanelCtrl<JQ_MixItemCtrl>(GetInventoryTabList(JQ_InventoryTabType::mix))) {
            // The material flag is dropped before ResetINFO, so the panel is redrawn in the state
            // without a material. The transcend case follows the same order.
            vMix->a_bOnMatItem(false);
            vMix->ResetINFO();
            vMix->UpdateOptionLabel();
        }
        break;
    case JQ_InventoryType::transcend:
        if (auto vTranscend =
                PanelCtrl<JQ_TranscendItemCtrl>(GetInventoryTabList(JQ_InventoryTabType::transcend))) {
            vTranscend->a_bOnMatItem(false);
            vTranscend->ResetINFO();
            vTranscend->UpdateOptionLabel();
        }
        break;
    default:
        break;
    }
}

// ---- Top values, boxes and the lock notice ----

void JQ_InventoryUI::ResetTopValue()
{
    if (m_vTopMenu) {
        m_vTopMenu->ResetTopValue();
    }
}

void JQ_InventoryUI::InventoryMessageBox(const std::string& strMSG, Shared<Callback> vOK)
{
    // A null vOK leaves an empty list, and the cancel list is always empty, so those buttons run
    // no callback from here. The lists match the button texts by position.
    CallbackList vFirst;
    if (vOK) {
        vFirst.push_back(std::move(vOK));
    }
    MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"}, {vFirst, {}}, true);
}

void JQ_InventoryUI::DoMessageBox(JQ_MBType eType, std::string strMSG, std::vector<std::string> vKEYs,
                                  std::vector<Shared<Callback>> vDelegates)
{
    // A null delegate still adds an empty list, which keeps each list in line with its button
    // text: {null, A} becomes an empty list followed by one holding A. With no delegates at all,
    // as from OnLockMessage, no lists are passed.
    std::vector<CallbackList> vButtons;
    for (auto& vDelegate : vDelegates) {
        vButtons.push_back(vDelegate ? CallbackList{vDelegate} : CallbackList{});
    }
    MessageBox(eType, strMSG, std::move(vKEYs), std::move(vButtons), true);
}

void JQ_InventoryUI::OnLockMessage(bool bLock)
{
    const std::string strKEY = bLock ? "text_key_ui_lock_msg" : "text_key_ui_unlock_msg";
    // This only binds the notice. It is passed to the rebuild below as its finishing callback, so
    // the message does not open ahead of the new list.
    auto vNotice = ENGINE_CALLBACK(SelfAs<JQ_InventoryUI>(), JQ_InventoryUI, DoMessageBox,
                                   JQ_MBType::OneButton, engine::Localization::Get(strKEY),
                                   Shared<engine::Value::List>::Make(engine::Value::List{"text_key_ui_ok"}),
                                   Shared<engine::Value::List>::Make());
    // Leaving a growth mode by the mode switch alone would keep its target and picks
    // while the rebuild hands the picked slots to other items.
    if (m_eInvenType != JQ_InventoryType::equip) {
        OnReturnInventoryEquip();
    }
    // Called even when the bag is already open, because this rebuild is what carries the notice.
    InitInventoryType(JQ_InventoryType::equip, vNotice);
}

// ---- Back key ----

void JQ_InventoryUI::OnTouchBackButton()
{
    // One press closes at most one thing. The checks run from the most pressing layer down to the
    // screen itself, and each one that applies returns, so a new popup has to be placed in this
    // order with care.
    if (!engine::Input::BackPressed() || !m_vBackLoader) {
        return;
    }
    auto vTutorialMGR = JQ_TutorialMGR::a_inst();
    // While a tutorial is running the key is refused outright, so it can neither close a popup nor
    // leave the screen in the middle of a step.
    if (vTutorialMGR && vTutorialMGR->a_vTutorialCTRL()) {
        vTutorialMGR->DenyBackButton(nullptr);
        return;
    }
    if (auto vShopResult = m_vShopResultCtrl.TryLock()) {
        vShopResult->CheckShowPopup();
        return;
    }
    if (auto vOrganize = m_vOgranizeMatrialsPopupUI.TryLock()) {
        auto vCtrl = vOrganize->GetComponent<JQ_OrganizeMaterialsCtrl>();
        // A popup that is still working stays open and the press is used up all the same. One
        // without the control counts as idle and is closed; its handle is cleared at once so that
        // the next press does not find it again.
        if (!vCtrl || !vCtrl->IsWorking()) {
            engine::Object::Destroy(vOrganize);
            m_vOgranizeMatrialsPopupUI = nullptr;
        }
        return;
    }
    if (CloseTopPopupOnBack()) {
        return;
    }
    // The material box opens over the bag: the key closes it rather than the bag.
    if (m_vMaterialBoxCTRL) {
        OnCloseMaterialBox();
        return;
    }
    // Reached only when nothing above has claimed the press, so the key now acts like the back
    // button of the top menu.
    OnTopMenuBack();
}
