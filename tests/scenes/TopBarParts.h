#pragma once

// The part of the top bar test scene: it puts sample currencies and a character on the
// lobby bar, which has no account to read in this scene,
// counts the adventure point recharge down on the scene's own clock, as the bar does
// each frame from the account. Not shipped; the playtest tool and the journey packer
// link it.

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
} // namespace engine

class JQ_GaugeCtrl;
class JQ_TopMenuCtrl;

namespace solvane::journeys {

class TopBarShowcase : public engine::Component {
    ENGINE_CLASS(TopBarShowcase, engine::Component)
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    engine::Ref<JQ_TopMenuCtrl> m_bar;
    engine::Ref<engine::Label> m_gold;
    engine::Ref<engine::Label> m_ziro;
    engine::Ref<engine::Label> m_life;
    engine::Ref<engine::Label> m_lifeCharge;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_level;
    engine::Ref<JQ_GaugeCtrl> m_exp;
    engine::Ref<engine::Label> m_expPercent;
    engine::DateTime m_chargedAt;
    double m_startedAt = 0.0;
};

} // namespace solvane::journeys
