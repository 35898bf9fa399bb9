/*
 * Files the mail manager's mails under tabs and shows the current tab's mails as rows. Choosing a
 * tab and finishing a reward call both lead to InitGrid, which destroys the old rows and builds
 * new ones from the manager, so the box keeps no mail list of its own. m_eTabType ties the steps
 * together: TabSelect sets it and InitGrid picks the rows by it. Receiving all goes the other way,
 * from the rows back to GUIDs stored in the manager before the call starts. The gold windows
 * report back through callbacks.
 */
#include "game/social/JQ_LetterBoxCtrl.h"

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Panel.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_ResourceKind.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ShiftItemCtrl.h"
#include "game/inventory/JQ_ShiftItemMGR.h"
#include "game/social/JQ_LetterBoxListItemCtrl.h"
#include "game/social/JQ_Mail.h"
#include "game/social/JQ_MailMGR.h"
#include "game/social/JQ_RecevieItemToPlayerConfirmCtrl.h"
#include "game/social/JQ_SendItemtoPlayerCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_LetterBoxCtrl::LetterTab, FIELD(m_Tab), FIELD(m_Select), FIELD(m_NewMark))

// clang-format off
ENGINE_DESCRIBE(JQ_LetterBoxCtrl,
    FIELD(m_LetterCountLabel), FIELD(m_vAllGetButton), FIELD(m_vPanel), FIELD(m_vGrid), FIELD(m_vTabs),
    FIELD(m_vEmptyNote),
    METHOD(SelectTab), METHOD(GetAllMailReward), METHOD(OnGetMailRewardComplete), METHOD(OnSendGold),
    METHOD(OnCloseSendGoldCTRL), METHOD(DoRecevieGoldInfoPopupClose), METHOD(CloseLetterbox))
// clang-format on

namespace {

using eLetterTabType = JQ_LetterBoxCtrl::eLetterTabType;

// Equal to Letter_TabEnd, so a mail filed under no tab fails the range checks below.
constexpr int kTabCount = 6;
constexpr const char* kCountFormat = "text_key_ui_format_val_per_val";

bool IsExchange(JQ_MailType eType)
{
    // A test by range: it relies on the exchange types standing next to each other in the enum,
    // and a type placed between these two ends counts as an exchange too.
    return eType >= JQ_MailType::Exchange_FeeCollect && eType <= JQ_MailType::Exchange_Return_FeePayment;
}

} // namespace

void JQ_LetterBoxCtrl::LetterTab::Select(bool bShow) const
{
    SetActive(m_Select, bShow);
}

void JQ_LetterBoxCtrl::LetterTab::New(bool bShow) const
{
    SetActive(m_NewMark, bShow);
}

JQ_LetterBoxCtrl::eLetterTabType JQ_LetterBoxCtrl::GetMailTab(const JQ_Mail& vMail)
{
    // The order of the tests decides: a mail with a shop ID goes to the summons tab even if its
    // type is an exchange one or it names a resource.
    if (vMail.a_iShopID() > 0) {
        return eLetterTabType::Letter_Summons;
    }
    if (IsExchange(vMail.a_eMailType())) {
        return eLetterTabType::Letter_Exchange;
    }
    auto vRow = vMail.GetResourceData();
    if (!vRow) {
        return eLetterTabType::Letter_TabEnd;
    }
    // Minerals are listed with the presents: nothing is filed under the mineral tab.
    switch (vRow->a_eKind()) {
    case JQ_ResourceKind::wealth:
    case JQ_ResourceKind::mineral:
    case JQ_ResourceKind::etc:
        return eLetterTabType::Letter_Present;
    case JQ_ResourceKind::boost:
        return eLetterTabType::Letter_Coupon;
    case JQ_ResourceKind::key:
        return eLetterTabType::Letter_Tickets;
    default:
        return eLetterTabType::Letter_TabEnd;
    }
}

void JQ_LetterBoxCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    Initialize();
}

void JQ_LetterBoxCtrl::Initialize()
{
    // m_eTabType starts as Letter_TabEnd, for which Tab gives null. Setting the present tab first
    // gives the next lines a real button to pass to SelectTab.
    TabSelect(eLetterTabType::Letter_Present, true);
    const auto* vTab = Tab(m_eTabType);
    SelectTab(vTab ? vTab->m_Tab : nullptr);
    auto vMailMGR = JQ_MailMGR::a_inst();
    const bool bHeld = vMailMGR && !vMailMGR->a_bLoadFailed();
    // SelectTab returns early when no tabs are wired up and then never reaches InitGrid, so the
    // count is also set here.
    ResetLetterCount(bHeld ? static_cast<int>(vMailMGR->a_vMail().size()) : 0);
}

const JQ_LetterBoxCtrl::LetterTab* JQ_LetterBoxCtrl::Tab(eLetterTabType eIndex) const
{
    const int iIndex = static_cast<int>(eIndex);
    // Two limits apply: the enum's range and the number of tabs in m_vTabs, which may be fewer
    // than six. Callers have to check for null.
    if (iIndex < 0 || iIndex >= kTabCount || static_cast<std::size_t>(iIndex) >= m_vTabs.size()) {
        return nullptr;
    }
    return &m_vTabs[static_cast<std::size_t>(iIndex)];
}

void JQ_LetterBoxCtrl::TabSelect(eLetterTabType eIndex, bool bSelect)
{
    const int iIndex = static_cast<int>(eIndex);
    if (iIndex < 0 || iIndex >= kTabCount) {
        return;
    }
    if (const auto* vTab = Tab(eIndex)) {
        vTab->Select(bSelect);
    }
    // Unselecting leaves m_eTabType alone, so the receive-all button below follows the current
    // tab, not the tab passed in.
    if (bSelect) {
        m_eTabType = eIndex;
    }
    // Gifts and summons are each decided one by one.
    SetActive(m_vAllGetButton,
              m_eTabType != eLetterTabType::Letter_Summons && m_eTabType != eLetterTabType::Letter_Exchange);
}

void JQ_LetterBoxCtrl::SelectTab(Ref<engine::Object> vSelect)
{
    if (m_vTabs.empty() || m_vTabs.size() > static_cast<std::size_t>(kTabCount)) {
        return;
    }
    // Each mark is turned off, then the pressed tab's is turned on. The check on m_Tab keeps a tab
    // without a button from matching a null vSelect. If nothing matches, m_eTabType keeps its
    // value and InitGrid lists that tab again.
    for (int i = 0; i < kTabCount; ++i) {
        const auto eIndex = static_cast<eLetterTabType>(i);
        TabSelect(eIndex, false);
        const auto* vTab = Tab(eIndex);
        if (vTab && vTab->m_Tab && vTab->m_Tab == vSelect) {
            TabSelect(eIndex, true);
        }
    }
    InitGrid();
}

void JQ_LetterBoxCtrl::NewLetter(eLetterTabType eIndex, bool bShow)
{
    if (const auto* vTab = Tab(eIndex)) {
        vTab->New(bShow);
    }
}

void JQ_LetterBoxCtrl::InitGrid()
{
    // Within this class a tab's mark goes off just here, while the tab is current. The loop below
    // turns it on again if a mail is still filed under it.
    NewLetter(m_eTabType, false);
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vGrid = m_vGrid.TryLock();
    if (vUI && vGrid) {
        for (const auto& vChild : vGrid->GetObject()->Children()) {
            vUI->DestroyUI(vChild);
        }
    }
    auto vMailMGR = JQ_MailMGR::a_inst();
    // After a failed load the mails held are an earlier load's: none of them is shown
    // as if it still stood.
    const bool bFailed = vMailMGR && vMailMGR->a_bLoadFailed();
    // Declared ahead of vMails, which may refer to it until the end of the method.
    const std::vector<Shared<JQ_Mail>> vNone;
    const auto& vMails = vMailMGR && !bFailed ? vMailMGR->a_vMail() : vNone;
    const auto vSelf = SelfAs<JQ_LetterBoxCtrl>();
    int iFiled = 0;
    int iShown = 0;
    for (const auto& vMail : vMails) {
        // The limit counts mails looked at, not rows made: null mails and those of other tabs use
        // it up as well. With 320 mails and a limit of 300, the last 20 get neither a row nor a
        // mark, while the count label still says 320.
        if (iFiled >= m_iLetterMaxCount) {
            break;
        }
        ++iFiled;
        if (!vMail) {
            continue;
        }
        const auto eTab = GetMailTab(*vMail);
        if (eTab == eLetterTabType::Letter_TabEnd) {
            continue;
        }
        // Marks come before the filter on the current tab, so one pass lights the marks of all
        // tabs that hold mail but builds rows for one.
        NewLetter(eTab, true);
        if (eTab != m_eTabType || !vUI || !vGrid) {
            continue;
        }
        auto vRow = vUI->AddDynamicUI(m_strLetterItem, vGrid->GetObject(), {});
        if (auto vItem = vRow ? vRow->GetComponent<JQ_LetterBoxListItemCtrl>() : nullptr) {
            vItem->ResetItem(vMail, vSelf);
            ++iShown;
        }
    }
    if (vGrid) {
        vGrid->Reposition();
    }
    // Counts the manager's mails across all tabs, not the rows shown. After a failed load vMails
    // is the empty list and the label gets 0.
    ResetLetterCount(static_cast<int>(vMails.size()));
    if (m_vEmptyNote) {
        ResetLocalizeKEY(m_vEmptyNote, bFailed ? "text_key_ui_mail_load_failed" : "text_key_ui_mail_empty");
        SetActive(m_vEmptyNote, iShown == 0);
    }
}

void JQ_LetterBoxCtrl::ResetLetterCount(int iCount)
{
    ResetFormatKEY(m_LetterCountLabel, kCountFormat, {iCount, m_iLetterMaxCount});
}

void JQ_LetterBoxCtrl::GetAllMailReward()
{
    auto vParent = GetObject()->Parent();
    auto vMailMGR = JQ_MailMGR::a_inst();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vParent || !vMailMGR || !vAccount) {
        return;
    }
    // A reference to the manager's own list, so filling it is what hands the choice over. It is
    // cleared first, or GUIDs from an earlier receive would go along.
    auto& vSelected = vMailMGR->a_lSelectedGUIDs();
    vSelected.clear();
    // InitGrid builds rows for the current tab alone, so gathering GUIDs from rows is what keeps
    // the call to that tab. Destroyed rows may still be found here and are skipped.
    for (const auto& vRow : vParent->GetComponentsInChildren<JQ_LetterBoxListItemCtrl>(true)) {
        if (vRow && !vRow->IsDestroyed() && vRow->a_vMail()) {
            vSelected.push_back(vRow->a_vMail()->a_lGUID());
        }
    }
    if (vSelected.empty()) {
        // Nothing to receive: said, rather than a call that would pay nothing.
        if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
            vUI->MessageBox(JQ_MBType::OneButton,
                            engine::Localization::Get("text_key_ui_mail_nothing_to_receive"),
                            {"text_key_ui_ok"}, {{}}, true);
        }
        return;
    }
    // A pick left by an earlier upgrade-stone choice does not belong to these mails.
    vMailMGR->a_iSelectID(0);
    // Runs on the letter box and not on a row, since rows are destroyed whenever the list is
    // rebuilt.
    StartRoutine(vAccount->DoAPI_MAIL_GETREWARD(SelfAs<JQ_LetterBoxCtrl>(), nullptr));
}

void JQ_LetterBoxCtrl::OnGetMailRewardComplete()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vMailMGR = JQ_MailMGR::a_inst();
    if (vUI && vMailMGR) {
        auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
        auto vBox = vUI->MessageBox(JQ_MBType::OneButton, vMailMGR->a_strResultMSG(), {"text_key_ui_ok"},
                                    {{ENGINE_CALLBACK(vShiftMGR, JQ_ShiftItemMGR, DoOpenShiftCtrl)}}, true);
        auto vBoxCtrl = vBox ? vBox->GetComponent<JQ_MessageBoxCtrl>() : nullptr;
        // One kind of result keeps the box's normal message style; two or more switch it.
        if (vBoxCtrl && vMailMGR->a_dicResultResources().size() > 1) {
            vBoxCtrl->OutLineMessage();
        }
    }
    // Stands outside the check above, so the list is rebuilt even when no result box could be
    // shown.
    InitGrid();
}

void JQ_LetterBoxCtrl::OnSendGold(Ref<JQ_GameObjCtrl> vLetterCTRL)
{
    if (vLetterCTRL) {
        vLetterCTRL->Disable();
    }
    if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        // The callback carries vLetterCTRL, so closing the gold window enables the same control
        // that was disabled here.
        vUI->OpenSendGoldCTRL(
            ENGINE_CALLBACK(SelfAs<JQ_LetterBoxCtrl>(), JQ_LetterBoxCtrl, OnCloseSendGoldCTRL, vLetterCTRL));
    }
}

void JQ_LetterBoxCtrl::OnCloseSendGoldCTRL(Ref<JQ_GameObjCtrl> vLetterCTRL)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vUI->CloseSendGoldCTRL();
    }
    // Not tied to the UI being present, or the control would stay disabled when there is none.
    if (vLetterCTRL) {
        vLetterCTRL->Enable();
    }
}

void JQ_LetterBoxCtrl::DoRecevieGoldInfoPopupClose(std::int64_t lGUID)
{
    // Comes before the GUID check, so the letter box returns even when the popup closed without a
    // decision and no mail is to be deleted.
    GetObject()->SetActive(true);
    if (lGUID <= 0) {
        return;
    }
    if (auto vMailMGR = JQ_MailMGR::a_inst()) {
        vMailMGR->DeleteMail(lGUID);
    }
    if (auto vGrid = m_vGrid.TryLock()) {
        vGrid->Reposition();
    }
}

void JQ_LetterBoxCtrl::CloseLetterbox()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vUI) {
        return;
    }
    auto vShiftMGR = JQ_ShiftItemMGR::a_inst();
    // One call closes at most one layer, in the order shift window, send-gold, receive-gold,
    // reward info, letter box. With the reward info open, the first press closes it and the second
    // closes the box. A shift control already destroyed is passed over, or it would use up the
    // press.
    if (auto vShift = vShiftMGR ? vShiftMGR->a_vCtrl().TryLock() : nullptr;
        vShift && !vShift->IsDestroyed()) {
        vShift->DoNextStep(false);
        return;
    }
    if (auto vSendGold = vUI->a_SendGoldCTRL().TryLock()) {
        // The send-gold window takes the press even when it has no inner frame to cancel, because
        // the return below does not depend on one.
        if (auto vFrame = vSendGold->GetCurrInnerFrame().TryLock()) {
            vFrame->TryCancel();
        }
        return;
    }
    if (auto vReceive = vUI->a_vReceiveGoldCTRL().TryLock()) {
        vReceive->TryCancel();
        return;
    }
    if (vUI->a_vRewardInfoCTRL()) {
        vUI->OnCloseRewardInfoCTRL();
        return;
    }
    vUI->OnCloseLetterBox();
}
