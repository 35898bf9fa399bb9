#pragma once

#include <string>

#include "game/hud/JQ_BillboardCtrl.h"

// The speech bubble over a unit.
class JQ_DynamicSpeechBubbleCtrl : public JQ_BillboardCtrl {
    ENGINE_CLASS(JQ_DynamicSpeechBubbleCtrl, JQ_BillboardCtrl)
public:
    // Runs the callback set for the host unit's end.
    void ExeuteDeleteDelegate();
    // Shows a unit's own line by its text key; an empty key hides the bubble.
    void SetSpeechNPC(std::string strSpeeshKEY);
};
