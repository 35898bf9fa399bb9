// The arena calls' shared parts: the dispatcher of the arena load steps, the boxes of
// their refusals, and the champion calls read by the hub's statue.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/widgets/Localization.h"
#include "game/api/calls/JQ_APIReply.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"
#include "game/ui/JQ_MBType.h"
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
    METHOD(OnAPI_1VS1ARENA_START_PAYMENT);
    METHOD(OnAPI_1VS1ARENA_WIN_MAINTAIN);
    METHOD(OnAPI_BOT_RIVIVAL);
    METHOD(CancelArena);
    METHOD(LoadTownScene);
}

void JQ_AccountCtrl::OnAPI_ARENA(engine::Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    OnAPI_ARENA_RESULT(std::move(vRESULT), bERROR, std::move(strERROR));
}

void JQ_AccountCtrl::OnAPI_ARENA_RESULT(engine::Shared<engine::Json> vRESULT, bool bERROR,
                                        std::string strERROR)
{
    if (!JQ_APIReply::PassesTransport(vRESULT, bERROR)) {
        RetryUPDATE(engine::Localization::Get(kConnectErrorKEY), m_eSTEP,
                    ENGINE_CALLBACK(SelfAs<JQ_AccountCtrl>(), JQ_AccountCtrl, LoadTownScene));
        return;
    }
    switch (m_eSTEP) {
    case STEP::API_ARENA_LOAD_CHARBASE:
        OnAPI_ARENA_LOAD_CHARBASE(vRESULT, false, strERROR);
        break;
    case STEP::API_ARENA_LOAD_CHARPOWERINFO:
        OnAPI_ARENA_LOAD_CHARPOWERINFO(vRESULT, false, strERROR);
        break;
    case STEP::API_1VS1ARENA_INFO:
        OnAPI_1VS1ARENA_INFO(vRESULT, false, strERROR);
        break;
    case STEP::API_1VS1ARENA_CHECK_FEE:
        OnAPI_1VS1ARENA_CHECK_FEE(vRESULT, false, strERROR);
        break;
    case STEP::API_1VS1ARENA_WAITING:
        OnAPI_1VS1ARENA_WAITING(vRESULT, false, strERROR);
        break;
    case STEP::API_1VS1ARENA_BOT:
        OnAPI_1VS1ARENA_BOT(vRESULT, false, strERROR);
        break;
    case STEP::API_1VS1ARENA_CANCEL:
        OnAPI_1VS1ARENA_CANCEL(vRESULT, false, strERROR);
        break;
    case STEP::API_1VS1ARENA_RESULT:
        OnAPI_1VS1ARENA_RESULT(vRESULT, false, strERROR);
        break;
    default:
        break;
    }
    // The road ends here even when the handler opened a box: such a box's buttons are
    // bound to this road and only close it afterwards.
    m_eSTEP = STEP::Completed;
}

void JQ_AccountCtrl::ShowArenaReplyError()
{
    // The dispatcher ends the road right after this: a button that set the step would
    // reach a road that is gone, so both only close the box.
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vScreen) {
        return;
    }
    EnableScreenInput();
    vScreen->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get(kConnectErrorKEY),
                        {"text_key_ui_popup_retry", "text_key_ui_ignore"}, {{}, {}}, false);
}

void JQ_AccountCtrl::ShowArenaRefusal(const char* strKEY)
{
    HoldCallBox(JQ_MBType::OneButton, strKEY, {"text_key_ui_ok"}, {{RoadSkip()}}, true);
}

void JQ_AccountCtrl::LoadTownScene()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(JQ_Constant::m_strSceneTown, std::string(), std::string(), glm::vec3(0.0f),
                           glm::vec3(0.0f));
    }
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
