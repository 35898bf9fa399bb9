#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

// An answer button of the real-time duel invitation box: it holds the answer (0 accept,
// anything else refuse), the challenger and the duel stage, all set by the hub when an
// invitation comes, and sends them when pressed.
class JQ_RTDuelAcceptCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RTDuelAcceptCtrl, JQ_SimpleComp)
public:
    std::uint8_t a_btResult() const { return m_btResult; }
    void a_btResult(std::uint8_t btResult) { m_btResult = btResult; }
    std::int64_t a_lTargetID() const { return m_lTargetID; }
    void a_lTargetID(std::int64_t lTargetID) { m_lTargetID = lTargetID; }
    int a_iStageID() const { return m_iStageID; }
    void a_iStageID(int iStageID) { m_iStageID = iStageID; }
    // The press handler: the hub answers with this button's values and closes its box.
    // Outside the hub nothing is sent.
    void SendAction();

private:
    std::uint8_t m_btResult = 0;
    std::int64_t m_lTargetID = 0;
    int m_iStageID = 0;
};
