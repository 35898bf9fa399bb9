#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

// One row of the where-to-get popup: a play mode, its entry resource, and a button
// that walks the character to the mode's keeper in the town, or opens the mode when
// the character stands there.
class JQ_WantResourcePopupItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_WantResourcePopupItemCtrl, JQ_SimpleComp)
public:
    // Compared with the squared distance.
    static constexpr float m_fDistance = 8.0f;

    // A mode past the last one, no popup or no icon for the mode removes the row.
    void ResetContentsItem(JQ_StageType eType, Ref<engine::Object> vPopup);
    void ResetUseAdvPoint();
    void OnClickMoveContents();
    // The squared distance of the two positions is below fRadius.
    bool GetDistance(glm::vec3 vTargetPos, glm::vec3 vMainCharPos, float fRadius);
    void ResetItem();

private:
    JQ_StageType m_eStageType = JQ_StageType::count;
    Ref<engine::Object> m_vParents;
    std::vector<Ref<engine::Object>> m_vRewardIcon;
    Ref<engine::Label> m_vResourceCountLabel;
    Ref<engine::Label> m_vResourceMaxLabel;
    Ref<engine::Sprite> m_vStageResourceSprite;
    Ref<engine::Localize> m_vStageTitleLabel;
    Ref<engine::Object> m_vStageResourceBack;
};
