#include "game/stage/JQ_GameMGR.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_GameMGR)

Ref<JQ_GameMGR> JQ_GameMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

bool JQ_GameMGR::a_bConsecutivelyFlag()
{
    NotBuilt();
    return false;
}

engine::Routine JQ_GameMGR::Load(std::string strFileName, glm::vec3 vStartPOS, glm::vec3 vStartDIR)
{
    NotBuilt();
    co_return;
}

engine::Routine JQ_GameMGR::WarmingUP(float fMIN, float fRANGE)
{
    NotBuilt();
    co_return;
}

void JQ_GameMGR::a_bDestroyOnLoad(bool bDestroyOnLoad)
{
    NotBuilt();
}
