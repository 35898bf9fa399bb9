#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Panel;
} // namespace engine

// The popup beside the gold-penalty buff icon: the time the penalty still runs, the
// reduction rate, and a button that removes it for odin.
class JQ_GoldDebuffCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_GoldDebuffCtrl, JQ_Component)
public:
    void UpdateTimer();
    // Reads the price and fills the explanation.
    void ResetInfo();
    void OnClickDeletePenaltyButton();
    // The removal call has finished.
    void DoPopupClose();

    void a_fDebuffRemainTime(float fTime) { m_fDebuffRemainTime = fTime; }
    int a_iCost() const { return m_iCost; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    int m_iCost = -1;
    float m_fDebuffRemainTime = 0.0f;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::Label> m_vTimeLabel;
    Ref<engine::Object> m_vAskScreen;
    Ref<engine::Label> m_vAskTimeLabel;
    Ref<engine::Label> m_vCostLabel;
    Ref<engine::Label> m_vExplainLabel;
    Ref<engine::Object> m_vAsk;
};
