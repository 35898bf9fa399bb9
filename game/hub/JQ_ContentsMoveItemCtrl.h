#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/DateTime.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

enum class JQ_ResourceType : std::int32_t;

// One row of the content-move list: a play mode with its entry resource and a move
// button.
class JQ_ContentsMoveItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ContentsMoveItemCtrl, JQ_SimpleComp)
public:
    // The resource a content needs to be listed; count for none.
    static JQ_ResourceType GetGateResource(JQ_StageType eType);

    // vObj is the popup to close after a move; a row that cannot be filled removes itself.
    void ResetContentsItem(JQ_StageType eType, Ref<engine::Object> vObj);
    void ResetUseAdvPoint();
    // Opens the content's preparation popup when the player stands at its character,
    // else walks there; then closes the list.
    void OnClickMoveContents();
    // The start of the plunder window the row shows, on the server clock: today's while
    // it is ahead or open, else tomorrow's.
    static engine::DateTime PlunderStartTime(engine::DateTime dtServerNow, int iStart, int iDuration);
    // True when the squared distance of the points is below fRadius.
    bool GetDistance(glm::vec3 vTargetPos, glm::vec3 vMainCharPos, float fRadius);

    JQ_StageType a_eStageType() const { return m_eStageType; }

private:
    // The reach of a character, compared with the squared distance.
    static constexpr float m_fDistance = 8.0f;

    JQ_StageType m_eStageType = JQ_StageType::count;
    Ref<engine::Object> m_vParents;
    std::vector<Ref<engine::Object>> m_vRewardIcon;
    Ref<engine::Label> m_vResourceCountLabel;
    Ref<engine::Label> m_vResourceMaxLabel;
    Ref<engine::Sprite> m_vStageResourceSprite;
    Ref<engine::Localize> m_vStageTitleLabel;
    Ref<engine::Object> m_vStageResourceBack;
    Ref<engine::Label> m_vButtonLabel;
};
