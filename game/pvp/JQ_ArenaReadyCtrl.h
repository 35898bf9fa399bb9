#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
class TweenAlpha;
class TweenScale;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_TimerCtrl;
enum class JQ_ClassType : std::uint8_t;

// Introduces both fighters of a one-against-one stage: the player at once, the opponent
// once it is in the scene, then a count-down. The stage's controls stay locked while it
// lives; its timer, restarted when the count ends, unlocks them and removes it.
class JQ_ArenaReadyCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ArenaReadyCtrl, JQ_Component)
public:
    // Unlocks the stage's controls and binds the opponent gauge.
    void EnableJoystickCollider();

    void ResetNumber(int iSelect);
    void ResetMyInfo();
    void ResetStateLabel();
    void ResetTargetInfo(Ref<JQ_CharacterCtrl> vTarget);
    static int GetLevel(std::int64_t lExp);
    void ResetFace(Ref<engine::Sprite> vSprite, JQ_ClassType eClass);
    void ResetTween();
    void ResetGameUI(bool bActive);
    engine::Routine OnStartPickTarget();
    engine::Routine OnStartCount();

    const Ref<JQ_CharacterCtrl>& a_vTarget() const { return m_vTarget; }
    int a_iTime() const { return m_iTime; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    Ref<JQ_CharacterCtrl> m_vTarget;
    int m_iTime = 0;
    Ref<engine::Label> m_vMyNameLabel;
    Ref<engine::Label> m_vMyLevelLabel;
    Ref<engine::Sprite> m_vMyFaceSprite;
    Ref<engine::Label> m_vTargetNameLabel;
    Ref<engine::Label> m_vTargetLevelLabel;
    Ref<engine::Sprite> m_vTargetFaceSprite;
    Ref<engine::TweenScale> m_vCountScale;
    Ref<engine::TweenAlpha> m_vCountFade;
    Ref<engine::TweenAlpha> m_vBackFade;
    Ref<engine::Object> m_vAILabel;
    Ref<engine::Object> m_vTitle;
    std::vector<Ref<engine::Object>> m_vNumber;
    Ref<JQ_TimerCtrl> m_vTimerCtrl;
    float m_fMaxTime = 3.0f;
};
