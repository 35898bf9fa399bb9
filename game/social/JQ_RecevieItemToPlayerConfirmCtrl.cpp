/*
 * Lets the receiver of a gold gift accept it, send it back or leave it for later. ResetCTRL stores
 * the mail, its mailbox row and the mailbox. Each Try method then only asks with a two-button box,
 * and the matching On method acts when the first button is pressed. Accepting and returning start
 * a server routine on the account, while leaving needs no server. All three use OnClosePopupUI as
 * their last step, which closes the popup and passes a mail GUID to the exit callback in slot 0.
 */
#include "game/social/JQ_RecevieItemToPlayerConfirmCtrl.h"

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_LetterBoxListItemCtrl.h"
#include "game/social/JQ_Mail.h"
#include "game/social/JQ_MailMGR.h"
#include "game/social/JQ_SendGoldRule.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_RecevieItemToPlayerConfirmCtrl,
    FIELD(m_vLabel), FIELD(m_vReturnButton),
    METHOD(TryReceipt), METHOD(OnReceipt), METHOD(TryReturn), METHOD(OnReturn), METHOD(TryCancel),
    METHOD(OnClosePopupUI))
// clang-format on

namespace {

// Both keys are looked up in the localization table before their arguments are filled in. The
// first serves the sender's name, the second the gold amount and the fee.
constexpr const char* kValueFormat = "text_key_ui_format_val";
constexpr const char* kWealthFormat = "text_key_ui_format_wealth";

// The values are positions in m_vLabel, so the list in the layout has to keep this order. It is a
// plain enum so that the names convert to an index by themselves.
enum LabelIndex : int { Sender = 0, Amount = 1, Fee = 2 };

std::string FormatKey(std::string_view strKEY, const std::vector<engine::FormatArg>& vArgs)
{
    return engine::Format(engine::Localization::Get(strKEY), vArgs);
}

} // namespace

void JQ_RecevieItemToPlayerConfirmCtrl::ResetCTRL(Shared<Callback> vExitDelegate, Shared<JQ_Mail> vMail,
                                                  Ref<JQ_LetterBoxListItemCtrl> vITEM,
                                                  Ref<JQ_LetterBoxCtrl> vMailCtrl)
{
    m_vExitDelegate = std::move(vExitDelegate);
    m_vMail = std::move(vMail);
    m_vITEM = std::move(vITEM);
    m_vMailCtrl = std::move(vMailCtrl);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The balance is read once, when the popup is filled, and OnReceipt compares the fee with this
    // number. Without an account it counts as 0.
    m_iHaveZiro = vAccount ? vAccount->GetResources(JQ_ResourceType::ziro) : 0;
    if (!m_vMail) {
        // Nothing to decide: the mailbox shows again and keeps every mail.
        if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
            vUI->DestroyUI(GetObject());
        }
        // The slot is filled before the callback runs, since the callback learns the decided mail
        // only from there.
        if (m_vExitDelegate) {
            m_vExitDelegate->SetSlot(0, engine::Value(std::int64_t{0}));
        }
        ExecDelegate(m_vExitDelegate);
        return;
    }
    ResetInformation();
}

// Works the fee out anew from the rule table on each call, so the label, the question and the
// balance check use one formula. With a step of 100 and a fee of 2 per step, a gift of 250 gives
// 250 / 100 = 2 steps and a fee of 4.
std::int64_t JQ_RecevieItemToPlayerConfirmCtrl::a_lFee() const
{
    if (!m_vMail || m_vMail->a_eMailType() != JQ_MailType::Exchange_FeeCollect) {
        return 0;
    }
    return JQ_SendGoldRule::Read().Fee(m_vMail->a_iCount());
}

// Answering a box does not clear m_vRequestMsgUI, so a set handle alone does not mean a box is
// open. The object must still be reachable and not destroyed.
bool JQ_RecevieItemToPlayerConfirmCtrl::a_bRequestOpen() const
{
    auto vBox = m_vRequestMsgUI.TryLock();
    return vBox && !vBox->IsDestroyed();
}

// When the sender pays, a_lFee gives 0 and the fee label shows that 0.
void JQ_RecevieItemToPlayerConfirmCtrl::ResetInformation()
{
    if (!m_vMail) {
        return;
    }
    ResetFormatKEY(At(m_vLabel, Sender), kValueFormat, {m_vMail->a_strSendNickname()});
    ResetFormatKEY(At(m_vLabel, Amount), kWealthFormat, {m_vMail->a_iCount()});
    ResetFormatKEY(At(m_vLabel, Fee), kWealthFormat, {a_lFee()});
}

void JQ_RecevieItemToPlayerConfirmCtrl::TryReceipt()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!m_vMail || !vUI) {
        return;
    }
    // The wording follows who pays: a gift whose fee the receiver pays also names the fee, the
    // other kind only the sender and the amount.
    std::string strMSG;
    if (m_vMail->a_eMailType() == JQ_MailType::Exchange_FeePayment) {
        strMSG =
            FormatKey("text_key_ui_send_gold_msg_05", {m_vMail->a_strSendNickname(), m_vMail->a_iCount()});
    } else if (m_vMail->a_eMailType() == JQ_MailType::Exchange_FeeCollect) {
        strMSG = FormatKey("text_key_ui_send_gold_msg_06",
                           {m_vMail->a_strSendNickname(), m_vMail->a_iCount(), a_lFee()});
    }
    const auto vSelf = SelfAs<JQ_RecevieItemToPlayerConfirmCtrl>();
    // The callbacks stand in the order of the button texts: yes runs OnReceipt, and the empty
    // entry leaves no with nothing to run here.
    KeepBox(vUI->MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_yes", "text_key_ui_no"},
                            {{ENGINE_CALLBACK(vSelf, JQ_RecevieItemToPlayerConfirmCtrl, OnReceipt)}, {}},
                            false));
}

void JQ_RecevieItemToPlayerConfirmCtrl::OnReceipt()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vMailMGR = JQ_MailMGR::a_inst();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vUI || !vMailMGR) {
        return;
    }
    // Checked before the mail selection is touched, so a refused receipt leaves that selection as
    // it was. A fee equal to the balance passes: with 4 held, a fee of 4 goes on and a fee of 5
    // opens the shortage box, whose first button leads to the shop.
    if (m_vMail && m_vMail->a_eMailType() == JQ_MailType::Exchange_FeeCollect && a_lFee() > m_iHaveZiro) {
        KeepBox(vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ziro_shortage"),
                                {"text_key_ui_ok", "text_key_ui_cancel"},
                                {{ENGINE_CALLBACK(JQ_UIBase::a_vCurrentUI(), JQ_UIBase, OpenShopZiro)}, {}},
                                false));
        return;
    }
    // The reward call below is given no GUID; the mail is named through this shared list. Clearing
    // it first keeps mails picked earlier in the mailbox out of this receipt.
    vMailMGR->a_lSelectedGUIDs().clear();
    if (!m_vMail || !m_vMailCtrl || !vAccount) {
        return;
    }
    vMailMGR->a_lSelectedGUIDs().push_back(m_vMail->a_lGUID());
    // A pick left by an earlier upgrade-stone choice does not belong to a gift.
    vMailMGR->a_iSelectID(0);
    // The row is bound into the callback, so OnClosePopupUI can tell which mail was decided and
    // remove its row.
    auto vDone = ENGINE_CALLBACK(SelfAs<JQ_RecevieItemToPlayerConfirmCtrl>(),
                                 JQ_RecevieItemToPlayerConfirmCtrl, OnClosePopupUI, m_vITEM);
    vAccount->StartRoutine(vAccount->DoAPI_MAIL_GETREWARD(m_vMailCtrl, vDone));
}

void JQ_RecevieItemToPlayerConfirmCtrl::TryReturn()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vUI) {
        return;
    }
    const auto vSelf = SelfAs<JQ_RecevieItemToPlayerConfirmCtrl>();
    KeepBox(vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_send_gold_msg_07"),
                            {"text_key_ui_yes", "text_key_ui_no"},
                            {{ENGINE_CALLBACK(vSelf, JQ_RecevieItemToPlayerConfirmCtrl, OnReturn)}, {}},
                            false));
}

// Sends the whole gift back to the account it came from as a new sending, with the original mail's
// GUID attached.
void JQ_RecevieItemToPlayerConfirmCtrl::OnReturn()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vMail || !vAccount) {
        return;
    }
    // Has no value until a branch below sets it. The return kind mirrors the gift's fee kind, and
    // any other mail type leaves before the call.
    JQ_MailType eReturn;
    if (m_vMail->a_eMailType() == JQ_MailType::Exchange_FeeCollect) {
        eReturn = JQ_MailType::Exchange_Return_FeeCollect;
    } else if (m_vMail->a_eMailType() == JQ_MailType::Exchange_FeePayment) {
        eReturn = JQ_MailType::Exchange_Return_FeePayment;
    } else {
        return;
    }
    auto vDone = ENGINE_CALLBACK(SelfAs<JQ_RecevieItemToPlayerConfirmCtrl>(),
                                 JQ_RecevieItemToPlayerConfirmCtrl, OnClosePopupUI, m_vITEM);
    vAccount->StartRoutine(vAccount->DoAPI_SEND_GOLD(
        eReturn, engine::Localization::Get("text_key_ui_send_gold_return_msg"), m_vMail->a_lSendAccountNo(),
        "", "", static_cast<int>(JQ_ResourceType::gold), 0, m_vMail->a_iCount(), m_vMail->a_lGUID(), vDone));
}

void JQ_RecevieItemToPlayerConfirmCtrl::TryCancel()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vUI) {
        return;
    }
    // The first press only closes the open question; it takes another press, with no box open, to
    // be asked about leaving.
    if (a_bRequestOpen()) {
        vUI->DestroyUI(m_vRequestMsgUI);
        m_vRequestMsgUI = nullptr;
        return;
    }
    // An empty row is bound here, so OnClosePopupUI reports GUID 0 and leaves the mailbox row in
    // place.
    auto vLeave =
        ENGINE_CALLBACK(SelfAs<JQ_RecevieItemToPlayerConfirmCtrl>(), JQ_RecevieItemToPlayerConfirmCtrl,
                        OnClosePopupUI, Ref<JQ_LetterBoxListItemCtrl>());
    KeepBox(vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_trade_cancel"),
                            {"text_key_ui_yes", "text_key_ui_no"}, {{vLeave}, {}}, false));
}

// The end of every decision. Without a current UI nothing is destroyed, yet the exit callback
// still runs and gets its GUID.
void JQ_RecevieItemToPlayerConfirmCtrl::OnClosePopupUI(Ref<JQ_LetterBoxListItemCtrl> vITEM)
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (vUI) {
        vUI->DestroyUI(GetObject());
    }
    // The GUID is taken from the row's mail and has to be read before the row is destroyed. A row
    // that is already gone gives 0, the same as leaving.
    std::int64_t lGUID = 0;
    if (auto vRow = vITEM.TryLock()) {
        if (vRow->a_vMail()) {
            lGUID = vRow->a_vMail()->a_lGUID();
        }
        if (vUI) {
            vUI->DestroyUI(vRow->GetObject());
        }
    }
    // The mailbox deletes the decided mail; 0 keeps every mail.
    if (m_vExitDelegate) {
        m_vExitDelegate->SetSlot(0, engine::Value(lGUID));
    }
    ExecDelegate(m_vExitDelegate);
}
