#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_ColliderHostCtrl;

// Sits beside a collider and names the host whose attack data it carries.
class JQ_ColliderCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ColliderCtrl, JQ_SimpleComp)
public:
    Ref<JQ_ColliderHostCtrl> a_vColliderHost() override;
};
