#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Object;
}

class JQ_GearItem;

// The item detail panel of the item and compare popups.
class JQ_DetailinfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DetailinfoCtrl, JQ_SimpleComp)
public:
    // The item's lock state changed on the server: redraw the panel for it.
    void OnLockComplete(engine::Ref<engine::Object> vObj, engine::Shared<JQ_GearItem> vITEM);
};
