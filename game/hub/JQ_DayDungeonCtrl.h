#pragma once

#include "game/foundation/JQ_Components.h"

// The daily dungeon window of the hub.
class JQ_DayDungeonCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DayDungeonCtrl, JQ_SimpleComp)
public:
    // The tutorial's start of the window's current stage.
    void Tutorial_startDaily();
};
