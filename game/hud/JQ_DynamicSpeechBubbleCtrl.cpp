#include "game/hud/JQ_DynamicSpeechBubbleCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_DynamicSpeechBubbleCtrl)

void JQ_DynamicSpeechBubbleCtrl::ExeuteDeleteDelegate()
{
    NotBuilt();
}

// Called by units; the bubble itself is built with the other overhead widgets.

void JQ_DynamicSpeechBubbleCtrl::SetSpeechNPC(std::string strSpeeshKEY)
{
    NotBuilt();
}
