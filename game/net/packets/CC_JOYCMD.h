#pragma once

#include <cstdint>
#include <vector>

#include "game/net/packets/W6Packet.h"

// The network stick command of a character.
class CC_JOYCMD : public W6NetLib::CBody {
    W6_BODY(CC_JOYCMD)
public:
    // Seven pressed flags in JQ_JoyCMD order.
    std::vector<bool> m_vCMDs;
    // Facing, one of 72 steps of 5 degrees relative to the camera.
    int m_iLocalDIR = 0;
    // -1 while the stick is released.
    int m_iMoveDIR = -1;
    float m_fCenterDIR = 0.0f;
    float m_fCamDIR = 0.0f;
    float m_fPosX = 0.0f;
    float m_fPosY = 0.0f;
    float m_fPosZ = 0.0f;
    std::uint8_t m_btCenterTYPE = 0;
    std::uint8_t m_btUnitTYPE = 0;
    std::uint8_t m_btCamTYPE = 0;
    std::int64_t m_lCenterID = 0;
    std::int64_t m_lUnitID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        v(m_vCMDs, m_iLocalDIR, m_iMoveDIR, m_fCenterDIR, m_fCamDIR, m_fPosX, m_fPosY, m_fPosZ,
          m_btCenterTYPE, m_btUnitTYPE, m_btCamTYPE, m_lCenterID, m_lUnitID);
    }
};
