#pragma once

#include <glm/vec4.hpp>

// The colours of a value's change on the growth panels and their results: what a step
// takes away reads red and what it adds green, so a loss never passes for a gain.
namespace JQ_ChangeColor {

inline constexpr glm::vec4 kGain{0.45f, 1.0f, 0.55f, 1.0f};
inline constexpr glm::vec4 kLoss{1.0f, 0.42f, 0.38f, 1.0f};

inline glm::vec4 Of(int iBefore, int iAfter)
{
    return iAfter < iBefore ? kLoss : kGain;
}

} // namespace JQ_ChangeColor
