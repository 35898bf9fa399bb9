#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Json;
}

// The hub's statue of the current arena champion.
class JQ_ChampionSculptureCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ChampionSculptureCtrl, JQ_Component)
public:
    // The champion call's first row: who the champion is and when to look again.
    void ParseHeader(const engine::Json& vDATA);
    // The champion information reply: experience, class, guild and worn gear; false
    // when it lacks the character row or the gear rows.
    bool ParseRemain(const engine::Json& vDATA);
};
