#pragma once

#include <cstdint>
#include <utility>

#include "game/net/packets/CC_TRIGGER.h"

// A trigger that belongs to a character; also an item of the character's entry.
class CC_CHAR_TRIGGER : public W6NetLib::CBody {
    W6_BODY(CC_CHAR_TRIGGER)
public:
    CC_CHAR_TRIGGER() = default;
    // A null vTrigger stands for a default one.
    explicit CC_CHAR_TRIGGER(Shared<CC_TRIGGER> vTrigger)
        : m_vTrigger(vTrigger ? std::move(vTrigger) : Shared<CC_TRIGGER>::Make())
    {
    }

    Shared<CC_TRIGGER> m_vTrigger = Shared<CC_TRIGGER>::Make();
    int m_iTriggerID = 0;
    // The owning character.
    std::int64_t m_lUnitID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(m_vTrigger, m_iTriggerID, m_lUnitID); }
};
