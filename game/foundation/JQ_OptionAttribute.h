#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Reflect.h"

namespace engine {
class Label;
class Object;
class Slider;
class Toggle;
} // namespace engine

class JQ_SettingBase;
class JQ_UrlCtrl;

using engine::Ref;
using engine::Shared;

// Base of the option groups of the settings window. Each group takes its widgets
// from the window's template and puts them back on the stored values in Reset.
class JQ_OptionAttribute {
public:
    // The five stops of the stepped sliders; a stored level 0 to 4 is a stop's index.
    static constexpr std::array<float, 5> m_fSliderValue = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
    static constexpr float m_fSliderInterval = 0.2f;
    static constexpr float m_fAutoPotionSliderInterval = 0.1f;

    virtual ~JQ_OptionAttribute() = default;
    virtual void Reset() {}

    // The stop of a stored level (clamped to 0 to 4), and the level of a slider value
    // (0 when it sits on no stop).
    static float GetSliderValue(int iLevel);
    static int GetSliderLevel(float fValue);

protected:
    // Moves a slider by fStep within 0 to 1 without running its change list.
    static void MoveSlider(const Ref<engine::Slider>& vSlider, float fStep);
};

// Graphics quality, automatic potion thresholds, helmet, duel invitations, fixed
// stick, master volume and the community widget.
class JQ_ResMGR;

class JQ_GameSetup : public JQ_OptionAttribute {
    ENGINE_STRUCT(JQ_GameSetup)
public:
    void Reset() override;

    // "text_key_ui_graphicquality_" with the lower-case name of a quality level.
    static std::string GetGraphicQualityKEY(int iLevel);

    void GraphicQualityDecrease();
    void GraphicQualityChange();
    void GraphicQualityIncrease();
    void GraphicQualityApply();
    void SuppressionAutoUsePotionChange();
    void SuppressionAutoUsePotionIncrease();
    void SuppressionAutoUsePotionDecrease();
    void BattleFieldAutoUsePotionChange();
    void BattleFieldAutoUsePotionIncrease();
    void BattleFieldAutoPotionDecrease();
    void HelmetHide();
    void Controller();
    void RealTimeDuelInvite();
    void ControlNaverCafeApp();
    void ShowNaverCafeOption();
    void GameSoundChange();
    void GameSoundIncrease();
    void GameSoundDecrease();

private:
    void ShowApply(bool bShow);
    void ShowQualityName(int iLevel);
    // The play scene's potion button shows the threshold too.
    static void ResetPlayPotionLabel();
    // Reads a potion slider as a percentage, hands it to `store`, and shows it.
    static void ApplyAutoPotion(const Ref<engine::Slider>& vSlider, const Ref<engine::Label>& vLabel,
                                void (*store)(JQ_ResMGR& vResMGR, int iPercent));

    Ref<engine::Slider> m_GraphicQualitySlider;
    Ref<engine::Label> m_QualityLevel;
    // [0] the apply button, [1] its inactive look.
    std::vector<Ref<engine::Object>> m_QualityApplys;
    Ref<engine::Slider> m_SuppressionAutoUsePotionSlider;
    Ref<engine::Label> m_SuppressionAutoUsePotionLevel;
    Ref<engine::Slider> m_BattleFieldAutoUsePotionSlider;
    Ref<engine::Label> m_BattleFieldAutoUsePotionLevel;
    Ref<engine::Toggle> m_HelmetHide;
    Ref<engine::Toggle> m_RealTimeDuelInvite;
    Ref<engine::Toggle> m_ControlFixed;
    Ref<engine::Slider> m_GameSoundSlider;
    Ref<engine::Label> m_GameSoundVolume;
    Ref<engine::Object> m_NaverCafeApp;
    Ref<engine::Object> m_NaverCafeCheck;
};

// Music and effect levels, vibration and the screen's sleep.
class JQ_DeviceSetup : public JQ_OptionAttribute {
    ENGINE_STRUCT(JQ_DeviceSetup)
public:
    void Reset() override;

    void BgmDecrease();
    void BgmChange();
    void BgmIncrease();
    void SoundDecrease();
    void SoundChange();
    void SoundIncrease();
    void ChangeVibration();
    void ChangeAutoExpeditionVibration();
    void ChangeScreenAutoOFF();

private:
    Ref<engine::Slider> m_BGMSlider;
    Ref<engine::Label> m_BGMLabel;
    Ref<engine::Slider> m_SoundSlider;
    Ref<engine::Label> m_SoundLabel;
    Ref<engine::Toggle> m_Vibration;
    Ref<engine::Toggle> m_AutoExpeditionVibration;
    Ref<engine::Toggle> m_ScreenAutoOff;
};

// The language of the shown texts.
class JQ_LanguageSetup : public JQ_OptionAttribute {
    ENGINE_STRUCT(JQ_LanguageSetup)
public:
    // Names of the languages of the localization table, one toggle each.
    static constexpr std::array<const char*, 5> m_strLanguageName = {"한국어", "English", "Deutsch",
                                                                     "Español", "Français"};

    void Reset() override;
    void ChangeLanguage();
    // The channel labels of the current screen carry words of the language, so a change
    // of language writes them again.
    static void RefreshChannelLabels();

private:
    std::vector<Ref<engine::Toggle>> m_LanguageType;
};

// Version, account id, customer centre, coupons and the web cache.
class JQ_GeneralCheck : public JQ_OptionAttribute {
    ENGINE_STRUCT(JQ_GeneralCheck)
public:
    void Reset() override;

    // A link's address: {0} the account id (percent-encoded, so it cannot change the
    // address around it), {1} the account type, {2} the world server and, when given,
    // {3} the platform.
    static std::string GetLinkAddress(const std::string& strFormat, const std::string& strAccountID,
                                      int iAccountType, int iWorldServerID, std::optional<int> iPlatformID);
    void CustomerCenterLink(const Ref<JQ_UrlCtrl>& vURL);
    void CouponRegist(const Ref<JQ_UrlCtrl>& vURL, std::vector<Shared<engine::Callback>> vOnClose);
    // The web-cache option; vWindow receives the answer of the delete box.
    void UseCacheChange(const Ref<JQ_SettingBase>& vWindow);
    void UseCacheDeleteMessageBox(const Ref<JQ_SettingBase>& vWindow);
    void UseCacheDeleteCheck(bool bDelete);

    const Ref<engine::Toggle>& a_UseCacheToggle() const { return m_UseCacheToggle; }
    bool a_bUseCacheWarning() const { return m_bUseCacheWarning; }

private:
    void OpenLink(const Ref<JQ_UrlCtrl>& vURL, std::optional<int> iPlatformID,
                  std::vector<Shared<engine::Callback>> vOnClose);

    Ref<engine::Object> m_CouponButton;
    // [0] the application version, [1] the account id.
    std::vector<Ref<engine::Label>> m_ClientINFOs;
    Ref<engine::Toggle> m_UseCacheToggle;
    bool m_bUseCacheWarning = false;
};
