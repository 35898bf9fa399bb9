#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"

void JQ_PlayUI::InitBOTs()
{
    NotBuilt();
}
void JQ_PlayUI::MoveTo()
{
    NotBuilt();
}
void JQ_PlayUI::UpdateBots()
{
    NotBuilt();
}
void JQ_PlayUI::BotResetPOS(glm::vec3 vPOS)
{
    NotBuilt();
}
void JQ_PlayUI::BotPickAutoTarget(glm::vec3 vPOS)
{
    NotBuilt();
}
engine::Routine JQ_PlayUI::SetTarget(JQ_StageType eType)
{
    NotBuilt();
    co_return;
}
engine::Routine JQ_PlayUI::SetUseNetTarget(JQ_StageType eType)
{
    NotBuilt();
    co_return;
}
