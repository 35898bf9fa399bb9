/*
 * Wraps a CC_UNIT_DATA, default-made at construction, with the unit id and auto flag that follow
 * it in Fields.
 */
#pragma once

#include <cstdint>

#include "game/net/packets/CC_UNIT_DATA.h"

// The state of a player's own character.
class CC_CHAR_UNIT : public W6NetLib::CBody {
    W6_BODY(CC_CHAR_UNIT)
public:
    Shared<CC_UNIT_DATA> m_vDATA = Shared<CC_UNIT_DATA>::Make();
    std::int64_t m_lUnitID = 0;
    bool m_bAuto = false;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(m_vDATA, m_lUnitID, m_bAuto); }
};
