#include "game/social/JQ_RecevieItemToPlayerConfirmCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_RecevieItemToPlayerConfirmCtrl)

void JQ_RecevieItemToPlayerConfirmCtrl::ResetCTRL(Shared<Callback> vExitDelegate, Shared<JQ_Mail> vMail,
                                                  Ref<JQ_LetterBoxListItemCtrl> vITEM,
                                                  Ref<JQ_LetterBoxCtrl> vMailCtrl)
{
    NotBuilt();
}
