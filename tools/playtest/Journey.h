#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Result.h"

namespace solvane::playtest {

// What a tap or drag aims at: a visible label's text, a node path, or an object of the 3D
// world by its node path (`World`), touched where its camera shows it.
struct JourneyTarget {
    enum class Kind : std::uint8_t { Text, Path, World };
    Kind kind = Kind::Text;
    std::string value;
    // A text target: only labels under this node path count ("" anywhere).
    std::string within;

    // As written in a journey: "Start", #Root/Button, #Root/List "Start" or world #Root/Thing.
    std::string Describe() const;
};

enum class StepKind : std::uint8_t {
    Tap,
    Press,
    Drag,
    Hold,
    // The app goes to the background (`text` "background") or comes back.
    Background,
    Type,
    // The mouse wheel over a target, by `delta.y` notches (away from the player above 0).
    Wheel,
    // The window takes the size in `delta`, in pixels.
    Resize,
    WaitTime,
    WaitText,
    WaitNode,
    WaitScene,
    WaitLog,
    ExpectText,
    ExpectNoText,
    ExpectNode,
    ExpectNoNode,
    // The node is on the screen, but a touch at its centre reaches another collider.
    ExpectCovered,
    Shot,
    Widgets,
    Restart,
    Monkey,
    // The stand-in server: a control (`text` is its verb), what it was asked, files.
    Server,
    WaitCall,
    ExpectCall,
    ExpectNoCall,
    ExpectWorld,
    ExpectFile,
    ExpectNoFile,
    ExpectLog,
    // The socket server's rooms (`room` holds the conditions).
    WaitRoom,
    ExpectRoom,
    ExpectNoRoom,
    // The game's shared draws start again from `seed`.
    Seed,
    // How the desktop store answers the purchases after it (`text`: complete, fail or
    // cancel), until the client quits.
    Store,
    // What a label reads or how units stand, kept under a name (`fields`) and compared
    // later (`text` the node path, or `unit` the units' name).
    Remember,
    ExpectSame,
    ExpectChanged,
    ExpectGrown,
    // The units of the current scene (`unit` holds the check).
    Units,
    WaitUnit,
    WaitNoUnit,
    ExpectUnit,
    ExpectNoUnit,
    // SIGKILL to the client: now, or once it writes the file at `text` (`count`
    // microseconds later); the next launch goes on after the `wait kill` line.
    Kill,
    WaitKill,
};

// What a room on the socket port must be like; -1 and "" take any.
struct RoomCheck {
    // 0 the game room, 1 the chat channel, 2 the guild chat.
    int type = -1;
    int map = -1;
    int group = -1;
    // Exactly this many members.
    int members = -1;
    // A member of this name is in it.
    std::string with;

    // As written in a journey: "room map 0 members 2".
    std::string Describe() const;
};

// What a unit of the current scene must be like; it is found by the name over its head.
struct UnitCheck {
    std::string name;
    // Standing within `radius` of this point of the ground (x, z).
    bool near = false;
    glm::vec2 point{0.0f};
    float radius = 1.5f;
    // Exactly this HP, or more than `above` (-1 any); at full HP (1) or below it (0),
    // -1 either.
    int hp = -1;
    int above = -1;
    int full = -1;
    // Performing the character skill of this name now ("" any).
    std::string skill;
    // Wearing what the unit remembered under this name wore ("" any); the player finds
    // that look and keeps it in `look`.
    std::string dressedAs;
    std::string look;
    // A character whose model wears the gear its record holds.
    bool geared = false;
    // On screen, with nothing drawn between the 3D camera and its body.
    bool inView = false;

    // As written in a journey: unit "Wild Hound" near 0 4 2 hurt.
    std::string Describe() const;
};

// How many clients a journey may address, each its own process and data folder.
inline constexpr int kJourneyClients = 2;

// One line of a journey.
struct JourneyStep {
    int line = 0;
    // The included file the line comes from; empty for the journey's own lines.
    std::string includedFrom;
    // The client the line plays on: 1, or 2 after `client 2`.
    int client = 1;
    StepKind kind = StepKind::Widgets;
    JourneyTarget target;
    // tap ... if text "...": the tap is made only while a visible label holds this text.
    std::string onlyIfText;
    // drag ... tapping TARGET: what a second finger taps while the drag lasts.
    std::optional<JourneyTarget> alsoTapped;
    // The key (press, hold), the text (type, wait text, expect), the node path (wait
    // node), the scene (wait scene), the picture's name (shot), the server control's
    // verb (server), the call's name (calls), the file's path (files) or the label a
    // monkey leaves alone (monkey ... sparing).
    std::string text;
    // server: the control's fields in order; account: the file sent as its body.
    std::vector<std::pair<std::string, std::string>> fields;
    std::string file;
    // Calls: the world they must have gone to (-1 any); how many there must be (-1 at
    // least one).
    int world = -1;
    int times = -1;
    // hold and wait: how long; wait for something and drag: the limit or the length.
    float seconds = 0.0f;
    glm::vec2 delta{0.0f};
    std::int32_t seed = 0;
    int count = 0;
    RoomCheck room;
    UnitCheck unit;
};

// The default limit of a wait for a text, node or scene.
inline constexpr float kDefaultWaitSeconds = 10.0f;
// How long a drag takes unless its line says.
inline constexpr float kDefaultDragSeconds = 0.3f;

// Gives the text of a file that `include NAME` names, or why it cannot.
using JourneyIncludeReader = std::function<engine::Result<std::string>(const std::string& name)>;

// Reads a journey; a line it cannot read fails the whole journey with its number.
// `include NAME` plays the lines of another file there, on the client of that point;
// without a reader an include is an error.
engine::Result<std::vector<JourneyStep>> ParseJourney(std::string_view text,
                                                      const JourneyIncludeReader& readInclude = {});

} // namespace solvane::playtest
