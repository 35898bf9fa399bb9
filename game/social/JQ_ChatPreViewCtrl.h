#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_ChatInfo;

// The short chat preview of a screen.
class JQ_ChatPreViewCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ChatPreViewCtrl, JQ_Component)
public:
    // One new line of the chat log.
    void Receive_CHAT(Shared<JQ_ChatInfo> vChat);
    // Refreshes the plunder shortcut.
    void UpdatePlunderShortCut();
    // Shows or hides the plunder outline.
    void OnPlunderOutline(bool bActive);
};
