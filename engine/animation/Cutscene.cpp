/*
 * Plays a timed sequence by moving a clock, placing the tracks' actors at that time and sending
 * the calls that have come due. Play sorts the calls and poses the actors at 0; each Advance then
 * handles tracks, calls and the end in that order. Called methods and finished callbacks may use
 * Play or Stop themselves, so the state is set before they run.
 */
#include "engine/animation/Cutscene.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPass.h"
#include "engine/animation/CutsceneTrack.h"
#include "engine/core/Log.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"

namespace engine {

ClipEvent CutsceneCall::AsEvent() const
{
    ClipEvent event;
    event.time = time;
    event.method = method;
    event.intArg = intArg;
    event.floatArg = floatArg;
    event.boolArg = boolArg;
    event.stringArg = stringArg;
    event.objectArg = objectArg;
    return event;
}

void Cutscene::Play()
{
    // Tells an Advance still in its call loop that a new play has begun; after a restart m_playing
    // alone is true again.
    ++m_play;
    m_playing = true;
    m_time = 0.0f;
    m_nextCall = 0;
    // In time order; calls of one time keep their authored order.
    m_sortedCalls.clear();
    for (const auto& call : m_calls) {
        const auto place =
            std::upper_bound(m_sortedCalls.begin(), m_sortedCalls.end(), call.time,
                             [](float time, const CutsceneCall& other) { return time < other.time; });
        m_sortedCalls.insert(place, call);
    }
    auto self = GetObject().Lock();
    for (const auto& track : Tracks()) {
        // Binding comes first, since Apply moves just the actors already in the track. Calls at
        // time 0 wait for the first Advance.
        track->Bind();
        track->Apply(0.0f, *self);
    }
}

void Cutscene::Stop()
{
    if (m_playing) {
        Finish();
    }
}

float Cutscene::Length() const
{
    if (m_length > 0.0f) {
        return m_length;
    }
    float end = 0.0f;
    for (const auto& track : Tracks()) {
        end = std::max(end, track->EndTime());
    }
    for (const auto& call : m_calls) {
        end = std::max(end, call.time);
    }
    return end;
}

void Cutscene::AddFinishedCallback(Shared<Callback> callback)
{
    m_onFinished.push_back(std::move(callback));
}

void Cutscene::OnCreate()
{
    AnimationPass::Add(*this);
}

void Cutscene::Advance(float realSeconds)
{
    if (!m_playing) {
        return;
    }
    auto self = GetObject().Lock();
    const int play = m_play;
    const float length = Length();
    m_time += std::max(realSeconds, 0.0f);
    // Held at the length, so a long frame still lands on the last pose; a call set later than a
    // fixed length does not run.
    const float time = std::min(m_time, length);
    for (const auto& track : Tracks()) {
        track->Apply(time, *self);
    }
    while (m_nextCall < m_sortedCalls.size() && m_sortedCalls[m_nextCall].time <= time) {
        // Copied, because the called method may restart the play, which clears the sorted list.
        // The index moves on before the call, so a restart's 0 stands.
        const auto call = m_sortedCalls[m_nextCall++];
        const auto event = call.AsEvent();
        bool taken = false;
        for (auto receiver = call.target ? call.target : GetObject(); receiver;
             receiver = receiver->Parent()) {
            // SendEvent stands left of the || so that parents still get the event after a
            // component has taken it.
            taken = SendEvent(*receiver.Lock(), event) || taken;
        }
        if (!taken) {
            Log::Warning("Cutscene",
                         fmt::format("no component takes the call '{}' of '{}'", call.method, self->Name()));
        }
        // A call may stop or restart the play.
        if (!m_playing || play != m_play) {
            return;
        }
    }
    if (m_time >= length) {
        Finish();
    }
}

void Cutscene::Finish()
{
    // Cleared before the callbacks, so one of them can start the next play without it being undone
    // here.
    m_playing = false;
    Callback::InvokeAll(m_onFinished);
}

std::vector<Ref<CutsceneTrack>> Cutscene::Tracks() const
{
    return GetObject()->GetComponentsInChildren<CutsceneTrack>(true);
}

} // namespace engine

ENGINE_DESCRIBE(engine::CutsceneCall, FIELD(time), FIELD(target), FIELD(method), FIELD(intArg),
                FIELD(floatArg), FIELD(boolArg), FIELD(stringArg), FIELD(objectArg))
ENGINE_DESCRIBE(engine::Cutscene, FIELD(m_length), FIELD(m_calls), FIELD(m_onFinished))
