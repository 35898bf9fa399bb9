#pragma once

#include "game/ui/JQ_PauseCtrl.h"

// Plays a unit's or a stage's authored cutscenes.
class JQ_CutsceneCtrl : public JQ_PauseCtrl {
    ENGINE_CLASS(JQ_CutsceneCtrl, JQ_PauseCtrl)
public:
    // Whether the unit's animation events may start cutscenes.
    void ResetUseAnimEvent(bool bUseAnimEvent);
};
