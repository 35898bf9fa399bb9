// The arena champion calls of the account controller: the champion's header and its
// details, both read by the hub's statue.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kConnectErrorKEY = "text_key_error_connect";

bool IsGoodReply(const engine::Shared<engine::Json>& vRESULT, bool bERROR)
{
    return JQ_APIReply::PassesTransport(vRESULT, bERROR) && JQ_JSONCtrl::IsAllData(*vRESULT);
}

// The statue of the current screen when that screen is a hub; none elsewhere.
Ref<JQ_ChampionSculptureCtrl> CurrentStatue()
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    return vHub ? vHub->a_vChampionCTRL() : nullptr;
}

} // namespace

void JQ_AccountCtrl::DescribeArena(engine::ClassInfo& info)
{
    using Self = JQ_AccountCtrl;
    METHOD(OnAPI_LOAD_ARENA_CHAMPION);
    METHOD(OnAPI_LOAD_ARENA_CHAMPION_INFO);
    METHOD(OnAPI_ARENA);
    METHOD(OnAPI_ARENA_RESULT);
    METHOD(LoadTownScene);
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_ARENA_CHAMPION(engine::Shared<engine::Callback> vRepsonse)
{
    co_await LoadStepFromAPI(STEP::API_LOAD_ARENA_CHAMPION, nullptr, {a_strGameDB()});
    if (!m_bAPIResultFail) {
        ExecDelegate(vRepsonse);
    }
}

engine::Routine JQ_AccountCtrl::DoAPI_LOAD_ARENA_CHAMPION_INFO(std::string strGameDB, std::int64_t lCharNo,
                                                               engine::Shared<engine::Callback> vRepsonse)
{
    co_await LoadStepFromAPI(STEP::API_LOAD_ARENA_CHAMPION_INFO, nullptr, {std::move(strGameDB), lCharNo});
    if (!m_bAPIResultFail) {
        ExecDelegate(vRepsonse);
    }
}

void JQ_AccountCtrl::OnAPI_LOAD_ARENA_CHAMPION(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    if (!IsGoodReply(vRESULT, bERROR)) {
        RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_ARENA_CHAMPION);
        return;
    }
    m_eSTEP = STEP::Completed;
    // Without a first row the statue keeps its champion.
    const auto& vHeader = (*vRESULT)["table0"][0];
    if (auto vStatue = CurrentStatue(); vStatue && vHeader.IsObject() && vHeader.Count() > 0) {
        vStatue->ParseHeader(vHeader);
    }
}

void JQ_AccountCtrl::OnAPI_LOAD_ARENA_CHAMPION_INFO(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                                    std::string strERROR)
{
    if (!IsGoodReply(vRESULT, bERROR)) {
        RetryLOAD(engine::Localization::Get(kConnectErrorKEY), STEP::API_LOAD_ARENA_CHAMPION_INFO);
        return;
    }
    if (auto vStatue = CurrentStatue()) {
        // Details the statue cannot read leave it as it was; the call still succeeds.
        vStatue->ParseRemain(*vRESULT);
    }
    m_eSTEP = STEP::Completed;
    m_bAPIResultFail = false;
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_CHECK_FEE(std::int64_t lCharNo, std::uint8_t btPayType,
                                                          std::uint8_t btTutorial,
                                                          engine::Shared<engine::Callback> onFinish)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_WAITING(std::int64_t lCharNo,
                                                        engine::Shared<engine::Callback> onFinish)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_BOT(std::int64_t lAccNo, std::int64_t lCharNo,
                                                    engine::Shared<engine::Callback> onFinish)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_START_PAYMENT(std::int64_t lCharNo, std::uint8_t btPayType,
                                                              int iArenaSerialNo, std::uint8_t btTutorial)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_BOT_RIVIVAL(std::int64_t lZiro)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_REULT(std::int64_t lAccNo, std::int64_t lCharNo,
                                                      int iArenaSerialNo, std::uint8_t btWIN,
                                                      engine::Shared<engine::Callback> onFinish)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_WIN_MAINTAIN(std::int64_t lAccNo, int iArenaSerialNo,
                                                             std::int64_t lZiro)
{
    NotBuilt();
    co_return;
}

// ---- Calls whose own files are still to come ----

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_CANCEL(engine::Shared<engine::Callback> onFinish)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_AccountCtrl::DoAPI_1VS1ARENA_INFO(std::int64_t lAccNo, std::int64_t lCharNo,
                                                     engine::Shared<engine::Callback> onFinish)
{
    NotBuilt();
    co_return;
}
