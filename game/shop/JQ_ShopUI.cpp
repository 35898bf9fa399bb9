/*
 * Fills the shop screen from the shop manager's rows and tells the player what a purchase brought.
 * Opening saves the resting place of the scroll panels and then loads the banners. A tab change
 * stores the tab in m_eType, which the card list, the empty note and the purchase result then go
 * by. A finished purchase is matched to its row through the clicked shop ID and the cards built
 * earlier, and ends in a message box or, on the gear tab, in a card popup. A frame timer moves the
 * banner and package strips along.
 */
#include "game/shop/JQ_ShopUI.h"

#include <string>

#include "engine/device/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SpringPanel.h"
#include "engine/widgets/TextureWidget.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/shop/JQ_RewardType.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopItemCtrl.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPotalItemCtrl.h"
#include "game/shop/JQ_ShopResultItemCtrl.h"
#include "game/shop/JQ_ShopResultItemType.h"
#include "game/shop/JQ_ShopTabData.h"
#include "game/shop/JQ_UpgradeStoneSelectorCtrl.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_TopMenuCtrl.h"

namespace {

// The row of the first card of the list that sells the row of that id.
Shared<JQ_ShopData> FindCardData(const std::vector<Ref<JQ_ShopItemCtrl>>& vCards, int iShopID)
{
    // Cards that can no longer be locked, or that hold no row yet, are passed over. Callers also
    // use a null result to mean that the row is not sold in this list.
    for (const auto& vCardRef : vCards) {
        auto vCard = vCardRef.TryLock();
        const auto& vItem = vCard ? vCard->a_vShopItem() : nullptr;
        if (vItem && vItem->a_vShopData() && vItem->a_vShopData()->a_iID() == iShopID) {
            return vItem->a_vShopData();
        }
    }
    return nullptr;
}

// The tabs this screen sells, in the order a tab change walks them.
constexpr int kFirstTab = static_cast<int>(JQ_ShopTabType::gear);
// The walk covers the values 0 to 6. The tabs at 9 and from 100 up lie outside it, so a tab change
// cannot select them.
constexpr int kLastTab = static_cast<int>(JQ_ShopTabType::jewel);

void ShowAll(const std::vector<UIObject>& vObjects, bool bShow)
{
    for (const auto& vObject : vObjects) {
        SetActive(vObject, bShow);
    }
}

// A localized format with its arguments; empty for an empty key.
std::string FormatKEY(const std::string& strKEY, const std::vector<engine::FormatArg>& vArgs)
{
    // ResultUISetting relies on this: a row without a contents key gives an empty text, which
    // picks the message without a bonus.
    if (strKEY.empty()) {
        return {};
    }
    return engine::Format(engine::Localization::Get(strKEY), vArgs);
}

} // namespace

JQ_ShopUI::JQ_ShopUI() = default;

// Opening.

void JQ_ShopUI::OnCreate()
{
    JQ_UIBase::OnCreate();
    // The origins have to be saved before a list is filled, because ResetPanelOffset moves the
    // panels back to them.
    SetOriginPos();
    if (auto vAccount = a_vAccountCtrl().TryLock()) {
        StartRoutine(vAccount->DoAPI_LOAD_BANNER(CreateEventDelegate(Self(), "OnLoadBannerComplete")));
    }
}

void JQ_ShopUI::OnStart()
{
    JQ_UIBase::OnStart();
    CheckServerADMessage();
    ResetTabEffect();
    if (auto vTopMenu = m_vTopMenu.TryLock()) {
        vTopMenu->SetNewSkillMARK(m_bHasNewSKILL, m_bNewSkillCheckAtOnce);
    }
}

// Meant to run once, while the panels still stand where the layout put them. A later call would
// save a scrolled position as the origin and add the drag callbacks a second time. The callbacks
// are bound by name, so renaming a handler means changing its string here too.
void JQ_ShopUI::SetOriginPos()
{
    if (m_vListPanel) {
        m_vPanelOriginPos = m_vListPanel->GetObject()->LocalPosition();
        m_vPanelOriginClipOffset = m_vListPanel->ClipOffset();
    }
    if (m_vBannerListPanel) {
        m_vBannerOriginPos = m_vBannerListPanel->GetObject()->LocalPosition();
        m_vBannerOriginClipOffset = m_vBannerListPanel->ClipOffset();
        if (auto vScroll = m_vBannerListPanel->GetObject()->GetComponent<engine::ScrollView>()) {
            vScroll->OnDragStartedList().push_back(Callback::Make(Self(), "OnBannerDragStarted"));
            vScroll->OnDragFinishedList().push_back(Callback::Make(Self(), "OnBannerDragFinished"));
        }
    }
    if (m_vPackageListPanel) {
        m_vPackageOriginPos = m_vPackageListPanel->GetObject()->LocalPosition();
        m_vPackageOriginClipOffset = m_vPackageListPanel->ClipOffset();
        if (auto vScroll = m_vPackageListPanel->GetObject()->GetComponent<engine::ScrollView>()) {
            vScroll->OnDragStartedList().push_back(Callback::Make(Self(), "OnPackageDragStarted"));
            vScroll->OnDragFinishedList().push_back(Callback::Make(Self(), "OnPackageDragFinished"));
        }
    }
    if (m_vFriendListPanel) {
        m_vFriendOriginPos = m_vFriendListPanel->GetObject()->LocalPosition();
        m_vFriendOriginClipOffset = m_vFriendListPanel->ClipOffset();
    }
}

// Reached by name from the delegate made in OnCreate. The wait overlay is handed to the
// LoadRemoteAssets routine; nothing in this method takes it down.
void JQ_ShopUI::OnLoadBannerComplete()
{
    auto vWaitUI = BeginWaitUI(m_strWaitUI);
    StartRoutine(LoadRemoteAssets(vWaitUI));
    ResetPlusClubUI();
}

// The value count stands for "no tab asked for" and falls back to gear. The request is set back to
// count after use, so it counts for one opening and the next one starts on gear unless a new tab
// is asked for.
void JQ_ShopUI::ShowRequestedTab()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto eTab = vShopMGR ? vShopMGR->a_eShopCallTabType() : JQ_ShopTabType::count;
    if (eTab == JQ_ShopTabType::count) {
        eTab = JQ_ShopTabType::gear;
    }
    OnTabChanged(GetTabSelect(eTab));
    if (vShopMGR) {
        vShopMGR->a_eShopCallTabType(JQ_ShopTabType::count);
    }
}

// Tabs.

void JQ_ShopUI::ResetTabType(JQ_ShopTabType eType)
{
    OnTabChanged(GetTabSelect(eType));
}

// The tab is found by comparing vObj with the select mark of each tab, so callers pass the mark
// itself and not a tab number. If nothing matches, the marks of the walked tabs are hidden while
// m_eType and the list stay as they were.
void JQ_ShopUI::OnTabChanged(UIObject vObj)
{
    for (int i = kFirstTab; i <= kLastTab; ++i) {
        const auto eTab = static_cast<JQ_ShopTabType>(i);
        auto vSelect = GetTabSelect(eTab);
        if (!vSelect || vSelect != vObj) {
            SetActive(vSelect, false);
            continue;
        }
        // Must come before InitItemList, which looks up its rows by m_eType and decides the empty
        // note by it.
        m_eType = eTab;
        InitItemList();
        SetActive(vSelect, true);
        if (auto vTopMenu = m_vTopMenu.TryLock()) {
            vTopMenu->ShowFamePoint(eTab == JQ_ShopTabType::advpoint || eTab == JQ_ShopTabType::boost);
        }
        const bool bPackage = eTab == JQ_ShopTabType::package;
        // The package strip and the banner strip take turns: the package tab shows the first with
        // its point set, the other tabs show the second.
        SetActive(m_vPackageListPanel, bPackage);
        ShowAll(m_vPackagePointSet, bPackage);
        if (m_vBannerListPanel) {
            SetActive(m_vBannerListPanel, !bPackage);
            ShowAll(m_vBannerPointSet, !bPackage);
        }
    }
}

Ref<engine::Localize> JQ_ShopUI::GetShopLabelKEY(JQ_ShopLabelLocalizeKEY eKEY) const
{
    return At(m_vShopLabelKEY, eKEY);
}

UIObject JQ_ShopUI::GetTab(JQ_ShopTabType eType) const
{
    return At(m_vTabList, eType);
}

UIObject JQ_ShopUI::GetTabSelect(JQ_ShopTabType eType) const
{
    return At(m_vTabSelectList, eType);
}

// Works only from the tab rows the server sent. A tab without a row keeps the mark it had, since
// nothing here clears the marks first.
void JQ_ShopUI::ResetTabEffect()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR) {
        return;
    }
    for (const auto& vTab : vShopMGR->a_vShopTabData()) {
        if (!vTab) {
            continue;
        }
        SetActive(At(m_vTabEffect, vTab->a_iIndex()), vTab->a_IsActive());
    }
}

// Without a plus consumer both marks go out and the title keeps its old text. With one, a buff
// value of 0 also hides the marks, but the title is still written with that value.
void JQ_ShopUI::ResetPlusClubUI()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vPlus = vShopMGR ? vShopMGR->GetPlusConsumer() : nullptr;
    if (!vPlus) {
        SetActive(m_vPlusClubMark, false);
        SetActive(m_vPlusClubTabMark, false);
        return;
    }
    const bool bShow = vPlus->a_fBuffValue() > 0.0f;
    SetActive(m_vPlusClubMark, bShow);
    SetActive(m_vPlusClubTabMark, bShow);
    ResetFormatKEY(m_vPlusClubTabTitle, "text_key_ui_plus_club_tab_mark", {vPlus->a_fBuffValue()});
}

// The item grid.

void JQ_ShopUI::ClearGrid(const Ref<engine::Grid>& vGrid)
{
    if (!vGrid) {
        return;
    }
    for (const auto& vChild : vGrid->GetObject()->Children()) {
        DestroyUI(vChild);
    }
}

// Rebuilds the grid from nothing for the tab in m_eType. The old card references are dropped
// together with their objects, so FindCardData searches just the cards of the shown tab. Each way
// out refreshes the empty note, so a missing manager or a tab without rows also shows it.
void JQ_ShopUI::InitItemList()
{
    ClearGrid(m_vGrid);
    m_vShopItemList.clear();
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR) {
        ResetEmptyNote();
        return;
    }
    const auto& dicShop = vShopMGR->a_dicShop();
    const auto vFound = dicShop.find(m_eType);
    if (vFound == dicShop.end()) {
        ResetEmptyNote();
        return;
    }
    auto vIAP = JQ_IAPPurchaseMGR::a_inst();
    const auto& vRows = vFound->second;
    for (std::size_t i = 0; i < vRows.size(); ++i) {
        const auto& vRow = vRows[i];
        // On the package tab every row is skipped here, which leaves the grid empty; its goods
        // stand in m_vPackageSet instead.
        if (!vRow || m_eType == JQ_ShopTabType::package || !vRow->a_vShopData()) {
            continue;
        }
        const auto& vData = vRow->a_vShopData();
        const auto& strSKU = vData->a_strSKU();
        // A store product shows only once the store has priced it.
        if (!strSKU.empty() && (!vIAP || !vIAP->a_dicSKUs().contains(strSKU))) {
            continue;
        }
        if (!vData->a_bEnable()) {
            continue;
        }
        // The row's index is used, not the number of cards so far: if row 1 of three is disabled,
        // the cards are named 0 and 2.
        auto vCardObj =
            AddDynamicUI(m_strShopItem, m_vGrid ? m_vGrid->GetObject() : nullptr, std::to_string(i));
        if (!vCardObj) {
            continue;
        }
        // A card is named by its row, so a skipped row leaves a gap in the names.
        vCardObj->SetName(std::to_string(i));
        auto vCard = vCardObj->GetComponent<JQ_ShopItemCtrl>();
        if (vCard) {
            vCard->ResetITEM(vRow);
            m_vShopItemList.push_back(vCard);
        }
    }
    ResetEmptyNote();
    ResetGridOffset();
}

// Position and clip offset go back as the pair saved by SetOriginPos, because together they decide
// which part of the content is visible. The grid is laid out last, so call this after the cards
// have been added or hidden.
void JQ_ShopUI::ResetPanelOffset(const Ref<engine::Panel>& vPanel, const Ref<engine::Grid>& vGrid,
                                 glm::vec3 vOriginPos, glm::vec2 vOriginClipOffset)
{
    if (vPanel) {
        vPanel->GetObject()->SetLocalPosition(vOriginPos);
        vPanel->SetClipOffset(vOriginClipOffset);
        // The spring gets the same target as the position just set, so it does not pull the panel
        // away from its origin.
        engine::SpringPanel::Begin(vPanel->GetObject(), vOriginPos, m_fSpringStrength);
    }
    if (vGrid) {
        vGrid->Reposition();
    }
}

void JQ_ShopUI::ResetEmptyNote()
{
    // The package tab sells from its strip, the others from the grid.
    const bool bEmpty = m_eType == JQ_ShopTabType::package ? m_vPackageSet.empty() : m_vShopItemList.empty();
    SetActive(m_vEmptyNote, bEmpty);
}

void JQ_ShopUI::ResetGridOffset()
{
    ResetPanelOffset(m_vListPanel, m_vGrid, m_vPanelOriginPos, m_vPanelOriginClipOffset);
}

// Fills a fixed number of places and leaves m_vFriendItemList with the filled ones only. The
// purchase code searches that list to recognise a friend good, whatever tab is shown.
void JQ_ShopUI::InitFriendList()
{
    ClearGrid(m_vFriendGrid);
    m_vFriendItemList.clear();
    // The goods sold for friendship points stand in a tab of their own, in server order;
    // a place with no good to sell stays hidden.
    std::vector<Shared<JQ_ShopBase>> vGoods;
    if (auto vShopMGR = JQ_ShopMGR::a_inst()) {
        const auto vFound = vShopMGR->a_dicShop().find(m_eFriendItemTab);
        if (vFound != vShopMGR->a_dicShop().end()) {
            for (const auto& vRow : vFound->second) {
                if (vRow && vRow->a_vShopData() && vRow->a_vShopData()->a_bEnable()) {
                    vGoods.push_back(vRow);
                }
            }
        }
    }
    // With 5 places and 3 goods, places 0 to 2 get a card and places 3 and 4 are hidden. With more
    // goods than places, the goods past the last place are not shown.
    for (int i = 0; i < m_iFriendItemCount; ++i) {
        auto vEntry = AddDynamicUI(m_strFriendGetItem, m_vFriendGrid ? m_vFriendGrid->GetObject() : nullptr,
                                   std::to_string(i));
        if (!vEntry) {
            continue;
        }
        vEntry->SetName(std::to_string(i));
        auto vCard = vEntry->GetComponent<JQ_ShopItemCtrl>();
        const auto iIndex = static_cast<std::size_t>(i);
        if (!vCard || iIndex >= vGoods.size()) {
            vEntry->SetActive(false);
            continue;
        }
        vCard->ResetITEM(vGoods[iIndex]);
        m_vFriendItemList.push_back(vCard);
    }
    SetActive(m_vFriendEmptyNote, m_vFriendItemList.empty());
    ResetFriendGridOffset();
}

void JQ_ShopUI::ResetFriendGridOffset()
{
    ResetPanelOffset(m_vFriendListPanel, m_vFriendGrid, m_vFriendOriginPos, m_vFriendOriginClipOffset);
}

void JQ_ShopUI::AddPotalItem()
{
    auto vObj = AddDynamicUI(m_strShopPotalItem, m_vGrid ? m_vGrid->GetObject() : nullptr, {});
    if (!vObj) {
        return;
    }
    // An object without the expected control could not be filled, so it is removed again instead
    // of standing blank in the grid.
    auto vPotal = vObj->GetComponent<JQ_ShopPotalItemCtrl>();
    if (!vPotal) {
        DestroyUI(vObj);
        return;
    }
    vPotal->ResetINFO(JQ_ShopPotalType::chemi_shop, "text_key_ui_set_item",
                      "text_key_ui_chemi_shop_sell_grade", "text_key_ui_buy");
}

// Purchase results.

void JQ_ShopUI::OnAPI_SHOP_PURCHASE_COMPLETE(Shared<Callback> vResponseDelegate)
{
    if (auto vTopMenu = m_vTopMenu.TryLock()) {
        vTopMenu->ResetTopValue();
    }
    // A friend good is told as the other tabs' goods are, whichever tab is shown.
    const bool bFriendGood = FindCardData(m_vFriendItemList, JQ_ShopItemCtrl::m_iClickedShopID) != nullptr;
    // The range runs from 1 to 6 and leaves out gear, which is 0 and goes on to the card popup
    // below. The friend check comes first, so a friend good bought while gear is shown still gets
    // the message box.
    if (bFriendGood || (m_eType >= JQ_ShopTabType::upgrade_stone && m_eType <= JQ_ShopTabType::jewel)) {
        ResultUISetting(vResponseDelegate);
        return;
    }
    if (m_eType != JQ_ShopTabType::gear) {
        return;
    }
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR) {
        return;
    }
    // The reply handler refills the serial numbers for every reply, so an itemless one
    // leaves none here and opens no card popup.
    const auto iCount = static_cast<int>(vShopMGR->a_vPurchaseGearGUID().size());
    if (iCount <= 0) {
        return;
    }
    // A paid draw of ten adds 10 to both conditions; a free draw of one adds 1 to gacha_try and
    // nothing to gacha_cash.
    if (auto vMissionMGR = JQ_MissionMGR::a_inst()) {
        vMissionMGR->AddMissionValue(JQ_MissionConditionType::gacha_try, iCount);
        if (!JQ_ShopItemCtrl::a_bFreeTry()) {
            vMissionMGR->AddMissionValue(JQ_MissionConditionType::gacha_cash, iCount);
        }
    }
    auto vPopup = AddDynamicUI(m_strShopResult, PopupParent(), {});
    if (!vPopup) {
        return;
    }
    auto vResult = vPopup->GetComponent<JQ_ShopResultItemCtrl>();
    if (!vResult) {
        DestroyUI(vPopup);
        return;
    }
    a_vShopResultCTRL(vResult);
    // One item uses the single-card layout, two or more use the other. The true count goes along,
    // so the larger layout can be shown with fewer than ten cards.
    vResult->ResetShopResultItem(iCount > 1 ? JQ_ShopResultItemType::Ten : JQ_ShopResultItemType::One,
                                 JQ_RewardType::Shop, SHOW_ACTION_TYPE::Pick, iCount);
    HideMenu(true);
}

namespace {

// A Halcon bundle or a random Halcon row is told by the Halcons that arrived, which
// its own name cannot say; empty for any other row.
std::string ArrivedHalcons(const Shared<JQ_ShopData>& vData)
{
    const auto eGoods = vData->a_eGoodsType();
    auto vShopMGR = JQ_ShopMGR::a_inst();
    if (!vShopMGR ||
        (eGoods != JQ_ShopGoodsType::UpgradeStone_bundle && eGoods != JQ_ShopGoodsType::random_halcon)) {
        return {};
    }
    // Types without a resource row are left out. Two known types give two texts joined by a comma;
    // if none is known the result stays empty and the caller falls back to the row's own name.
    std::string strArrived;
    for (const auto& [iType, lCount] : vShopMGR->a_vPurchaseHalcons()) {
        auto vRow = JQ_ResourceData::GetData(JQ_ResourceType{iType});
        if (!vRow) {
            continue;
        }
        strArrived += (strArrived.empty() ? "" : ", ") +
                      FormatKEY("text_key_shop_got_resource",
                                {engine::Localization::Get(vRow->a_strNameKey()), lCount});
    }
    return strArrived;
}

} // namespace

// Finds the bought row by the clicked ID, first among the shown tab's cards and then among the
// friend cards. Both lists must therefore still hold the cards of the time of purchase; a rebuilt
// list may no longer contain the row.
void JQ_ShopUI::ResultUISetting(Shared<Callback> vResponseDelegate)
{
    auto vData = FindCardData(m_vShopItemList, JQ_ShopItemCtrl::m_iClickedShopID);
    if (!vData) {
        vData = FindCardData(m_vFriendItemList, JQ_ShopItemCtrl::m_iClickedShopID);
    }
    std::string strMSG;
    const auto strArrived = vData ? ArrivedHalcons(vData) : std::string();
    // What arrived takes precedence over the row's name. Otherwise the name is formatted with the
    // count and the contents with the bonus count, and an empty contents text selects the message
    // without a bonus.
    if (!strArrived.empty()) {
        strMSG = FormatKEY("text_key_shop_get_item_no_bonus", {strArrived});
    } else if (vData) {
        const auto strName = FormatKEY(vData->a_strName(), {vData->a_iCount()});
        const auto strContents = FormatKEY(vData->a_strContents(), {vData->a_iBonusCount()});
        if (!strName.empty()) {
            strMSG = strContents.empty() ? FormatKEY("text_key_shop_get_item_no_bonus", {strName})
                                         : FormatKEY("text_key_shop_get_item", {strName, strContents});
        }
    }
    // The box is opened even if no row was found and the text stayed empty, because it is what
    // carries the response delegate onward.
    MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {{vResponseDelegate}}, true);
}

// Menus and back.

void JQ_ShopUI::HideMenu(bool bActive)
{
    // The flag is inverted: true hides the menus, false brings them back. The mission and letter
    // box screens follow the same flag if they are open.
    ShowAll(m_vHideMenu, !bActive);
    if (auto vMission = m_vMissionCTRL.TryLock()) {
        vMission->GetObject()->SetActive(!bActive);
    }
    if (auto vLetterBox = m_vLetterBoxCTRL.TryLock()) {
        vLetterBox->GetObject()->SetActive(!bActive);
    }
}

// One press is used up by the first taker: the card result popup, then the topmost other popup,
// and only then the step to the previous screen. Changing the order could leave the shop while a
// popup is still open.
void JQ_ShopUI::OnTouchBackButton()
{
    if (!engine::Input::BackPressed() || !m_vBackLoader) {
        return;
    }
    if (auto vShopResult = m_vShopResultCtrl.TryLock()) {
        vShopResult->CheckShowPopup();
        return;
    }
    if (CloseTopPopupOnBack(true)) {
        return;
    }
    if (auto vLoader = m_vBackLoader.TryLock()) {
        vLoader->GoPREV();
    }
}

// Per frame and at the end.

void JQ_ShopUI::OnFrame()
{
    JQ_UIBase::OnFrame();
    m_fTime += engine::Time::Delta();
    // The timer keeps running while m_bBannerDrag is set. If the limit passes meanwhile, both
    // strips move on in the first frame after the flag clears, and the count starts again from
    // zero.
    if (m_fTime > m_fRefreshTime && !m_bBannerDrag) {
        m_fTime = 0.0f;
        NextBanner();
        NextPackage();
    }
    ResetPointSetPos();
    // The cards get no reference to this screen's timer; their messages are refreshed every frame,
    // regardless of the strips.
    for (const auto& vCardRef : m_vShopItemList) {
        if (auto vCard = vCardRef.TryLock()) {
            vCard->ResetMessage();
        }
    }
}

void JQ_ShopUI::OnDestroy()
{
    JQ_UIBase::OnDestroy();
    // Widgets that are already gone or show no picture need no release and are skipped.
    for (const auto& vWidgetRef : m_vTextureWidgets) {
        auto vWidget = vWidgetRef.TryLock();
        if (!vWidget || !vWidget->GetTexture()) {
            continue;
        }
        // A downloaded picture belongs to this screen alone.
        vWidget->SetTexture(nullptr);
    }
    m_vTextureWidgets.clear();
}

// Readers.

Shared<JQ_CharacterDB> JQ_ShopUI::a_vCharacterDB() const
{
    // Null until both the chart manager and the account control exist, so callers have to check
    // the result.
    auto vAccount = a_vAccountCtrl().TryLock();
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

// Looked up anew on each call instead of being stored, so it follows the chart manager's current
// account control. It is empty while there is no manager.
Ref<JQ_AccountCtrl> JQ_ShopUI::a_vAccountCtrl() const
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}
