#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_CharacterCtrl;
class JQ_CostumeItem;

// The costume detail popup: one owned costume and what the player can do with it.
class JQ_CostumeDetailInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeDetailInfoCtrl, JQ_SimpleComp)
public:
    // Shows the costume of that character; vCloseDelegate closes the popup.
    void ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                   Shared<Callback> vCloseDelegate);
    // Redraws the popup after a growth popup or a remodel closed.
    void Reset();
    Shared<JQ_CostumeItem> a_vITEM() const { return m_vITEM; }

private:
    Shared<Callback> m_vCloseDelegate;
    Ref<JQ_CharacterCtrl> m_vCharCTRL;
    Shared<JQ_CostumeItem> m_vITEM;
};
