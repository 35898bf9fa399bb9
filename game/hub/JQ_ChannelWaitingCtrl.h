#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

// The waiting popup shown before a channel change and at the end of a fight: a message
// with the seconds left and the callbacks that run when the wait ends.
class JQ_ChannelWaitingCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ChannelWaitingCtrl, JQ_Component)
public:
    enum class JQ_Button : std::int32_t { Cancel = 0, OK = 1, Count = 2 };

    void ResetData(const std::string& strKey, std::vector<Shared<Callback>> vEvent);
    // The same, showing only that button.
    void ResetData(const std::string& strKey, std::vector<Shared<Callback>> vEvent, JQ_Button eButton);
    void OnDelegate();
};
