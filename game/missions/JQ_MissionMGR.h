#pragma once

#include "game/foundation/JQ_Managers.h"

// Missions, achievements and their progress.
class JQ_MissionMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_MissionMGR, JQ_SimpleMGR)
public:
    static Ref<JQ_MissionMGR> a_inst();
    void CheckCompleteArchive();
};
