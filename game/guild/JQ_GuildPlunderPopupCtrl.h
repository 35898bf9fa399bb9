#pragma once

#include "game/foundation/JQ_Components.h"

// The plunder popup.
class JQ_GuildPlunderPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildPlunderPopupCtrl, JQ_SimpleComp)
public:
    void Activate();
};
