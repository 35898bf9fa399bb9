#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

// The top of a screen's widgets. Screens are designed at 1280 x 720 UI units; the root
// fits that rectangle into the window (whole width on narrow windows, whole height
// on wide ones) and sizes the orthographic cameras below it to match.
class UiRoot : public Component {
    ENGINE_CLASS(UiRoot, Component)
public:
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 720;

    // The first active root of the scene.
    static Ref<UiRoot> First();

    // Height of the window in UI units.
    int ActiveHeight() const;
    // Width of the window in UI units.
    int ActiveWidth() const;
    // The window's size in pixels.
    static glm::vec2 ScreenSize();
    // UI units per window pixel.
    float PixelSizeAdjustment() const;

    // Applies the window's size to the cameras below (layout does it every frame).
    void UpdateScale();

protected:
    void OnCreate() override;

private:
    int m_manualHeight = kDesignHeight;
    int m_manualWidth = kDesignWidth;
    // The cameras below, found again only when cameras were made or objects moved.
    std::vector<Ref<Camera>> m_cameras;
    std::uint64_t m_camerasMade = 0;
    std::uint64_t m_hierarchyVersion = 0;
    bool m_camerasKnown = false;
};

} // namespace engine
