#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Slider;
class Sprite;
} // namespace engine

class JQ_AncientMaterialStorageCtrl;

// One material row of the storage popup: what is held, stored and needed, and a slider
// with plus and minus buttons for the amount to store now.
class JQ_AncientMaterialStorageItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AncientMaterialStorageItemCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(JQ_ResourceType eResType, std::int64_t lNeed, std::int64_t lHolding, std::int64_t lStorage,
                   Ref<JQ_AncientMaterialStorageCtrl> vParent);
    // The slider's change notice.
    void OnSlider();
    void OnIncrease();
    void OnDecrease();

    JQ_ResourceType a_eResType() const { return m_eResType; }
    std::int64_t a_lAmount() const { return m_lChangeValue; }
    std::int64_t a_lSilderMaxValue() const { return m_lSilderMaxValue; }

private:
    void ResetInfoBySlider();
    void ResetBaseInfo();
    // Moves the slider to the amount without taking its notice.
    void ResetSliderValue();

    JQ_ResourceType m_eResType = JQ_ResourceType::count;
    std::int64_t m_lChangeValue = 0;
    std::int64_t m_lAlreadyStorageValue = 0;
    std::int64_t m_lHoldingValue = 0;
    std::int64_t m_lNeedValue = 0;
    std::int64_t m_lSilderMaxValue = 0;
    Ref<JQ_AncientMaterialStorageCtrl> m_vAncientMaterialStorageCtrl;
    bool m_bOnSlider = true;

    std::vector<Ref<engine::Object>> m_vVIEWs;
    Ref<engine::Sprite> m_vMaterialICON;
    Ref<engine::Localize> m_vMaterialNAME;
    Ref<engine::Label> m_vHoldingVALUE;
    Ref<engine::Label> m_vInfoVALUE;
    Ref<engine::Slider> m_vSlider;
    Ref<engine::Localize> m_vWarnnig;
    glm::vec4 m_vEmptyCOLOR{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 m_vFullCOLOR{0.0f, 1.0f, 0.0f, 1.0f};
};
