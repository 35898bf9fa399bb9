#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "tools/playtest/Journey.h"

namespace solvane::playtest {

// A unit of the current scene as the player knows it: by the name over its head.
struct SeenUnit {
    // A character's nickname, else the unit's localized name, else its object's name.
    std::string name;
    int hp = 0;
    int maxHp = 0;
    glm::vec3 position{0.0f};
    // Its HP is used up: it is falling or fading out, and no longer fights.
    bool dying = false;
    // The localized name of the character skill it performs now, "" when none.
    std::string skill;
    // The meshes its shown gear parts wear, by their names, weapon first.
    std::vector<std::string> look;
    // A character whose shown gear parts each wear the mesh pack of the gear its record
    // puts there.
    bool geared = false;
    // On the main camera's screen with nothing drawn between the camera and its body:
    // no mesh of the scene (its own aside) stands in the way of its chest and head.
    bool inView = false;
    // What stands in the way when it is not in view: an object's name, or "off screen".
    std::string hiddenBy;
};

class UnitFinder {
public:
    // Every unit on an active object of the current scene, dying ones included.
    static std::vector<SeenUnit> All();
    // Whether a unit that is not dying meets the check.
    static bool Meets(const UnitCheck& check);
    // "Wild Hound 832/832 at (-3.0, 4.0)" for every unit that bears the check's name, to
    // say what there was when a check failed.
    // With `placesOnly`, the places alone.
    static std::string Describe(const std::string& name, bool placesOnly = false);
    // "mesh_1_0_2, mesh_1_1_2, ..." for every unit of that name: what its model wears.
    static std::string DescribeLook(const std::string& name);
};

} // namespace solvane::playtest
