#include "engine/device/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "engine/scene/World.h"

namespace engine {
namespace {

struct TouchState {
    engine::Touch touch;
    glm::vec2 lastPosition{0.0f};
};

struct KeyState {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    bool installed = false;
    std::deque<InputEvent> queue;
    // By id, so touches come in id order with the mouse first.
    std::map<int, TouchState> touches;
    std::map<std::string, KeyState, std::less<>> keys;
    std::map<std::string, std::vector<std::string>, std::less<>> buttons;
    std::string typed;
    glm::vec2 mouse{0.0f};
    glm::vec2 wheel{0.0f};
    bool minimised = false;
};

InputState& State()
{
    static InputState state;
    return state;
}

const KeyState& Key(std::string_view name)
{
    static const KeyState none;
    const auto& keys = State().keys;
    const auto found = keys.find(name);
    return found == keys.end() ? none : found->second;
}

// The keys a virtual button stands for.
std::vector<std::string> ButtonKeys(std::string_view button)
{
    const auto& buttons = State().buttons;
    if (const auto found = buttons.find(button); found != buttons.end()) {
        return found->second;
    }
    return {std::string(button)};
}

template <class Test> bool AnyKey(std::string_view button, Test test)
{
    const auto keys = ButtonKeys(button);
    return std::any_of(keys.begin(), keys.end(), [&](const std::string& key) { return test(Key(key)); });
}

// Applies one event; false when it must wait for the next frame because its touch or
// key already changed state in this one.
bool Apply(const InputEvent& event)
{
    auto& state = State();
    switch (event.kind) {
    case InputEvent::Kind::PointerDown: {
        if (event.pointer == 0) {
            state.mouse = event.position;
        }
        auto found = state.touches.find(event.pointer);
        if (found != state.touches.end()) {
            if (found->second.touch.phase == TouchPhase::Ended) {
                return false;
            }
            found->second.touch.position = event.position;
            return true;
        }
        TouchState touch;
        touch.touch.id = event.pointer;
        touch.touch.position = event.position;
        touch.touch.phase = TouchPhase::Began;
        touch.lastPosition = event.position;
        state.touches.emplace(event.pointer, touch);
        return true;
    }
    case InputEvent::Kind::PointerMove: {
        auto found = state.touches.find(event.pointer);
        if (found != state.touches.end() && found->second.touch.phase == TouchPhase::Ended) {
            return false;
        }
        if (event.pointer == 0) {
            state.mouse = event.position;
        }
        if (found != state.touches.end()) {
            found->second.touch.position = event.position;
        }
        return true;
    }
    case InputEvent::Kind::PointerUp: {
        auto found = state.touches.find(event.pointer);
        if (found == state.touches.end()) {
            return true;
        }
        auto& touch = found->second.touch;
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) {
            return false;
        }
        if (event.pointer == 0) {
            state.mouse = event.position;
        }
        touch.position = event.position;
        touch.phase = TouchPhase::Ended;
        return true;
    }
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: {
        auto& key = state.keys[event.key];
        if (key.down || key.up) {
            return false;
        }
        const bool down = event.kind == InputEvent::Kind::KeyDown;
        if (key.held != down) {
            key.held = down;
            key.down = down;
            key.up = !down;
        }
        return true;
    }
    case InputEvent::Kind::Text:
        state.typed += event.text;
        return true;
    case InputEvent::Kind::Wheel:
        state.wheel += event.wheel;
        return true;
    case InputEvent::Kind::Minimise:
        if (!state.minimised) {
            state.minimised = true;
            World::Pause(true);
        }
        return true;
    case InputEvent::Kind::Restore:
        if (state.minimised) {
            state.minimised = false;
            World::Pause(false);
        }
        return true;
    case InputEvent::Kind::Quit:
        World::Quit();
        return true;
    }
    return true;
}

// Which touch or key an event belongs to, so that later events of a deferred one wait
// behind it.
std::string Channel(const InputEvent& event)
{
    switch (event.kind) {
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerMove:
    case InputEvent::Kind::PointerUp:
        return "pointer " + std::to_string(event.pointer);
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
        return "key " + event.key;
    default:
        return "";
    }
}

} // namespace

void Input::Install()
{
    auto& state = State();
    if (!state.installed) {
        state.installed = true;
        World::AddPhaseHook(FramePhase::Input, [] { BeginFrame(); });
    }
}

void Input::Reset()
{
    auto& state = State();
    state.queue.clear();
    state.touches.clear();
    state.keys.clear();
    state.typed.clear();
    state.wheel = glm::vec2(0.0f);
    state.minimised = false;
}

void Input::Push(InputEvent event)
{
    State().queue.push_back(std::move(event));
}

void Input::PushPointer(InputEvent::Kind kind, int pointer, glm::vec2 position)
{
    InputEvent event;
    event.kind = kind;
    event.pointer = pointer;
    event.position = position;
    Push(std::move(event));
}

void Input::PushKey(std::string_view key, bool down)
{
    InputEvent event;
    event.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
    event.key = std::string(key);
    Push(std::move(event));
}

void Input::PushText(std::string_view text)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Text;
    event.text = std::string(text);
    Push(std::move(event));
}

void Input::PushWheel(glm::vec2 notches)
{
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.wheel = notches;
    Push(std::move(event));
}

void Input::BeginFrame()
{
    auto& state = State();
    std::erase_if(state.touches,
                  [](const auto& item) { return item.second.touch.phase == TouchPhase::Ended; });
    for (auto& [id, touch] : state.touches) {
        touch.lastPosition = touch.touch.position;
        touch.touch.phase = TouchPhase::Stationary;
    }
    for (auto& [name, key] : state.keys) {
        key.down = false;
        key.up = false;
    }
    state.typed.clear();
    state.wheel = glm::vec2(0.0f);

    // A quiet frame makes no lists.
    if (!state.queue.empty()) {
        std::deque<InputEvent> later;
        std::set<std::string> waiting;
        while (!state.queue.empty()) {
            InputEvent event = std::move(state.queue.front());
            state.queue.pop_front();
            const std::string channel = Channel(event);
            if (!channel.empty() && waiting.count(channel) != 0) {
                later.push_back(std::move(event));
            } else if (!Apply(event)) {
                waiting.insert(channel);
                later.push_back(std::move(event));
            }
        }
        state.queue = std::move(later);
    }

    for (auto& [id, touch] : state.touches) {
        touch.touch.delta = touch.touch.position - touch.lastPosition;
        if (touch.touch.phase == TouchPhase::Stationary && touch.touch.delta != glm::vec2(0.0f)) {
            touch.touch.phase = TouchPhase::Moved;
        }
    }
}

int Input::TouchCount()
{
    return static_cast<int>(State().touches.size());
}

engine::Touch Input::Touch(int index)
{
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return engine::Touch{};
    }
    return std::next(touches.begin(), index)->second.touch;
}

glm::vec2 Input::MousePosition()
{
    return State().mouse;
}

glm::vec2 Input::WheelDelta()
{
    return State().wheel;
}

bool Input::GetKey(std::string_view key)
{
    return Key(key).held;
}

bool Input::GetKeyDown(std::string_view key)
{
    return Key(key).down;
}

bool Input::GetKeyUp(std::string_view key)
{
    return Key(key).up;
}

bool Input::AnyKeyDown()
{
    for (const auto& [strKey, vState] : State().keys) {
        if (vState.down) {
            return true;
        }
    }
    return false;
}

const std::string& Input::TypedText()
{
    return State().typed;
}

float Input::GetAxis(std::string_view axis)
{
    auto pressed = [](std::string_view a, std::string_view b) {
        return GetKey(a) || GetKey(b) ? 1.0f : 0.0f;
    };
    if (axis == "Horizontal") {
        return pressed("d", "right") - pressed("a", "left");
    }
    if (axis == "Vertical") {
        return pressed("w", "up") - pressed("s", "down");
    }
    return 0.0f;
}

bool Input::GetButton(std::string_view button)
{
    return AnyKey(button, [](const KeyState& key) { return key.held; });
}

bool Input::GetButtonDown(std::string_view button)
{
    return AnyKey(button, [](const KeyState& key) { return key.down; });
}

bool Input::GetButtonUp(std::string_view button)
{
    return AnyKey(button, [](const KeyState& key) { return key.up; });
}

void Input::SetButtonKeys(std::string_view button, std::initializer_list<std::string_view> keys)
{
    auto& list = State().buttons[std::string(button)];
    list.assign(keys.begin(), keys.end());
}

bool Input::BackPressed()
{
    return GetKeyDown("escape");
}

} // namespace engine
