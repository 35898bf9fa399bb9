/*
 * Shows one notice as a row and starts its deletion. ResetNotice stores the notice and the board's
 * callback, decides whether the delete button appears, then fills the labels through ResetTitle
 * and ResetBody. A tap on the button goes through OnDeleteNotice, which asks, to DoDeleteNotice,
 * which invokes the callback; the row never talks to the server itself.
 */
#include "game/guild/JQ_GuildNoticeItemCtrl.h"

#include "engine/scene/Callback.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildNotice.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_GuildNoticeItemCtrl, FIELD(m_vCloseBtn), FIELD(m_vLABELs), METHOD(OnDeleteNotice),
                METHOD(DoDeleteNotice))

namespace {

constexpr const char* kValueFormat = "text_key_ui_format_val";
constexpr const char* kDeleteFormat = "text_key_ui_guildnotice_delete_format";
constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

} // namespace

// Picks the largest unit that fits and drops the remainder: 90000 seconds give 1 day, 7199 give 1
// hour and 59 give the text for under a minute. The checks must run from day down to minute, since
// a day also passes the smaller limits.
JQ_GuildNoticeItemCtrl::AgeText JQ_GuildNoticeItemCtrl::NoticeAge(std::int64_t lSeconds)
{
    if (lSeconds >= kDay) {
        return {"text_key_ui_format_before_of_day", static_cast<int>(lSeconds / kDay), true};
    }
    if (lSeconds >= kHour) {
        return {"text_key_ui_format_before_of_hour", static_cast<int>(lSeconds / kHour), true};
    }
    if (lSeconds >= kMinute) {
        return {"text_key_ui_format_before_of_minute", static_cast<int>(lSeconds / kMinute), true};
    }
    return {"text_key_minute_under", 0, false};
}

Ref<engine::Label> JQ_GuildNoticeItemCtrl::GetLabel(JQ_ItemLabel eKind) const
{
    const auto iIndex = static_cast<std::size_t>(eKind);
    // Labels are found by their position in m_vLABELs, so the list must follow the order of
    // JQ_ItemLabel. A list that is too short yields null.
    return iIndex < m_vLABELs.size() ? m_vLABELs[iIndex] : nullptr;
}

void JQ_GuildNoticeItemCtrl::ResetNotice(Shared<JQ_GuildNotice> vNoticeData,
                                         Shared<engine::Callback> vNoticeDeleteNotify)
{
    if (!vNoticeData || !vNoticeDeleteNotify) {
        if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
            vUI->DestroyUI(GetObject());
        }
        return;
    }
    m_vNoticeData = std::move(vNoticeData);
    m_vNoticeDeleteNotify = std::move(vNoticeDeleteNotify);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vInfo = vAccount ? vAccount->a_vGuildPersonalInfo() : nullptr;
    // The delete button is for the guild's owner and the notice's author. A subowner does not get
    // it for notices of others, and without an account it stays hidden.
    const bool bOwner = vInfo && vInfo->a_ePosition() == JQ_GuildMemberPositionType::owner;
    const bool bAuthor = vAccount && m_vNoticeData->a_lAccNo() == vAccount->a_lSerialNO();
    if (auto vClose = m_vCloseBtn.TryLock()) {
        vClose->SetActive(bOwner || bAuthor);
    }
    ResetTitle();
    ResetBody();
}

void JQ_GuildNoticeItemCtrl::ResetTitle()
{
    if (!m_vNoticeData) {
        return;
    }
    const auto iType = static_cast<std::size_t>(m_vNoticeData->a_eType());
    // The type comes from data, so it is checked against the key table; a value of 2 or more
    // leaves the label as it is.
    if (auto vType = GetLabel(JQ_ItemLabel::type).TryLock(); vType && iType < m_strTypeKEYs.size()) {
        // A label with a Localize component gets the key, so that the component stays in charge of
        // the text; otherwise the translated text is set directly.
        if (auto vLocalize = vType->GetObject()->GetComponent<engine::Localize>()) {
            vLocalize->SetKey(m_strTypeKEYs[iType]);
        } else {
            vType->SetText(engine::Localization::Get(m_strTypeKEYs[iType]));
        }
    }
    // Player-written text goes in as an argument of a fixed format key, so it is not itself looked
    // up as a key.
    ResetFormatKEY(GetLabel(JQ_ItemLabel::title), kValueFormat, {m_vNoticeData->a_strTitle()});
    ResetFormatKEY(GetLabel(JQ_ItemLabel::writer), kValueFormat, {m_vNoticeData->a_strWriterName()});
    const auto vAge = NoticeAge(m_vNoticeData->a_iWriteSecond());
    // The text for under a minute has no number to fill in, so it gets an empty argument list.
    if (vAge.bHasValue) {
        ResetFormatKEY(GetLabel(JQ_ItemLabel::time), vAge.strKEY, {vAge.iValue});
    } else {
        ResetFormatKEY(GetLabel(JQ_ItemLabel::time), vAge.strKEY, {});
    }
}

void JQ_GuildNoticeItemCtrl::ResetBody()
{
    if (!m_vNoticeData) {
        return;
    }
    ResetFormatKEY(GetLabel(JQ_ItemLabel::body), kValueFormat, {m_vNoticeData->a_strBody()});
}

void JQ_GuildNoticeItemCtrl::OnDeleteNotice()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vUI || !m_vNoticeData) {
        return;
    }
    const std::string strMSG =
        engine::Format(engine::Localization::Get(kDeleteFormat), {m_vNoticeData->a_strTitle()});
    // The callbacks follow the order of the buttons: the first runs DoDeleteNotice on confirm, the
    // empty second one makes cancel do nothing.
    vUI->MessageBox(
        JQ_MBType::TwoButton, strMSG, {"text_key_ui_ok", "text_key_ui_cancel"},
        {{ENGINE_CALLBACK(SelfAs<JQ_GuildNoticeItemCtrl>(), JQ_GuildNoticeItemCtrl, DoDeleteNotice)}, {}},
        false);
}

void JQ_GuildNoticeItemCtrl::DoDeleteNotice()
{
    // The row stays in place here; the board replaces its rows when the reply to the delete
    // arrives.
    if (m_vNoticeDeleteNotify) {
        m_vNoticeDeleteNotify->Invoke();
    }
}
