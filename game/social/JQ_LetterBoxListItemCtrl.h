#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_Mail;

// One mail row of the mailbox.
class JQ_LetterBoxListItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_LetterBoxListItemCtrl, JQ_SimpleComp)
public:
    Shared<JQ_Mail> a_vMail() const;
};
