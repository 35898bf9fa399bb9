#pragma once

#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_TwoWayGaugeCtrl;

// An animated bar for a value between 0 and 1, drawn as stacked step sprites (the
// lowest first). It glides to a new target and runs callback lists when it rises,
// falls, changes step or crosses its high or low threshold.
class JQ_GaugeCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_GaugeCtrl, JQ_Component)
public:
    // One frame of the glide towards the target.
    virtual void UpdateUI();
    // Lands on the target, then runs the callbacks.
    virtual void ExitChange(const std::vector<Shared<Callback>>& vDelegates);
    // Sets the target (clamped to 0..1; the same target again does nothing) and runs
    // the callbacks; bApplyNow also shows it at once.
    virtual void ApplyValue(const std::vector<Shared<Callback>>& vDelegates, float fValue, bool bApplyNow);
    // Draws the amount: which step sprite shows and how full it is.
    virtual void ResetAmount(float fAmount, bool bExecStepDelegates);
    virtual void CheckValue();
    // The number of step sprites, at least 1.
    virtual int GetStepCount();
    virtual void InitGauge(Ref<JQ_GaugeCtrl> vCtrl);
    virtual void ResetGauge(Ref<JQ_GaugeCtrl> vCtrl);
    // Jumps to the value.
    virtual void InitValue(float fValue);
    // Glides to the value.
    virtual void ResetValue(float fValue);
    // A key of the table, or a plain name shown as it is.
    virtual void ResetNameKEY(const std::string& strNameKEY);
    virtual void ResetValueUI(int iValue);
    virtual void ResetValueUI(int iValue, int iMaxValue);

    float a_fAmount() const { return m_fAmount; }
    float a_fValue() const { return m_fValue; }
    int a_iStep() const { return m_iStep; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Ref<JQ_TwoWayGaugeCtrl> m_vTwoWayGaugeCtrl;
    std::vector<Shared<Callback>> m_vOnEnterDown;
    std::vector<Shared<Callback>> m_vOnEnterUp;
    std::vector<Shared<Callback>> m_vOnExitDown;
    std::vector<Shared<Callback>> m_vOnExitUp;
    std::vector<Shared<Callback>> m_vOnEnterHigh;
    std::vector<Shared<Callback>> m_vOnExitHigh;
    std::vector<Shared<Callback>> m_vOnEnterLow;
    std::vector<Shared<Callback>> m_vOnExitLow;
    std::vector<Shared<Callback>> m_vOnInitValue;
    std::vector<Shared<Callback>> m_vOnStepDown;
    std::vector<Shared<Callback>> m_vOnStepUp;
    std::vector<Ref<engine::Sprite>> m_vGaugeUI;
    Ref<engine::Label> m_vAmountUI;
    Ref<engine::Label> m_vValueUI;
    Ref<engine::Label> m_vNameUI;
    Ref<engine::Label> m_vStepUI;
    float m_fDownSpeed = 1.0f;
    float m_fUpSpeed = 1.0f;
    float m_fHigh = 1.0f;
    float m_fLow = 0.0f;
    float m_fAmount = 0.0f;
    bool m_bHigh = false;
    bool m_bLow = false;
    // -1 so that the first target always applies.
    float m_fValue = -1.0f;
    int m_iStep = 0;
    Ref<engine::Localize> m_vNameKEY;
};
