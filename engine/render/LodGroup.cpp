/*
 * Reads and writes level thresholds behind the same range check, so a bad level reads as 0 and
 * writes nothing; neither call changes the level count.
 */
#include "engine/render/LodGroup.h"

namespace engine {

float LodGroup::Threshold(int level) const
{
    return level >= 0 && level < LevelCount() ? m_thresholds[static_cast<std::size_t>(level)] : 0.0f;
}

void LodGroup::SetThreshold(int level, float screenHeight)
{
    if (level >= 0 && level < LevelCount()) {
        m_thresholds[static_cast<std::size_t>(level)] = screenHeight;
    }
}

} // namespace engine

ENGINE_DESCRIBE(engine::LodGroup, FIELD(m_thresholds), FIELD(m_size))
