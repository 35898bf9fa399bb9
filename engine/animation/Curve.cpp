/*
 * Evaluates and builds Hermite curves whose keys are kept sorted by time. The constructor and
 * AddKey share one ordered insertion, and Evaluate relies on that order to find its segment by
 * binary search. CurveXYZ runs three such curves side by side and puts in the rest value where one
 * has no keys.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

namespace engine {
namespace {

bool EarlierKey(const CurveKey& a, const CurveKey& b)
{
    return a.time < b.time;
}

} // namespace

Curve::Curve(std::vector<CurveKey> unsortedKeys)
{
    keys.reserve(unsortedKeys.size());
    for (const auto& key : unsortedKeys) {
        AddKey(key);
    }
}

float Curve::Evaluate(float time) const
{
    if (keys.empty()) {
        return 0.0f;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The first key later than `time`; its predecessor starts the segment.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const CurveKey& key) { return t < key.time; });
    // The two end checks leave a time strictly inside the keys, so `next` is neither the first key
    // nor the end. Where two inner keys share a time, the later one starts the segment, which
    // makes a step.
    const CurveKey& a = *(next - 1);
    const CurveKey& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.0f) {
        return b.value;
    }
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes over time, so the span scales them to the 0..1 segment. Flat keys (0, 0)
    // and (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and the value 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void Curve::AddKey(CurveKey key)
{
    const auto place = std::upper_bound(keys.begin(), keys.end(), key, EarlierKey);
    keys.insert(place, key);
}

float Curve::StartTime() const
{
    return keys.empty() ? 0.0f : keys.front().time;
}

float Curve::EndTime() const
{
    return keys.empty() ? 0.0f : keys.back().time;
}

glm::vec3 CurveXYZ::Evaluate(float time, glm::vec3 rest) const
{
    return {x.IsEmpty() ? rest.x : x.Evaluate(time), y.IsEmpty() ? rest.y : y.Evaluate(time),
            z.IsEmpty() ? rest.z : z.Evaluate(time)};
}

float CurveXYZ::EndTime() const
{
    return std::max({x.EndTime(), y.EndTime(), z.EndTime()});
}

} // namespace engine

ENGINE_DESCRIBE(engine::CurveKey, FIELD(time), FIELD(value), FIELD(inTangent), FIELD(outTangent))
ENGINE_DESCRIBE(engine::Curve, FIELD(keys))
ENGINE_DESCRIBE(engine::CurveXYZ, FIELD(x), FIELD(y), FIELD(z))
