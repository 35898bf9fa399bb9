#include "game/foundation/JQ_SceneLoader.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_SceneLoader)

void JQ_SceneLoader::SaveAccountAndLoadScene()
{
    NotBuilt();
}

void JQ_SceneLoader::LoadScene()
{
    NotBuilt();
}

void JQ_SceneLoader::GoBACK()
{
    NotBuilt();
}

void JQ_SceneLoader::GoPREV()
{
    NotBuilt();
}
