#pragma once

#include "game/foundation/JQ_Components.h"

// The results of a suppression run inside the preparation window.
class JQ_SuppressResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SuppressResultCtrl, JQ_SimpleComp)
};
