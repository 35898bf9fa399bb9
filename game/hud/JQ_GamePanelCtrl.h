#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_PotionCtrl;

// The in-stage panel.
class JQ_GamePanelCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_GamePanelCtrl, JQ_Component)
public:
    Ref<JQ_PotionCtrl> a_vPotionCtrl() const;
};
