#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

// On a unit's effect object: one effect per element, played when the unit's ancient
// skill is used.
class JQ_AncientElementalCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AncientElementalCtrl, JQ_SimpleComp)
public:
    // Indexed by element, fire first.
    const std::vector<Ref<engine::Object>>& a_vAncinetFXs() const { return m_vAncinetFXs; }

private:
    std::vector<Ref<engine::Object>> m_vAncinetFXs;
};
