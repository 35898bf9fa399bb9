#include "game/shop/JQ_MysteryBoxCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_MysteryBoxCtrl)

void JQ_MysteryBoxCtrl::BeginBOX()
{
    NotBuilt();
}

bool JQ_MysteryBoxCtrl::CanClose()
{
    NotBuilt();
    return true;
}

void JQ_MysteryBoxCtrl::CloseBOX()
{
    NotBuilt();
}
