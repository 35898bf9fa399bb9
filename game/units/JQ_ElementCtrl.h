#pragma once

#include <vector>

#include "game/data/charts/JQ_ElementType.h"
#include "game/foundation/JQ_Components.h"

// Picks one of several effect templates by element.
class JQ_ElementCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ElementCtrl, JQ_SimpleComp)
public:
    // None for an element beyond the list.
    virtual Ref<engine::Object> GetElementFX(JQ_ElementType eType);

private:
    std::vector<Ref<engine::Object>> m_vElementFXs;
};
