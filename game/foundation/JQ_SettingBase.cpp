/*
 * Gives a settings window one flat set of methods and passes nearly all of them straight to four
 * helper members, for game, device, language and general matters, which do the work. This class
 * adds little of its own: it hands itself to helpers that need a way back, toggles a collider
 * after a quality change, and starts the mail refresh. The helpers are described as fields next to
 * the methods.
 */
#include "game/foundation/JQ_SettingBase.h"

#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_UrlCtrl.h"
#include "game/ui/JQ_UIBase.h"

// The entries repeat the member names of the class, so adding, renaming or removing a described
// member means changing this list too.
ENGINE_DESCRIBE(JQ_SettingBase, FIELD(m_vGameSetup), FIELD(m_vDeviceSetup), FIELD(m_vLanguageSetup),
                FIELD(m_vGeneralCheckup), METHOD(GraphicQualityDecrease), METHOD(GraphicQualityChange),
                METHOD(GraphicQualityIncrease), METHOD(GraphicQualityApply),
                METHOD(SuppressionAutoUsePotionChange), METHOD(SuppressionAutoUsePotionIncrease),
                METHOD(SuppressionAutoUsePotionDecrease), METHOD(BattleFieldAutoUsePotionChange),
                METHOD(BattleFieldAutoUsePotionIncrease), METHOD(BattleFieldAutoPotionDecrease),
                METHOD(HelmetHide), METHOD(Controller), METHOD(RealTimeDuelInvite), METHOD(ShowNaverCafeApp),
                METHOD(GameSoundChange), METHOD(GameSoundIncrease), METHOD(GameSoundDecrease),
                METHOD(BgmDecrease), METHOD(BgmChange), METHOD(BgmIncrease), METHOD(SoundDecrease),
                METHOD(SoundChange), METHOD(SoundIncrease), METHOD(ChangeVibration),
                METHOD(ChangeAutoExpeditionVibration), METHOD(ChangeScreenAutoOFF), METHOD(ChangeLanguage),
                METHOD(CustomerCenterLink), METHOD(CouponRegist), METHOD(UseCacheChange),
                METHOD(UseCacheDeleteMessageBox), METHOD(UseCacheDeleteCheck), METHOD(IsYetReady),
                METHOD(RefreshMail))

void JQ_SettingBase::GraphicQualityDecrease()
{
    m_vGameSetup.GraphicQualityDecrease();
}

void JQ_SettingBase::GraphicQualityChange()
{
    m_vGameSetup.GraphicQualityChange();
}

void JQ_SettingBase::GraphicQualityIncrease()
{
    m_vGameSetup.GraphicQualityIncrease();
}

void JQ_SettingBase::GraphicQualityApply(Ref<engine::TouchCollider> vCloseCollider)
{
    m_vGameSetup.GraphicQualityApply();
    // The collider ends up enabled whatever it was before. For one that was already enabled the
    // two calls change nothing in the end, so only the switching itself matters, and dropping the
    // first call would lose it.
    if (vCloseCollider) {
        vCloseCollider->SetEnabled(false);
        vCloseCollider->SetEnabled(true);
    }
}

void JQ_SettingBase::SuppressionAutoUsePotionChange()
{
    m_vGameSetup.SuppressionAutoUsePotionChange();
}

void JQ_SettingBase::SuppressionAutoUsePotionIncrease()
{
    m_vGameSetup.SuppressionAutoUsePotionIncrease();
}

void JQ_SettingBase::SuppressionAutoUsePotionDecrease()
{
    m_vGameSetup.SuppressionAutoUsePotionDecrease();
}

void JQ_SettingBase::BattleFieldAutoUsePotionChange()
{
    m_vGameSetup.BattleFieldAutoUsePotionChange();
}

void JQ_SettingBase::BattleFieldAutoUsePotionIncrease()
{
    m_vGameSetup.BattleFieldAutoUsePotionIncrease();
}

// Spelled without the "Use" of its two siblings, here, in the list above and in the helper, so a
// rename has to touch all three places.
void JQ_SettingBase::BattleFieldAutoPotionDecrease()
{
    m_vGameSetup.BattleFieldAutoPotionDecrease();
}

void JQ_SettingBase::HelmetHide()
{
    m_vGameSetup.HelmetHide();
}

void JQ_SettingBase::Controller()
{
    m_vGameSetup.Controller();
}

void JQ_SettingBase::RealTimeDuelInvite()
{
    m_vGameSetup.RealTimeDuelInvite();
}

void JQ_SettingBase::ShowNaverCafeApp()
{
    // The one forward whose helper method has a different name.
    m_vGameSetup.ControlNaverCafeApp();
}

void JQ_SettingBase::GameSoundChange()
{
    // Game sound goes to the game setup, while Bgm and Sound below go to the device setup.
    m_vGameSetup.GameSoundChange();
}

void JQ_SettingBase::GameSoundIncrease()
{
    m_vGameSetup.GameSoundIncrease();
}

void JQ_SettingBase::GameSoundDecrease()
{
    m_vGameSetup.GameSoundDecrease();
}

void JQ_SettingBase::BgmDecrease()
{
    m_vDeviceSetup.BgmDecrease();
}

void JQ_SettingBase::BgmChange()
{
    m_vDeviceSetup.BgmChange();
}

void JQ_SettingBase::BgmIncrease()
{
    m_vDeviceSetup.BgmIncrease();
}

void JQ_SettingBase::SoundDecrease()
{
    m_vDeviceSetup.SoundDecrease();
}

void JQ_SettingBase::SoundChange()
{
    m_vDeviceSetup.SoundChange();
}

void JQ_SettingBase::SoundIncrease()
{
    m_vDeviceSetup.SoundIncrease();
}

void JQ_SettingBase::ChangeVibration()
{
    m_vDeviceSetup.ChangeVibration();
}

void JQ_SettingBase::ChangeAutoExpeditionVibration()
{
    m_vDeviceSetup.ChangeAutoExpeditionVibration();
}

void JQ_SettingBase::ChangeScreenAutoOFF()
{
    m_vDeviceSetup.ChangeScreenAutoOFF();
}

void JQ_SettingBase::ChangeLanguage()
{
    m_vLanguageSetup.ChangeLanguage();
}

void JQ_SettingBase::CustomerCenterLink(Ref<JQ_UrlCtrl> vURL)
{
    m_vGeneralCheckup.CustomerCenterLink(vURL);
}

void JQ_SettingBase::CouponRegist(Ref<JQ_UrlCtrl> vURL)
{
    // RefreshMail goes along as a callback, so the helper can have the mail loaded again without
    // knowing how that is done.
    m_vGeneralCheckup.CouponRegist(vURL,
                                   {ENGINE_CALLBACK(SelfAs<JQ_SettingBase>(), JQ_SettingBase, RefreshMail)});
}

void JQ_SettingBase::UseCacheChange()
{
    m_vGeneralCheckup.UseCacheChange(SelfAs<JQ_SettingBase>());
}

void JQ_SettingBase::UseCacheDeleteMessageBox()
{
    m_vGeneralCheckup.UseCacheDeleteMessageBox(SelfAs<JQ_SettingBase>());
}

void JQ_SettingBase::UseCacheDeleteCheck(bool bDelete)
{
    // Yes and no are both passed on; what happens on false is decided in the helper.
    m_vGeneralCheckup.UseCacheDeleteCheck(bDelete);
}

void JQ_SettingBase::IsYetReady()
{
    // The message belongs to the current screen, not to this object, so without a current screen
    // the call does nothing.
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI()) {
        vCurrent->IsYetReady();
    }
}

void JQ_SettingBase::RefreshMail()
{
    // A missing manager gives a null account below, so one test covers both cases and the refresh
    // is silently skipped.
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // The account outlives the settings window that asked.
    if (auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr) {
        // The load is started but not awaited: the new mail is not there yet when RefreshMail
        // returns.
        vAccount->StartRoutine(vAccount->DoAPI_LOAD_MAIL(nullptr));
    }
}
