#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
}

class JQ_IndexCtrl;

// The labels of the kick-vote popup, by index.
enum class JQ_KickVoteLabelType : std::int32_t { title = 0, timer = 1, count = 2 };

// The kick-vote popup of the in-stage panel: the target's name, a ten-second count and
// the agree (index 0) and disagree (index 1) buttons. The server keeps the tally.
class JQ_KickVoteCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_KickVoteCtrl, JQ_Component)
public:
    static constexpr float kVoteSeconds = 10.0f;

    // Restarts the vote's 10-second countdown.
    void ResetUI();
    // A vote button (none: the default agreeing answer) sends this player's vote, once
    // a ballot.
    void OnClickButton(Ref<JQ_IndexCtrl> vCtrl);
    // The vote's own countdown runs: the player has not answered yet.
    bool a_bTimerCheck() const { return m_bTimerCheck; }
    float a_fTime() const { return m_fTime; }
    // This ballot's vote has gone out.
    bool a_bVoted() const { return m_bVoted; }
    // Shows the kick-vote question for the named player.
    void Init(std::string strName);

protected:
    void OnFrame() override;

private:
    // Sends the vote unless this ballot has one; false without a game-room session.
    bool SendVote(bool bAgree);

    bool m_bTimerCheck = false;
    float m_fTime = kVoteSeconds;
    bool m_bVoted = false;
    std::vector<Ref<engine::Label>> m_vLabels;
};
