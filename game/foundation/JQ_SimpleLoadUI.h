#pragma once

#include "game/ui/JQ_UIBase.h"

// The root screen of the plain loading scene: only the wait popup. It has no
// per-frame work, so the back key does nothing while it shows.
class JQ_SimpleLoadUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_SimpleLoadUI, JQ_UIBase)
protected:
    void OnCreate() override;
    void OnFrame() override;
};
