/*
 * Scans the world's lights anew on each call and caches nothing, so a changed intensity or enabled
 * state counts at the next call; null when none qualifies.
 */
#include "engine/render/Light.h"

#include "engine/scene/World.h"

namespace engine {

Ref<Light> Light::Current()
{
    for (const auto& found : World::FindAll(StaticClass())) {
        auto light = found.As<Light>();
        if (light && light->IsEnabled() && light->Intensity() > 0.0f) {
            return light;
        }
    }
    return nullptr;
}

} // namespace engine

ENGINE_DESCRIBE(engine::Light, FIELD(m_intensity), FIELD(m_color))
