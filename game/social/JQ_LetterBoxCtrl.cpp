#include "game/social/JQ_LetterBoxCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_LetterBoxCtrl, METHOD(DoRecevieGoldInfoPopupClose))

void JQ_LetterBoxCtrl::DoRecevieGoldInfoPopupClose(std::int64_t lGUID)
{
    NotBuilt();
}

void JQ_LetterBoxCtrl::InitGrid()
{
    NotBuilt();
}

void JQ_LetterBoxCtrl::OnGetMailRewardComplete()
{
    NotBuilt();
}

void JQ_LetterBoxCtrl::CloseLetterbox()
{
    NotBuilt();
}
