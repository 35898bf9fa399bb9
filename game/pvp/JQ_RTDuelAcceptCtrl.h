#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

// An answer button of the real-time duel invitation box.
class JQ_RTDuelAcceptCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RTDuelAcceptCtrl, JQ_SimpleComp)
public:
    void a_btResult(std::uint8_t btResult) { m_btResult = btResult; }
    void a_lTargetID(std::int64_t lTargetID) { m_lTargetID = lTargetID; }
    void a_iStageID(int iStageID) { m_iStageID = iStageID; }
    // Sends the button's answer through the hub.
    void SendAction();

private:
    std::uint8_t m_btResult = 0;
    std::int64_t m_lTargetID = 0;
    int m_iStageID = 0;
};
