#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended };

// A finger, or the mouse as touch 0 while a button is held. Positions are in screen
// pixels, x right and y up from the bottom-left corner.
struct Touch {
    int id = 0;
    glm::vec2 position{0.0f};
    // Movement since the last frame.
    glm::vec2 delta{0.0f};
    TouchPhase phase = TouchPhase::Began;
};

// One thing that happened to the input devices. The window turns the system's events
// into these; tests and the playtest tool push them the same way.
struct InputEvent {
    enum class Kind : std::uint8_t {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,
        KeyUp,
        // Typed characters (UTF-8) in `text`.
        Text,
        // The mouse wheel turned by `wheel` notches.
        Wheel,
        Minimise,
        Restore,
        Quit,
    };
    Kind kind = Kind::PointerMove;
    // Pointers: 0 the mouse, 1 and up fingers.
    int pointer = 0;
    glm::vec2 position{0.0f};
    // Keys: the key name ("a", "1", "space", "escape", "left", "right shift"...).
    std::string key;
    std::string text;
    // Wheel: notches turned, x to the right and y away from the player.
    glm::vec2 wheel{0.0f};
};

// The input of the frame. Events wait in one queue and are taken in the Input phase of
// the next World::Step, so every road (the window, tests, the playtest tool) feeds the
// game alike. A touch or key changes state at most once a frame: a press and release
// queued together show as pressed in one frame and released in the next, so no tap is
// lost.
class Input {
public:
    // Hooks the queue into the Input phase of the frame; safe to call again.
    static void Install();
    // Forgets every touch, key and queued event.
    static void Reset();

    static void Push(InputEvent event);
    // Shorthands for Push.
    static void PushPointer(InputEvent::Kind kind, int pointer, glm::vec2 position);
    static void PushKey(std::string_view key, bool down);
    static void PushText(std::string_view text);
    static void PushWheel(glm::vec2 notches);

    // Takes the queued events into the frame's state (the Input phase calls this).
    static void BeginFrame();

    static int TouchCount();
    // The touch at an index below TouchCount(), in order of id; a default one outside.
    static engine::Touch Touch(int index);
    // The mouse pointer's last position, held or not.
    static glm::vec2 MousePosition();
    // Notches the mouse wheel turned this frame (see InputEvent::wheel).
    static glm::vec2 WheelDelta();

    // Held now, went down this frame, went up this frame.
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    // Any key went down this frame.
    static bool AnyKeyDown();
    // Characters typed this frame.
    static const std::string& TypedText();

    // -1 to 1: "Horizontal" from a/d and left/right, "Vertical" from s/w and down/up;
    // 0 for other names.
    static float GetAxis(std::string_view axis);
    // A named virtual button: held when one of its keys is; a button without keys of
    // its own answers for the key of its name.
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);
    static void SetButtonKeys(std::string_view button, std::initializer_list<std::string_view> keys);

    // The back key (escape) went down this frame.
    static bool BackPressed();
};

} // namespace engine
