#pragma once

#include "game/foundation/JQ_OBJBase.h"

// Root of the game's components.
class JQ_CompBase : public JQ_OBJBase {
    ENGINE_CLASS(JQ_CompBase, JQ_OBJBase)
};

// A component that does nothing per frame: it turns itself off when made, and still
// takes calls, runs routines and hears destruction, pause and quit.
class JQ_SimpleComp : public JQ_CompBase {
    ENGINE_CLASS(JQ_SimpleComp, JQ_CompBase)
protected:
    void OnCreate() override;
};

// A component with per-frame work: start, fixed-step, frame and late hooks.
class JQ_Component : public JQ_CompBase {
    ENGINE_CLASS(JQ_Component, JQ_CompBase)
};
