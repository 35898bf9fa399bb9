#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "game/foundation/JQ_Components.h"

// Holds the arguments of one scene change, authored with the scene or set at run time,
// and starts the change on the resource manager.
class JQ_SceneLoader : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SceneLoader, JQ_SimpleComp)
public:
    // Asks the current screen to save the whole account and load afterwards; nothing
    // without a current screen.
    virtual void SaveAccountAndLoadScene();
    virtual void LoadScene();
    // The same with the back-button scene, or the previous scene, as the target.
    virtual void GoBACK();
    virtual void GoPREV();

    const std::string& a_strLoadingScene() const { return m_strLoadingScene; }
    void a_strLoadingScene(std::string strScene) { m_strLoadingScene = std::move(strScene); }
    const std::string& a_strTargetScene() const { return m_strTargetScene; }
    void a_strTargetScene(std::string strScene) { m_strTargetScene = std::move(strScene); }
    // The stage's table file; empty when the target is not a stage.
    const std::string& a_strChartData() const { return m_strChartData; }
    void a_strChartData(std::string strChartData) { m_strChartData = std::move(strChartData); }
    glm::vec3 a_vStartPOS() const { return m_vStartPOS; }
    void a_vStartPOS(glm::vec3 vStartPOS) { m_vStartPOS = vStartPOS; }
    glm::vec3 a_vStartDIR() const { return m_vStartDIR; }
    void a_vStartDIR(glm::vec3 vStartDIR) { m_vStartDIR = vStartDIR; }

private:
    void StartChange(const std::string& strTargetScene);

    std::string m_strLoadingScene;
    std::string m_strTargetScene;
    std::string m_strChartData;
    glm::vec3 m_vStartPOS{0.0f};
    glm::vec3 m_vStartDIR{0.0f};
};
