#pragma once

#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_Components.h"

// One row of the content-move list: a play mode with its entry resource and a move
// button.
class JQ_ContentsMoveItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ContentsMoveItemCtrl, JQ_SimpleComp)
public:
    // vObj is the popup to close after a move; a row that cannot be filled removes itself.
    void ResetContentsItem(JQ_StageType eType, Ref<engine::Object> vObj);
};
