/*
 * Keeps the mail list in step with server replies, expiry and received rewards. A load replaces
 * the list, and each OnFrame then drops what has expired. Once a reward call has filled the result
 * resources and mail GUIDs, ResetGetRewardApiResult turns them into text and removes those mails.
 * Both kinds of removal go through DeleteMail, which updates the new-mail flag and the screen's
 * mark when the last mail goes.
 */
#include "game/social/JQ_MailMGR.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Sort.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_Mail.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_MailMGR)

namespace {

std::string FormatKey(std::string_view strKEY, const std::vector<engine::FormatArg>& vArgs)
{
    return engine::Format(engine::Localization::Get(strKEY), vArgs);
}

// The result line of one received resource; empty for a type without a line.
std::string ResourceLine(JQ_ResourceType eType, std::int64_t lAmount)
{
    switch (eType) {
    case JQ_ResourceType::gold:
        return FormatKey("text_key_ui_format_accpet_gold", {lAmount});
    case JQ_ResourceType::ziro:
        return FormatKey("text_key_ui_format_accpet_ziro", {lAmount});
    case JQ_ResourceType::adv_point:
        return FormatKey("text_key_ui_format_accpet_life", {lAmount});
    default:
        break;
    }
    // Types without a text of their own share one line that takes the resource's name first and
    // the amount second.
    auto vRow = JQ_ResourceData::GetData(eType);
    if (!vRow) {
        return {};
    }
    return FormatKey("text_key_ui_format_accpet_item",
                     {engine::Localization::Get(vRow->a_strNameKey()), lAmount});
}

} // namespace

void JQ_MailMGR::OnFrame()
{
    JQ_Manager::OnFrame();
    CheckMailExpire();
}

void JQ_MailMGR::LoadMailData(const engine::Json& vDATA)
{
    m_vMail.clear();
    for (const auto& vRow : vDATA.Items()) {
        auto vMail = Shared<JQ_Mail>::Make();
        vMail->FromJSON(vRow);
        m_vMail.push_back(vMail);
    }
    // Mails with equal expiry keep the reply's order, so those without a date, all holding the
    // largest one, stay at the end in the order they came.
    engine::StableSort(m_vMail, [](const Shared<JQ_Mail>& a, const Shared<JQ_Mail>& b) {
        return a->a_dtExpireTime() < b->a_dtExpireTime();
    });
    CheckHaveMail();
}

void JQ_MailMGR::CheckHaveMail()
{
    m_bNewMail = !m_vMail.empty();
    if (auto vCurrentUI = JQ_UIBase::a_vCurrentUI()) {
        vCurrentUI->ResetMailIcon();
    }
}

bool JQ_MailMGR::ContainsMail(std::int64_t lGUID) const
{
    return std::ranges::any_of(m_vMail,
                               [lGUID](const Shared<JQ_Mail>& vMail) { return vMail->a_lGUID() == lGUID; });
}

void JQ_MailMGR::DeleteMail(std::int64_t lGUID)
{
    const auto it = std::ranges::find_if(
        m_vMail, [lGUID](const Shared<JQ_Mail>& vMail) { return vMail->a_lGUID() == lGUID; });
    if (it == m_vMail.end()) {
        return;
    }
    m_vMail.erase(it);
    // While mails remain, the flag keeps its value: if it was switched off with two mails in the
    // list, deleting one does not raise it again.
    if (m_vMail.empty()) {
        CheckHaveMail();
    }
}

void JQ_MailMGR::CheckMailExpire()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (!vAccount || m_vMail.empty()) {
        return;
    }
    const auto dtNow = vAccount->GetServerDateNow();
    // GUIDs are gathered first because DeleteMail erases from m_vMail, which would break a loop
    // running over it.
    std::vector<std::int64_t> vExpired;
    for (const auto& vMail : m_vMail) {
        if (vMail->a_dtExpireTime() < dtNow) {
            vExpired.push_back(vMail->a_lGUID());
        }
    }
    if (vExpired.empty()) {
        return;
    }
    for (const auto lGUID : vExpired) {
        DeleteMail(lGUID);
    }
    // An open mailbox is rebuilt once, after all deletions, and only in a frame where something
    // expired.
    auto vCurrentUI = JQ_UIBase::a_vCurrentUI();
    if (!vCurrentUI) {
        return;
    }
    if (auto vPopupRoot = vCurrentUI->a_vPopupUIs()) {
        if (auto vLetterBox = vPopupRoot->GetComponentInChildren<JQ_LetterBoxCtrl>()) {
            vLetterBox->InitGrid();
        }
    }
}

void JQ_MailMGR::ResetGetRewardApiResult()
{
    m_strResultMSG.clear();
    for (const auto& [eType, lAmount] : m_dicResultResources) {
        auto strLine = ResourceLine(eType, lAmount);
        if (!strLine.empty()) {
            // Each line brings its own leading break, so two resources give "\nA\nB" and the text
            // can follow a heading directly.
            m_strResultMSG += "\n" + strLine;
        }
    }
    // The loop runs over a copy, so it stays valid even if the refresh that DeleteMail can trigger
    // changes the member.
    for (const auto lGUID : std::vector<std::int64_t>(m_vResultMailGUID)) {
        DeleteMail(lGUID);
    }
}
