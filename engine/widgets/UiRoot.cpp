/*
 * Works out how many UI units the window spans and gives the orthographic cameras below the root a
 * matching size. UpdateScale takes ActiveHeight, which rests on the clamped window size, and keeps
 * its camera list between calls.
 */
#include "engine/widgets/UiRoot.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetPasses.h"

ENGINE_DESCRIBE(engine::UiRoot, FIELD(m_manualWidth), FIELD(m_manualHeight))

namespace engine {

Ref<UiRoot> UiRoot::First()
{
    return World::FindFirst<UiRoot>();
}

glm::vec2 UiRoot::ScreenSize()
{
    // At least 1 each way, because the ratios below divide by both.
    return {static_cast<float>(std::max(1, Window::Width())),
            static_cast<float>(std::max(1, Window::Height()))};
}

int UiRoot::ActiveHeight() const
{
    glm::vec2 screen = ScreenSize();
    float designAspect = static_cast<float>(m_manualWidth) / static_cast<float>(m_manualHeight);
    // For a 1280 x 720 design, a 1024 x 768 window is narrower (1.33 against 1.78), so the height
    // becomes 1280 * 768 / 1024 = 960 and the width stays 1280.
    if (screen.x / screen.y >= designAspect) {
        return m_manualHeight;
    }
    // Narrower than the design: keep the whole width and show more height.
    return static_cast<int>(std::lround(static_cast<float>(m_manualWidth) * screen.y / screen.x));
}

int UiRoot::ActiveWidth() const
{
    glm::vec2 screen = ScreenSize();
    return static_cast<int>(std::lround(static_cast<float>(ActiveHeight()) * screen.x / screen.y));
}

float UiRoot::PixelSizeAdjustment() const
{
    return static_cast<float>(ActiveHeight()) / ScreenSize().y;
}

void UiRoot::UpdateScale()
{
    auto object = GetObject().TryLock();
    if (!object) {
        return;
    }
    // The orthographic size is half the visible height: 720 units need 360.
    float half = static_cast<float>(ActiveHeight()) * 0.5f;
    const std::uint64_t made = World::MadeCount(Camera::StaticClass());
    if (!m_camerasKnown || made != m_camerasMade || HierarchyVersion() != m_hierarchyVersion) {
        m_cameras = object->GetComponentsInChildren<Camera>(true);
        m_camerasMade = made;
        m_hierarchyVersion = HierarchyVersion();
        m_camerasKnown = true;
    }
    for (const auto& ref : m_cameras) {
        auto camera = ref.TryLock();
        // Writes only past a small tolerance, so an unchanged window leaves the cameras alone;
        // perspective cameras are skipped.
        if (camera && camera->IsOrthographic() && std::abs(camera->OrthographicSize() - half) > 1e-3f) {
            camera->SetOrthographicSize(half);
        }
    }
}

void UiRoot::OnCreate()
{
    InstallWidgetPasses();
    UpdateScale();
}

} // namespace engine
