#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"

void JQ_PlayUI::ResetResultWindow(bool bNetworkFail, bool bSuccess, bool bPause, bool bDieUI)
{
    NotBuilt();
}
void JQ_PlayUI::ShowExitResultWindow(bool bKick)
{
    NotBuilt();
}
void JQ_PlayUI::BeginAutoUpdate(JQ_AutoExitType eTYPE)
{
    NotBuilt();
}
