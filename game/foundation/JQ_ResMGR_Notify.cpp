// Local notifications and application pause: two reminders wait on the device while
// the player is away.

#include "engine/device/LocalNotifications.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/ui/JQ_UIBase.h"

namespace {

constexpr const char* kSmallIcon = "push_icon";

} // namespace

void JQ_ResMGR::SetAlarm(const std::string& strTextKey, int iMessageID, std::int64_t lTime)
{
    engine::LocalNotification vNotification;
    vNotification.id = iMessageID;
    vNotification.delaySeconds = lTime;
    vNotification.message = engine::Localization::Get(strTextKey);
    // A clear background, no sound or vibration, the light on.
    vNotification.red = 0;
    vNotification.green = 0;
    vNotification.blue = 0;
    vNotification.alpha = 0;
    vNotification.sound = false;
    vNotification.vibrate = false;
    vNotification.lights = true;
    vNotification.smallIcon = kSmallIcon;
    vNotification.delivery = engine::NotificationDelivery::Inexact;
    engine::LocalNotifications::Instance().Schedule(vNotification);
}

void JQ_ResMGR::CancelAlarm(int iMessageID)
{
    engine::LocalNotifications::Instance().Cancel(iMessageID);
}

void JQ_ResMGR::CancelAlarm()
{
    CancelAlarm(m_iLocalNoti24H);
    CancelAlarm(m_iLocalNoti6H);
}

void JQ_ResMGR::SetLocalNotification()
{
    CancelAlarm();
    SetAlarm(m_strLocalNoti24H, m_iLocalNoti24H, m_lLocalNotiTime24H);
    SetAlarm(m_strLocalNoti6H, m_iLocalNoti6H, m_lLocalNotiTime6H);
}

void JQ_ResMGR::OnPause(bool bPaused)
{
    JQ_SimpleMGR::OnPause(bPaused);
    if (!bPaused) {
        // Reconnecting is the screens' and the network controller's work.
        CancelAlarm();
        return;
    }
    if (JQ_UIBase::a_bCanWaitForNET()) {
        if (auto vCurrentUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
            vCurrentUI->BeginNetworkWaitUI();
        }
    }
    if (m_vNetworkCtrl) {
        m_vNetworkCtrl->CloseAllForPauseAPP();
    }
    SetLocalNotification();
}
