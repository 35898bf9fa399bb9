#pragma once

// The state machine that every figure of the game shares, built in code, and a clip
// set with one clip for each state, for the state-machine tests.

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/NameHash.h"
#include "engine/core/Handle.h"

namespace solvane::testing {

inline const int kAnimState = engine::NameHash("m_iAnimState");
inline const int kBlend = engine::NameHash("m_fBlend");
inline const int kBlock = engine::NameHash("m_bBlock");
inline const int kMoveState = engine::NameHash("m_iMoveState");

// Codes requested through "m_iAnimState", in the order of the graph.
const std::vector<int>& RequestedCodes();
// Codes whose state ends at its clip's end and goes back to Idle.
const std::vector<int>& CodesEndingInIdle();

// The tag id of a state code.
int TagOf(int code);

engine::Shared<engine::AnimatorGraph> BuildUnitGraph();
// One clip per clip name of `graph`, `seconds` long, moving the bone "hips".
std::vector<engine::Shared<engine::AnimationClip>> UnitClips(const engine::AnimatorGraph& graph,
                                                             float seconds);

} // namespace solvane::testing
