// Scene changes.

#include "engine/core/Log.h"
#include "game/foundation/JQ_ResMGR.h"

void JQ_ResMGR::LoadScene(std::string strTargetScene, std::string strLoadingScene, std::string strChartData,
                          glm::vec3 vStartPOS, glm::vec3 vStartDIR)
{
    NotBuilt();
}

engine::Routine JQ_ResMGR::LoadLevel(std::string strTargetScene, std::string strLoadingScene,
                                     std::string strChartData, glm::vec3 vStartPOS, glm::vec3 vStartDIR)
{
    NotBuilt();
    co_return;
}
