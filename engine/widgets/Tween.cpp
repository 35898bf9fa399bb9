/*
 * Moves m_factor between 0 and 1 and hands the eased value to OnUpdate(). Play() sets the
 * direction and enables the tween; then OnFrame() or OnFixedStep(), chosen by m_useFixedUpdate,
 * feeds elapsed seconds to Advance(), which spends the delay, moves the factor and applies the
 * style. Only the Once style ends by itself, through Finish(), which disables the tween, runs the
 * callbacks and then tells the waiting players.
 */
#include "engine/widgets/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/PlayTween.h"

ENGINE_DESCRIBE(engine::Tween, FIELD(m_style), FIELD(m_method), FIELD(m_curve), FIELD(m_duration),
                FIELD(m_delay), FIELD(m_group), FIELD(m_ignoreTimeScale), FIELD(m_useFixedUpdate),
                FIELD(m_onFinished), METHOD(PlayForward), METHOD(PlayReverse), METHOD(Toggle),
                METHOD(ResetToBeginning), METHOD(SetStartToCurrentValue), METHOD(SetEndToCurrentValue))

namespace engine {

namespace {

std::vector<Ref<Tween>>& Running()
{
    static std::vector<Ref<Tween>> running;
    return running;
}

// Four parabola pieces that meet at their ends. The first climbs to 1 at t = 1 / 2.75, since
// 7.5625 is 2.75 squared; the later ones shift t to centre a shallower dip, and the last ends at 1
// for t = 1.
float BounceOut(float t)
{
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace

Ref<Tween> Tween::Current()
{
    return Running().empty() ? Ref<Tween>() : Running().back();
}

std::vector<Ref<Tween>> Tween::OnOrBelow(const Ref<Object>& object, bool includeInactive)
{
    auto target = object.TryLock();
    return target ? target->GetComponentsInChildren<Tween>(includeInactive) : std::vector<Ref<Tween>>{};
}

void Tween::SetDuration(float seconds)
{
    m_duration = std::max(0.0f, seconds);
}

PlayDirection Tween::Direction() const
{
    return m_amountPerDelta < 0.0f ? PlayDirection::Reverse : PlayDirection::Forward;
}

bool Tween::IsPlaying() const
{
    return IsActiveAndEnabled();
}

void Tween::Play(bool forward)
{
    // Only the sign is used; the speed comes from m_duration in Advance(). m_factor is left alone,
    // so a tween stopped or turned midway goes on from where it is.
    m_amountPerDelta = forward ? 1.0f : -1.0f;
    if (!IsEnabled()) {
        SetEnabled(true);
    }
}

void Tween::Toggle()
{
    // At either end it plays away from that end; in between it turns around. At 0.4 going forward,
    // this calls Play(false).
    Play(m_factor <= 0.0f ? true : m_factor >= 1.0f ? false : m_amountPerDelta < 0.0f);
}

void Tween::ResetToBeginning()
{
    // Makes the next Advance() wait out the delay again. The beginning depends on the direction: 1
    // when playing in reverse.
    m_started = false;
    m_factor = m_amountPerDelta < 0.0f ? 1.0f : 0.0f;
    Sample(m_factor, false);
}

float Tween::Eased(float factor) const
{
    constexpr float pi = std::numbers::pi_v<float>;
    float t = std::clamp(factor, 0.0f, 1.0f);
    switch (m_method) {
    case TweenMethod::Linear:
        break;
    case TweenMethod::EaseIn:
        t = 1.0f - std::sin(0.5f * pi * (1.0f - t));
        break;
    case TweenMethod::EaseOut:
        t = std::sin(0.5f * pi * t);
        break;
    case TweenMethod::EaseInOut:
        t = t * t * (3.0f - 2.0f * t);
        break;
    case TweenMethod::BounceIn:
        t = 1.0f - BounceOut(1.0f - t);
        break;
    case TweenMethod::BounceOut:
        t = BounceOut(t);
        break;
    }
    // The curve is applied on top of the easing method, with the eased t as its x. It needs at
    // least two points in ascending x order. With (0, 0), (0.5, 1), (1, 0), a t of 0.25 gives 0.5.
    if (m_curve.size() < 2) {
        return t;
    }
    if (t <= m_curve.front().x) {
        return m_curve.front().y;
    }
    for (std::size_t i = 1; i < m_curve.size(); ++i) {
        const glm::vec2 a = m_curve[i - 1];
        const glm::vec2 b = m_curve[i];
        if (t <= b.x) {
            float span = b.x - a.x;
            // Two points at the same x form a step, which takes the later y rather than dividing
            // by zero.
            return span > 0.0f ? a.y + (b.y - a.y) * (t - a.x) / span : b.y;
        }
    }
    return m_curve.back().y;
}

void Tween::Sample(float factor, bool finished)
{
    OnUpdate(Eased(factor), finished);
}

void Tween::AddOnFinished(Shared<Callback> callback)
{
    if (callback) {
        m_onFinished.push_back(std::move(callback));
    }
}

void Tween::RemoveOnFinished(const Shared<Callback>& callback)
{
    std::erase(m_onFinished, callback);
}

void Tween::SetOnFinished(Shared<Callback> callback)
{
    m_onFinished.clear();
    AddOnFinished(std::move(callback));
}

void Tween::AddWaitingPlayer(const Ref<PlayTween>& player)
{
    // Removing the player before adding it keeps it from being told twice about one finish; empty
    // handles go as well.
    std::erase_if(m_waitingPlayers,
                  [&](const Ref<PlayTween>& waiting) { return !waiting || waiting == player; });
    m_waitingPlayers.push_back(player);
}

void Tween::OnCreate()
{
    m_started = false;
}

void Tween::OnEnable()
{
    m_started = false;
}

void Tween::OnFrame()
{
    if (!m_useFixedUpdate) {
        Advance(m_ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta());
    }
}

void Tween::OnFixedStep()
{
    if (!m_useFixedUpdate) {
        return;
    }
    // Fixed steps already come at the scaled rate, each one step of game time long;
    // in real time a step is that divided by the scale.
    const float scale = Time::Scale();
    // A step of 0.02 at scale 0.5 counts as 0.04. At scale 0 the plain step is used, which avoids
    // the division.
    Advance(m_ignoreTimeScale && scale > 0.0f ? Time::FixedDelta() / scale : Time::FixedDelta());
}

void Tween::Advance(float seconds)
{
    // The delay is read on the first advance after enabling or resetting, so a change to m_delay
    // before then still counts.
    if (!m_started) {
        m_started = true;
        m_delayLeft = m_delay;
    }
    if (m_delayLeft > 0.0f) {
        m_delayLeft -= seconds;
        if (m_delayLeft > 0.0f) {
            return;
        }
        // Time beyond the delay moves the tween in the same step: with 0.1 left and a step of
        // 0.25, 0.15 remains.
        seconds = -m_delayLeft;
        m_delayLeft = 0.0f;
    }
    // A duration of 0 gets a huge finite rate in place of a division by zero.
    const float rate = m_duration > 0.0f ? 1.0f / m_duration : 1e6f;
    m_factor += (m_amountPerDelta < 0.0f ? -rate : rate) * seconds;
    switch (m_style) {
    case TweenStyle::Loop:
        if (m_factor > 1.0f) {
            // Wraps and keeps the overshoot: 1.25 becomes 0.25, and in the branch below -0.25
            // becomes 0.75.
            m_factor -= std::floor(m_factor);
        } else if (m_factor < 0.0f) {
            m_factor -= std::floor(m_factor);
        }
        Sample(m_factor, false);
        return;
    case TweenStyle::PingPong:
        if (m_factor > 1.0f) {
            // Reflects the overshoot off the end and turns around: 1.25 becomes 0.75 going back,
            // and -0.25 below becomes 0.25 going forward.
            m_factor = 1.0f - (m_factor - std::floor(m_factor));
            m_amountPerDelta = -1.0f;
        } else if (m_factor < 0.0f) {
            m_factor = -m_factor;
            m_factor -= std::floor(m_factor);
            m_amountPerDelta = 1.0f;
        }
        Sample(m_factor, false);
        return;
    case TweenStyle::Once:
        break;
    }
    if (m_duration <= 0.0f || m_factor >= 1.0f || m_factor <= 0.0f) {
        // Tells the end from the start: a forward tween still at 0 after a step of zero seconds
        // meets the outer condition but has not finished.
        bool atEnd = m_amountPerDelta < 0.0f ? m_factor <= 0.0f : m_factor >= 1.0f;
        if (!atEnd && m_duration > 0.0f) {
            Sample(m_factor, false);
            return;
        }
        // Clamped so the final sample falls exactly on the end and Toggle() then sees a finished
        // tween.
        m_factor = std::clamp(m_factor, 0.0f, 1.0f);
        Sample(m_factor, true);
        Finish();
        return;
    }
    Sample(m_factor, false);
}

void Tween::Finish()
{
    // Disabled first, so a finish callback may play it again.
    SetEnabled(false);
    auto self = SelfAs<Tween>();
    Running().push_back(self);
    Callback::InvokeAll(m_onFinished);
    Running().pop_back();
    // Moved out before the loop, so a player that registers again from TweenFinished() joins a
    // fresh list, not the one being walked.
    auto players = std::move(m_waitingPlayers);
    m_waitingPlayers.clear();
    for (const auto& player : players) {
        if (auto live = player.TryLock()) {
            live->TweenFinished(self);
        }
    }
}

} // namespace engine
