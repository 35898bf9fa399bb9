#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_GameObjCtrl;

// The can-learn mark on a tab button. A copy acts on the same mark object.
struct JQ_CanLearningMarkCtrl {
    ENGINE_STRUCT(JQ_CanLearningMarkCtrl)
public:
    bool a_Enable() const;
    // Nothing without the mark's show-and-hide component.
    void a_Enable(bool bEnable);

    Ref<JQ_GameObjCtrl> m_ObjectCtrl;
};
