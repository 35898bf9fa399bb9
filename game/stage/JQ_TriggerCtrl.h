#pragma once

#include "game/foundation/JQ_Components.h"

// Runs the stage's triggers and actions on its host object.
class JQ_TriggerCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_TriggerCtrl, JQ_Component)
};
