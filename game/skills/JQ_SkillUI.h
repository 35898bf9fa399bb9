#pragma once

#include "game/ui/JQ_UIBase.h"

// The skill screen.
class JQ_SkillUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_SkillUI, JQ_UIBase)
public:
    // A skill update call failed while the screen was waiting for it.
    void OnAPI_SKILL_UPDATE_FAILED();
};
