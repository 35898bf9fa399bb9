#pragma once

// The part of the item result test scene: it loads the sample charts and, on the
// scene's buttons, fills the growth result, the transcendence result and the item-skill
// popup with sample gear, one popup at a time. Not shipped; the playtest tool and the
// journey packer link it.

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Object;
} // namespace engine

class JQ_ItemResultCtrl;
class JQ_ItemSkillInfoCtrl;

namespace solvane::journeys {

class ItemResultShowcase : public engine::Component {
    ENGINE_CLASS(ItemResultShowcase, engine::Component)
public:
    void OnChartsLoaded();
    // 0: a grow result, 1: a transcendence result, 2: the item skill.
    void Open(int iPopup);

protected:
    void OnStart() override;

private:
    void Show(const std::string& strText);

    engine::Ref<engine::Label> m_status;
    engine::Ref<JQ_ItemResultCtrl> m_vResult;
    engine::Ref<JQ_ItemResultCtrl> m_vTranscend;
    engine::Ref<JQ_ItemSkillInfoCtrl> m_vSkill;
};

} // namespace solvane::journeys
