/*
 * Supplies what sets the active skills tab apart from the slot handling of its base: its traits,
 * the grey look and the gold learn button.
 */
#include "game/skills/JQ_SkillComponent_Active.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/skills/JQ_SkillTabItemPassiveCtrl.h"

ENGINE_DESCRIBE(JQ_SkillComponent_Active, FIELD(m_vGraySprite), METHOD(OnGoldLearning))

void JQ_SkillComponent_Active::OnGoldLearning()
{
    // Cost type 0 pays with gold.
    StartLearn(0);
}

const JQ_SkillComponent_Slots::Traits& JQ_SkillComponent_Active::GetTraits() const
{
    // Static, because a reference to it is returned.
    static const Traits vTraits{
        .eFirstGroup = JQ_SkillGroup::TakeDown,
        .bGroupSelectsStat = false,
        .bEquipToggles = false,
        .bLinkedSlots = false,
        .bZiroWhileCallRuns = false,
        .bHideTabMark = false,
    };
    return vTraits;
}

void JQ_SkillComponent_Active::SetGrayLook(bool bLearned)
{
    // A learned skill gets a null override, which takes off the grey material set for one not yet
    // learned.
    const auto vGray = bLearned ? nullptr : JQ_SkillTabItemPassiveCtrl::GrayMaterial();
    for (const auto& vSprite : m_vGraySprite) {
        if (vSprite) {
            vSprite->SetMaterialOverride(vGray);
        }
    }
}
