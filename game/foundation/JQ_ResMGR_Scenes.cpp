// Scene changes: every move to another scene runs LoadLevel on this object, so the
// change survives the scene loads that it causes.

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Bundle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoad.h"
#include "engine/scene/World.h"
#include "game/foundation/JQ_Constant.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/social/JQ_ChattingMGR.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/ui/JQ_UIBase.h"

namespace {

std::shared_ptr<engine::SceneLoad> LoadSceneTracked(const std::string& strScene,
                                                    Shared<engine::Bundle> vBundle)
{
    auto vLoad = engine::SceneManager::LoadAsync(strScene, std::move(vBundle));
    JQ_Progress::a_inst()->Add(std::shared_ptr<engine::Operation>(vLoad));
    return vLoad;
}

// The bundles closed on the way (the old scene's, the cached ones) kept their
// templates for the scene and the loading screen that were still live. Both are gone
// once another scene has replaced them; a scene that stays keeps them.
void ReleaseClosedBundles()
{
    const auto iFreed = engine::Bundle::ReleaseRetainedTemplates();
    if (iFreed > 0) {
        // What stays after the change, beside the count that the scene change logged.
        engine::Log::Trace("JQ_ResMGR",
                           fmt::format("released {} templates of closed bundles; {} objects, {} "
                                       "records remain",
                                       iFreed, engine::Object::LiveCount(), engine::RecordCount()));
    }
}

// The screen a running change has begun to leave. The wait popup stops its touches but
// not its back key, and a second change from it would run beside the first and build
// the target twice: the second copy then waits for connections the first has made.
Ref<JQ_UIBase>& ScreenBeingLeft()
{
    static Ref<JQ_UIBase> vScreen;
    return vScreen;
}

} // namespace

void JQ_ResMGR::LoadScene(std::string strTargetScene, std::string strLoadingScene, std::string strChartData,
                          glm::vec3 vStartPOS, glm::vec3 vStartDIR)
{
    StartRoutine(LoadLevel(std::move(strTargetScene), std::move(strLoadingScene), std::move(strChartData),
                           vStartPOS, vStartDIR));
}

engine::Routine JQ_ResMGR::LoadLevel(std::string strTargetScene, std::string strLoadingScene,
                                     std::string strChartData, glm::vec3 vStartPOS, glm::vec3 vStartDIR)
{
    // A back or previous button without history has nowhere to go, and a scene that
    // no bundle and not the package holds would leave the player on a loading screen.
    if (strTargetScene.empty()) {
        JQ_Log::Warning(this, "a scene change without a target scene");
        co_return;
    }
    const bool bKnown = m_dicSceneBundleDir.contains(strTargetScene) ||
                        engine::Resources::HasScene(strTargetScene) ||
                        (m_vSceneAsset && m_vSceneAsset->HasScene(strTargetScene));
    if (!bKnown) {
        JQ_Log::Warning(this, "no bundle holds the scene " + strTargetScene);
        co_return;
    }
    const bool bStage = !strChartData.empty();
    const std::string strFromScene = engine::World::CurrentScene().Name();
    bool bLeftFromScene = false;
    UIObject vWaitUI;
    const Ref<JQ_UIBase> vLeftUI = JQ_UIBase::a_vCurrentUI();
    if (auto vCurrentUI = vLeftUI.TryLock()) {
        if (ScreenBeingLeft() == vLeftUI) {
            JQ_Log::Trace(this, "a change to " + strTargetScene + " while this screen is already being left");
            co_return;
        }
        ScreenBeingLeft() = vLeftUI;
        vWaitUI = vCurrentUI->BeginWaitUI(JQ_Constant::m_strWaitUI);
        vCurrentUI->CloseNetworkWaitUI();
    }
    co_await engine::EndOfFrame();

    if (m_vNetworkCtrl) {
        co_await StartRoutine(m_vNetworkCtrl->Close(GROUP_TYPE::GAME_ROOM));
    }
    // Who came and went in the room just closed is no news in the next one.
    if (auto vChatMGR = JQ_ChattingMGR::a_inst()) {
        vChatMGR->EndRoomNotices();
    }

    JQ_Progress::a_inst()->Init(0.0f, 0.0f, 0.0f, 0.0f);
    if (strLoadingScene.empty() && m_bIsLowDevice) {
        strLoadingScene = JQ_Constant::m_strSceneLoad_l;
    }
    if (!strLoadingScene.empty()) {
        auto vLoad = engine::SceneManager::LoadAsync(strLoadingScene, m_vSceneAsset);
        co_await engine::WaitFor{vLoad};
        bLeftFromScene = vLoad->Succeeded();
        co_await engine::EndOfFrame();
    }

    JQ_Progress::a_inst()->Init(0.0f, m_fCHART_RANGE, 0.0f, m_fBUNDLE_RANGE);
    CachingDataClear(false);
    float fMIN = 0.0f;

    engine::RoutineHandle vTableLoad;
    if (bStage) {
        // The stage manager must live through the loading and target scene loads.
        if (auto vGameMGR = JQ_GameMGR::a_inst()) {
            vTableLoad = StartRoutine(vGameMGR->Load(strChartData, vStartPOS, vStartDIR));
            vGameMGR->a_bDestroyOnLoad(false);
        }
    }
    auto vBundleLoad = StartRoutine(PreLoadSceneBundle(strTargetScene));
    fMIN = m_fCHART_RANGE;
    co_await vBundleLoad;
    co_await vTableLoad;

    JQ_Progress::a_inst()->Clear();

    if (bStage) {
        if (auto vGameMGR = JQ_GameMGR::a_inst()) {
            co_await StartRoutine(vGameMGR->WarmingUP(fMIN, m_fCHART_RANGE));
            fMIN += m_fCHART_RANGE;
        }
    }

    JQ_Progress::a_inst()->Init(fMIN, 1.0f - fMIN, 0.0f, 1.0f);
    auto vLoad = LoadSceneTracked(strTargetScene, m_vSceneAsset);
    co_await engine::WaitFor{vLoad};
    JQ_Progress::a_inst()->Clear();

    if (!vLoad->Succeeded() && bLeftFromScene) {
        // The loading screen has replaced the old one: go back to where the change
        // started rather than leave the player on a loading screen.
        JQ_Log::Warning(this, "scene " + strTargetScene + " could not be loaded; back to " + strFromScene);
        auto vBack = engine::SceneManager::LoadAsync(strFromScene, m_vSceneAsset);
        co_await engine::WaitFor{vBack};
        if (vBack->Succeeded()) {
            ReleaseClosedBundles();
        }
    } else if (!vLoad->Succeeded()) {
        // The old screen stays; it is usable again once the wait popup is gone.
        JQ_Log::Warning(this, "scene " + strTargetScene + " could not be loaded");
        if (vWaitUI) {
            if (auto vCurrentUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
                vCurrentUI->DestroyUI(vWaitUI);
            } else {
                engine::Object::Destroy(vWaitUI);
            }
        }
    } else {
        ReleaseClosedBundles();
        // The current screen is now the root screen of the scene just loaded.
        auto vCurrentUI = JQ_UIBase::a_vCurrentUI().TryLock();
        if (strTargetScene != m_strCurrentScene) {
            if (!m_strCurrentScene.empty()) {
                m_strPrevScene = m_strCurrentScene;
            }
            if (vCurrentUI && vCurrentUI->a_bUsePrev()) {
                m_strCurrentScene = strTargetScene;
            }
        }
        if (vCurrentUI && vCurrentUI->a_bUseBack()) {
            m_strLastScene = strTargetScene;
        }
    }

    // A screen that stays (its target failed) may start another change.
    if (vLeftUI && ScreenBeingLeft() == vLeftUI) {
        ScreenBeingLeft() = nullptr;
    }

    if (bStage) {
        if (auto vGameMGR = JQ_GameMGR::a_inst()) {
            vGameMGR->a_bDestroyOnLoad(true);
        }
    }
}
