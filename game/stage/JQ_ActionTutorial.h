#pragma once

#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_TutorialStageType.h"

// Starts a tutorial step of the stage (p0) with a message group (p1).
class JQ_ActionTutorial : public JQ_ActionBase {
public:
    static constexpr int m_iMinParam = 2;

    bool CanInvoke(Ref<JQ_OBJBase> vHost) override;
    JQ_TutorialStageType a_eTutorialStageType() const;
    // p1; 0 without it.
    int a_iMessageGroupID() const;
};
