/*
 * Evaluate drives each step: it binds the bones when needed, moves the playing state and any
 * transition target forward, looks for a new transition, then samples, blends and writes the pose.
 * Progress is kept as a fraction of the clip's length, and the clip itself is looked up again
 * through ClipOf, so a blend parameter can change it in mid-state. Restart and SetClips both
 * rebuild m_stateClips, which ties the graph's clip names to the clip list and which ClipOf
 * indexes unchecked.
 */
#include "engine/animation/AnimatorRuntime.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/AnimationClip.h"

namespace engine {
namespace {

// A long frame over a very short looping clip fires at most this many of its passes.
constexpr double kMaxPassesPerFrame = 64.0;

struct TimedEvent {
    double at;
    const ClipEvent* event;
};

// Keeps `due` in time order, events of one time in the order they were found.
void Insert(std::vector<TimedEvent>& due, TimedEvent entry)
{
    // upper_bound finds the place after entries of equal time, which is what keeps events of one
    // time in the order found.
    const auto place = std::upper_bound(due.begin(), due.end(), entry.at,
                                        [](double at, const TimedEvent& other) { return at < other.at; });
    due.insert(place, entry);
}

bool Compare(double value, ConditionTest test, double threshold)
{
    switch (test) {
    case ConditionTest::Equal:
        return value == threshold;
    case ConditionTest::NotEqual:
        return value != threshold;
    case ConditionTest::Greater:
        return value > threshold;
    case ConditionTest::Less:
        return value < threshold;
    }
    return false;
}

} // namespace

// Bones, clips and the warnings already given survive a restart; only values, playback and
// transition are reset. A null graph leaves the state at -1, and Evaluate then does nothing.
void AnimatorRuntime::Restart(std::shared_ptr<const CompiledGraph> graph)
{
    m_graph = std::move(graph);
    m_values.clear();
    m_current = Playback{};
    m_transition = Transition{};
    if (m_graph) {
        for (const auto& parameter : m_graph->parameters) {
            // Values are pushed in parameter order, so a parameter's index in the graph is also
            // its index in m_values. An int that starts at 2.7 is stored as 2.
            m_values.push_back(parameter.type == ParameterType::Int ? std::trunc(parameter.initial)
                                                                    : parameter.initial);
        }
        m_current.state = m_graph->defaultState;
    }
    MapClips();
}

// Playback and parameter values are kept; only the name mapping and the bone binding are renewed.
void AnimatorRuntime::SetClips(const std::vector<Shared<AnimationClip>>& clips)
{
    m_clips = clips;
    m_needsBind = true;
    MapClips();
}

void AnimatorRuntime::MapClips()
{
    m_stateClips.clear();
    if (!m_graph) {
        return;
    }
    for (const auto& state : m_graph->states) {
        auto& indexes = m_stateClips.emplace_back();
        for (const auto& name : state.clips) {
            // A missing clip still gets its entry of -1, so the blend parameter keeps counting
            // positions as the state lists them. With two clips of one name the first is used.
            int found = -1;
            for (std::size_t i = 0; i < m_clips.size() && found < 0; ++i) {
                if (m_clips[i] && m_clips[i]->Name() == name) {
                    found = static_cast<int>(i);
                }
            }
            indexes.push_back(found);
        }
    }
}

int AnimatorRuntime::Parameter(int id, ParameterType type) const
{
    if (!m_graph) {
        return -1;
    }
    const int index = m_graph->FindParameter(id);
    // A parameter of another type counts as missing, so a caller cannot reach a bool through an
    // int id.
    if (index < 0 || m_graph->parameters[static_cast<std::size_t>(index)].type != type) {
        return -1;
    }
    return index;
}

int AnimatorRuntime::CurrentTag() const
{
    if (!m_graph || m_current.state < 0) {
        return 0;
    }
    return m_graph->states[static_cast<std::size_t>(m_current.state)].tag;
}

int AnimatorRuntime::NextTag() const
{
    if (!m_transition.active) {
        return 0;
    }
    return m_graph->states[static_cast<std::size_t>(m_transition.target.state)].tag;
}

float AnimatorRuntime::NormalizedTime() const
{
    return m_current.state < 0 ? 0.0f : NormalizedOf(m_current);
}

// Requires a valid state index. With three clips, a blend value of 1.7 picks index 1, -0.5 picks 0
// and 9 picks 2.
int AnimatorRuntime::ClipOf(int state) const
{
    const auto& indexes = m_stateClips[static_cast<std::size_t>(state)];
    if (indexes.empty()) {
        return -1;
    }
    std::size_t pick = 0;
    const int blend = m_graph->states[static_cast<std::size_t>(state)].blendParameter;
    if (blend >= 0) {
        const double whole = std::floor(m_values[static_cast<std::size_t>(blend)]);
        pick = static_cast<std::size_t>(std::clamp(whole, 0.0, static_cast<double>(indexes.size() - 1)));
    }
    return indexes[pick];
}

float AnimatorRuntime::LengthOf(int clip) const
{
    return clip < 0 ? 0.0f : m_clips[static_cast<std::size_t>(clip)]->Length();
}

// A state with no clip, or one of zero length, reads as finished, so an exit time of 1 is met at
// once.
float AnimatorRuntime::NormalizedOf(const Playback& playback) const
{
    return LengthOf(ClipOf(playback.state)) > 0.0f ? playback.normalized : 1.0f;
}

// Moves one playback forward and appends the events it passes. Because progress is stored as a
// fraction, a switch from a 2 second clip to a 4 second one at the halfway point goes on from
// second 2.
void AnimatorRuntime::Advance(Playback& playback, float seconds, std::vector<const ClipEvent*>& events) const
{
    const int clip = ClipOf(playback.state);
    const float length = LengthOf(clip);
    // The flag is used up even when the state has no clip, so start events are considered in the
    // first advance alone.
    const bool fresh = std::exchange(playback.fresh, false);
    if (clip < 0) {
        playback.normalized = 1.0f;
        return;
    }
    const auto& source = *m_clips[static_cast<std::size_t>(clip)];
    const double from = static_cast<double>(playback.normalized) * length;
    const double to = from + seconds;
    // The start of the step is excluded except on a fresh state. An event that lies on the border
    // of two steps thus belongs to the earlier one, while an event at time 0 still fires on entry.
    auto passed = [&](double at) { return (fresh ? at >= from : at > from) && at <= to; };

    std::vector<TimedEvent> due;
    if (length <= 0.0f) {
        for (const auto& event : source.Events()) {
            if (fresh) {
                Insert(due, {event.time, &event});
            }
        }
    } else if (!source.IsLooping()) {
        for (const auto& event : source.Events()) {
            if (passed(event.time)) {
                Insert(due, {event.time, &event});
            }
        }
    } else {
        const double last = std::floor(to / length);
        // Passes are whole rounds of the clip. With a length of 1, a step from 0.9 to 2.1 looks at
        // passes 0 to 2, and an event at 0.5 fires once, at 1.5.
        const double first = std::max(std::floor(from / length), last - kMaxPassesPerFrame);
        for (double pass = first; pass <= last; pass += 1.0) {
            for (const auto& event : source.Events()) {
                // An event at the very end belongs to its round, not to the next one's start.
                const double at = pass * length + event.time;
                if (event.time <= length && passed(at)) {
                    Insert(due, {at, &event});
                }
            }
        }
    }
    for (const auto& entry : due) {
        events.push_back(entry.event);
    }
    // The fraction is not wrapped: 2.5 means halfway through the third round. Exit times compare
    // against this running total, and PoseOf does the wrapping.
    playback.normalized = length > 0.0f ? static_cast<float>(to / length) : 1.0f;
}

// The exit time is measured on the current state, and all conditions must pass; a transition with
// neither always holds.
bool AnimatorRuntime::Holds(const CompiledTransition& transition) const
{
    if (transition.exitTime >= 0.0f && NormalizedOf(m_current) < transition.exitTime) {
        return false;
    }
    for (const auto& condition : transition.conditions) {
        const auto& parameter = m_graph->parameters[static_cast<std::size_t>(condition.parameter)];
        double threshold = condition.value;
        if (parameter.type == ParameterType::Int) {
            // Int thresholds go to the nearest whole number, so 1.6 is tested as 2. For a bool,
            // any threshold but 0 counts as 1.
            threshold = std::round(threshold);
        } else if (parameter.type == ParameterType::Bool) {
            threshold = threshold != 0.0 ? 1.0 : 0.0;
        }
        const double value = m_values[static_cast<std::size_t>(condition.parameter)];
        if (!Compare(value, condition.test, threshold)) {
            return false;
        }
    }
    return true;
}

// The first match wins, so the order in the graph is the priority. The result points into m_graph
// and is valid only while that graph is held.
const CompiledTransition* AnimatorRuntime::FindTransition() const
{
    for (const auto& transition : m_graph->anyState) {
        if (transition.to != m_current.state && Holds(transition)) {
            return &transition;
        }
    }
    for (const auto& transition : m_graph->states[static_cast<std::size_t>(m_current.state)].transitions) {
        if (Holds(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

void AnimatorRuntime::Begin(const CompiledTransition& transition)
{
    Playback target;
    target.state = transition.to;
    // Switching at once also keeps a zero duration out of m_transition, where Evaluate divides by
    // it.
    if (transition.duration <= 0.0f) {
        m_current = target;
        m_transition = Transition{};
        return;
    }
    m_transition.active = true;
    m_transition.target = target;
    m_transition.duration = transition.duration;
    m_transition.elapsed = 0.0f;
}

Pose AnimatorRuntime::PoseOf(const Playback& playback) const
{
    const int clip = ClipOf(playback.state);
    if (clip < 0) {
        // Without a clip the bones keep their present placement, where a state with a clip starts
        // from the rest pose, so that bones its clip does not animate return to rest.
        return m_bones.CurrentPose();
    }
    auto pose = m_bones.RestPose();
    const float length = LengthOf(clip);
    float time = std::min(playback.normalized, 1.0f) * length;
    if (m_clips[static_cast<std::size_t>(clip)]->IsLooping()) {
        // A looping clip uses the fractional part, so 2.25 samples a quarter of the way in; other
        // clips hold their last frame.
        time = (playback.normalized - std::floor(playback.normalized)) * length;
    }
    m_bones.Sample(clip, time, pose);
    return pose;
}

std::vector<const ClipEvent*> AnimatorRuntime::Evaluate(float seconds, Object& root)
{
    std::vector<const ClipEvent*> events;
    if (!m_graph || m_current.state < 0) {
        return events;
    }
    // Binding must come before any pose is built, since poses are sized and ordered by the bound
    // bones.
    if (m_needsBind || m_bones.HasLostBones()) {
        m_bones.Bind(root, m_clips);
        m_needsBind = false;
    }
    seconds = std::max(seconds, 0.0f);
    if (m_transition.active) {
        // With a duration of 0.3, 0.25 elapsed and a step of 0.1, the old state gets the remaining
        // 0.05 and the target the full 0.1 before it becomes current.
        const float left = m_transition.duration - m_transition.elapsed;
        if (seconds >= left) {
            // The state being left runs only until the transition ends.
            Advance(m_current, left, events);
            Advance(m_transition.target, seconds, events);
            m_current = m_transition.target;
            m_transition = Transition{};
        } else {
            Advance(m_current, seconds, events);
            Advance(m_transition.target, seconds, events);
            m_transition.elapsed += seconds;
        }
    } else {
        Advance(m_current, seconds, events);
    }
    // No transition is looked for during a blend, so one under way cannot be interrupted. One that
    // ended in this step may be followed by another straight away.
    if (!m_transition.active) {
        if (const auto* transition = FindTransition()) {
            Begin(*transition);
        }
    }

    auto pose = PoseOf(m_current);
    if (m_transition.active) {
        // Elapsed stays below duration while a transition is active, so the weight runs from 0 up
        // to just under 1.
        BoneBinding::Blend(pose, PoseOf(m_transition.target), m_transition.elapsed / m_transition.duration);
    }
    m_bones.Apply(pose);
    return events;
}

} // namespace engine
