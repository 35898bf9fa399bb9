/*
 * Sets up a UI world for each widget test and turns UI coordinates into pointer events. SetUp
 * builds the root and camera that the object makers and accessors rely on, and the pointer helpers
 * queue an event and then step one frame to have it handled. Recorder components share one static
 * log, which SetUp empties.
 */
#include "tests/unit/widgets/WidgetTestSupport.h"

#include "engine/device/Input.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/UiRoot.h"

ENGINE_DESCRIBE(widgets_test::Recorder, FIELD(m_tag), METHOD(Mark), METHOD(MarkNumber))

namespace widgets_test {

using namespace engine;

std::vector<std::string>& Recorder::Log()
{
    static std::vector<std::string> log;
    return log;
}

void Recorder::Mark(std::string text)
{
    Log().push_back(std::move(text));
}

void Recorder::MarkNumber(int number)
{
    Log().push_back(std::to_string(number));
}

void WidgetTest::SetUp()
{
    WorldTest::SetUp();
    // The log is static and outlives a test, so entries from the one before must go.
    Recorder::Log().clear();
    Window::SetSize(UiRoot::kDesignWidth, UiRoot::kDesignHeight);
    Input::Reset();
    m_root = Object::Create("ui root");
    m_root->SetLayer("UI");
    m_root->AddComponent<UiRoot>();
    m_root->AddComponent<Panel>();
    auto cameraObject = Object::Create("ui camera", m_root);
    cameraObject->SetLayer("UI");
    // Places the z = 0 plane 500 units away, well within the clip planes of 0.1 and 2000.
    cameraObject->SetLocalPosition({0.0f, 0.0f, -500.0f});
    m_camera = cameraObject->AddComponent<Camera>();
    m_camera->SetOrthographic(true);
    m_camera->SetLayers({"UI"});
    m_camera->SetClipPlanes(0.1f, 2000.0f);
    cameraObject->AddComponent<InputCamera>();
    // One frame passes before the test body begins.
    Frames(1);
}

Ref<Object> WidgetTest::MakeObject(const std::string& name, const Ref<Object>& parent, glm::vec3 position)
{
    // A null parent means the root, so SetUp must have run.
    auto object = Object::Create(name, parent ? parent : m_root);
    object->SetLayer("UI");
    object->SetLocalPosition(position);
    return object;
}

Ref<Object> WidgetTest::MakeTouchable(const std::string& name, glm::vec3 position, int size, int depth,
                                      const Ref<Object>& parent)
{
    auto object = MakeObject(name, parent, position);
    auto sprite = object->AddComponent<Sprite>();
    sprite->SetSize(size, size);
    sprite->SetDepth(depth);
    // Added last, when the sprite already has its size.
    object->AddComponent<TouchCollider>();
    return object;
}

glm::vec2 WidgetTest::Screen(glm::vec2 ui)
{
    // Moves the origin from the centre to a corner: on a 1280 x 720 screen, (0, 0) becomes (640,
    // 360).
    return {ui.x + UiRoot::kDesignWidth / 2.0f, ui.y + UiRoot::kDesignHeight / 2.0f};
}

void WidgetTest::Press(glm::vec2 ui, int pointer)
{
    Input::PushPointer(InputEvent::Kind::PointerDown, pointer, Screen(ui));
    Frames(1);
}

void WidgetTest::Move(glm::vec2 ui, int pointer)
{
    Input::PushPointer(InputEvent::Kind::PointerMove, pointer, Screen(ui));
    Frames(1);
}

void WidgetTest::Release(glm::vec2 ui, int pointer)
{
    Input::PushPointer(InputEvent::Kind::PointerUp, pointer, Screen(ui));
    Frames(1);
}

void WidgetTest::Tap(glm::vec2 ui)
{
    // Takes two frames, which counts in tests that also measure time.
    Press(ui);
    Release(ui);
}

} // namespace widgets_test
