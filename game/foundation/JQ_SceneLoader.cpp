/*
 * Turns calls on a loader into scene changes. The direct methods differ only in their target and
 * meet in StartChange, which hands the stored arguments to JQ_ResMGR; the saving one passes this
 * loader to the current screen.
 */
#include "game/foundation/JQ_SceneLoader.h"

#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_SceneLoader, FIELD(m_strLoadingScene), FIELD(m_strTargetScene), FIELD(m_strChartData),
                FIELD(m_vStartPOS), FIELD(m_vStartDIR), METHOD(SaveAccountAndLoadScene), METHOD(LoadScene),
                METHOD(GoBACK), METHOD(GoPREV))

void JQ_SceneLoader::SaveAccountAndLoadScene()
{
    if (auto vCurrentUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrentUI->SaveAccountAndLoadScene(SelfAs<JQ_SceneLoader>());
    }
}

void JQ_SceneLoader::LoadScene()
{
    StartChange(m_strTargetScene);
}

void JQ_SceneLoader::GoBACK()
{
    // The stored target stays as it is. Without history the name is empty, and
    // JQ_ResMGR::LoadLevel refuses it with a warning.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        StartChange(vResMGR->a_strLastScene());
    }
}

void JQ_SceneLoader::GoPREV()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        StartChange(vResMGR->a_strPrevScene());
    }
}

void JQ_SceneLoader::StartChange(const std::string& strTargetScene)
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->LoadScene(strTargetScene, m_strLoadingScene, m_strChartData, m_vStartPOS, m_vStartDIR);
    }
}
