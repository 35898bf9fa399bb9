#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Levels of detail of a model, each with the height (a fraction of the screen's height)
// below which the next level takes over. The model here has one look, so the last
// level's threshold is where it stops being drawn.
class LodGroup : public Component {
    ENGINE_CLASS(LodGroup, Component)
public:
    int LevelCount() const { return static_cast<int>(m_thresholds.size()); }
    float Threshold(int level) const;
    // Nothing for a level that does not exist.
    void SetThreshold(int level, float screenHeight);
    // Below this fraction of the screen height the group is not drawn; 0 without levels.
    float CullHeight() const { return m_thresholds.empty() ? 0.0f : m_thresholds.back(); }
    // The world size that the screen fraction is measured against.
    float Size() const { return m_size; }

private:
    std::vector<float> m_thresholds;
    float m_size = 1.0f;
};

} // namespace engine
