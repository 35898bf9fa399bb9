#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

// The mailbox popup.
class JQ_LetterBoxCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_LetterBoxCtrl, JQ_SimpleComp)
public:
    void DoRecevieGoldInfoPopupClose(std::int64_t lGUID);
    // Rebuilds the mail list from the mail manager.
    void InitGrid();
    // Shows the result of a reward call and rebuilds the list.
    void OnGetMailRewardComplete();
    // The back key: its inner popups close first, else the letter box.
    void CloseLetterbox();
};
