/*
 * Runs a waiting popup that counts down in a message and holds the callbacks for the end of the
 * wait. ResetData stores the message key and callbacks and shows the timer's full period; from
 * then on each frame writes the time left while some remains. The callbacks run through
 * OnDelegate, which the frame update does not call.
 */
#include "game/hub/JQ_ChannelWaitingCtrl.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/hud/JQ_JoystickCtrl.h"

ENGINE_DESCRIBE(JQ_ChannelWaitingCtrl, FIELD(m_strKey), FIELD(m_vButton), FIELD(m_vTimer), FIELD(m_vMsgLabel),
                METHOD(OnDelegate), METHOD(ResetLabel))

namespace {

std::string WaitingText(const std::string& strKey, float fSeconds)
{
    // Whole seconds, cut down: 0.4 left reads 0.
    return engine::Format(engine::Localization::Get(strKey), static_cast<int>(fSeconds));
}

} // namespace

void JQ_ChannelWaitingCtrl::OnCreate()
{
    JQ_Component::OnCreate();
    // The keys would move the character behind the popup.
    JQ_JoystickCtrl::a_bEnableKeyINPUT(false);
}

void JQ_ChannelWaitingCtrl::OnDestroy()
{
    JQ_Component::OnDestroy();
    // Pairs with OnCreate; without it the keys would stay off after the popup is gone.
    JQ_JoystickCtrl::a_bEnableKeyINPUT(true);
}

void JQ_ChannelWaitingCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    // The key is empty until one is set, and there is no message to format before that.
    if (m_strKey.empty() || !m_vMsgLabel || !m_vTimer) {
        return;
    }
    const float fRemain = m_vTimer->a_vTimer().a_fRemainTime();
    // At zero nothing more is written, so the last text stays.
    if (fRemain > 0.0f) {
        m_vMsgLabel->SetText(WaitingText(m_strKey, fRemain));
    }
}

void JQ_ChannelWaitingCtrl::ResetLabel()
{
    if (m_strKey.empty() || !m_vMsgLabel || !m_vTimer) {
        return;
    }
    m_vMsgLabel->SetText(WaitingText(m_strKey, m_vTimer->a_vTimer().a_fTime()));
}

void JQ_ChannelWaitingCtrl::ResetData(const std::string& strKey, std::vector<Shared<Callback>> vEvent)
{
    m_strKey = strKey;
    m_vDelegate = std::move(vEvent);
    ResetLabel();
}

void JQ_ChannelWaitingCtrl::ResetData(const std::string& strKey, std::vector<Shared<Callback>> vEvent,
                                      JQ_Button eButton)
{
    // All buttons go off first, so an index past the array leaves none showing.
    for (const auto& vButton : m_vButton) {
        if (vButton) {
            vButton->SetActive(false);
        }
    }
    if (auto vShown = GetButton(eButton)) {
        vShown->SetActive(true);
    }
    ResetData(strKey, std::move(vEvent));
}

void JQ_ChannelWaitingCtrl::OnDelegate()
{
    ExecDelegates(m_vDelegate);
}

Ref<engine::Object> JQ_ChannelWaitingCtrl::GetButton(JQ_Button eButton)
{
    const auto iIndex = static_cast<std::size_t>(eButton);
    return iIndex < m_vButton.size() ? m_vButton[iIndex] : nullptr;
}
