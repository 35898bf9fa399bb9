#pragma once

#include "game/ui/JQ_PauseCtrl.h"

// The tutorial message popup of a screen.
class JQ_MessageCtrl : public JQ_PauseCtrl {
    ENGINE_CLASS(JQ_MessageCtrl, JQ_PauseCtrl)
};
