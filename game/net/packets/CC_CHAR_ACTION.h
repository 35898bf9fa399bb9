#pragma once

#include <cstdint>
#include <utility>

#include "game/net/packets/CC_ACTION.h"

// An action that belongs to a character; also an item of the character's entry.
class CC_CHAR_ACTION : public W6NetLib::CBody {
    W6_BODY(CC_CHAR_ACTION)
public:
    CC_CHAR_ACTION() = default;
    // A null vAction stands for a default one.
    explicit CC_CHAR_ACTION(Shared<CC_ACTION> vAction)
        : m_vAction(vAction ? std::move(vAction) : Shared<CC_ACTION>::Make())
    {
    }

    Shared<CC_ACTION> m_vAction = Shared<CC_ACTION>::Make();
    int m_iActionID = 0;
    // The owning character.
    std::int64_t m_lUnitID = 0;

    void Fields(W6NetLib::CFieldVisitor& v) override { v(m_vAction, m_iActionID, m_lUnitID); }
};
