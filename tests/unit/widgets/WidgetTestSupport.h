#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "tests/support/WorldTest.h"

namespace engine {
class Object;
class Camera;
class Sprite;
} // namespace engine

namespace widgets_test {

// Writes what it is called with into a shared log, so tests can check order.
class Recorder : public engine::Component {
    ENGINE_CLASS(Recorder, engine::Component)
public:
    static std::vector<std::string>& Log();

    void Mark(std::string text);
    void MarkNumber(int number);

private:
    std::string m_tag;
};

// A world with a UI root at the origin seen by an orthographic UI camera with an
// input camera, in a 1280 x 720 screen: one UI unit a pixel, (0, 0) the centre.
class WidgetTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override;

    engine::Ref<engine::Object> Root() const { return m_root; }
    engine::Ref<engine::Camera> UiCamera() const { return m_camera; }
    // A child of the root (or of `parent`) on the UI layer.
    engine::Ref<engine::Object> MakeObject(const std::string& name,
                                           const engine::Ref<engine::Object>& parent = nullptr,
                                           glm::vec3 position = glm::vec3(0.0f));
    // A white square sprite of this size with a fitted touch collider.
    engine::Ref<engine::Object> MakeTouchable(const std::string& name, glm::vec3 position, int size,
                                              int depth, const engine::Ref<engine::Object>& parent = nullptr);

    // Screen pixels of a UI point.
    static glm::vec2 Screen(glm::vec2 ui);
    // A press, moves and a release through the real input queue, a frame each.
    void Tap(glm::vec2 ui);
    void Press(glm::vec2 ui, int pointer = 0);
    void Move(glm::vec2 ui, int pointer = 0);
    void Release(glm::vec2 ui, int pointer = 0);

private:
    engine::Ref<engine::Object> m_root;
    engine::Ref<engine::Camera> m_camera;
};

} // namespace widgets_test
