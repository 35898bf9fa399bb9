#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_Mail;
class JQ_LetterBoxListItemCtrl;
class JQ_LetterBoxCtrl;

// Confirms a gift received by mail.
class JQ_RecevieItemToPlayerConfirmCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RecevieItemToPlayerConfirmCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Shared<Callback> vExitDelegate, Shared<JQ_Mail> vMail, Ref<JQ_LetterBoxListItemCtrl> vITEM,
                   Ref<JQ_LetterBoxCtrl> vMailCtrl);
};
