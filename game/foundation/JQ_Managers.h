#pragma once

#include "game/foundation/JQ_OBJBase.h"

// Root of the game's managers.
class JQ_MGRBase : public JQ_OBJBase {
    ENGINE_CLASS(JQ_MGRBase, JQ_OBJBase)
};

// A manager that does nothing per frame; it turns itself off when made.
class JQ_SimpleMGR : public JQ_MGRBase {
    ENGINE_CLASS(JQ_SimpleMGR, JQ_MGRBase)
protected:
    void OnCreate() override;
};

// A manager with per-frame work.
class JQ_Manager : public JQ_MGRBase {
    ENGINE_CLASS(JQ_Manager, JQ_MGRBase)
};
