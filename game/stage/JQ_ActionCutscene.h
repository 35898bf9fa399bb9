#pragma once

#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_ActionCutSceneType.h"

// A cutscene command (p0); play places the props of the spawn groups p1 onward.
class JQ_ActionCutscene : public JQ_ActionBase {
public:
    static constexpr int m_iCutSceneParamIndex = 1;

    bool CanInvoke(Ref<JQ_OBJBase> vHost) override;
    // p0; stop without a parameter.
    JQ_ActionCutSceneType a_eActionCutSceneType() const;
};
