#pragma once

// What the test scenes' showcases share: the packaged charts loaded, an account playing
// one character, and gear built as a reply describes it. Not shipped.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Callback;
} // namespace engine

class JQ_GearItem;

namespace solvane::journeys {

// Gear of an item row: its grade, level and transcendence, and its options as
// (option id, rating) pairs in slot order.
struct SampleGear {
    int iItemID;
    int iGrade;
    int iUpgrade;
    int iTranscend;
    std::vector<std::pair<int, float>> vOptions;
};

// The gear read from a reply node, as the bag reads it; none when the item chart has
// no such row.
engine::Shared<JQ_GearItem> MakeGear(const SampleGear& vSample, std::int64_t lGUID);

// Starts loading the packaged charts; vLoaded is called once they are in.
void LoadSampleCharts(engine::Shared<engine::Callback> vLoaded);

// Gives the current account one character of the first class and plays it; false when
// there is no account or it refuses the character.
bool PlaySampleCharacter();

} // namespace solvane::journeys
