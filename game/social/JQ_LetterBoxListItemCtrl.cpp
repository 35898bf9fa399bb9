/*
 * Shows one mail as a row of the letter box and handles its buttons. ResetItem stores the mail and
 * its letter box, then fills title, message, time, icon, name, quantity and button in turn. A mail
 * can name a resource, a shop entry or both; for icon picture and name the shop entry wins because
 * it is applied last. Receiving leaves the mail's GUID in the mail manager and starts the
 * account's reward call, whereas fee mails open a confirmation window instead. The reward popup is
 * filled from what the row's widgets already show, so it depends on ResetItem having run.
 */
#include "game/social/JQ_LetterBoxListItemCtrl.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_ResourceKind.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/hud/JQ_RewardPopupCtrl.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/social/JQ_LetterBoxCtrl.h"
#include "game/social/JQ_Mail.h"
#include "game/social/JQ_MailMGR.h"
#include "game/social/JQ_SendGoldRule.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_LetterBoxListItemCtrl,
    FIELD(m_vLetterIconSet), FIELD(m_vLetterTitle), FIELD(m_vLetterMsg), FIELD(m_vTimeLimit),
    FIELD(m_vContentIcon), FIELD(m_vContentName), FIELD(m_vContentQuantity), FIELD(m_vButtonLocalize),
    FIELD(m_vButtonTrigger),
    METHOD(GetMailReward), METHOD(GetRecevieToPlayerInfo), METHOD(ShowRewardPopup))
// clang-format on

namespace {

constexpr const char* kAcceptItem = "text_key_ui_format_accpet_item";
constexpr int kIconSlots = 3;
constexpr int kBundleIconSize = 70;
constexpr int kGoldUnit = 1000;

std::string Localized(const std::string& strKEY)
{
    // Text that is no known key comes back unchanged, so a caption sent as plain words is shown as
    // it is.
    return engine::Localization::Exists(strKEY) ? engine::Localization::Get(strKEY) : strKEY;
}

std::string FormatKey(std::string_view strKEY, const std::vector<engine::FormatArg>& vArgs)
{
    return engine::Format(engine::Localization::Get(strKEY), vArgs);
}

// The caption and its message on one line, the caption set off from what follows
// unless it ends a sentence itself.
std::string OnOneLine(const std::string& strText)
{
    std::string strLine;
    for (std::size_t i = 0; i < strText.size(); ++i) {
        if (strText[i] != '\n') {
            strLine += strText[i];
            continue;
        }
        // Breaks at the very start or end are dropped, which also makes sure strLine has a last
        // character to look at below. "Gift\nGold 500" becomes "Gift: Gold 500", "Gift!\nGold 500"
        // becomes "Gift! Gold 500", and "Gift\n" becomes "Gift".
        if (strLine.empty() || i + 1 == strText.size()) {
            continue;
        }
        const bool bEndsSentence = std::string_view(".!?:").find(strLine.back()) != std::string_view::npos;
        strLine += bEndsSentence ? " " : ": ";
    }
    return strLine;
}

bool IsBundle(const Shared<JQ_ShopData>& vShop)
{
    // False for a null shop row, so callers can pass GetShopData's result unchecked.
    return vShop && vShop->a_eGoodsType() == JQ_ShopGoodsType::UpgradeStone_bundle;
}

// The resource row of a mail that names one; none for type 0.
Shared<JQ_ResourceData> ResourceRow(const JQ_Mail& vMail)
{
    return vMail.a_eResourceType() == JQ_ResourceType::item ? nullptr : vMail.GetResourceData();
}

} // namespace

void JQ_LetterBoxListItemCtrl::ResetItem(Shared<JQ_Mail> vMail, Ref<JQ_LetterBoxCtrl> vCtrl)
{
    if (!vMail || !vCtrl) {
        return;
    }
    // The steps below take no arguments and read these members, so both are stored first. A call
    // with either one missing has already returned and leaves the row as it was.
    m_vMail = std::move(vMail);
    m_vMailCtrl = std::move(vCtrl);
    ResetLetterTitle();
    ResetLetterMsg();
    ResetLetterTimeLimit();
    ResetLetterIcon();
    ResetContentName();
    ResetContentQuantity();
    ResetButtonStructure();
}

void JQ_LetterBoxListItemCtrl::ResetLetterTitle()
{
    if (m_vMail && m_vLetterTitle) {
        m_vLetterTitle->SetText(m_vMail->a_strSendNickname());
    }
}

void JQ_LetterBoxListItemCtrl::ResetLetterMsg()
{
    if (!m_vMail || !m_vLetterMsg) {
        return;
    }
    const auto& vMail = *m_vMail;
    const std::string strCaption = Localized(vMail.a_strMailType());
    // The caption may hold {0} for the title; a caption without a title stays as it is.
    const auto WithTitle = [&vMail](std::string strText) {
        return vMail.a_strTitle().empty() ? strText : engine::Format(strText, {vMail.a_strTitle()});
    };
    std::string strText = WithTitle(strCaption + "\n");
    if (auto vRow = ResourceRow(vMail)) {
        strText +=
            FormatKey(kAcceptItem, {engine::Localization::Get(vRow->a_strNameKey()), vMail.a_iCount()});
        const char* strWealthKey = nullptr;
        switch (vRow->a_eType()) {
        case JQ_ResourceType::adv_point:
            strWealthKey = "text_key_ui_format_accpet_life";
            break;
        case JQ_ResourceType::ziro:
            strWealthKey = "text_key_ui_format_accpet_ziro";
            break;
        case JQ_ResourceType::gold:
            strWealthKey = "text_key_ui_format_accpet_gold";
            break;
        default:
            break;
        }
        // Replaces the general line instead of adding to it: the text starts over from the
        // caption. A gold mail of 500 therefore reads as the caption, a break, and the gold text
        // with 500.
        if (strWealthKey) {
            strText = WithTitle(strCaption + "\n" + FormatKey(strWealthKey, {vMail.a_iCount()}));
        }
    }
    // A mail of type item has no resource line, so for it this line follows the caption directly.
    // Otherwise it is added after the resource text.
    if (auto vShop = vMail.GetShopData()) {
        strText += FormatKey(kAcceptItem, {engine::Localization::Get(vShop->a_strName()), vMail.a_iCount()});
    }
    if (vMail.a_eMailType() == JQ_MailType::Exchange_FeeCollect) {
        // Folded before the fee is added, because folding afterwards would also swallow the break
        // that puts the fee on its own second line.
        strText = OnOneLine(strText);
        const auto lFee = JQ_SendGoldRule::Read().Fee(vMail.a_iCount());
        strText += "\n" + FormatKey("text_key_ui_recevie_fee", {lFee});
    }
    m_vLetterMsg->SetText(strText);
}

void JQ_LetterBoxListItemCtrl::ResetLetterTimeLimit()
{
    if (!m_vMail || !m_vTimeLimit) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The server's clock is preferred, so a wrong device clock does not change the time shown. The
    // local time is used only without an account.
    const auto dtNow = vAccount ? vAccount->GetServerDateNow() : engine::DateTime::Now();
    const engine::TimeSpan vLeft = m_vMail->a_dtExpireTime() - dtNow;
    // Also catches a mail already expired, whose remaining span is negative. Beyond this point at
    // least one of days, hours and minutes is 1 or more, so the joined text is not empty.
    if (vLeft.TotalMinutes() < 1.0) {
        m_vTimeLimit->SetText(engine::Localization::Get("text_key_minute_under"));
        return;
    }
    // Some unit texts end in a blank of their own and a part under 1 is left out, so
    // the parts are trimmed and joined by single blanks: "6 days 22h 37m", "2 days 5m".
    std::string strText;
    const auto Unit = [&strText](const char* strKEY, std::int64_t lValue) {
        if (lValue < 1) {
            return;
        }
        const std::string strPart = FormatKey(strKEY, {lValue});
        strText += (strText.empty() ? "" : " ") + std::string(engine::Trim(strPart));
    };
    // Days are the whole span divided down, while hours and minutes are what remains within the
    // day and the hour. A span of 166 hours and 37 minutes gives 6 days (144 hours), then 22 and
    // 37.
    Unit("text_key_days", vLeft.Ticks() / engine::TimeSpan::TicksPerDay);
    Unit("text_key_hours", vLeft.Hours());
    Unit("text_key_minutes", vLeft.Minutes());
    m_vTimeLimit->SetText(strText);
}

void JQ_LetterBoxListItemCtrl::ResetLetterIcon()
{
    if (!m_vMail) {
        return;
    }
    auto vRow = ResourceRow(*m_vMail);
    auto vShop = m_vMail->GetShopData();
    std::string strKey = vRow ? vRow->a_strIconKey() : std::string();
    if (vShop) {
        strKey = vShop->a_strIcon();
    }
    // Without an icon key, or with fewer than three icon widgets, the widgets stay as they were.
    // The size check also covers the indexing in the loop below.
    if (strKey.empty() || m_vContentIcon.size() < static_cast<std::size_t>(kIconSlots)) {
        return;
    }
    // The first match decides the slot. A mineral takes slot 1 even when there is a shop row; a
    // shop row takes 1 for a bundle and 2 for other goods; after that the resource type decides,
    // so a gold mail that is neither takes 2 and an unlisted type takes 0.
    int iSlot = 0;
    if (vRow && vRow->a_eKind() == JQ_ResourceKind::mineral) {
        iSlot = 1;
    } else if (vShop) {
        iSlot = IsBundle(vShop) ? 1 : 2;
    } else {
        switch (m_vMail->a_eResourceType()) {
        case JQ_ResourceType::gold:
        case JQ_ResourceType::ziro:
        case JQ_ResourceType::adv_point:
            iSlot = 2;
            break;
        case JQ_ResourceType::upgradestone_bundle:
            iSlot = 1;
            break;
        default:
            iSlot = 0;
            break;
        }
    }
    for (int i = 0; i < kIconSlots; ++i) {
        auto vIcon = m_vContentIcon[static_cast<std::size_t>(i)];
        // Leaves at most one icon active, which ShowRewardPopup relies on when it looks for the
        // active one.
        SetActive(vIcon, i == iSlot);
        if (i != iSlot || !vIcon) {
            continue;
        }
        vIcon->SetSpriteName(strKey);
        // Other goods keep the size their widget already has.
        if (IsBundle(vShop)) {
            vIcon->SetSize(kBundleIconSize, kBundleIconSize);
        }
    }
}

void JQ_LetterBoxListItemCtrl::ResetContentName()
{
    if (!m_vMail || !m_vContentName) {
        return;
    }
    if (auto vRow = ResourceRow(*m_vMail)) {
        m_vContentName->SetText(engine::Localization::Get(vRow->a_strNameKey()));
    }
    // Runs after the resource name and overwrites it when both rows exist.
    if (auto vShop = m_vMail->GetShopData()) {
        m_vContentName->SetColor(glm::vec4(1.0f));
        // A group ID below 1 shows the entry's name, and 1 or more shows its contents text.
        m_vContentName->SetText(
            engine::Localization::Get(vShop->a_iGroupID() < 1 ? vShop->a_strName() : vShop->a_strContents()));
    }
}

void JQ_LetterBoxListItemCtrl::ResetContentQuantity()
{
    if (!m_vMail || !m_vContentQuantity) {
        return;
    }
    const int iCount = m_vMail->a_iCount();
    // Gold from 1000 up is shown in whole thousands, with the rest cut off by integer division:
    // 2500 is passed on as 2, while 999 is shown in full.
    if (m_vMail->a_eResourceType() == JQ_ResourceType::gold && iCount >= kGoldUnit) {
        ResetFormatKEY(m_vContentQuantity, "text_key_format_damge_unit", {iCount / kGoldUnit});
    } else {
        ResetWealth(m_vContentQuantity, iCount);
    }
    auto vShop = m_vMail->GetShopData();
    // The number is shown for mails without a shop row and for shop goods that have no group and
    // are not a bundle. Elsewhere it is filled in but hidden.
    SetActive(m_vContentQuantity, !vShop || (vShop->a_iGroupID() < 1 && !IsBundle(vShop)));
}

void JQ_LetterBoxListItemCtrl::ResetButtonStructure()
{
    if (!m_vMail || !m_vButtonTrigger) {
        return;
    }
    // Emptied before a callback is added, since a second ResetItem on the same row would otherwise
    // leave two and one press would run both.
    m_vButtonTrigger->Clear();
    const auto eType = m_vMail->a_eMailType();
    const auto vSelf = SelfAs<JQ_LetterBoxListItemCtrl>();
    // Of the exchange types just these two go through the confirmation window. Others, such as
    // Exchange_Return_FeePayment, are received directly like ordinary mail.
    if (eType == JQ_MailType::Exchange_FeeCollect || eType == JQ_MailType::Exchange_FeePayment) {
        ResetLocalizeKEY(m_vButtonLocalize, "text_key_ui_info_confirm");
        m_vButtonTrigger->Append(ENGINE_CALLBACK(vSelf, JQ_LetterBoxListItemCtrl, GetRecevieToPlayerInfo));
        return;
    }
    ResetLocalizeKEY(m_vButtonLocalize, "text_key_ui_defore_accept");
    m_vButtonTrigger->Append(ENGINE_CALLBACK(vSelf, JQ_LetterBoxListItemCtrl, GetMailReward));
}

void JQ_LetterBoxListItemCtrl::GetMailReward()
{
    auto vMailMGR = JQ_MailMGR::a_inst();
    if (!m_vMail || !vMailMGR) {
        return;
    }
    // The reward call is given no GUID, so the choice is left in the manager. Both values have to
    // be set before the selector opens, because that path returns without coming back here. Zero
    // clears a stone picked for an earlier mail.
    vMailMGR->a_iSelectID(0);
    vMailMGR->a_lSelectedGUIDs() = {m_vMail->a_lGUID()};
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    // A bundle first asks which stone; the selector then starts the call itself.
    if (vUI && vUI->OpenUpgradeStoneSelector(m_vMail->a_iShopID())) {
        return;
    }
    // The call outlives the row, which its own result rebuilds away.
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        // Passes the letter box and not the row, as the letter box is still there after the list
        // is rebuilt.
        vAccount->StartRoutine(vAccount->DoAPI_MAIL_GETREWARD(m_vMailCtrl, nullptr));
    }
}

void JQ_LetterBoxListItemCtrl::GetRecevieToPlayerInfo()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vUI->OpenReceiveGoldCTRL(SelfAs<JQ_LetterBoxListItemCtrl>());
    }
}

void JQ_LetterBoxListItemCtrl::ShowRewardPopup()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vUI || !m_vMail) {
        return;
    }
    vUI->OpenRewardInfoCTRL();
    // Fetched only after the open call, and still checked, since opening may not have produced a
    // popup.
    auto vPopup = vUI->a_vRewardInfoCTRL().TryLock();
    if (!vPopup) {
        return;
    }
    std::string strIcon;
    // Reads the picture back from the row's one active icon, so the popup matches what the player
    // tapped. If none is active the name stays empty.
    for (const auto& vIcon : m_vContentIcon) {
        if (vIcon && vIcon->GetObject()->IsActiveSelf()) {
            strIcon = vIcon->SpriteName();
            break;
        }
    }
    const std::string strName = m_vContentName ? m_vContentName->Text() : std::string();
    // A bundle is known by its shop row and not by the mail's resource type, so the bundle type is
    // put in for the popup.
    const auto eType =
        IsBundle(m_vMail->GetShopData()) ? JQ_ResourceType::upgradestone_bundle : m_vMail->a_eResourceType();
    vPopup->ResetLetterReward(strIcon, strName, m_vMail->a_iCount(), eType);
}
