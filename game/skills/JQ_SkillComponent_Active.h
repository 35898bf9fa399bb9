#pragma once

#include <cstdint>
#include <vector>

#include "game/skills/JQ_SkillComponent_Slots.h"

namespace engine {
class Sprite;
} // namespace engine

// The active skills tab: take-down, airborne and stun groups; equipping fills the
// character's active slots, and a skill not yet learned is drawn grey.
class JQ_SkillComponent_Active : public JQ_SkillComponent_Slots {
    ENGINE_CLASS(JQ_SkillComponent_Active, JQ_SkillComponent_Slots)
public:
    enum class JQ_ActiveSkillDetailInfoPart : std::uint8_t {
        HitCount = 0,
        CoolDown = 1,
    };
    // Bound in the template: learns the selected skill with gold.
    void OnGoldLearning();

protected:
    const Traits& GetTraits() const override;
    void SetGrayLook(bool bLearned) override;

private:
    std::vector<Ref<engine::Sprite>> m_vGraySprite;
};
