#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Localize;
}

class JQ_TimerCtrl;

// Kind of mail the notice tells about.
enum class JQ_MailPreviewMsgType : std::int32_t {
    None = 0,
    Event = 1,
    Package = 2,
    Complex = 3,
};

// The short notice under the top bar's mail button that mail has arrived.
class JQ_MailPreviewMsgCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MailPreviewMsgCtrl, JQ_SimpleComp)
public:
    // None removes the notice; any other kind shows its text for fExposeTime seconds
    // and clears the account's pending notice kind.
    void ResetCTRL(int eTYPE, float fExposeTime);
    void ResetLabel();

    JQ_MailPreviewMsgType a_eTYPE() const { return m_eTYPE; }

private:
    JQ_MailPreviewMsgType m_eTYPE = JQ_MailPreviewMsgType::None;
    Ref<engine::Localize> m_vMSG;
    Ref<JQ_TimerCtrl> m_vTimer;
};
