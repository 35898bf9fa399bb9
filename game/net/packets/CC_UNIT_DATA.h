#pragma once

#include <cstdint>

#include "game/net/packets/W6Packet.h"

// The state of one unit as peers of a game room exchange it; nested in the character
// entry, character and unit bodies. Fields are the wire, in this order.
class CC_UNIT_DATA : public W6NetLib::CBody {
    W6_BODY(CC_UNIT_DATA)
public:
    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;
    float m_fPosZ = 0.0f;
    // Euler angles in degrees.
    float m_fRotX = 0.0f;
    float m_fRotY = 0.0f;
    float m_fRotZ = 0.0f;
    std::int64_t m_lEXP = 0;
    int m_iHP = 0;
    int m_iAI = 0;
    // A JQ_UnitType, sent as one byte.
    std::uint8_t m_btTargetTYPE = 0;
    // Unit id of the next target.
    std::int64_t m_lTargetID = 0;
    int m_iSKILL = 0;
    int m_iSEED = 0;
    int m_iRevival = 0;
    float m_fOverforceRate = 0.0f;
    float m_fRevivalRemain = 0.0f;
    // Account serial number of the client that hosts the unit.
    std::int64_t m_lHostID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_fPosX, m_fPosY, m_fPosZ, m_fRotX, m_fRotY, m_fRotZ, m_lEXP, m_iHP, m_iAI, m_btTargetTYPE,
          m_lTargetID, m_iSKILL, m_iSEED, m_iRevival, m_fOverforceRate, m_fRevivalRemain, m_lHostID);
    }
};
