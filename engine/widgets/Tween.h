#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Callback;
class Object;
class PlayTween;

enum class TweenStyle : std::uint8_t { Once, Loop, PingPong };

// The easing of the factor before the curve.
enum class TweenMethod : std::uint8_t { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

enum class PlayDirection : std::int8_t { Reverse = -1, Toggle = 0, Forward = 1 };

// Base of the tweens: moves a factor from 0 to 1 over `duration` seconds after
// `delay`, eases it and passes it through the curve, and applies it between `from`
// and `to`. An enabled tween on an active object plays; a tween of an inactive
// object neither runs nor finishes. A tween played once disables itself at its end
// and then runs its finish list in the order added; a callback may remove itself,
// start tweens or move objects.
class Tween : public Component {
    ENGINE_CLASS(Tween, Component)
public:
    // The tween whose finish list is running, if any.
    static Ref<Tween> Current();
    // Every tween on the object and below it, in hierarchy order (inactive objects'
    // tweens too unless told otherwise).
    static std::vector<Ref<Tween>> OnOrBelow(const Ref<Object>& object, bool includeInactive = true);

    TweenStyle Style() const { return m_style; }
    void SetStyle(TweenStyle style) { m_style = style; }
    TweenMethod Method() const { return m_method; }
    void SetMethod(TweenMethod method) { m_method = method; }
    // Keys (time, value) of a piecewise-linear curve over 0..1; empty: straight.
    const std::vector<glm::vec2>& Curve() const { return m_curve; }
    void SetCurve(std::vector<glm::vec2> keys) { m_curve = std::move(keys); }
    float Duration() const { return m_duration; }
    void SetDuration(float seconds);
    float Delay() const { return m_delay; }
    void SetDelay(float seconds) { m_delay = seconds; }
    int Group() const { return m_group; }
    void SetGroup(int group) { m_group = group; }
    bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }
    // Advances in the fixed steps instead of the frames.
    bool UseFixedUpdate() const { return m_useFixedUpdate; }
    void SetUseFixedUpdate(bool fixed) { m_useFixedUpdate = fixed; }

    // 0 at `from`, 1 at `to`, before easing.
    float Factor() const { return m_factor; }
    PlayDirection Direction() const;
    bool IsPlaying() const;

    // Plays toward `to` (forward) or `from`, from where it stands; enables the tween.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Plays the other way.
    void Toggle();
    // Back to the beginning of the current direction, applied at once; the delay
    // runs again.
    void ResetToBeginning();
    // Applies a factor now (eased and curved); `finished` tells the end of a play.
    void Sample(float factor, bool finished);

    const std::vector<Shared<Callback>>& OnFinishedList() const { return m_onFinished; }
    void AddOnFinished(Shared<Callback> callback);
    // Removes a callback (the same record) from the finish list.
    void RemoveOnFinished(const Shared<Callback>& callback);
    void SetOnFinished(Shared<Callback> callback);
    void ClearOnFinished() { m_onFinished.clear(); }

    // `from` and `to` from the target's present value.
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Internal: a play-tween waiting for this tween's end.
    void AddWaitingPlayer(const Ref<PlayTween>& player);

protected:
    // Applies an eased, curved factor to the target.
    virtual void OnUpdate(float factor, bool finished) = 0;
    void OnEnable() override;
    void OnFrame() override;
    void OnFixedStep() override;
    // Copies of a running tween start again.
    void OnCreate() override;

private:
    void Advance(float seconds);
    void Finish();
    float Eased(float factor) const;

    TweenStyle m_style = TweenStyle::Once;
    TweenMethod m_method = TweenMethod::Linear;
    std::vector<glm::vec2> m_curve;
    float m_duration = 1.0f;
    float m_delay = 0.0f;
    int m_group = 0;
    bool m_ignoreTimeScale = true;
    bool m_useFixedUpdate = false;
    std::vector<Shared<Callback>> m_onFinished;

    float m_factor = 0.0f;
    float m_amountPerDelta = 1.0f;
    bool m_started = false;
    float m_delayLeft = 0.0f;
    std::vector<Ref<PlayTween>> m_waitingPlayers;
};

} // namespace engine
