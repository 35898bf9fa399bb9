#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
} // namespace engine

class JQ_GaugeCtrl;
class JQ_MissionBase;

// The hub's challenge widget: the first challenge mission not yet collected, with its
// title, count and gauge.
class JQ_SimpleChallengeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SimpleChallengeCtrl, JQ_SimpleComp)
public:
    // Nothing without the mission or its row.
    void ResetItem(Shared<JQ_MissionBase> vMISSION, bool bComplete);

    const Shared<JQ_MissionBase>& a_vMission() const { return m_vMission; }

private:
    Shared<JQ_MissionBase> m_vMission;
    Ref<JQ_GaugeCtrl> m_vBar;
    Ref<engine::Localize> m_vTitleLocalize;
    Ref<engine::Label> m_vCountLabel;
};
