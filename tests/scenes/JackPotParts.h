#pragma once

// The part of the jackpot test scene: the stand-in server never flags a stage drop as a
// jackpot, so its buttons take in sample drops flagged so, as the play screen takes in
// each entry of a drop list, and the jackpot popup opens over the scene. Not shipped; the
// playtest tool and the journey packer link it.

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
} // namespace engine

class JQ_ReinforceMaterialData;

namespace solvane::journeys {

class JackPotShowcase : public engine::Component {
    ENGINE_CLASS(JackPotShowcase, engine::Component)
public:
    void OnChartsLoaded();
    // 0: three fire halcons, 1: 2,500,000 magic stones.
    void Drop(int iSample);

protected:
    // The game's settings first, as its start screen reads them: the language with them.
    void OnCreate() override;
    void OnStart() override;

private:
    void Show(const std::string& strText);

    engine::Ref<engine::Label> m_status;
    engine::Shared<JQ_ReinforceMaterialData> m_vLog;
};

} // namespace solvane::journeys
