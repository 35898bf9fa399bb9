// The calls made from an arena stage: the match report, keeping a broken win streak,
// and reviving the stage's fallen bot.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kConnectErrorKEY = "text_key_error_connect";
constexpr const char* kZiroShortageKEY = "text_key_error_ziro_shortage";

// Refusal codes: not enough odin to keep the streak, and to revive the bot.
constexpr int kMaintainNoZiro = -18;
// Each code belongs to its own call: -18 is compared only in the win maintain reply and -10 only
// in the revival reply, though both show the same shortage text.
constexpr int kRevivalNoZiro = -10;

std::string ConnectError()
{
    return engine::Localization::Get(kConnectErrorKEY);
}

// The new standing a match report brings.
struct ArenaStanding {
    // These defaults do not reach the result window: ArenaResult is called only after a complete
    // read has set all six fields.
    JQ_ArenaLeagueType eLeague = JQ_ArenaLeagueType::Bronze;
    int iWinCount = 0;
    int iGainPoint = 0;
    int iGainTotal = 0;
    int iPoint = 0;
    bool bWin = false;
};

} // namespace

// Goes by the load road, so a failed reply is retried with RetryLOAD_UI, while the two calls below
// use APIUpdate. The callback runs once the wait ends, whether or not the match was counted.
engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_REULT(std::int64_t lAccNo, std::int64_t lCharNo,
                                                      int iArenaSerialNo, std::uint8_t btWIN,
                                                      engine::Shared<engine::Callback> onFinish)
{
    co_await LoadStepFromAPI(STEP::API_1VS1ARENA_RESULT, nullptr,
                             {a_strGameDB(), lAccNo, lCharNo, iArenaSerialNo, btWIN});
    ExecDelegate(onFinish);
}

// Takes no callback: success reaches the player through OnWinMaintainOK on the result window,
// called by the reply handler.
engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_WIN_MAINTAIN(std::int64_t lAccNo, int iArenaSerialNo,
                                                             std::int64_t lZiro)
{
    co_await APIUpdate(STEP::API_1VS1ARENA_WIN_MAINTAIN, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), lAccNo, iArenaSerialNo, lZiro});
}

engine::Routine JQ_AccountCtrl::DoAPI_BOT_RIVIVAL(std::int64_t lZiro)
{
    co_await APIUpdate(STEP::API_BOT_RIVIVAL, nullptr,
                       {a_strGameDB(), engine::DeviceId::Instance().Get(), a_lSerialNO(), lZiro});
}

void JQ_AccountCtrl::OnAPI_1VS1ARENA_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                            std::string strERROR)
{
    // The texts and the step passed here are the same as for an unreadable row below, so both
    // kinds of bad reply lead to the same retry.
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || vRESULT->Count() < 1) {
        RetryLOAD_UI(ConnectError(), STEP::API_1VS1ARENA_RESULT);
        return;
    }
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vResult = vPlay ? vPlay->a_vResultUI() : nullptr;
    // The window is looked for before the row is read: once the play screen or its result window
    // is gone, the reply is dropped whole, with no retry and no resource update.
    if (!vResult) {
        return;
    }
    const auto& vRow = (*vRESULT)["table0"][0];
    int iResult = 0;
    ArenaStanding vStanding;
    // The count is tested first, so an empty table0 is a failed read and not a standing of zeros.
    // A missing field reads as 0: without "Result" the match counts as accepted, and without
    // "Result Win" it is shown as lost.
    const bool bRead = vRow.Count() > 0 && JQ_APIReply::ReadRows("arena result", [&] {
                           iResult = JQ_JSONCtrl::GetINT(vRow, "Result", 0);
                           vStanding.eLeague = JQ_ArenaLeagueType{JQ_JSONCtrl::GetBYTE(vRow, "League", 0)};
                           vStanding.iWinCount = JQ_JSONCtrl::GetINT(vRow, "Win Count", 0);
                           vStanding.iGainPoint = JQ_JSONCtrl::GetINT(vRow, "Gain Point", 0);
                           vStanding.iGainTotal = JQ_JSONCtrl::GetINT(vRow, "Gain Total", 0);
                           vStanding.iPoint = JQ_JSONCtrl::GetINT(vRow, "Point", 0);
                           vStanding.bWin = JQ_JSONCtrl::GetBYTE(vRow, "Result Win", 0) != 0;
                       });
    if (!bRead) {
        RetryLOAD_UI(ConnectError(), STEP::API_1VS1ARENA_RESULT);
        return;
    }
    // Any code but 0 stops here, positive ones included; the win maintain handler below refuses
    // only negative codes. A "Result" of 1 would end this reply but pass that one.
    if (iResult != 0) {
        // The server did not count the match: the window keeps what it shows.
        return;
    }
    // The standing is shown before the resources are applied, so a damaged table1 cannot hold back
    // the match result.
    vResult->ArenaResult(vStanding.eLeague, vStanding.iWinCount, vStanding.iGainPoint, vStanding.iGainTotal,
                         vStanding.iPoint, vStanding.bWin);
    if (!JQ_APIReply::ReadRows("arena result resources", [&] {
            OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, strERROR, false);
        })) {
        // The amounts are unknown: the next update call reloads them.
        m_bDBSync = false;
    }
}

void JQ_AccountCtrl::OnAPI_1VS1ARENA_WIN_MAINTAIN(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                  std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR) || vRESULT->Count() < 1 ||
        !(*vRESULT)["table0"].IsArray()) {
        RetryUPDATE(ConnectError(), STEP::API_BEGIN_UPDATE, nullptr);
        return;
    }
    // The default of -1 sends a missing "Result" into the refusal branch, where it differs from
    // -18 and so ends in the retry, not in the shortage message.
    const int iResult = JQ_APIReply::ReadINT((*vRESULT)["table0"][0], "Result", -1);
    if (iResult < 0) {
        // Set ahead of both branches, so the shortage message and the retry alike start from Wait.
        m_eSTEP = STEP::Wait;
        if (iResult == kMaintainNoZiro) {
            ShowArenaRefusal(kZiroShortageKEY);
        } else {
            RetryUPDATE(ConnectError(), STEP::API_BEGIN_UPDATE, nullptr);
        }
        return;
    }
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vHolder = vPlay ? vPlay->a_vPopupUIs() : nullptr;
    auto vResult = vHolder ? vHolder->GetComponentInChildren<JQ_ResultCtrl>() : nullptr;
    // Without a result window there is nobody to tell: the step ends as Completed and table1 is
    // not read.
    if (!vResult) {
        m_eSTEP = STEP::Completed;
        return;
    }
    // The server has already kept the streak, so unreadable amounts do not undo it: only the sync
    // flag is cleared, and the window still gets its OK.
    if (!JQ_APIReply::ReadRows(
            "win maintain", [&] { OnAPI_RESOURCE_UPDATE((*vRESULT)["table1"], false, strERROR, false); })) {
        m_bDBSync = false;
    }
    vResult->OnWinMaintainOK();
    m_eSTEP = STEP::Next;
}

void JQ_AccountCtrl::OnAPI_BOT_RIVIVAL(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                       std::string strERROR)
{
    // The shared check comes first, since the lines below dereference the reply; when it returns
    // false this handler does nothing more.
    if (!OnAPI_UPATE_WWWRESULT_CHECK(vRESULT, bERROR, strERROR)) {
        return;
    }
    const int iResult = JQ_APIReply::ReadINT((*vRESULT)["table0"][0], "Result", -1);
    if (iResult == kRevivalNoZiro) {
        ShowArenaRefusal(kZiroShortageKEY);
        return;
    }
    // Only 0 refills the bot. Another code, such as the -1 of a missing "Result", skips this block
    // and still moves on to Next.
    if (iResult == 0) {
        auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
        if (!vPlay) {
            m_eSTEP = STEP::Completed;
            return;
        }
        // A play screen without its game panel is no error: nothing is refilled and the step goes
        // on to Next, while a missing play screen ends it as Completed.
        if (auto vPanel = vPlay->a_vGamePanel()) {
            vPanel->RivivalBotHP();
        }
    }
    m_eSTEP = STEP::Next;
}
