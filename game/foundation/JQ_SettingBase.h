#pragma once

#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_OptionAttribute.h"

namespace engine {
class TouchCollider;
}

// The option groups of a settings window and the handlers that the window's buttons,
// sliders and toggles call; each forwards to its group.
class JQ_SettingBase : public JQ_Component {
    ENGINE_CLASS(JQ_SettingBase, JQ_Component)
public:
    void GraphicQualityDecrease();
    void GraphicQualityChange();
    void GraphicQualityIncrease();
    // The collider of the close button is turned off and on again, so it takes the
    // next touch after the costly change.
    void GraphicQualityApply(Ref<engine::TouchCollider> vCloseCollider);
    void SuppressionAutoUsePotionChange();
    void SuppressionAutoUsePotionIncrease();
    void SuppressionAutoUsePotionDecrease();
    void BattleFieldAutoUsePotionChange();
    void BattleFieldAutoUsePotionIncrease();
    void BattleFieldAutoPotionDecrease();
    void HelmetHide();
    void Controller();
    void RealTimeDuelInvite();
    void ShowNaverCafeApp();
    void GameSoundChange();
    void GameSoundIncrease();
    void GameSoundDecrease();

    void BgmDecrease();
    void BgmChange();
    void BgmIncrease();
    void SoundDecrease();
    void SoundChange();
    void SoundIncrease();
    void ChangeVibration();
    void ChangeAutoExpeditionVibration();
    void ChangeScreenAutoOFF();

    void ChangeLanguage();

    void CustomerCenterLink(Ref<JQ_UrlCtrl> vURL);
    // Closing the coupon page reloads the mailbox.
    void CouponRegist(Ref<JQ_UrlCtrl> vURL);
    void UseCacheChange();
    void UseCacheDeleteMessageBox();
    void UseCacheDeleteCheck(bool bDelete);
    void IsYetReady();
    void RefreshMail();

protected:
    JQ_GameSetup m_vGameSetup;
    JQ_DeviceSetup m_vDeviceSetup;
    JQ_LanguageSetup m_vLanguageSetup;
    JQ_GeneralCheck m_vGeneralCheckup;
};
