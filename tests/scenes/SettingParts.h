#pragma once

// The part of the settings test scene: it opens the settings window as the settings
// menu does and puts sample amounts on the top bar, which has no account to read in
// this scene. Not shipped; the playtest tool and the journey packer link it.

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
} // namespace engine

class JQ_GaugeCtrl;
class JQ_SettingCtrl;
class JQ_TopMenuCtrl;

namespace solvane::journeys {

class SettingShowcase : public engine::Component {
    ENGINE_CLASS(SettingShowcase, engine::Component)
protected:
    void OnStart() override;

private:
    engine::Ref<JQ_SettingCtrl> m_window;
    engine::Ref<JQ_TopMenuCtrl> m_bar;
    engine::Ref<engine::Label> m_gold;
    engine::Ref<engine::Label> m_ziro;
    engine::Ref<engine::Label> m_life;
    engine::Ref<engine::Label> m_lifeCharge;
    engine::Ref<engine::Label> m_name;
    engine::Ref<engine::Label> m_level;
    engine::Ref<JQ_GaugeCtrl> m_exp;
    engine::Ref<engine::Label> m_expPercent;
};

} // namespace solvane::journeys
