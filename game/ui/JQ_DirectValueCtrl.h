#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"
#include "game/ui/JQ_DirectDelegate.h"
#include "game/ui/JQ_DirectShowType.h"
#include "game/ui/JQ_UserUpDownColorType.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_DirectValueData;
class JQ_TimerCtrl;

// The value-change popup: a named value counting from its old amount to its new one,
// with the change and an up or down arrow.
class JQ_DirectValueCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DirectValueCtrl, JQ_SimpleComp)
public:
    void ResetValues(Shared<JQ_DirectValueData> vData);
    // Bound to the end of the popup's animation.
    void OnEndDelegate();
    // The template's colour of the kind; white for one it lacks.
    virtual glm::vec4 GetColor(JQ_UserUpDownColorType eType);

    JQ_DirectShowType a_eDirectType() const { return m_eDirectType; }
    void a_eDirectType(JQ_DirectShowType eType) { m_eDirectType = eType; }

protected:
    void OnDestroy() override;

private:
    // Keeps the name left and the change right of the counting value as it grows.
    engine::Routine PlaceLabels();

    JQ_DirectShowType m_eDirectType = JQ_DirectShowType::count;
    float m_fDistance = 0.0f;
    Ref<JQ_TimerCtrl> m_vTimerCtrl;
    std::vector<glm::vec4> m_vUpArrowColor;
    Ref<engine::Localize> m_vNameLocalize;
    Ref<engine::Label> m_vCurrentValueLabel;
    Ref<engine::Label> m_vChangeValueLabel;
    Ref<engine::Sprite> m_vArrow;
    JQ_DirectDelegate m_vStartDelegate;
    JQ_DirectDelegate m_vEndDelegate;
};
