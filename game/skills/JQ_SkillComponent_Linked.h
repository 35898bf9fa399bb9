#pragma once

#include <cstdint>

#include "game/skills/JQ_SkillComponent_Slots.h"

// The linked skills tab: the linked take-down, airborne and stun groups; its equip
// button also takes a skill off, and its tab mark stays hidden.
class JQ_SkillComponent_Linked : public JQ_SkillComponent_Slots {
    ENGINE_CLASS(JQ_SkillComponent_Linked, JQ_SkillComponent_Slots)
public:
    enum class JQ_LinkedSkillDetailInfoPart : std::uint8_t {
        HitCount = 0,
        CoolDown = 1,
    };

    // Bound in the template: learns the selected skill with gold.
    void OnLearning();

protected:
    const Traits& GetTraits() const override;
};
