#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Record.h"

class JQ_GearItem;

// One entry of the character or the equipment ranking; the fields the other kind
// uses stay zero. Handed on by value.
struct tagRANKINGINFO {
    int m_iRanking = 0;
    std::string m_strNickName;
    std::uint8_t m_btClassID = 0;
    std::int64_t m_lEXP = 0;
    // Character entries only.
    std::int64_t m_lCharNo = 0;
    std::uint8_t m_btGameDB = 0;
    // Equipment entries only: the owner's database and the ranked item, if it could be made.
    std::uint8_t m_btItemGameDB = 0;
    engine::Shared<JQ_GearItem> m_vGearITEM;
};
