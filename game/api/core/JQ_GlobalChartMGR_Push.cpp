/*
 * Registers the device's push token with the game server. InitFCM subscribes to the token service,
 * after a dependency repair if one is needed, and OnTokenReceived sends each token that arrives
 * together with the account's serial number and the system language. The subscription id lives in
 * the chart manager, so a repeated start can replace the earlier subscription.
 */
#include <cstdint>

#include "engine/core/Text.h"
#include "engine/device/PushToken.h"
#include "engine/device/SystemLanguage.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"

void JQ_GlobalChartMGR::InitFCM()
{
    auto& vPush = engine::PushToken::Instance();
    const Ref<JQ_GlobalChartMGR> vSelf = SelfAs<JQ_GlobalChartMGR>();
    // Shared by the direct path and the repair path. It captures a Ref, not the manager itself,
    // since the repair can end after the manager is destroyed.
    auto fSubscribe = [vSelf] {
        auto vMGR = vSelf.TryLock();
        if (!vMGR || vMGR->IsDestroyed()) {
            return;
        }
        auto& vService = engine::PushToken::Instance();
        // A second start (a new login) replaces the first subscription rather than
        // registering every token twice.
        if (vMGR->m_iTokenSubscription != 0) {
            vService.Unsubscribe(vMGR->m_iTokenSubscription);
        }
        // The subscription can deliver long after this call, so liveness is checked again for each
        // token.
        vMGR->m_iTokenSubscription = vService.Subscribe([vSelf](const std::string& strToken) {
            if (auto vLive = vSelf.TryLock(); vLive && !vLive->IsDestroyed()) {
                vLive->OnTokenReceived(strToken);
            }
        });
    };
    if (vPush.CheckDependencies() == engine::DependencyStatus::Available) {
        fSubscribe();
        return;
    }
    vPush.FixDependencies([fSubscribe] {
        // If the repair did not help, nothing is subscribed and no message appears; the login does
        // not depend on it.
        if (engine::PushToken::Instance().CheckDependencies() == engine::DependencyStatus::Available) {
            fSubscribe();
        }
    });
}

void JQ_GlobalChartMGR::OnTokenReceived(std::string strToken)
{
    auto vAccountCtrl = a_vAccountCtrl();
    // Without an account controller the token is still sent, with serial number 0.
    const std::int64_t lAccNo = vAccountCtrl ? vAccountCtrl->a_lSerialNO() : 0;
    const auto iLangCode = static_cast<int>(engine::SystemLanguage::Instance().Get());
    // The token is free text from the service: encoded so that it cannot reshape the query.
    StartRoutine(JQ_APICtrl::ExecAPI(JQ_API::jq_fcm, nullptr,
                                     {Value(lAccNo), Value(engine::UrlEncode(strToken)), Value(iLangCode)}));
}
