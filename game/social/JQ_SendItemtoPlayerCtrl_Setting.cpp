// The send-gold window's Setting frame: the amount in whole steps, who pays the fee,
// and the sending.

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/social/JQ_MailType.h"
#include "game/social/JQ_SendGoldRule.h"
#include "game/social/JQ_SendItemtoPlayerCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_SendGoldToPlayerInnerFrameSetting,
    FIELD(m_vGoldQuantitySlider), FIELD(m_vLabel), FIELD(m_vCollectFee), FIELD(m_vClassICON),
    METHOD(DoRevert), METHOD(OnCollectFee), METHOD(ChangeQuantity), METHOD(IncreaseQuantity),
    METHOD(DecreaseQuantity), METHOD(TrySend), METHOD(OnSend))
// clang-format on

namespace {

// Shared by the amount and fee labels, so both numbers appear in the same form.
constexpr const char* kWealthFormat = "text_key_ui_format_wealth";
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerDay = 86400;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;

// Looks the key up first and formats the text found, so the placeholders belong in the localized
// text, not in the key.
std::string FormatKey(std::string_view strKEY, const std::vector<engine::FormatArg>& vArgs)
{
    return engine::Format(engine::Localization::Get(strKEY), vArgs);
}

} // namespace

// Prepares the frame for a visit. The base takes the parent first, since ResetTartgetInfo reads
// m_vParent, and the step limit has to be set before the closing ChangeQuantity, which divides by
// it.
void JQ_SendGoldToPlayerInnerFrameSetting::ResetInnerFrame(Ref<JQ_SendItemtoPlayerCtrl> vParent)
{
    JQ_SendItemToPlayerInnerFrameBase::ResetInnerFrame(std::move(vParent));
    // Without a usable formula row no step exists: nothing can be chosen or sent.
    m_iMaxSTEP = JQ_SendGoldRule::Read().MaxSteps();
    // One step as a share of the slider's 0 to 1 range: with 20 steps it is 0.05. The test keeps a
    // limit of 0 from being divided by.
    m_fInverval = m_iMaxSTEP > 0 ? 1.0f / static_cast<float>(m_iMaxSTEP) : 0.0f;
    m_iNumberOfStep = 0;
    if (auto vSlider = m_vGoldQuantitySlider.TryLock()) {
        vSlider->SetValueSilently(0.0f);
        vSlider->ForceUpdate();
    }
    ResetTartgetInfo();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The balances are read once per reset, and OnSend compares against these copies. Without an
    // account both are 0.
    m_lHaveGold = vAccount ? vAccount->GetResources(JQ_ResourceType::gold) : 0;
    m_lHaveZiro = vAccount ? vAccount->GetResources(JQ_ResourceType::ziro) : 0;
    // The slider at 0 stands for one step; settle it now, so that what is shown and
    // sent is that step, also on a second visit.
    ChangeQuantity(m_vGoldQuantitySlider);
}

void JQ_SendGoldToPlayerInnerFrameSetting::ResetTartgetInfo()
{
    auto vParent = m_vParent.TryLock();
    // The conditional yields a value of its own, and the const reference keeps that value alive
    // until the method ends.
    const auto& vTarget = vParent ? vParent->a_vSendTargetINFO() : nullptr;
    if (!vTarget) {
        return;
    }
    if (auto vIcon = m_vClassICON.TryLock()) {
        vIcon->SetSpriteName(JQ_UIBase::GetClassSprite(vTarget->a_eClassType()));
    }
    if (auto vLevel = JQ_LevelData::ExpToLevelData(vTarget->a_lExp())) {
        ResetFormatKEY(At(m_vLabel, Level), "text_key_ui_format_level", {vLevel->a_iLevel()});
    }
    ResetFormatKEY(At(m_vLabel, Nickname), "text_key_ui_format_val", {vTarget->a_strUserName()});
    auto vLogin = At(m_vLabel, LastLogin);
    if (!vLogin) {
        return;
    }
    // Used as seconds elapsed, not as a calendar date. For 7500 the split gives 0 days, 2 hours
    // and 5 minutes, and only the largest unit that is not zero is shown: 2 hours.
    const int iSeconds = vTarget->a_iLoginDate();
    const int iDays = iSeconds / kSecondsPerDay;
    const int iHours = iSeconds / kSecondsPerHour % kHoursPerDay;
    const int iMinutes = iSeconds / kSecondsPerMinute % kMinutesPerHour;
    // Exactly 0 stands for a target who is logged in now; 1 to 59 seconds fall through to the last
    // branch, the text for less than a minute.
    if (iSeconds == 0) {
        vLogin->SetText(engine::Localization::Get("text_key_Login_current"));
    } else if (iDays >= 1) {
        ResetFormatKEY(vLogin, "text_key_Logout_day", {iDays});
    } else if (iHours >= 1) {
        ResetFormatKEY(vLogin, "text_key_Logout_hour", {iHours});
    } else if (iMinutes >= 1) {
        ResetFormatKEY(vLogin, "text_key_Logout_minute", {iMinutes});
    } else {
        vLogin->SetText(engine::Localization::Get("text_key_minute_under"));
    }
}

void JQ_SendGoldToPlayerInnerFrameSetting::DoRevert()
{
    if (auto vParent = m_vParent.TryLock()) {
        vParent->DoInnerFrameChange(JQ_SendInnerFrame::Select);
    }
}

void JQ_SendGoldToPlayerInnerFrameSetting::OnCollectFee(Ref<engine::Object> vCheckMark)
{
    // A click from another object is ignored. The mark's active state is itself the stored choice,
    // so there is no separate flag to keep in step.
    if (vCheckMark && vCheckMark == m_vCollectFee) {
        vCheckMark->SetActive(!vCheckMark->IsActiveSelf());
    }
}

bool JQ_SendGoldToPlayerInnerFrameSetting::a_isCollectFee() const
{
    return m_vCollectFee && m_vCollectFee->IsActiveSelf();
}

// Turns the slider position into a whole step from 1 to m_iMaxSTEP and refreshes the labels. A
// null argument means the frame's own slider.
void JQ_SendGoldToPlayerInnerFrameSetting::ChangeQuantity(Ref<engine::Slider> vSlider)
{
    auto vLive = vSlider ? vSlider.TryLock() : m_vGoldQuantitySlider.TryLock();
    // Step 0 means that nothing can be chosen; TrySend and OnSend both refuse it.
    if (!vLive || m_iMaxSTEP <= 0) {
        m_iNumberOfStep = 0;
        SendGoldUpdate();
        return;
    }
    const float fValue = std::clamp(vLive->Value(), 0.0f, 1.0f);
    // Maps 0 to step 1 and 1 to the last step. A resting position maps back to its own step: with
    // 20 steps, step 3 rests at 0.15, which gives 1 + 19 * 0.15 = 3.85, cut to 3. That is why the
    // repeated call after SetValue changes nothing.
    const float fSteps = 1.0f + (static_cast<float>(m_iMaxSTEP) - 1.0f) * fValue;
    m_iNumberOfStep = std::clamp(static_cast<int>(fSteps), 1, m_iMaxSTEP);
    // Rest on the whole step; the change this makes comes back here and settles.
    vLive->SetValue(
        std::clamp(static_cast<float>(m_iNumberOfStep) / static_cast<float>(m_iMaxSTEP), 0.0f, 1.0f));
    SendGoldUpdate();
}

// Moves the slider by one step and leaves m_iNumberOfStep to ChangeQuantity, which the slider's
// change runs. From step 3 of 20, up gives (0.15 + 0.05) * 20 = 4, so the slider goes to 0.2.
void JQ_SendGoldToPlayerInnerFrameSetting::StepQuantity(Ref<engine::Slider> vSlider, int iDirection)
{
    auto vLive = vSlider ? vSlider.TryLock() : m_vGoldQuantitySlider.TryLock();
    if (!vLive || m_iMaxSTEP <= 0) {
        return;
    }
    const float fMax = static_cast<float>(m_iMaxSTEP);
    // Halves go to the even neighbour, the default rounding.
    const float fStep =
        std::nearbyint((vLive->Value() + static_cast<float>(iDirection) * m_fInverval) * fMax);
    // The clamp holds the ends: up from the last step stays at 1, and down from step 1 gives 0,
    // which ChangeQuantity turns back into step 1.
    vLive->SetValue(std::clamp(fStep / fMax, 0.0f, 1.0f));
}

void JQ_SendGoldToPlayerInnerFrameSetting::IncreaseQuantity(Ref<engine::Slider> vSlider)
{
    StepQuantity(std::move(vSlider), 1);
}

void JQ_SendGoldToPlayerInnerFrameSetting::DecreaseQuantity(Ref<engine::Slider> vSlider)
{
    StepQuantity(std::move(vSlider), -1);
}

void JQ_SendGoldToPlayerInnerFrameSetting::SendGoldUpdate()
{
    ResetFormatKEY(At(m_vLabel, Amount), kWealthFormat, {a_iSendGoldQuantity()});
    ResetFormatKEY(At(m_vLabel, Fee), kWealthFormat, {a_iSendFee()});
}

int JQ_SendGoldToPlayerInnerFrameSetting::a_iSendGoldQuantity() const
{
    // Each step is worth the rule's minimum: if m_iMin were 1000, step 3 would send 3000.
    return m_iNumberOfStep * JQ_SendGoldRule::Read().m_iMin;
}

std::int64_t JQ_SendGoldToPlayerInnerFrameSetting::a_iSendFee() const
{
    const auto vRule = JQ_SendGoldRule::Read();
    if (!vRule.IsValid()) {
        return 0;
    }
    const int iAmount = a_iSendGoldQuantity();
    // With no step chosen the rule's m_iFee is shown as it stands; Fee is asked only for an amount
    // of at least 1.
    return iAmount < 1 ? vRule.m_iFee : vRule.Fee(iAmount);
}

// Asks for confirmation and sends nothing itself. The box carries no amount: OnSend works it out
// again from the current step when OK is pressed.
void JQ_SendGoldToPlayerInnerFrameSetting::TrySend()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vParent = m_vParent.TryLock();
    const auto& vTarget = vParent ? vParent->a_vSendTargetINFO() : nullptr;
    // An open request blocks a second one, so repeated taps do not stack confirmations.
    if (!vUI || !vTarget || a_bRequestOpen() || m_iNumberOfStep < 1) {
        return;
    }
    const char* strKEY = a_isCollectFee() ? "text_key_ui_send_gold_msg_02" : "text_key_ui_send_gold_msg_01";
    const auto strMSG = FormatKey(strKEY, {vTarget->a_strUserName(), a_iSendGoldQuantity(), a_iSendFee()});
    auto vSend = ENGINE_CALLBACK(SelfAs<JQ_SendGoldToPlayerInnerFrameSetting>(),
                                 JQ_SendGoldToPlayerInnerFrameSetting, OnSend);
    // The callbacks follow the order of the buttons: OK runs OnSend, and Cancel has an empty
    // entry.
    KeepBox(vUI->MessageBox(JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"},
                            {{vSend}, {}}, false));
}

// Runs after the confirmation, so the window, target and account are looked up again; they may
// have gone while the box was open.
void JQ_SendGoldToPlayerInnerFrameSetting::OnSend()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    auto vParent = m_vParent.TryLock();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vTarget = vParent ? vParent->a_vSendTargetINFO() : nullptr;
    if (!vUI || !vTarget || !vAccount || m_iNumberOfStep < 1) {
        return;
    }
    const int iAmount = a_iSendGoldQuantity();
    // Sending the whole balance is allowed; only a larger amount stops here.
    if (iAmount > m_lHaveGold) {
        KeepBox(vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_gold_shortage"),
                                {"text_key_ui_ok", "text_key_ui_cancel"}, {{}, {}}, false));
        return;
    }
    // The ziro balance matters only while the collect mark is off, when the sender pays the fee.
    if (!a_isCollectFee() && a_iSendFee() > m_lHaveZiro) {
        // OK leads to the ziro shop, unlike the gold shortage box above, where neither button has
        // an action.
        KeepBox(vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ziro_shortage"),
                                {"text_key_ui_ok", "text_key_ui_cancel"},
                                {{ENGINE_CALLBACK(JQ_UIBase::a_vCurrentUI(), JQ_UIBase, OpenShopZiro)}, {}},
                                false));
        return;
    }
    const auto eType = a_isCollectFee() ? JQ_MailType::Exchange_FeeCollect : JQ_MailType::Exchange_FeePayment;
    // The routine runs on the account, not on this frame, and the reply goes to the parent
    // window's OnGoldSent with the amount bound in.
    vAccount->StartRoutine(vAccount->DoAPI_SEND_GOLD(
        eType, engine::Localization::Get("text_key_ui_send_gold_basic_msg"), vTarget->a_lUserID(), "", "",
        static_cast<int>(JQ_ResourceType::gold), 0, iAmount, 0,
        ENGINE_CALLBACK(m_vParent, JQ_SendItemtoPlayerCtrl, OnGoldSent, iAmount)));
}
