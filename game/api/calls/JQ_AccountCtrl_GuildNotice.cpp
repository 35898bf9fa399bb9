// The guild's settings save and its notice board: writing, removing and paging notices.
// Texts travel on one line, each line feed written as backslash and "n".

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildNotice.h"
#include "game/guild/JQ_GuildNoticeAction.h"
#include "game/guild/JQ_GuildNoticeInnerFrame.h"
#include "game/guild/JQ_GuildNoticeType.h"
#include "game/guild/JQ_GuildRecruitType.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

constexpr const char* kConnectErrorKEY = "text_key_error_connect";

// An empty text goes as an empty value.
std::string NoticeText(const std::string& strText)
{
    return strText.empty() ? std::string() : JQ_AccountCtrl::EscapeMultiLineText(strText);
}

// The board of a reply, or none when a value of it does not read or it holds more
// notices than a page of the board shows.
std::optional<engine::Value> ReadNotices(const engine::Json& vTable)
{
    if (!JQ_JSONCtrl::IsAllData(vTable)) {
        // An empty result sends both notice handlers into their retry. The checks come before any
        // record is built, so a refused table yields no partly read board.
        return std::nullopt;
    }
    // The limit is tested on an array only, and it is inclusive: a page of exactly kOnePageMaxItem
    // rows passes, one row more refuses the whole page instead of cutting it. Both handlers test
    // IsArray themselves before they deliver the list.
    if (vTable.IsArray() &&
        vTable.Count() > static_cast<std::size_t>(JQ_GuildNoticeInnerFrame::kOnePageMaxItem)) {
        engine::Log::Warning("JQ_AccountCtrl",
                             "a notice page of " + engine::ToText(vTable.Count()) + " rows refused");
        return std::nullopt;
    }
    auto vList = Shared<engine::Value::List>::Make();
    for (const auto& vRow : vTable.Items()) {
        auto vNotice = Shared<JQ_GuildNotice>::Make();
        vNotice->FromJSON(vRow);
        vList->push_back(engine::Value(vNotice));
    }
    return engine::Value(vList);
}

} // namespace

// Sends the settings and, once the wait is over, copies them into the player's guild record.
// OnAPI_GUILD_SAVE_INFORMATION raises m_bAPIResultFail for a non-zero result, so the record
// changes only when m_bDBSync is set, that flag is down and a guild is still held. Because
// m_vGuild is tested after the wait, a guild dropped meanwhile is not written to.
engine::Routine JQ_AccountCtrl::DoAPI_GUILD_SAVE_INFORMATION(int iRecruitRegion, std::uint8_t btRecruitType,
                                                             std::uint8_t btRecruitLevel,
                                                             std::string strDescription)
{
    co_await APIUpdate(STEP::API_GUILD_SAVE_INFORMATION, nullptr,
                       {a_strGameDB(), a_lSerialNO(), iRecruitRegion, btRecruitType, btRecruitLevel,
                        EscapeMultiLineText(strDescription)});
    if (!m_bDBSync || m_bAPIResultFail || !m_vGuild) {
        co_return;
    }
    // The record keeps the line breaks; only the request carries them escaped.
    m_vGuild->a_strDescription(std::move(strDescription));
    m_vGuild->a_iGuildRecruitRegion(iRecruitRegion);
    m_vGuild->a_eGuildRecruitType(static_cast<JQ_GuildRecruitType>(btRecruitType));
    m_vGuild->a_btGuildRecruitLevel(btRecruitLevel);
}

// Sends one notice together with the action to carry out on it; action and type each travel as a
// single byte. Without a notice no request goes out and vResult is not run. The callback is the
// last argument and comes back as the last parameter of OnAPI_SAVE_GUILD_NOTICE, which puts the
// returned board into it.
engine::Routine JQ_AccountCtrl::DoAPI_SAVE_GUILD_NOTICE(engine::Shared<JQ_GuildNotice> vNotice,
                                                        JQ_GuildNoticeAction eAction,
                                                        engine::Shared<engine::Callback> vResult)
{
    if (!vNotice) {
        co_return;
    }
    co_await LoadFromAPI(STEP::API_SAVE_GUILD_NOTICE, nullptr,
                         {a_strGameDB(), vNotice->a_lAccNo(), static_cast<std::uint8_t>(eAction),
                          vNotice->a_iSeqNo(), static_cast<std::uint8_t>(vNotice->a_eType()),
                          NoticeText(vNotice->a_strTitle()), NoticeText(vNotice->a_strBody()),
                          std::move(vResult)});
}

// Asks for notices by iRequestNo; the rows arrive in OnAPI_LOAD_GUILD_NOTICE.
engine::Routine JQ_AccountCtrl::DoAPI_LOAD_GUILD_NOTICE(int iRequestNo,
                                                        engine::Shared<engine::Callback> vResult)
{
    co_await LoadFromAPI(STEP::API_LOAD_GUILD_NOTICE, nullptr,
                         {a_strGameDB(), a_lSerialNO(), iRequestNo, std::move(vResult)});
}

void JQ_AccountCtrl::OnAPI_GUILD_SAVE_INFORMATION(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                  std::string strERROR)
{
    if (!JQ_APIReply::PassesUpdateReply(*this, vRESULT, bERROR, strERROR, JQ_ReplyCheck::TransportAndRows)) {
        return;
    }
    const auto& vResult = (*vRESULT)["table0"];
    // A reply without rows, or a first row without "Result", reads as 0 and so counts as success.
    const int iResult = JQ_JSONCtrl::HasRows(vResult) ? JQ_JSONCtrl::GetINT(vResult[0], "Result", 0) : 0;
    // The flag goes up for every non-zero result, which keeps the waiting
    // DoAPI_GUILD_SAVE_INFORMATION from changing the guild record. The results -1 and -2 also
    // bring up a message and leave here; another code, say 5, shows none and goes on to complete
    // the step.
    if (iResult != 0) {
        m_bAPIResultFail = true;
        if (iResult == -2) {
            OnGuildErrorMessage("text_key_ui_guild_error_002");
            return;
        }
        if (iResult == -1) {
            OnGuildErrorMessage("text_key_ui_guild_error_001");
            return;
        }
    }
    m_eSTEP = STEP::Completed;
}

void JQ_AccountCtrl::OnAPI_SAVE_GUILD_NOTICE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR, engine::Shared<engine::Callback> vResult)
{
    // PassesTransport has to come first, since ReadNotices needs the reply to be dereferenced. A
    // transport failure and an unreadable board both end up as an empty vNotices and share the
    // retry below.
    const auto vNotices =
        JQ_APIReply::PassesTransport(vRESULT, bERROR) ? ReadNotices((*vRESULT)["table0"]) : std::nullopt;
    if (!vNotices) {
        RetryLOAD_UI(engine::Localization::Get(kConnectErrorKEY), STEP::API_SAVE_GUILD_NOTICE);
        return;
    }
    // With no array in "table0", or no callback to take it, the step is completed without
    // delivering a list.
    if ((*vRESULT)["table0"].IsArray() && vResult) {
        m_bAPIResultFail = false;
        // The step is completed before the callback runs; done afterwards, it would overwrite a
        // step set by a request that the callback starts.
        m_eSTEP = STEP::Completed;
        vResult->SetSlot(0, *vNotices);
        ExecDelegate(vResult);
        return;
    }
    m_eSTEP = STEP::Completed;
}

void JQ_AccountCtrl::OnAPI_LOAD_GUILD_NOTICE(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                             std::string strERROR, engine::Shared<engine::Callback> vResult)
{
    // Works as in the save handler: an empty vNotices stands for a failed transport as well as for
    // a board that does not read.
    const auto vNotices =
        JQ_APIReply::PassesTransport(vRESULT, bERROR) ? ReadNotices((*vRESULT)["table0"]) : std::nullopt;
    if (!vNotices) {
        RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_GUILD_NOTICE);
        return;
    }
    if ((*vRESULT)["table0"].IsArray() && vResult) {
        m_bAPIResultFail = false;
        m_eSTEP = STEP::Completed;
        // The page goes into slot 1, so slot 0 still holds what the caller put there when the
        // callback runs.
        vResult->SetSlot(1, *vNotices);
        ExecDelegate(vResult);
        return;
    }
    // Reached when the reply reads but brings no array, or when there is no callback to receive
    // it. The step ends here without a retry, and the raised flag tells the waiting side that no
    // page was delivered.
    m_eSTEP = STEP::Completed;
    m_bAPIResultFail = true;
}
