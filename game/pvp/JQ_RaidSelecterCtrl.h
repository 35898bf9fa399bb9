#pragma once

#include <array>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

class JQ_SceneLoader;

// The raid chooser in front of the raid preparation: the plain raid, or the real-time
// raid room (matched, or an invitation room when the room-mode mark is on).
class JQ_RaidSelecterCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidSelecterCtrl, JQ_SimpleComp)
public:
    void OnBasicRaid();
    void OnCreateRoomModeChange(Ref<engine::Object> vCheck, Ref<engine::Label> vLabel);
    void OnEnterRealTimeRaidWaitRoom(Ref<engine::Object> vCheck, Ref<JQ_SceneLoader> vLoader);
    // False without a character, or (with the level box) below the room's minimum level.
    bool CanUse();

private:
    std::array<int, 2> m_iRealTimeRaidPrepareRoomIDs{1, 2};
};
