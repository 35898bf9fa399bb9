#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
} // namespace engine

class JQ_ColorCtrl;
class JQ_GearItem;
class JQ_ItemCtrl;

// The window that shows the base item after an option change, with the changed row
// outlined when the change took.
class JQ_OptionChangeResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_OptionChangeResultCtrl, JQ_SimpleComp)
public:
    // Shows the window for the item; iChangeIndex is the base row that was chosen.
    void Init(Shared<JQ_GearItem> vITEM, int iResult, int iChangeIndex);
    // The colour of a rating tier; white when the window has none for it.
    virtual glm::vec4 GetItemOptionRateColor(int iIndex);

private:
    Ref<JQ_ItemCtrl> m_vItemCtrl;
    Ref<engine::Localize> m_vResultLocalize;
    std::vector<Ref<engine::Label>> m_vOptionName;
    std::vector<Ref<engine::Label>> m_vOptionValue;
    std::vector<Ref<JQ_ColorCtrl>> m_vOptionColor;
    std::vector<Ref<engine::Object>> m_vOutline;
};
