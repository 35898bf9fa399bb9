/*
 * Runs the guild notice board: it loads pages of notices, builds a row for each, and handles
 * writing, deleting and page turning. A page is requested by a notice number; the reply goes
 * through OnResponseNoticeList to DoResponseEntry, which clears the table and starts UpdateLIST to
 * add the rows. Saves and deletes are answered with the first page and enter at DoResponseEntry
 * directly, so their senders reset the paging themselves. m_vPage is the stack of visited pages
 * with the shown one on top, and it needs its first entry before rows arrive, because UpdateLIST
 * stores the next request number there.
 */
#include "game/guild/JQ_GuildNoticeInnerFrame.h"

#include "engine/scene/Callback.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildNotice.h"
#include "game/guild/JQ_GuildNoticeAction.h"
#include "game/guild/JQ_GuildNoticeItemCtrl.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// Lists the widget references, which no method here assigns, along with methods that callbacks and
// buttons reach. The paging state and the chosen notice type are not part of it.
ENGINE_DESCRIBE(JQ_GuildNoticeInnerFrame, FIELD(m_vNoticeScrollView), FIELD(m_vNoticePanel),
                FIELD(m_vNoticeTable), FIELD(m_vEntryTypeCheckBox), FIELD(m_vEntryCollider),
                FIELD(m_vTitleInput), FIELD(m_vBodyInput), FIELD(m_vEmptyNote), METHOD(OnResponseNoticeList),
                METHOD(DoResponseEntry), METHOD(ResetEntryType), METHOD(DoNoticeTypeSwitch),
                METHOD(OnClickNoticeEntry), METHOD(DoNoticeDelete), METHOD(OnNoticeDeleteResponse),
                METHOD(DoTryPrevPage), METHOD(DoTryNextPage))

namespace {

constexpr const char* kLastPageKEY = "text_key_ui_rank_last_page";
constexpr const char* kFirstPageKEY = "text_key_ui_rank_first_page";
constexpr const char* kEmptyEntryKEY = "text_key_ui_guildnotice_wrining_001";
constexpr float kCheckBoxDimmedAlpha = 0.65f;

// Without membership data the player counts as a plain member, so missing data grants no officer
// rights.
JQ_GuildMemberPositionType PlayerPosition()
{
    auto vInfo = JQ_GuildViewInnerFrameBase::a_vGuildPersonalInfo();
    return vInfo ? vInfo->a_ePosition() : JQ_GuildMemberPositionType::member;
}

bool IsOfficer(JQ_GuildMemberPositionType ePosition)
{
    return ePosition == JQ_GuildMemberPositionType::subowner ||
           ePosition == JQ_GuildMemberPositionType::owner;
}

} // namespace

// Opening and leaving the board.

void JQ_GuildNoticeInnerFrame::ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView)
{
    // The base runs first, since the guild checked next is read through it. With no parent view or
    // no guild, nothing is requested.
    JQ_GuildViewInnerFrameBase::ResetInnerFrame(vParentView);
    if (!vParentView || !a_vGUILD()) {
        return;
    }
    // Must come before the request: UpdateLIST writes the next page number into the top entry of
    // m_vPage and skips that when the stack is empty.
    ResetPaging();
    SetActive(m_vEmptyNote, false);
    RequestNoticeList(kFirstPageNo);
}

void JQ_GuildNoticeInnerFrame::EndInnerFrame()
{
    JQ_GuildViewInnerFrameBase::EndInnerFrame();
    // Drops the rows on leaving, so the next opening does not show the old page while its own
    // request is running.
    OnNoticeListClear();
    DoResetListPosition();
}

// Loading and showing a page.

void JQ_GuildNoticeInnerFrame::RequestNoticeList(int iRequestNo)
{
    // The request number is kFirstPageNo or the sequence number of the last normal notice on the
    // page before. It is also bound into the callback, so the reply knows which page it answers.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_LOAD_GUILD_NOTICE(
        iRequestNo, ENGINE_CALLBACK(SelfAs<JQ_GuildNoticeInnerFrame>(), JQ_GuildNoticeInnerFrame,
                                    OnResponseNoticeList, iRequestNo)));
}

void JQ_GuildNoticeInnerFrame::OnResponseNoticeList(int iSeqNo, std::vector<Shared<JQ_GuildNotice>> vNOTICEs)
{
    m_iCurrentPageNo = iSeqNo;
    if (!vNOTICEs.empty()) {
        // A filled page needs no change to the stack here: DoTryNextPage has already pushed its
        // entry and DoTryPrevPage has already popped the one it left.
        DoResponseEntry(std::move(vNOTICEs));
        return;
    }
    // Past the last page: the pushed page goes again and the rows stay.
    if (m_vPage.size() > kFirstPage) {
        m_vPage.pop_back();
    }
    // An empty reply to any request but the first page's means that there is nothing further, so
    // only the message appears and the table is left as it was.
    if (iSeqNo != kFirstPageNo) {
        ShowPagingMessage(kLastPageKEY);
        return;
    }
    // The first page empty: the guild has no notice (any more).
    OnNoticeListClear();
    SetActive(m_vEmptyNote, true);
}

void JQ_GuildNoticeInnerFrame::DoResponseEntry(std::vector<Shared<JQ_GuildNotice>> vNOTICEs)
{
    OnNoticeListClear();
    DoResetListPosition();
    // An empty list is valid here too: deleting the last notice brings one, and then the note
    // takes the place of the rows.
    SetActive(m_vEmptyNote, vNOTICEs.empty());
    if (!vNOTICEs.empty()) {
        StartRoutine(UpdateLIST(std::move(vNOTICEs)));
    }
}

// The list is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine JQ_GuildNoticeInnerFrame::UpdateLIST(std::vector<Shared<JQ_GuildNotice>> vNOTICEs)
{
    co_await engine::EndOfFrame();
    // Locked only after the wait, since the screen or the table may have gone in the meantime.
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vTable = m_vNoticeTable.TryLock();
    if (!vUI || !vTable) {
        co_return;
    }
    auto vSelf = SelfAs<JQ_GuildNoticeInnerFrame>();
    for (const auto& vNotice : vNOTICEs) {
        if (!vNotice) {
            continue;
        }
        auto vRow = vUI->AddDynamicUI(m_strNoticeItem, vTable->GetObject());
        if (!vRow) {
            continue;
        }
        auto vItem = vRow->GetComponent<JQ_GuildNoticeItemCtrl>();
        // A prefab instance without the row component cannot show a notice, so it is removed again
        // instead of staying as a blank line.
        if (!vItem) {
            vUI->DestroyUI(vRow);
            continue;
        }
        // Only normal notices move the paging; announcements head every page.
        if (vNotice->a_eType() == JQ_GuildNoticeType::Normal && !m_vPage.empty()) {
            m_vPage.back().m_iNextNo = vNotice->a_iSeqNo();
        }
        // The notice itself is bound into the callback, so the row can ask for its deletion
        // without knowing the board or its paging.
        vItem->ResetNotice(vNotice, ENGINE_CALLBACK(vSelf, JQ_GuildNoticeInnerFrame, DoNoticeDelete,
                                                    engine::Value(vNotice)));
    }
    vTable->Reposition();
    // Back to the origin again now that the rows are there: a scroll view with nothing
    // in it has no top to put at the window's.
    DoResetListPosition();
    co_await engine::EndOfFrame();
}

void JQ_GuildNoticeInnerFrame::OnNoticeListClear()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vTable = m_vNoticeTable.TryLock();
    if (!vUI || !vTable) {
        return;
    }
    for (const auto& vChild : vTable->GetObject()->Children()) {
        vUI->DestroyUI(vChild);
    }
}

// Puts the scroll view's object and the panel's clip offset back to zero together, then lets the
// scroll view reset itself from there. Each widget is handled on its own, so a missing one does
// not stop the others.
void JQ_GuildNoticeInnerFrame::DoResetListPosition()
{
    if (auto vScroll = m_vNoticeScrollView.TryLock()) {
        vScroll->GetObject()->SetLocalPosition(glm::vec3(0.0f));
    }
    if (auto vPanel = m_vNoticePanel.TryLock()) {
        vPanel->SetClipOffset(glm::vec2(0.0f));
    }
    if (auto vScroll = m_vNoticeScrollView.TryLock()) {
        vScroll->ResetPosition();
    }
}

// Writing.

void JQ_GuildNoticeInnerFrame::ResetEntryType(Ref<JQ_GameObjCtrl> vCTRL, Ref<engine::Sprite> vMARK)
{
    auto vPanel = vCTRL.TryLock();
    if (!vPanel) {
        return;
    }
    // Opens the writing panel as a blank form. The mark and m_eNoticeType must be reset together,
    // because DoNoticeTypeSwitch takes the mark as the state of the check box and a mismatch would
    // post the wrong type.
    vPanel->Enable();
    if (auto vMark = vMARK.TryLock()) {
        vMark->SetEnabled(false);
    }
    m_eNoticeType = JQ_GuildNoticeType::Normal;
    if (auto vTitle = m_vTitleInput.TryLock()) {
        vTitle->SetValue({});
    }
    if (auto vBody = m_vBodyInput.TryLock()) {
        vBody->SetValue({});
    }
    // Only officers may post an announcement; the others see the box dimmed.
    const bool bOfficer = IsOfficer(PlayerPosition());
    if (auto vCheckBox = m_vEntryTypeCheckBox.TryLock()) {
        vCheckBox->GetObject()->SetActive(true);
        vCheckBox->SetAlpha(bOfficer ? 1.0f : kCheckBoxDimmedAlpha);
    }
    if (auto vCollider = m_vEntryCollider.TryLock()) {
        // Dimming alone would still let taps through; turning off the collider is what keeps other
        // members from switching the type.
        vCollider->SetEnabled(bOfficer);
    }
}

void JQ_GuildNoticeInnerFrame::DoNoticeTypeSwitch(Ref<engine::Sprite> vCheck)
{
    auto vMark = vCheck.TryLock();
    if (!vMark) {
        return;
    }
    // The mark still shows the state before the tap, so its opposite is the new one: a hidden mark
    // turns on and selects Notice, a visible one turns off and selects Normal.
    const bool bOn = !vMark->IsEnabled();
    vMark->SetEnabled(bOn);
    m_eNoticeType = bOn ? JQ_GuildNoticeType::Notice : JQ_GuildNoticeType::Normal;
}

void JQ_GuildNoticeInnerFrame::OnClickNoticeEntry(Ref<JQ_GameObjCtrl> vCTRL)
{
    auto vPanel = vCTRL.TryLock();
    if (!vPanel) {
        return;
    }
    auto vTitle = m_vTitleInput.TryLock();
    auto vBody = m_vBodyInput.TryLock();
    // Only a completely empty text is refused; spaces count as text. The panel stays open with
    // what was typed, so the player can go on writing.
    if (!vTitle || !vBody || vTitle->Value().empty() || vBody->Value().empty()) {
        ShowPagingMessage(kEmptyEntryKEY);
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    auto vNotice = Shared<JQ_GuildNotice>::Make();
    // Checked again when posting, as the position may have changed since the panel opened. It
    // compares by order, unlike IsOfficer, so it relies on the officer positions having the
    // highest values in the enum.
    const bool bOfficer =
        static_cast<int>(PlayerPosition()) >= static_cast<int>(JQ_GuildMemberPositionType::subowner);
    // Anyone below officer posts a normal notice whatever the check box says. The sequence number
    // is left at its default of 0.
    vNotice->a_eType(bOfficer ? m_eNoticeType : JQ_GuildNoticeType::Normal);
    vNotice->a_lAccNo(vAccount->a_lSerialNO());
    vNotice->a_strTitle(vTitle->Value());
    vNotice->a_strBody(vBody->Value());
    vNotice->a_strWriterName(vAccount->a_strNickName());
    StartRoutine(vAccount->DoAPI_SAVE_GUILD_NOTICE(
        vNotice, JQ_GuildNoticeAction::Entry,
        ENGINE_CALLBACK(SelfAs<JQ_GuildNoticeInnerFrame>(), JQ_GuildNoticeInnerFrame, DoResponseEntry)));
    // The panel closes without waiting for the reply.
    vPanel->Disable();
    // The save answers with the first page, so the stack goes back to a single entry for
    // UpdateLIST to fill; otherwise the number would land in the entry of a deeper page.
    ResetPaging();
}

// Deleting.

void JQ_GuildNoticeInnerFrame::DoNoticeDelete(Shared<JQ_GuildNotice> vNOTICE)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vNOTICE || !vAccount) {
        return;
    }
    // Uses the same save call as a new notice, with Remove as the action. No row is taken out
    // here: the reply brings the first page and the whole table is rebuilt.
    StartRoutine(vAccount->DoAPI_SAVE_GUILD_NOTICE(
        vNOTICE, JQ_GuildNoticeAction::Remove,
        ENGINE_CALLBACK(SelfAs<JQ_GuildNoticeInnerFrame>(), JQ_GuildNoticeInnerFrame, DoResponseEntry)));
    ResetPaging();
}

void JQ_GuildNoticeInnerFrame::OnNoticeDeleteResponse(int iSeqNo)
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vTable = m_vNoticeTable.TryLock();
    if (!vUI || !vTable) {
        return;
    }
    // Takes out a single row by its sequence number without loading anything. The loop stops at
    // the match, and the table then closes the gap.
    for (const auto& vChild : vTable->GetObject()->Children()) {
        auto vItem = vChild ? vChild->GetComponent<JQ_GuildNoticeItemCtrl>() : nullptr;
        if (vItem && vItem->a_vNoticeDATA() && vItem->a_vNoticeDATA()->a_iSeqNo() == iSeqNo) {
            vUI->DestroyUI(vChild);
            break;
        }
    }
    vTable->Reposition();
}

// Paging.

void JQ_GuildNoticeInnerFrame::DoTryNextPage()
{
    // Only a full page can have one after it.
    if (RowCount() < static_cast<std::size_t>(kOnePageMaxItem) || m_vPage.empty()) {
        ShowPagingMessage(kLastPageKEY);
        return;
    }
    // Copied before the push, because emplace_back may move the entries and makes back() the new
    // page. From the first page ending at notice 45, the new entry gets kFirstPageNo as its way
    // back and 45 is requested.
    const JQ_GuildNoticePage vShown = m_vPage.back();
    m_vPage.emplace_back(m_iCurrentPageNo);
    RequestNoticeList(vShown.m_iNextNo);
}

void JQ_GuildNoticeInnerFrame::DoTryPrevPage()
{
    if (m_vPage.size() <= kFirstPage) {
        ShowPagingMessage(kFirstPageKEY);
        return;
    }
    // Read before the pop, which destroys the entry that holds it. The entry below becomes the top
    // one, and its next number is written again when the rows arrive.
    const int iPrevNo = m_vPage.back().m_iPrevNo;
    m_vPage.pop_back();
    RequestNoticeList(iPrevNo);
}

void JQ_GuildNoticeInnerFrame::ResetPaging()
{
    m_vPage.clear();
    // One entry always remains for the first page, which is why DoTryPrevPage treats a size of
    // kFirstPage as having nothing before it.
    m_vPage.emplace_back(kFirstPageNo);
    m_iCurrentPageNo = kFirstPageNo;
}

std::size_t JQ_GuildNoticeInnerFrame::RowCount() const
{
    auto vTable = m_vNoticeTable.TryLock();
    return vTable ? vTable->GetObject()->Children().size() : 0;
}

void JQ_GuildNoticeInnerFrame::ShowPagingMessage(const char* strKEY)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get(strKEY), {"text_key_ui_ok"}, {{}},
                        true);
    }
}
