#pragma once

// The part of the smithy panels test scene: it loads the sample charts and, on the
// scene's buttons, fills the advancement, transcend and mix panels and the mix result
// view with sample gear, one at a time. Not shipped; the playtest tool and the journey
// packer link it.

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
} // namespace engine

class JQ_AdvancementItemCtrl;
class JQ_MixItemCtrl;
class JQ_MixItemResultCtrl;
class JQ_TranscendItemCtrl;

namespace solvane::journeys {

class SmithyPanelsShowcase : public engine::Component {
    ENGINE_CLASS(SmithyPanelsShowcase, engine::Component)
public:
    void OnChartsLoaded();
    // 0: advancement, 1: transcend with its hint, 2: transcend with a material,
    // 3: mix with a material, 4: a confirmed mix, ending in the result view.
    void Open(int iPanel);

protected:
    void OnStart() override;

private:
    void Show(const std::string& strText);

    engine::Ref<engine::Label> m_status;
    engine::Ref<JQ_AdvancementItemCtrl> m_vAdvancement;
    engine::Ref<JQ_TranscendItemCtrl> m_vTranscend;
    engine::Ref<JQ_MixItemCtrl> m_vMix;
    engine::Ref<JQ_MixItemResultCtrl> m_vMixResult;
};

} // namespace solvane::journeys
