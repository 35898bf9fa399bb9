#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Object;
} // namespace engine

class JQ_ColorCtrl;
class JQ_GearItem;
class JQ_ItemCtrl;

// The mix panel's result view: the new item with its stats and options.
class JQ_MixItemResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MixItemResultCtrl, JQ_SimpleComp)
public:
    const Shared<JQ_GearItem>& a_vItem() const { return m_vItem; }

    // Fills the view with the new item; nothing without one.
    void ResetITEM(Shared<JQ_GearItem> vItem, bool isCombine);

    // The colour of an option rating index; white past the list.
    virtual glm::vec4 GetItemOptionRateColor(int iIndex);

private:
    void HideLabel();
    void UpdateStat();
    void UpdateOptionLabel();

    Shared<JQ_GearItem> m_vItem;
    Ref<JQ_ItemCtrl> m_vItemUI;
    std::vector<Ref<engine::Localize>> m_vStatLabel;
    std::vector<Ref<engine::Label>> m_vStatValueLabel;
    std::vector<Ref<engine::Label>> m_vOptionLabel;
    std::vector<Ref<engine::Label>> m_vOptionValueLabel;
    std::vector<Ref<JQ_ColorCtrl>> m_vOptionColor;
    std::vector<Ref<engine::Object>> m_vLock;
    Ref<engine::Localize> m_vTITLE;
};
