#pragma once

// The part of the broken screen: it logs an error half a second after the screen opens,
// so that the playtest's own tests see an error of the client that shows it. Not
// shipped; the playtest tool and the journey packer link it.

#include "engine/scene/Component.h"

namespace solvane::journeys {

class BrokenScreen : public engine::Component {
    ENGINE_CLASS(BrokenScreen, engine::Component)
protected:
    void OnFrame() override;

private:
    int m_frames = 0;
};

} // namespace solvane::journeys
