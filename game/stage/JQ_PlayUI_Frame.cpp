#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"

void JQ_PlayUI::OnFrame()
{
    JQ_UIBaseMMO::OnFrame();
}
void JQ_PlayUI::OnPause(bool bPauseStatus)
{
    NotBuilt();
}
bool JQ_PlayUI::CanPlay()
{
    NotBuilt();
    return false;
}
void JQ_PlayUI::ShowGameUIs(bool bShow)
{
    JQ_UIBaseMMO::ShowGameUIs(bShow);
}
void JQ_PlayUI::UpdateMissionTimer()
{
    NotBuilt();
}
bool JQ_PlayUI::AddMissionWartime()
{
    NotBuilt();
    return false;
}
void JQ_PlayUI::UpdateAbusingCheck()
{
    NotBuilt();
}
bool JQ_PlayUI::UserInputCheck()
{
    NotBuilt();
    return false;
}
void JQ_PlayUI::OnTouchBackButton()
{
    NotBuilt();
}
void JQ_PlayUI::OnAddDropITEM(Shared<JQ_UnitBaseDB> vHostDB, Shared<JQ_ItemBase> vITEM)
{
    NotBuilt();
}
void JQ_PlayUI::OnAddGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lGold) {}
void JQ_PlayUI::AddMissionValue(Shared<JQ_UnitBaseDB> vHostDB, JQ_MissionConditionType eType, int iValue)
{
    NotBuilt();
}
engine::Routine JQ_PlayUI::UpdateGoldLabel()
{
    NotBuilt();
    co_return;
}
