#pragma once

#include "game/ui/JQ_UIBase.h"

// The skill screen.
class JQ_SkillUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_SkillUI, JQ_UIBase)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    // A skill update call failed while the screen was waiting for it.
    void OnAPI_SKILL_UPDATE_FAILED();
};
