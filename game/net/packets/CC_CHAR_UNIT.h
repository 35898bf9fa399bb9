#pragma once

#include <cstdint>

#include "game/net/packets/CC_UNIT_DATA.h"

// The state of a player's own character.
class CC_CHAR_UNIT : public engine::Record {
    ENGINE_CLASS(CC_CHAR_UNIT, engine::Record)
public:
    Shared<CC_UNIT_DATA> m_vDATA = Shared<CC_UNIT_DATA>::Make();
    std::int64_t m_lUnitID = 0;
    bool m_bAuto = false;
};
