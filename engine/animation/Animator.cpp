/*
 * Connects the animator component to its runtime, which holds the parameter values and the playing
 * state. Setters and getters turn a parameter id into an index through Lookup and then read or
 * write the runtime. The animation pass calls Evaluate once per frame; it advances the runtime and
 * sends the clip events that come back. Changing the graph or the clips restarts the runtime.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPass.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/AnimatorRuntime.h"
#include "engine/animation/NameHash.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

std::string_view TypeName(ParameterType type)
{
    switch (type) {
    case ParameterType::Int:
        return "int";
    case ParameterType::Float:
        return "float";
    case ParameterType::Bool:
        return "bool";
    }
    return "?";
}

// The parameter's index, or -1 after warning once that this animator has no such
// parameter of this type.
int Lookup(AnimatorRuntime& runtime, const Animator& animator, int id, ParameterType type)
{
    const int index = runtime.Parameter(id, type);
    // FirstWarning is asked only after a failed lookup. Game code may set a parameter every frame,
    // and without this check the log would fill with the same line.
    if (index < 0 && runtime.FirstWarning(id)) {
        const auto object = animator.GetObject().TryLock();
        Log::Warning("Animator", fmt::format("'{}' has no {} parameter of id {}",
                                             object ? object->Name() : "", TypeName(type), id));
    }
    return index;
}

} // namespace

// Defined here with the destructor because the unique_ptr needs the complete AnimatorRuntime,
// which the header only declares.
Animator::Animator() : m_runtime(std::make_unique<AnimatorRuntime>()) {}

Animator::~Animator() = default;

AnimatorRuntime& Animator::Runtime() const
{
    return *m_runtime;
}

void Animator::SetGraph(Shared<AnimatorGraph> graph)
{
    m_graph = std::move(graph);
    // A null graph is allowed and restarts the runtime with nothing to play.
    m_runtime->Restart(m_graph ? m_graph->Compiled() : nullptr);
}

void Animator::SetClips(std::vector<Shared<AnimationClip>> clips)
{
    m_clips = std::move(clips);
    // The runtime gets the new clips before the restart, so the default state starts with them.
    m_runtime->SetClips(m_clips);
    m_runtime->Restart(m_graph ? m_graph->Compiled() : nullptr);
}

void Animator::SetInteger(int id, int value)
{
    const int index = Lookup(Runtime(), *this, id, ParameterType::Int);
    if (index >= 0) {
        m_runtime->SetValue(index, value);
    }
}

int Animator::GetInteger(int id) const
{
    const int index = Lookup(Runtime(), *this, id, ParameterType::Int);
    // A missing parameter reads as 0, the same as one that was set to 0.
    return index < 0 ? 0 : static_cast<int>(m_runtime->Value(index));
}

void Animator::SetFloat(int id, float value)
{
    const int index = Lookup(Runtime(), *this, id, ParameterType::Float);
    if (index >= 0) {
        m_runtime->SetValue(index, value);
    }
}

float Animator::GetFloat(int id) const
{
    const int index = Lookup(Runtime(), *this, id, ParameterType::Float);
    return index < 0 ? 0.0f : static_cast<float>(m_runtime->Value(index));
}

void Animator::SetBool(int id, bool value)
{
    const int index = Lookup(Runtime(), *this, id, ParameterType::Bool);
    if (index >= 0) {
        // Bools are kept as numbers, 1 or 0, and GetBool takes anything but 0 as true.
        m_runtime->SetValue(index, value ? 1.0 : 0.0);
    }
}

bool Animator::GetBool(int id) const
{
    const int index = Lookup(Runtime(), *this, id, ParameterType::Bool);
    return index >= 0 && m_runtime->Value(index) != 0.0;
}

int Animator::CurrentTag() const
{
    return m_runtime->CurrentTag();
}

int Animator::NextTag() const
{
    return m_runtime->NextTag();
}

bool Animator::IsInTransition() const
{
    return m_runtime->InTransition();
}

float Animator::NormalizedTime() const
{
    return m_runtime->NormalizedTime();
}

void Animator::OnCreate()
{
    AnimationPass::Add(*this);
    // Hands over what the fields hold by now, including values that did not come through the
    // setters.
    m_runtime->SetClips(m_clips);
    m_runtime->Restart(m_graph ? m_graph->Compiled() : nullptr);
}

void Animator::OnEnable()
{
    // The first enable finds the flag unset and skips the restart, as OnCreate has already done
    // it.
    if (m_restartOnEnable) {
        m_restartOnEnable = false;
        m_runtime->Restart(m_graph ? m_graph->Compiled() : nullptr);
    }
}

void Animator::OnDisable()
{
    // Only marks the restart. Tags and parameters keep their last values while the animator is
    // off.
    m_restartOnEnable = true;
}

void Animator::Evaluate(float seconds)
{
    auto object = GetObject().Lock();
    const auto events = m_runtime->Evaluate(seconds, *object);
    if (events.empty()) {
        return;
    }
    // Handlers may replace the clips; the events stay valid until all are sent.
    const auto clips = m_clips;
    for (const auto* event : events) {
        // A handler may switch this animator off; the events left in this frame are then dropped.
        if (!IsActiveAndEnabled()) {
            return;
        }
        // Warns once per event name. The hash shares its record with the parameter ids in Lookup.
        if (!SendEvent(*object, *event) && m_runtime->FirstWarning(NameHash(event->method))) {
            Log::Warning("Animator", fmt::format("no component of '{}' takes the event '{}'", object->Name(),
                                                 event->method));
        }
    }
}

} // namespace engine

// The runtime is left out, as OnCreate sets it up from these two fields.
ENGINE_DESCRIBE(engine::Animator, FIELD(m_graph), FIELD(m_clips))
