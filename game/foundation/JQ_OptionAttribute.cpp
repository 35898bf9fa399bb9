/*
 * Connects the widgets of the settings window to the values kept by JQ_ResMGR. Each Reset loads
 * stored values into the widgets, and where a slider may settle on another value, the value shown
 * is written back. Step buttons move a slider and then call the same change method that handles a
 * direct move, which stores the value and updates its label. Graphics quality is the exception: a
 * change is only previewed until it is applied. The language and general tabs also reach the
 * current screen, to refresh channel labels, open links and show message boxes.
 */
#include "game/foundation/JQ_OptionAttribute.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/ListenerVolume.h"
#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/device/CommunitySite.h"
#include "engine/device/Display.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SettingBase.h"
#include "game/foundation/JQ_UrlCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/hud/JQ_PotionCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_TopMenuCtrl.h"

ENGINE_DESCRIBE(JQ_GameSetup, FIELD(m_GraphicQualitySlider), FIELD(m_QualityLevel), FIELD(m_QualityApplys),
                FIELD(m_SuppressionAutoUsePotionSlider), FIELD(m_SuppressionAutoUsePotionLevel),
                FIELD(m_BattleFieldAutoUsePotionSlider), FIELD(m_BattleFieldAutoUsePotionLevel),
                FIELD(m_HelmetHide), FIELD(m_RealTimeDuelInvite), FIELD(m_ControlFixed),
                FIELD(m_GameSoundSlider), FIELD(m_GameSoundVolume), FIELD(m_NaverCafeApp),
                FIELD(m_NaverCafeCheck))
ENGINE_DESCRIBE(JQ_DeviceSetup, FIELD(m_BGMSlider), FIELD(m_BGMLabel), FIELD(m_SoundSlider),
                FIELD(m_SoundLabel), FIELD(m_Vibration), FIELD(m_AutoExpeditionVibration),
                FIELD(m_ScreenAutoOff))
ENGINE_DESCRIBE(JQ_LanguageSetup, FIELD(m_LanguageType))
ENGINE_DESCRIBE(JQ_GeneralCheck, FIELD(m_CouponButton), FIELD(m_ClientINFOs), FIELD(m_UseCacheToggle))

namespace {

// The graphics quality levels of the display, lowest first.
constexpr std::array<const char*, 5> kQualityNames = {"lowest", "low", "medium", "high", "highest"};
// One press moves the volume by one percent, since the slider runs from 0 to 1.
constexpr float kGameSoundInterval = 0.01f;

void SetText(const Ref<engine::Label>& vLabel, std::string strText)
{
    if (vLabel) {
        vLabel->SetText(std::move(strText));
    }
}

std::string PercentText(int iValue)
{
    return engine::ToText(iValue) + "%";
}

// The slider covers 0 to 50 percent.
int PotionPercent(float fSlider)
{
    // Rounding to a whole slider percent first removes float noise before the halving. A slider at
    // 0.5 becomes 50 and then 25 percent; a full slider gives 50.
    return engine::SnappedTrunc(engine::RoundHalfEven(fSlider * 100.0f) * 0.5f);
}

} // namespace

// Sliders.

float JQ_OptionAttribute::GetSliderValue(int iLevel)
{
    // The clamp keeps a bad stored level inside the table: -3 reads entry 0 and 9 reads entry 4.
    return m_fSliderValue[static_cast<std::size_t>(std::clamp(iLevel, 0, 4))];
}

int JQ_OptionAttribute::GetSliderLevel(float fValue)
{
    for (std::size_t i = 0; i < m_fSliderValue.size(); ++i) {
        // Steps are matched with a small tolerance because added float steps rarely land exactly.
        // A value between two steps matches none and gives level 0, not the nearest level.
        if (std::fabs(m_fSliderValue[i] - fValue) < 1e-4f) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void JQ_OptionAttribute::MoveSlider(const Ref<engine::Slider>& vSlider, float fStep)
{
    if (vSlider) {
        // The result is held in range, so pressing on at either end changes nothing. The step
        // methods call their change method themselves after this.
        vSlider->SetValueSilently(std::clamp(vSlider->Value() + fStep, 0.0f, 1.0f));
        vSlider->ForceUpdate();
    }
}

// Game tab.

void JQ_GameSetup::Reset()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    if (m_GraphicQualitySlider) {
        m_GraphicQualitySlider->SetValueSilently(GetSliderValue(std::max(0, vResMGR->a_GraphicQuality())));
        m_GraphicQualitySlider->ForceUpdate();
        // The level is read back from the slider, not reused from the setting, so that the stored
        // value, the display and the label all agree with what the slider shows.
        const int iLevel = GetSliderLevel(m_GraphicQualitySlider->Value());
        vResMGR->a_GraphicQuality(iLevel);
        engine::Display::Instance().SetQualityLevel(iLevel, true);
        ShowQualityName(iLevel);
        // The display has just been given this level, so there is no change waiting to be applied.
        ShowApply(false);
    }
    const auto ResetPotion = [](const Ref<engine::Slider>& vSlider, const Ref<engine::Label>& vLabel,
                                double dPercent) {
        // Without a slider the stored percentage is returned untouched, so the write-back by the
        // caller changes nothing.
        if (!vSlider) {
            return dPercent;
        }
        // The inverse of PotionPercent, as the slider's full length stands for 50 percent: a
        // stored 30 puts it at 0.6, and reading 0.6 back gives 30 again.
        vSlider->SetValueSilently(static_cast<float>(dPercent / 100.0 * 2.0));
        vSlider->ForceUpdate();
        const int iPercent = engine::SnappedCeil(vSlider->Value() * 100.0f * 0.5f);
        SetText(vLabel, PercentText(iPercent));
        return static_cast<double>(iPercent);
    };
    vResMGR->a_SubjugateAutoUsePotion(ResetPotion(m_SuppressionAutoUsePotionSlider,
                                                  m_SuppressionAutoUsePotionLevel,
                                                  vResMGR->a_SubjugateAutoUsePotion()));
    vResMGR->a_BattleFieldAutoUsePotion(ResetPotion(m_BattleFieldAutoUsePotionSlider,
                                                    m_BattleFieldAutoUsePotionLevel,
                                                    vResMGR->a_BattleFieldAutoUsePotion()));
    if (m_HelmetHide) {
        m_HelmetHide->Set(vResMGR->a_HelmetHide() != 0, true);
    }
    if (m_RealTimeDuelInvite) {
        m_RealTimeDuelInvite->Set(vResMGR->a_bRealtimeDuelInvite(), true);
    }
    if (m_ControlFixed) {
        m_ControlFixed->Set(vResMGR->a_ControllerFixed(), true);
    }
    if (m_GameSoundSlider) {
        // The volume is stored as a whole percentage and the slider takes a fraction, so 70
        // becomes 0.7.
        m_GameSoundSlider->SetValueSilently(static_cast<float>(vResMGR->a_iGameSoundVolume()) / 100.0f);
        m_GameSoundSlider->ForceUpdate();
        SetText(m_GameSoundVolume, PercentText(vResMGR->a_iGameSoundVolume()));
    }
}

std::string JQ_GameSetup::GetGraphicQualityKEY(int iLevel)
{
    // Level 2 gives "text_key_ui_graphicquality_medium"; a level outside the table is clamped, so
    // 7 gives the "highest" key.
    return engine::Format("text_key_ui_graphicquality_{0}",
                          kQualityNames[static_cast<std::size_t>(std::clamp(iLevel, 0, 4))]);
}

void JQ_GameSetup::ShowQualityName(int iLevel)
{
    SetText(m_QualityLevel, engine::Localization::Get(GetGraphicQualityKEY(iLevel)));
}

void JQ_GameSetup::ShowApply(bool bShow)
{
    // The two entries are opposites: the first is shown while a change waits to be applied, the
    // second when none does. A list with fewer entries is accepted.
    if (m_QualityApplys.size() > 0) {
        SetActive(m_QualityApplys[0], bShow);
    }
    if (m_QualityApplys.size() > 1) {
        SetActive(m_QualityApplys[1], !bShow);
    }
}

void JQ_GameSetup::GraphicQualityDecrease()
{
    MoveSlider(m_GraphicQualitySlider, -m_fSliderInterval);
    GraphicQualityChange();
}

void JQ_GameSetup::GraphicQualityIncrease()
{
    MoveSlider(m_GraphicQualitySlider, m_fSliderInterval);
    GraphicQualityChange();
}

void JQ_GameSetup::GraphicQualityChange()
{
    if (!m_GraphicQualitySlider) {
        return;
    }
    const int iLevel = GetSliderLevel(m_GraphicQualitySlider->Value());
    ShowQualityName(iLevel);
    // Compared with the level the display runs at now, so moving the slider back to that level
    // withdraws the offer to apply. Nothing is stored here.
    ShowApply(iLevel != engine::Display::Instance().QualityLevel());
}

void JQ_GameSetup::GraphicQualityApply()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!m_GraphicQualitySlider || !vResMGR) {
        return;
    }
    ShowApply(false);
    const int iLevel = GetSliderLevel(m_GraphicQualitySlider->Value());
    // The setting and the display change together. If one were left out, the next Reset would
    // bring back the other level or the preview would still report a difference.
    vResMGR->a_GraphicQuality(iLevel);
    engine::Display::Instance().SetQualityLevel(iLevel, true);
}

// Common path of both potion sliders. The store argument is a plain function pointer, so the
// lambdas passed in cannot capture anything and get the manager and the percentage as arguments.
void JQ_GameSetup::ApplyAutoPotion(const Ref<engine::Slider>& vSlider, const Ref<engine::Label>& vLabel,
                                   void (*store)(JQ_ResMGR& vResMGR, int iPercent))
{
    // The lock keeps the manager alive while store works on a plain reference to it.
    auto vResMGR = JQ_ResMGR::a_inst().TryLock();
    if (!vSlider || !vResMGR) {
        return;
    }
    const int iPercent = PotionPercent(vSlider->Value());
    store(*vResMGR, iPercent);
    SetText(vLabel, PercentText(iPercent));
    // Comes after the store call, so that the label on the play screen is refreshed with the new
    // limit already in place.
    ResetPlayPotionLabel();
}

void JQ_GameSetup::SuppressionAutoUsePotionChange()
{
    ApplyAutoPotion(m_SuppressionAutoUsePotionSlider, m_SuppressionAutoUsePotionLevel,
                    [](JQ_ResMGR& vResMGR, int iPercent) {
                        // The current value is set first and then saved, so the running game and
                        // the saved setting get the same percentage.
                        vResMGR.a_SubjugateAutoUsePotion(iPercent);
                        vResMGR.SaveSuppressionAutoUsePotionValue(iPercent);
                    });
}

void JQ_GameSetup::SuppressionAutoUsePotionIncrease()
{
    // The label moves by half the slider step, as the full slider is 50 percent: a step of 0.02
    // would be 1 percent.
    MoveSlider(m_SuppressionAutoUsePotionSlider, m_fAutoPotionSliderInterval);
    SuppressionAutoUsePotionChange();
}

void JQ_GameSetup::SuppressionAutoUsePotionDecrease()
{
    MoveSlider(m_SuppressionAutoUsePotionSlider, -m_fAutoPotionSliderInterval);
    SuppressionAutoUsePotionChange();
}

void JQ_GameSetup::BattleFieldAutoUsePotionChange()
{
    ApplyAutoPotion(m_BattleFieldAutoUsePotionSlider, m_BattleFieldAutoUsePotionLevel,
                    [](JQ_ResMGR& vResMGR, int iPercent) {
                        vResMGR.a_BattleFieldAutoUsePotion(iPercent);
                        vResMGR.SaveBattleFieldAutoUsePotionValue(iPercent);
                    });
}

void JQ_GameSetup::BattleFieldAutoUsePotionIncrease()
{
    MoveSlider(m_BattleFieldAutoUsePotionSlider, m_fAutoPotionSliderInterval);
    BattleFieldAutoUsePotionChange();
}

void JQ_GameSetup::BattleFieldAutoPotionDecrease()
{
    MoveSlider(m_BattleFieldAutoUsePotionSlider, -m_fAutoPotionSliderInterval);
    BattleFieldAutoUsePotionChange();
}

void JQ_GameSetup::ResetPlayPotionLabel()
{
    // On a screen other than the play screen the cast gives null and the refresh ends here; the
    // stored value is already set by then.
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vPanel = vPlayUI ? vPlayUI->a_vGamePanel() : nullptr;
    if (auto vPotion = vPanel ? vPanel->a_vPotionCtrl() : nullptr) {
        vPotion->ResetAutoPotionLimitLabel();
    }
}

void JQ_GameSetup::HelmetHide()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (m_HelmetHide && vResMGR) {
        // The setting is a number, so the toggle is stored as 1 or 0 and Reset reads back anything
        // but 0 as on.
        vResMGR->a_HelmetHide(m_HelmetHide->Value() ? 1 : 0);
    }
}

void JQ_GameSetup::RealTimeDuelInvite()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (m_RealTimeDuelInvite && vResMGR) {
        vResMGR->a_bRealtimeDuelInvite(m_RealTimeDuelInvite->Value());
    }
}

void JQ_GameSetup::Controller()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!m_ControlFixed || !vResMGR) {
        return;
    }
    vResMGR->a_ControllerFixed(m_ControlFixed->Value());
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (auto vStick = vPlayUI ? vPlayUI->a_vJoystickCtrl() : nullptr) {
        // A stick on the current play screen takes the new mode at once; elsewhere the stored
        // setting is all that changes.
        vStick->ResetStickFixed(m_ControlFixed->Value());
    }
}

void JQ_GameSetup::GameSoundChange()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!m_GameSoundSlider || !vResMGR) {
        return;
    }
    const float fValue = m_GameSoundSlider->Value();
    // The setting and the label hold a whole percentage, while the listener gets the slider's
    // fraction directly: 0.7 is stored as 70 and heard as 0.7.
    const int iVolume = engine::SnappedTrunc(fValue * 100.0f);
    vResMGR->a_iGameSoundVolume(iVolume);
    engine::SetListenerVolume(fValue);
    SetText(m_GameSoundVolume, PercentText(iVolume));
}

void JQ_GameSetup::GameSoundIncrease()
{
    MoveSlider(m_GameSoundSlider, kGameSoundInterval);
    GameSoundChange();
}

void JQ_GameSetup::GameSoundDecrease()
{
    MoveSlider(m_GameSoundSlider, -kGameSoundInterval);
    GameSoundChange();
}

void JQ_GameSetup::ControlNaverCafeApp()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    // Flips the stored choice instead of reading a widget, so each call reverses the last one, and
    // the check mark is then set from the stored value.
    vResMGR->a_iNaverCafeApp(vResMGR->a_iNaverCafeApp() != 0 ? 0 : 1);
    vResMGR->SaveNaverCafeApp();
    SetActive(m_NaverCafeCheck, vResMGR->a_iNaverCafeApp() != 0);
    auto& vSite = engine::CommunitySite::Instance();
    // Whether the widget is used is asked after the flip has been saved, so the answer can take
    // the new choice into account.
    vSite.SetWidgetShown(vResMGR->a_bUseCafeWidget());
    if (!vResMGR->a_bUseCafeWidget()) {
        vSite.StopWidget();
    }
}

void JQ_GameSetup::ShowNaverCafeOption()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    // Low-end devices do not get the option at all. The check mark is still set to match the
    // stored choice.
    SetActive(m_NaverCafeApp, !vResMGR->a_bIsLowDevice());
    SetActive(m_NaverCafeCheck, vResMGR->a_iNaverCafeApp() != 0);
}

// Device group.

namespace {

// A stepped slider on a stored level; gives the level it took.
int ResetLevelSlider(const Ref<engine::Slider>& vSlider, const Ref<engine::Label>& vLabel, int iLevel)
{
    // Returning the level unchanged lets the caller write the result back without losing the
    // setting when the layout has no slider.
    if (!vSlider) {
        return iLevel;
    }
    vSlider->SetValueSilently(JQ_OptionAttribute::GetSliderValue(iLevel));
    vSlider->ForceUpdate();
    // Reading the level back from the slider corrects a stored value outside the table: 9 is
    // placed at entry 4, and if the slider keeps that position, 4 is returned and stored.
    const int iShown = JQ_OptionAttribute::GetSliderLevel(vSlider->Value());
    SetText(vLabel, engine::ToText(iShown));
    return iShown;
}

void SetToggle(const Ref<engine::Toggle>& vToggle, bool bOn)
{
    if (vToggle) {
        vToggle->Set(bOn, true);
    }
}

} // namespace

void JQ_DeviceSetup::Reset()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    // The inner read supplies the level and the outer call stores the level shown, so the setting
    // follows the slider.
    vResMGR->a_BackGroundMusicVolume(
        ResetLevelSlider(m_BGMSlider, m_BGMLabel, vResMGR->a_BackGroundMusicVolume()));
    vResMGR->a_EffectVolume(ResetLevelSlider(m_SoundSlider, m_SoundLabel, vResMGR->a_EffectVolume()));
    SetToggle(m_Vibration, vResMGR->a_Vibration() != 0);
    SetToggle(m_AutoExpeditionVibration, vResMGR->a_AutoExpeditionVibration() != 0);
    SetToggle(m_ScreenAutoOff, vResMGR->a_AutoCloseScreen() != 0);
}

void JQ_DeviceSetup::BgmDecrease()
{
    MoveSlider(m_BGMSlider, -m_fSliderInterval);
    BgmChange();
}

void JQ_DeviceSetup::BgmIncrease()
{
    MoveSlider(m_BGMSlider, m_fSliderInterval);
    BgmChange();
}

void JQ_DeviceSetup::BgmChange()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (m_BGMSlider && vResMGR) {
        // Music is kept as a step number, not a percentage, and the label shows that same number.
        const int iLevel = GetSliderLevel(m_BGMSlider->Value());
        vResMGR->a_BackGroundMusicVolume(iLevel);
        SetText(m_BGMLabel, engine::ToText(iLevel));
    }
}

void JQ_DeviceSetup::SoundDecrease()
{
    MoveSlider(m_SoundSlider, -m_fSliderInterval);
    SoundChange();
}

void JQ_DeviceSetup::SoundIncrease()
{
    MoveSlider(m_SoundSlider, m_fSliderInterval);
    SoundChange();
}

void JQ_DeviceSetup::SoundChange()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (m_SoundSlider && vResMGR) {
        // Effects use the same step table as the music, so both sliders must stop at its positions
        // to give the right level.
        const int iLevel = GetSliderLevel(m_SoundSlider->Value());
        vResMGR->a_EffectVolume(iLevel);
        SetText(m_SoundLabel, engine::ToText(iLevel));
    }
}

void JQ_DeviceSetup::ChangeVibration()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (m_Vibration && vResMGR) {
        // Stored as 1 or 0 to match Reset, which treats a value other than 0 as on.
        vResMGR->a_Vibration(m_Vibration->Value() ? 1 : 0);
    }
}

void JQ_DeviceSetup::ChangeAutoExpeditionVibration()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (m_AutoExpeditionVibration && vResMGR) {
        vResMGR->a_AutoExpeditionVibration(m_AutoExpeditionVibration->Value() ? 1 : 0);
    }
}

void JQ_DeviceSetup::ChangeScreenAutoOFF()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!m_ScreenAutoOff || !vResMGR) {
        return;
    }
    const bool bOn = m_ScreenAutoOff->Value();
    vResMGR->a_AutoCloseScreen(bOn ? 1 : 0);
    // Takes effect at once as well as being stored: on leaves the screen to the system's own
    // timeout, off keeps it lit.
    engine::Display::Instance().SetScreenSleep(bOn ? engine::ScreenSleep::SystemSetting
                                                   : engine::ScreenSleep::Never);
}

// Language tab.

void JQ_LanguageSetup::Reset()
{
    // All toggles are cleared first, so at most the entry for the current language ends up on. If
    // no name matches, none is left on.
    for (const auto& vToggle : m_LanguageType) {
        if (vToggle) {
            vToggle->Set(false, false);
        }
    }
    const auto& strCurrent = engine::Localization::Language();
    // Toggles and language names are matched by index, so the shorter list limits the loop and
    // surplus toggles are ignored.
    const auto iCount = std::min(m_LanguageType.size(), m_strLanguageName.size());
    for (std::size_t i = 0; i < iCount; ++i) {
        if (m_LanguageType[i] && strCurrent == m_strLanguageName[i]) {
            m_LanguageType[i]->Set(true, false);
        }
    }
}

void JQ_LanguageSetup::ChangeLanguage()
{
    const auto iCount = std::min(m_LanguageType.size(), m_strLanguageName.size());
    for (std::size_t i = 0; i < iCount; ++i) {
        // The first toggle that is on decides. If none is on, the language stays as it is, but the
        // labels are still refreshed.
        if (m_LanguageType[i] && m_LanguageType[i]->Value()) {
            engine::Localization::SetLanguage(m_strLanguageName[i]);
            break;
        }
    }
    RefreshChannelLabels();
}

// Channel labels are updated by code on the two screens handled here, so they need this call after
// a change of language.
void JQ_LanguageSetup::RefreshChannelLabels()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (vCurrent.As<JQ_SquareUI>()) {
        auto vResMGR = JQ_ResMGR::a_inst();
        auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
        if (auto vTopMenu = vCurrent->a_vTopMenu()) {
            // The game room's session is passed on without a test for readiness, unlike in
            // CheckSession, and is null when there is no network controller.
            vTopMenu->ResetChannelID(vNetworkCtrl ? vNetworkCtrl->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr);
        }
    } else if (auto vPlayUI = vCurrent.As<JQ_PlayUI>()) {
        vPlayUI->DoUpdateChannelLabel();
    }
}

// General tab.

void JQ_GeneralCheck::Reset()
{
    // The account may be missing; its line is then set to an empty text, so no earlier id stays on
    // show.
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_ClientINFOs.empty()) {
        SetText(m_ClientINFOs[0], JQ_ResMGR::a_strAppVersion());
    }
    if (m_ClientINFOs.size() > 1) {
        SetText(m_ClientINFOs[1], vAccount ? vAccount->a_strAccountID() : std::string());
    }
    SetActive(m_CouponButton, true);
    if (m_UseCacheToggle) {
        m_UseCacheToggle->GetObject()->SetActive(false);
    }
}

std::string JQ_GeneralCheck::GetLinkAddress(const std::string& strFormat, const std::string& strAccountID,
                                            int iAccountType, int iWorldServerID,
                                            std::optional<int> iPlatformID)
{
    // The order fixes the placeholders: {0} is the account id, {1} the account type, {2} the world
    // server and {3} the platform, when given. Encoding the id keeps its characters from being
    // read as part of the address: "a&b" becomes "a%26b".
    std::vector<engine::FormatArg> vArgs = {engine::UrlEncode(strAccountID), iAccountType, iWorldServerID};
    if (iPlatformID) {
        vArgs.emplace_back(*iPlatformID);
    }
    return engine::Format(strFormat, vArgs);
}

void JQ_GeneralCheck::CustomerCenterLink(const Ref<JQ_UrlCtrl>& vURL)
{
    // No platform id is passed, so the address format used for this link must not refer to {3}.
    OpenLink(vURL, std::nullopt, {});
}

void JQ_GeneralCheck::CouponRegist(const Ref<JQ_UrlCtrl>& vURL,
                                   std::vector<Shared<engine::Callback>> vOnClose)
{
    OpenLink(vURL, JQ_AccountCtrl::m_btPlatformID, std::move(vOnClose));
}

void JQ_GeneralCheck::OpenLink(const Ref<JQ_UrlCtrl>& vURL, std::optional<int> iPlatformID,
                               std::vector<Shared<engine::Callback>> vOnClose)
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (!vURL || !vCurrent) {
        return;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vResMGR = JQ_ResMGR::a_inst();
    // A missing account or manager does not stop the link; the address is filled with an empty id
    // and zeros instead.
    const std::string strAccountID = vAccount ? vAccount->a_strAccountID() : std::string();
    const int iAccountType = vAccount ? static_cast<int>(vAccount->a_eAccountType()) : 0;
    const int iWorldServerID = vResMGR ? vResMGR->a_iWorldServerID() : 0;
    vCurrent->OpenURL(
        GetLinkAddress(vURL->a_strURL(), strAccountID, iAccountType, iWorldServerID, iPlatformID),
        std::move(vOnClose));
}

void JQ_GeneralCheck::UseCacheChange(const Ref<JQ_SettingBase>& vWindow)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (!m_UseCacheToggle || !vResMGR) {
        return;
    }
    const bool bOn = m_UseCacheToggle->Value();
    vResMGR->a_bUseCache(bOn);
    vResMGR->SaveUseCache();
    // Looked up after the choice is saved, as the folder decides which message fits. Turning the
    // option on with no folder yet shows a notice, turning it off with a folder present asks
    // whether to delete it, and the other cases stay silent.
    const bool bFolder = engine::DirectoryExists(JQ_ResMGR::a_strWebCachePath());
    if (bOn && m_bUseCacheWarning && !bFolder && vCurrent) {
        vCurrent->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_usecache_check"),
                             {"text_key_ui_ok"}, {}, false);
    } else if (!bOn && bFolder) {
        UseCacheDeleteMessageBox(vWindow);
    }
    // Set again after each handled change, so a false value silences the notice for one change at
    // most.
    m_bUseCacheWarning = true;
}

void JQ_GeneralCheck::UseCacheDeleteMessageBox(const Ref<JQ_SettingBase>& vWindow)
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (!vCurrent) {
        return;
    }
    // The answer arrives later through callbacks on vWindow. The two callback lists follow the
    // order of the buttons, so the first carries true for OK and the second false for cancel.
    vCurrent->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_usecache_delete_check"),
                         {"text_key_ui_ok", "text_key_ui_cancel"},
                         {{ENGINE_CALLBACK(vWindow, JQ_SettingBase, UseCacheDeleteCheck, true)},
                          {ENGINE_CALLBACK(vWindow, JQ_SettingBase, UseCacheDeleteCheck, false)}},
                         false);
}

void JQ_GeneralCheck::UseCacheDeleteCheck(bool bDelete)
{
    // The option was already switched off and saved before the question was asked, so agreeing
    // leaves just the folder to remove.
    if (bDelete) {
        (void)engine::RemoveAll(JQ_ResMGR::a_strWebCachePath());
        return;
    }
    // Kept after all: the option goes back on.
    if (m_UseCacheToggle) {
        m_UseCacheToggle->Set(true, false);
    }
    // The stored option is restored even when the toggle is missing, so the setting matches the
    // folder that was kept.
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_bUseCache(true);
        vResMGR->SaveUseCache();
    }
}
