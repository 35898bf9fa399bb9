#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"

void JQ_PlayUI::OnCreate()
{
    JQ_UIBaseMMO::OnCreate();
}
void JQ_PlayUI::OnDestroy()
{
    JQ_UIBaseMMO::OnDestroy();
}
void JQ_PlayUI::OnStart()
{
    JQ_UIBaseMMO::OnStart();
}
void JQ_PlayUI::InitSTAGE()
{
    NotBuilt();
}
void JQ_PlayUI::InitCam3D()
{
    NotBuilt();
}
void JQ_PlayUI::InitMGRs()
{
    NotBuilt();
}
void JQ_PlayUI::InitGamePanel()
{
    NotBuilt();
}
void JQ_PlayUI::InitChatPreView()
{
    NotBuilt();
}
void JQ_PlayUI::InitReinforceMaterialData(JQ_StageType eType)
{
    NotBuilt();
}
void JQ_PlayUI::ResetSkillButton(Shared<JQ_CharacterDB> vCharDB, bool bCheckTutorial, bool bRevival)
{
    NotBuilt();
}
void JQ_PlayUI::StartGame(bool bUseNET)
{
    NotBuilt();
}
