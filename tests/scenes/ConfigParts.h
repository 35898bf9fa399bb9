#pragma once

// The part of the settings file test scene: it reads the settings file as the start
// screen does at launch, opens the settings window with all its tabs and, from a
// button, writes garbage over the settings file (or over it and its last good copy), as
// a broken storage or an interrupted write would leave it. Not shipped; the playtest tool and the
// journey packer link it.

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class JQ_SettingCtrl;

namespace engine {
class Label;
} // namespace engine

namespace solvane::journeys {

class ConfigShowcase : public engine::Component {
    ENGINE_CLASS(ConfigShowcase, engine::Component)
public:
    void DamageFile();
    void DamageBothFiles();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Ref<JQ_SettingCtrl> m_window;
    engine::Ref<engine::Label> m_status;
};

} // namespace solvane::journeys
