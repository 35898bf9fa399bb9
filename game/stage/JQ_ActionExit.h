#pragma once

#include "game/stage/JQ_ActionBase.h"

// Ends the stage; p1 onward name the spawn groups of the exit sequence. It is always
// done at once on the machine whose trigger completed, never through the game room.
class JQ_ActionExit : public JQ_ActionBase {
public:
    void Invoke(Ref<JQ_OBJBase> vHost) override;
};
