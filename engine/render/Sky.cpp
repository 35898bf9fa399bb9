/*
 * Searches the world's sky components afresh at each call and returns the first enabled one in the
 * order found.
 */
#include "engine/render/Sky.h"

#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace engine {

Ref<Sky> Sky::Current()
{
    for (const auto& found : World::FindAll(StaticClass())) {
        auto sky = found.As<Sky>();
        if (sky && sky->IsEnabled()) {
            return sky;
        }
    }
    return nullptr;
}

} // namespace engine

ENGINE_DESCRIBE(engine::Sky, FIELD(m_material), FIELD(m_ambient))
