// The costume shop screen's spine: the records it shows, the preview model, the tab and
// character buttons, the popup stack every popup of the screen uses, and the back key.
#include "game/costume/JQ_CostumeShopUI.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/device/Input.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeModifyCtrl.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/costume/JQ_CostumeSellCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/hub/JQ_CharacterInfoCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

constexpr const char* kSmallItemTemplate = "Prefabs/UI/Common/ui_item_small";

// A record with serial number 0 counts the same as no record: the character buttons and the pick
// of a slot on the holding tab both rest on this test.
bool HasSerial(const Shared<JQ_CharacterDB>& vCharDB)
{
    return vCharDB && vCharDB->a_lSerialNO() != 0;
}

bool IsShownObject(const UIObject& vObject)
{
    return vObject && vObject->IsActiveInHierarchy();
}

} // namespace

JQ_CostumeShopUI::JQ_CostumeShopUI()
    : m_vCharInstanseDB(m_iCharSlotCount), m_vCostumeCTRL(m_iCostumePartCount)
{
}

Ref<JQ_AccountCtrl> JQ_CostumeShopUI::a_vAccountCtrl() const
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    return vCharts ? vCharts->a_vAccountCtrl() : nullptr;
}

// ---- Arrays by their enums ----

UIObject JQ_CostumeShopUI::GetTab(JQ_TabType eTab) const
{
    return At(m_vTABs, eTab);
}

UIObject JQ_CostumeShopUI::GetTabSelect(JQ_TabType eTab) const
{
    return At(m_vSELECTs, eTab);
}

UIObject JQ_CostumeShopUI::GetTabNew(JQ_TabType eTab) const
{
    return At(m_vNEWs, eTab);
}

Ref<engine::Grid> JQ_CostumeShopUI::GetGrid(JQ_GridType eGrid) const
{
    // The grid enum has its own numbering: shop is 0 here but 1 in the tab enum, so a tab must go
    // through a_eGridType before it can pick a grid.
    return At(m_vGRIDs, eGrid);
}

// ---- Creation and first frame ----

void JQ_CostumeShopUI::OnCreate()
{
    JQ_UIBaseEx::OnCreate();
    m_bUseBack = true;
    m_vPopupStack.clear();
    m_iSpawnAnimID = m_iCostumeSpawnAnimID;
}

void JQ_CostumeShopUI::OnStart()
{
    JQ_UIBaseEx::OnStart();
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->Load(kSmallItemTemplate);
    }
    // The panel's place and clip offset are taken before any list is built, because
    // ResetGridOffsetRoutine later puts the panel back to these two values.
    if (m_vPANEL) {
        m_vOriginPos = m_vPANEL->GetObject()->LocalPosition();
        m_vOriginClipOffset = m_vPANEL->ClipOffset();
    }
    if (auto vAccount = a_vAccountCtrl()) {
        m_btSelectCharIndex = vAccount->a_btSlotIndex();
    }
    // The account's slot may lie outside the three the screen has: 2 is kept, 3 or more falls back
    // to 0.
    if (m_btSelectCharIndex >= m_iCharSlotCount) {
        m_btSelectCharIndex = 0;
    }
    ResetUI();
    if (m_vTopMenu) {
        m_vTopMenu->ResetTopValue();
    }
    // The order counts: InitChar builds the model from the records, the buttons read the same
    // records, and the routine begun by InitView takes its costumes from the model.
    InitCharDB();
    InitChar();
    ResetCharacterSelectButtons();
    InitView();
}

void JQ_CostumeShopUI::ResetUI()
{
    SetActive(m_vPurchaseBTN, true);
    SetActive(m_vEquipSlotSelectBTN, false);
    SetActive(m_vSellBTN, false);
    SetActive(m_vCostumeApplyState, false);
    if (m_vChemiLineSet && m_vEquipItemIconSet) {
        const bool bHolding = m_eTabType == JQ_TabType::holding;
        SetActive(m_vChemiLineSet, bHolding);
        SetActive(m_vEquipItemIconSet, bHolding);
    }
}

// ---- Records and the model ----

void JQ_CostumeShopUI::InitCharDB()
{
    // Every call starts from three empty entries, so a record of the tab just left cannot remain
    // in a slot that the new tab does not fill.
    m_vCharInstanseDB.assign(m_iCharSlotCount, nullptr);
    auto vAccount = a_vAccountCtrl();
    if (m_eTabType == JQ_TabType::shop) {
        auto vCharts = JQ_GlobalChartMGR::a_inst();
        // Class IDs start at 1 and slots at 0: class 3 goes to slot 2. A class without a chart row
        // or record leaves its slot empty.
        for (int iClassID = 1; iClassID <= m_iCharSlotCount; ++iClassID) {
            auto vClassRow =
                vCharts ? vCharts->GetData<JQ_ClassData>(JQ_ChartType::Class, iClassID) : nullptr;
            auto vDB = vClassRow ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow) : nullptr;
            if (!vDB) {
                continue;
            }
            // The screen's own record wears the account character's gear, shared, and no
            // costume: a try-on changes only this record.
            if (auto vOwn =
                    vAccount ? vAccount->GetCharDB(static_cast<std::uint8_t>(iClassID - 1)) : nullptr) {
                vDB->a_vGEARs() = vOwn->a_vGEARs();
            }
            m_vCharInstanseDB[static_cast<std::size_t>(iClassID - 1)] = vDB;
        }
        return;
    }
    if (m_eTabType != JQ_TabType::holding || !vAccount) {
        return;
    }
    for (int i = 0; i < m_iCharSlotCount; ++i) {
        m_vCharInstanseDB[static_cast<std::size_t>(i)] = vAccount->GetCharDB(static_cast<std::uint8_t>(i));
    }
    // When the picked slot has no character with a serial, the pick moves to the first slot that
    // holds a record: with slot 0 empty and slot 1 filled, it becomes 1. With no record at all, it
    // stays.
    if (!HasSerial(At(m_vCharInstanseDB, m_btSelectCharIndex))) {
        for (int i = 0; i < m_iCharSlotCount; ++i) {
            if (m_vCharInstanseDB[static_cast<std::size_t>(i)]) {
                m_btSelectCharIndex = static_cast<std::uint8_t>(i);
                break;
            }
        }
    }
}

// Replaces the model with one made from the picked record. InitCharDB must have run first, as it
// fills the records and may move the pick.
void JQ_CostumeShopUI::InitChar()
{
    if (auto vOld = m_vMainChar.TryLock()) {
        DestroyUI(vOld->GetObject());
    }
    m_vMainChar = nullptr;
    auto vCharDB = At(m_vCharInstanseDB, m_btSelectCharIndex);
    if (vCharDB) {
        m_vMainChar = CreateUnit(vCharDB, nullptr, JQ_UnitType::Char, glm::vec3(0.0f), glm::vec3(0.0f),
                                 glm::vec3(0.0f), true, 0)
                          .As<JQ_CharacterCtrl>();
    }
    if (auto vChar = m_vMainChar.TryLock()) {
        auto vRoot = vChar->a_vROOT() ? vChar->a_vROOT() : vChar->GetObject();
        // The stand is chosen by the record's ID less 1, so ID 1 takes the first; without that
        // stand the model keeps the parent it was made with.
        if (auto vSlot = At(m_vCharSLOTs, vCharDB->a_iID() - 1)) {
            vRoot->SetParent(vSlot, false);
        }
        // The scale is read after the parent is set, because the parent's scale is part of it.
        // Particles take one number, the largest axis: (1, 2, 1.5) gives 2.
        const glm::vec3 vScale = vRoot->LossyScale();
        vChar->ResetParticleSCALEs(std::max({vScale.x, vScale.y, vScale.z}));
        vChar->ResetGEARs();
        vChar->a_bUseNavMesh(false);
    }
    // Runs without a model too, so that the slots drop the costumes of the character shown before.
    ResetCostumeSlot();
}

void JQ_CostumeShopUI::ResetCostumeSlot()
{
    auto vCharDB = At(m_vCharInstanseDB, m_btSelectCharIndex);
    for (int i = 0; i < m_iCostumePartCount; ++i) {
        auto vSlot = At(m_vCostumeCTRL, i);
        if (!vSlot) {
            continue;
        }
        auto vCostume = vCharDB
                            ? vCharDB->GetCostumeItem(static_cast<JQ_CostumePart>(i), vCharDB->a_eGearSetID())
                            : nullptr;
        vSlot->ResetITEM(m_vMainChar, vCostume, nullptr);
        // A worn slot of the account's own record opens that costume's detail; the shop
        // tab's record owns nothing to show.
        const bool bOwned = m_eTabType == JQ_TabType::holding && vCostume;
        vSlot->a_vBasicSelectNotify(bOwned ? ENGINE_CALLBACK(SelfAs<JQ_CostumeShopUI>(), JQ_CostumeShopUI,
                                                             CostumeSlotDetailInfo, vCostume)
                                           : nullptr);
    }
}

// The arrays stand in slot order, and two objects of each are used: element 0 shows for a
// character that can be picked, element 1 for one that cannot. The shop tab lets all three be
// picked, even those the account lacks.
void JQ_CostumeShopUI::ResetCharacterSelectButtons()
{
    const std::vector<UIObject>* vPairs[] = {&m_vBursterBTNs, &m_vSaberBTNs, &m_vBladeBTNs};
    for (int i = 0; i < m_iCharSlotCount; ++i) {
        const bool bSelectable = m_eTabType == JQ_TabType::shop ||
                                 (m_eTabType == JQ_TabType::holding && HasSerial(At(m_vCharInstanseDB, i)));
        SetActive(At(*vPairs[i], 0), bSelectable);
        SetActive(At(*vPairs[i], 1), !bSelectable);
    }
}

void JQ_CostumeShopUI::OnDrag(float fDeltaX, float /*fDeltaY*/)
{
    auto vChar = m_vMainChar.TryLock();
    if (!vChar) {
        return;
    }
    auto vRoot = vChar->a_vROOT() ? vChar->a_vROOT() : vChar->GetObject();
    // The turn is multiplied on the right, so it goes about the model's own vertical axis and adds
    // to the current rotation. One drag unit is one degree, with the sign turned: a delta of 10
    // turns by -10 degrees.
    vRoot->SetRotation(vRoot->Rotation() *
                       glm::angleAxis(glm::radians(-fDeltaX), glm::vec3(0.0f, 1.0f, 0.0f)));
}

// ---- Tabs and characters ----

void JQ_CostumeShopUI::OnTabSelect(UIObject vTab)
{
    if (!vTab) {
        return;
    }
    for (JQ_TabType eTab : {JQ_TabType::shop, JQ_TabType::holding}) {
        if (GetTab(eTab) == vTab && eTab == m_eTabType) {
            return;
        }
    }
    // Must come before m_eTabType changes, so that the cancel still runs against the tab on which
    // the sale began.
    EndSellMode();
    bool bLeft = false;
    JQ_TabType eLeft = m_eTabType;
    for (JQ_TabType eTab : {JQ_TabType::shop, JQ_TabType::holding}) {
        const bool bMatch = GetTab(eTab) == vTab;
        if (bMatch) {
            bLeft = true;
            // The old tab is kept before it is overwritten, as its new mark is hidden after the
            // loop. From shop to holding, eLeft stays shop while m_eTabType becomes holding.
            eLeft = m_eTabType;
            m_eTabType = eTab;
            InitCharDB();
            InitChar();
            SetActive(m_vPurchaseBTN, false);
            SetActive(m_vEquipSlotSelectBTN, false);
            SetActive(m_vSellBTN, false);
            SetActive(m_vCostumeApplyState, false);
            ResetEquipCostume(m_vMainChar);
        }
        SetActive(GetTabSelect(eTab), bMatch);
    }
    if (bLeft) {
        SetActive(GetTabNew(eLeft), false);
    }
    if (m_eTabType == JQ_TabType::holding) {
        SetActive(m_vCharDetailInfoBTN, true);
        SetActive(m_vChemiLineSet, true);
        SetActive(m_vEquipItemIconSet, true);
        ResetChemistrySet();
        InitEquipSlot();
        SetActive(m_vEquipSlotSelectBTN, true);
        ResetToggle();
        SetActive(m_vSellBTN, true);
        SetActive(m_vCostumeApplyState, true);
    } else {
        SetActive(m_vCharDetailInfoBTN, false);
        SetActive(m_vChemiLineSet, false);
        SetActive(m_vEquipItemIconSet, false);
        SetActive(m_vPurchaseBTN, true);
    }
    OnDetailInfoClose();
    ResetCharacterSelectButtons();
    InitView();
}

void JQ_CostumeShopUI::DoChangeCharacter(Ref<JQ_IndexCtrl> vCtrl)
{
    if (!vCtrl || vCtrl->a_iIndex() == m_btSelectCharIndex) {
        return;
    }
    // The range is tested on the int, before the cast: as a byte, 256 would turn into 0 and -1
    // into 255.
    if (vCtrl->a_iIndex() < 0 || vCtrl->a_iIndex() >= m_iCharSlotCount) {
        return;
    }
    EndSellMode();
    m_btSelectCharIndex = static_cast<std::uint8_t>(vCtrl->a_iIndex());
    // On the shop tab this makes new records, so a costume tried on for any character is gone
    // after the change.
    InitCharDB();
    InitChar();
    InitView();
    ResetToggle();
    if (IsShownObject(m_vChemiLineSet) && IsShownObject(m_vEquipItemIconSet)) {
        ResetChemistrySet();
        InitEquipSlot();
    }
    // The popups belonged to the character left: they go without their close steps.
    while (!m_vPopupStack.empty()) {
        UIObject vTop = m_vPopupStack.back();
        m_vPopupStack.pop_back();
        if (vTop) {
            DestroyUI(vTop);
        }
    }
}

// Sell mode keeps its cards in the sell grid and hides the list buttons: a switch ends it
// first, so that the new list starts from a whole screen.
void JQ_CostumeShopUI::EndSellMode()
{
    if (!IsShownObject(m_vSellGrid ? m_vSellGrid->GetObject() : nullptr)) {
        return;
    }
    for (auto it = m_vPopupStack.rbegin(); it != m_vPopupStack.rend(); ++it) {
        if (*it && (*it)->GetComponent<JQ_CostumeSellCtrl>()) {
            // The search ends with this call, as the cancel may change the stack and leave the
            // iterator invalid.
            CancelSellPopup(*it);
            return;
        }
    }
}

// ---- Popup stack ----

UIObject JQ_CostumeShopUI::OpenStackPopupObject(const std::string& strTemplate,
                                                const engine::ClassInfo& vType)
{
    UIObject vPopup = AddDynamicUI(strTemplate, a_vPopupUIs(), {});
    if (!vPopup) {
        return nullptr;
    }
    // A template without the wanted component is destroyed before it reaches the stack, so a
    // failed open leaves the stack as it was.
    if (!vPopup->GetComponent(vType)) {
        DestroyUI(vPopup);
        return nullptr;
    }
    // The size is read before the push: the first popup gets depth 50, one opened above it 51.
    const int iDepth = static_cast<int>(m_vPopupStack.size()) + m_iPopupBasicDepth;
    if (auto vPanel = vPopup->GetComponent<engine::Panel>()) {
        vPanel->SetDepth(iDepth);
    } else if (auto vInner = vPopup->GetComponentInChildren<engine::Panel>(true)) {
        vInner->SetDepth(iDepth);
    }
    m_vPopupStack.push_back(vPopup);
    return vPopup;
}

bool JQ_CostumeShopUI::IsOnPopupStack(const UIObject& vPopup) const
{
    return vPopup && std::find(m_vPopupStack.begin(), m_vPopupStack.end(), vPopup) != m_vPopupStack.end();
}

bool JQ_CostumeShopUI::CloseStackPopup(const UIObject& vPopup)
{
    auto it = std::find(m_vPopupStack.begin(), m_vPopupStack.end(), vPopup);
    if (!vPopup || it == m_vPopupStack.end()) {
        return false;
    }
    m_vPopupStack.erase(it);
    DestroyUI(vPopup);
    return true;
}

void JQ_CostumeShopUI::CloseTopStackPopup()
{
    // The stack must not be empty, as back() on an empty vector is undefined; OnTouchBackButton
    // tests this before the call.
    UIObject vTop = m_vPopupStack.back();
    if (vTop && vTop->GetComponent<JQ_CostumeSellCtrl>()) {
        CancelSellPopup(vTop);
    } else if (vTop && vTop->GetComponent<JQ_CostumeModifyCtrl>()) {
        CostumeModifyClose(vTop);
    } else {
        // Other popups are closed without steps of their own. An empty entry is dropped too, so it
        // cannot hold up the back key for more than one press.
        m_vPopupStack.pop_back();
        if (vTop) {
            DestroyUI(vTop);
        }
    }
}

// ---- Back key ----

void JQ_CostumeShopUI::OnTouchBackButton()
{
    // A call or an effect in progress turns the UI camera off: popups it holds stay.
    if (!m_vUICamera || !m_vUICamera->IsEnabled()) {
        return;
    }
    if (!engine::Input::BackPressed() || !m_vBackLoader) {
        return;
    }
    // One press undoes one layer: first a stacked popup, then the character detail panel, then
    // whatever CloseTopPopupOnBack closes, and only then the screen itself through the loader.
    if (!m_vPopupStack.empty()) {
        CloseTopStackPopup();
        return;
    }
    if (m_vCharDetailINFO && m_vCharDetailINFO->GetObject()->IsActiveInHierarchy()) {
        SetActive(m_vCharDetailINFO, false);
        return;
    }
    if (CloseTopPopupOnBack()) {
        return;
    }
    m_vBackLoader->LoadScene();
}
