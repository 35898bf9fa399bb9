/*
 * Sets up the linked skills tab on the shared slot handling, with every flag in its traits
 * switched on, and starts a learn from its button.
 */
#include "game/skills/JQ_SkillComponent_Linked.h"

#include "engine/scene/Reflect.h"
#include "game/data/model/JQ_SkillGroup.h"

ENGINE_DESCRIBE(JQ_SkillComponent_Linked, METHOD(OnLearning))

void JQ_SkillComponent_Linked::OnLearning()
{
    // Cost type 0 pays with gold.
    StartLearn(0);
}

const JQ_SkillComponent_Slots::Traits& JQ_SkillComponent_Linked::GetTraits() const
{
    static const Traits vTraits{
        .eFirstGroup = JQ_SkillGroup::Linked_TakeDown,
        .bGroupSelectsStat = true,
        .bEquipToggles = true,
        .bLinkedSlots = true,
        .bZiroWhileCallRuns = true,
        .bHideTabMark = true,
    };
    return vTraits;
}
