/*
 * Starts the matching tweens on a target and reports once when the last of them ends. Play puts
 * the tweens worth waiting for in m_playing; each reports back through TweenFinished, and the one
 * that empties the list leads to Complete, which may switch the target off and then runs the
 * finish callbacks. m_waiting marks a play still open, so a late report is ignored.
 */
#include "engine/widgets/PlayTween.h"

#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"

ENGINE_DESCRIBE(engine::PlayTween, FIELD(m_target), FIELD(m_group), FIELD(m_direction), FIELD(m_resetOnPlay),
                FIELD(m_resetIfDisabled), FIELD(m_includeChildren), FIELD(m_playOnClick),
                FIELD(m_ifDisabledOnPlay), FIELD(m_disableWhenFinished), FIELD(m_onFinished), METHOD(Play),
                METHOD(PlayForward), METHOD(PlayReverse))

namespace engine {

namespace {

// A stack, not a single slot: a finish callback may start another play that completes at once, and
// after its pop Current() names the outer one again.
std::vector<Ref<PlayTween>>& Running()
{
    static std::vector<Ref<PlayTween>> running;
    return running;
}

} // namespace

Ref<PlayTween> PlayTween::Current()
{
    return Running().empty() ? Ref<PlayTween>() : Running().back();
}

void PlayTween::AddOnFinished(Shared<Callback> callback)
{
    if (callback) {
        m_onFinished.push_back(std::move(callback));
    }
}

void PlayTween::OnClick()
{
    if (m_playOnClick) {
        Play(true);
    }
}

void PlayTween::Play(bool forward)
{
    auto target = m_target ? m_target.TryLock() : GetObject().TryLock();
    m_lastForward = forward;
    // Tweens of an earlier play may still report; those not listed again are ignored by
    // TweenFinished.
    m_playing.clear();
    m_waiting = true;
    if (target && !target->IsActiveInHierarchy()) {
        if (m_ifDisabledOnPlay == EnableCondition::EnableThenPlay) {
            target->SetActive(true);
        }
    }
    if (!target) {
        Complete();
        return;
    }
    // Direction and argument combine: Reverse with `forward` true, or Forward with false, plays
    // backwards; Reverse with false plays forwards.
    const bool reverse = (m_direction == PlayDirection::Reverse) == forward;
    auto self = SelfAs<PlayTween>();
    std::vector<Ref<Tween>> tweens;
    if (m_includeChildren) {
        tweens = Tween::OnOrBelow(target, true);
    } else {
        tweens = target->GetComponents<Tween>();
    }
    for (const auto& tween : tweens) {
        if (tween->Group() != m_group) {
            continue;
        }
        if (m_direction == PlayDirection::Toggle) {
            tween->Toggle();
        } else {
            tween->Play(!reverse);
        }
        if (m_resetOnPlay) {
            tween->ResetToBeginning();
        }
        // Only tweens that can reach an end are waited for: a looping tween, or one on
        // an inactive object, never finishes.
        if (tween->Style() == TweenStyle::Once && tween->GetObject()->IsActiveInHierarchy()) {
            tween->AddWaitingPlayer(self);
            m_playing.push_back(tween);
        }
    }
    if (m_playing.empty()) {
        Complete();
    }
}

void PlayTween::TweenFinished(const Ref<Tween>& tween)
{
    if (!m_waiting) {
        return;
    }
    auto found = std::find(m_playing.begin(), m_playing.end(), tween);
    if (found == m_playing.end()) {
        return;
    }
    m_playing.erase(found);
    // Tweens destroyed meanwhile can never report, so they are dropped here or the list would not
    // empty.
    std::erase_if(m_playing, [](const Ref<Tween>& playing) { return !playing; });
    if (m_playing.empty()) {
        Complete();
    }
}

void PlayTween::Complete()
{
    // Closed before the callbacks run, so one that calls Play opens a new wait that nothing below
    // clears.
    m_waiting = false;
    auto target = m_target ? m_target.TryLock() : GetObject().TryLock();
    const bool wentForward = (m_direction == PlayDirection::Reverse) != m_lastForward;
    if (target && ((wentForward && m_disableWhenFinished == DisableCondition::DisableAfterForward) ||
                   (!wentForward && m_disableWhenFinished == DisableCondition::DisableAfterReverse))) {
        target->SetActive(false);
    }
    Running().push_back(SelfAs<PlayTween>());
    Callback::InvokeAll(m_onFinished);
    Running().pop_back();
}

} // namespace engine
