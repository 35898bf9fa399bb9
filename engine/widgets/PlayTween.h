#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TouchHandler.h"
#include "engine/widgets/Tween.h"

namespace engine {

class Callback;
class Object;

// What a play does with a target that is inactive.
enum class EnableCondition : std::uint8_t { DoNothing, EnableThenPlay, IgnoreDisabledState };

// What to do with the target once its tweens finished in a direction.
enum class DisableCondition : std::int8_t {
    DisableAfterReverse = -1,
    DoNotDisable = 0,
    DisableAfterForward = 1
};

// Plays the tweens of one group on a target (and below it) in a direction, and runs
// its own finish list once per play when they have all finished, also when none had
// anything to do. A play that starts before the last one finished replaces it.
class PlayTween : public Component, public TouchHandler {
    ENGINE_CLASS(PlayTween, Component)
public:
    // The play-tween whose finish list is running, if any.
    static Ref<PlayTween> Current();

    const Ref<Object>& Target() const { return m_target; }
    void SetTarget(Ref<Object> target) { m_target = std::move(target); }
    int Group() const { return m_group; }
    void SetGroup(int group) { m_group = group; }
    PlayDirection Direction() const { return m_direction; }
    void SetDirection(PlayDirection direction) { m_direction = direction; }
    bool ResetOnPlay() const { return m_resetOnPlay; }
    void SetResetOnPlay(bool reset) { m_resetOnPlay = reset; }
    bool IncludeChildren() const { return m_includeChildren; }
    void SetIncludeChildren(bool include) { m_includeChildren = include; }
    EnableCondition IfDisabledOnPlay() const { return m_ifDisabledOnPlay; }
    void SetIfDisabledOnPlay(EnableCondition condition) { m_ifDisabledOnPlay = condition; }
    DisableCondition DisableWhenFinished() const { return m_disableWhenFinished; }
    void SetDisableWhenFinished(DisableCondition condition) { m_disableWhenFinished = condition; }
    // Plays on a click on its own object.
    bool PlayOnClick() const { return m_playOnClick; }
    void SetPlayOnClick(bool play) { m_playOnClick = play; }

    // Plays in the set direction (`forward` false: the opposite one).
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }

    const std::vector<Shared<Callback>>& OnFinishedList() const { return m_onFinished; }
    void AddOnFinished(Shared<Callback> callback);
    void ClearOnFinished() { m_onFinished.clear(); }

    void OnClick() override;

    // Internal: one of the tweens of the running play reached its end.
    void TweenFinished(const Ref<Tween>& tween);

private:
    void Complete();

    Ref<Object> m_target;
    int m_group = 0;
    PlayDirection m_direction = PlayDirection::Forward;
    bool m_resetOnPlay = false;
    bool m_resetIfDisabled = false;
    bool m_includeChildren = true;
    bool m_playOnClick = false;
    EnableCondition m_ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition m_disableWhenFinished = DisableCondition::DoNotDisable;
    std::vector<Shared<Callback>> m_onFinished;

    std::vector<Ref<Tween>> m_playing;
    bool m_waiting = false;
    bool m_lastForward = true;
};

} // namespace engine
