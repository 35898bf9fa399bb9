#pragma once

#include "game/foundation/JQ_NetOBJType.h"

// Base of the stage objects whose state the game room relays between its clients
// (the stage's triggers and actions); it tells which kind of host the object has.
class JQ_NetOBJ {
public:
    virtual ~JQ_NetOBJ() = default;

    virtual JQ_NetOBJType a_eNetHostTYPE() { return JQ_NetOBJType::None; }
};
