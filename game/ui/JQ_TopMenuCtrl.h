#pragma once

#include "game/foundation/JQ_Components.h"

// The top menu bar.
class JQ_TopMenuCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TopMenuCtrl, JQ_SimpleComp)
public:
    Ref<engine::Object> GetMailTransform();
};
