/*
 * Sets the frame rate, prepares the resource manager, starts analytics and then hands over to a
 * routine. That routine loads the bundle map, the base asset and the patch screen's asset, and
 * opens the patch scene once all three loads have ended.
 */
#include "game/foundation/JQ_StartUI.h"
#include "game/foundation/JQ_Constant.h"

#include "engine/core/Json.h"
#include "engine/device/Analytics.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "engine/scene/World.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_WWW.h"

void JQ_StartUI::OnCreate()
{
    JQ_OBJBase::OnCreate();
    engine::Time::SetTargetFrameRate(m_iTargetFrameRate);
    auto vResMGR = JQ_ResMGR::a_inst();
    vResMGR->Initialize();
    // Must come before LoadPatchUI starts, or it could drop bundles that the routine is loading.
    vResMGR->ClearGlobalAssetBundles();
    const auto& vAnalytics = engine::Settings::Document()["analytics"];
    engine::Analytics::Instance().Start(vAnalytics["appId"].Text(), vAnalytics["appKey"].Text());
    StartRoutine(LoadPatchUI());
}

engine::Routine JQ_StartUI::LoadPatchUI()
{
    // The file test decides the source: the base asset's own URL if its file exists, else the
    // first base URL.
    const std::string strBaseURL = engine::FileExists(JQ_ResMGR::a_strBaseAssetPath())
                                       ? JQ_ResMGR::a_strBaseAssetURL()
                                       : JQ_ResMGR::a_strFirstBaseAssetURL();
    auto vBaseWWW = Shared<JQ_WWW>::Make(strBaseURL);
    auto vPatchWWW = Shared<JQ_WWW>::Make(JQ_ResMGR::a_strFirstPatchUIAssetURL());

    // The three loads run side by side, one step a frame each.
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vBundleMap = StartRoutine(vResMGR->InitializeAssetBundle());
    auto vBase = StartRoutine(vResMGR->InitBaseAsset(vBaseWWW));
    auto vPatch = StartRoutine(vResMGR->InitPatchUIAsset(vPatchWWW));
    // Waiting one after another adds no time, as all three already run: loads of 10, 30 and 20
    // frames take about 30, not 60.
    co_await vBundleMap;
    co_await vBase;
    co_await vPatch;

    // Released only after the waits, because the load routines were given these requests.
    vBaseWWW->Dispose();
    vPatchWWW->Dispose();
    vBaseWWW.Reset();
    vPatchWWW.Reset();

    co_await engine::EndOfFrame();
    JQ_ResMGR::a_inst()->LoadScene(JQ_Constant::m_strScenePatch, "", "", glm::vec3(0.0f), glm::vec3(0.0f));
}

ENGINE_DESCRIBE(JQ_StartUI)
