#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Managers.h"

class JQ_EventDB;

enum class JQ_EventType : std::uint8_t;

using engine::Ref;
using engine::Shared;

// The server's events known to the client.
class JQ_EventMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_EventMGR, JQ_Manager)
public:
    static Ref<JQ_EventMGR> a_inst();
    // Every held event of that kind; empty when there is none.
    std::vector<Shared<JQ_EventDB>> GetEventData(JQ_EventType eType);
};
