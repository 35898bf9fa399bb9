#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

class JQ_IndexCtrl;

// The kick-vote popup of the in-stage panel.
class JQ_KickVoteCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_KickVoteCtrl, JQ_SimpleComp)
public:
    // Restarts the vote's 10-second countdown.
    void ResetUI();
    // A vote button (none: the default agreeing answer) sends this player's vote.
    void OnClickButton(Ref<JQ_IndexCtrl> vCtrl);
    // The vote's own countdown runs: the player has not answered yet.
    bool a_bTimerCheck() const { return m_bTimerCheck; }
    // Shows the kick-vote question for the named player.
    void Init(std::string strName);

private:
    bool m_bTimerCheck = false;
};
