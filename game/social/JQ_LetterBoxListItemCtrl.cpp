#include "game/social/JQ_LetterBoxListItemCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_LetterBoxListItemCtrl)

Shared<JQ_Mail> JQ_LetterBoxListItemCtrl::a_vMail() const
{
    NotBuilt();
    return nullptr;
}
