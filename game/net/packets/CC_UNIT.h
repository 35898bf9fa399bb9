#pragma once

#include "game/net/packets/CC_OBJACTION.h"
#include "game/net/packets/CC_UNIT_DATA.h"

// A monster or other spawned unit: its state, its home and how it spawns.
class CC_UNIT : public CC_OBJACTION {
    W6_BODY(CC_UNIT)
public:
    Shared<CC_UNIT_DATA> m_vDATA = Shared<CC_UNIT_DATA>::Make();
    float m_fBaseX = 0.0f;
    float m_fBaseY = 0.0f;
    float m_fBaseZ = 0.0f;
    // Seconds before the unit is shown; 0 for an update of a unit that exists.
    float m_fSpawnDELAY = 0.0f;
    // The spawn row the receiver creates the unit from; 0 never creates.
    int m_iSpawnID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override
    {
        CC_OBJACTION::Fields(v);
        v(m_vDATA, m_fBaseX, m_fBaseY, m_fBaseZ, m_fSpawnDELAY, m_iSpawnID);
    }
};
