#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

class JQ_TimerCtrl;

// The waiting popup shown before a channel change and at the end of a fight: a message
// with the seconds left and the callbacks that run when the wait ends. While it exists
// the stick ignores the keyboard.
class JQ_ChannelWaitingCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ChannelWaitingCtrl, JQ_Component)
public:
    enum class JQ_Button : std::int32_t { Cancel = 0, OK = 1, Count = 2 };

    void ResetData(const std::string& strKey, std::vector<Shared<Callback>> vEvent);
    // The same, showing only that button.
    void ResetData(const std::string& strKey, std::vector<Shared<Callback>> vEvent, JQ_Button eButton);
    // The message with the timer's whole period.
    void ResetLabel();
    void OnDelegate();
    // None when the array is missing or too short.
    Ref<engine::Object> GetButton(JQ_Button eButton);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    std::string m_strKey;
    std::vector<Shared<Callback>> m_vDelegate;
    std::vector<Ref<engine::Object>> m_vButton;
    Ref<JQ_TimerCtrl> m_vTimer;
    Ref<engine::Label> m_vMsgLabel;
};
