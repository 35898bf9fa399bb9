#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"

enum class JQ_TutorialTYPE : std::uint8_t;

using engine::Shared;

// One tutorial row.
class JQ_TutorialData {
public:
    // Tutorial type to its rows; only the first row of a type counts.
    static const engine::OrderedMap<JQ_TutorialTYPE, std::vector<Shared<JQ_TutorialData>>>& a_dicTutorial();

    // Whether the tutorial's completion is stored.
    bool a_UseSave() const;
    // Whether it is done.
    bool a_USE() const;
    void a_USE(bool bUse);
};
