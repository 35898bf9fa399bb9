#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
class TouchCollider;
} // namespace engine

// One stat row of a skill: icon, name, level, marks, and its current and next effect.
struct JQ_SkillStatComponent {
    ENGINE_STRUCT(JQ_SkillStatComponent)
public:
    // The row takes touches.
    void a_STATUSE(bool bUse);
    // False shows the not-used mark.
    void a_LOCK(bool bLock);
    void a_NAMELabel(bool bActive);
    void a_LEVELLabel(bool bActive);
    void a_SELECT(bool bSelect);
    void a_ICON(const std::string& strSprite);
    void a_LEVEL(const std::string& strText);
    void a_CanLEARN(bool bCan);
    // True hides both effect labels and the row's base.
    void a_Disable(bool bDisable);
    const Ref<engine::Localize>& a_NAME() const { return m_NAME; }
    void SetPerformance(const std::string& strCurrent, const std::string& strNext);

    int m_INDEX = 0;
    Ref<engine::Sprite> m_ICON;
    Ref<engine::Label> m_LEVEL;
    Ref<engine::Localize> m_NAME;
    Ref<engine::Sprite> m_SELECT;
    Ref<engine::Object> m_CanLEARN;
    Ref<engine::Sprite> m_NOTUSE;
    Ref<engine::TouchCollider> m_COLLIDER;
    // Current effect, next effect.
    std::vector<Ref<engine::Label>> m_PERFORMANCE;
    Ref<engine::Object> m_BASE;
};
