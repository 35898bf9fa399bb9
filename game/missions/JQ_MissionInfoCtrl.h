#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

enum class JQ_MissionType : std::uint8_t;

// The mission, challenge and attendance popups.
class JQ_MissionInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MissionInfoCtrl, JQ_SimpleComp)
public:
    void ResetINFO(JQ_MissionType eType);
    void ResetChallengeINFO();
    void ResetAttendINFO();
    bool OnCheckBackButton();
};
