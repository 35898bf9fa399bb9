/*
 * Drives the settings window through its controller and checks the widgets, the values stored in
 * JQ_ResMGR and, for some options, the display, the settings file or the web cache folder. SetUp
 * stores known values first and then spawns a cut-down window; a test has to call
 * InitializationSetting to open a tab before it uses the widgets. Sliders are moved silently and
 * the matching change method is then called by hand, so each step is tested alone. The last test
 * needs no window and checks how link addresses are filled in.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/device/Display.h"
#include "engine/io/Files.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SettingCtrl.h"
#include "tests/unit/ui/UiTestSupport.h"

namespace {

// Only the names of the two quality levels whose text is compared are listed: Medium for level 2
// and Highest for level 4.
constexpr const char* kTable = "KEY,English\n"
                               "text_key_ui_graphicquality_medium,Medium\n"
                               "text_key_ui_graphicquality_highest,Highest\n";

// The settings window with the widgets these tests turn; a real one has more.
constexpr const char* kWindow =
    R"({"name": "popup_setting", "components": [{"class": "JQ_SettingCtrl", "fields": {
    "m_vGameSetup": {"m_GraphicQualitySlider": "#Game/Quality", "m_QualityLevel": "#Game/QualityName",
                     "m_QualityApplys": ["#Game/Apply", "#Game/ApplyOff"],
                     "m_SuppressionAutoUsePotionSlider": "#Game/Potion",
                     "m_SuppressionAutoUsePotionLevel": "#Game/PotionLabel",
                     "m_HelmetHide": "#Game/Helmet",
                     "m_GameSoundSlider": "#Game/Volume", "m_GameSoundVolume": "#Game/VolumeLabel"},
    "m_vGeneralCheckup": {"m_ClientINFOs": ["#General/Version", "#General/Account"],
                          "m_UseCacheToggle": "#General/Cache"},
    "m_vTabButtons": ["#Tabs/Game", "#Tabs/Language", "#Tabs/General"],
    "m_vTabPages": ["#Game", "#Language", "#General"]}}],
  "children": [
    {"name": "Tabs", "children": [{"name": "Game", "components": [{"class": "Toggle"}]},
                                  {"name": "Language", "components": [{"class": "Toggle"}]},
                                  {"name": "General", "components": [{"class": "Toggle"}]}]},
    {"name": "Game", "children": [
        {"name": "Quality", "components": [{"class": "Slider", "fields": {"m_steps": 5}}]},
        {"name": "QualityName", "components": [{"class": "Label"}]},
        {"name": "Apply"}, {"name": "ApplyOff"},
        {"name": "Potion", "components": [{"class": "Slider"}]},
        {"name": "PotionLabel", "components": [{"class": "Label"}]},
        {"name": "Helmet", "components": [{"class": "Toggle", "fields": {"m_onChange": [
            {"target": "#:JQ_SettingCtrl", "method": "HelmetHide"}]}}]},
        {"name": "Volume", "components": [{"class": "Slider"}]},
        {"name": "VolumeLabel", "components": [{"class": "Label"}]}]},
    {"name": "Language"},
    {"name": "General", "children": [{"name": "Version", "components": [{"class": "Label"}]},
                                     {"name": "Account", "components": [{"class": "Label"}]},
                                     {"name": "Cache", "components": [{"class": "Toggle"}]}]}]})";

class SettingTest : public solvane::testing::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(engine::Localization::Load(kTable).Ok());
        UseTemplates({{"Prefabs/UI/Common/popup_setting", kWindow}});
        m_vResMGR = JQ_ResMGR::a_inst();
        ASSERT_TRUE(m_vResMGR);
        // The stored values are fixed before the window exists, because opening the game tab fills
        // its widgets from them and the expected numbers below follow from 2, 33 and 100.
        m_vResMGR->a_GraphicQuality(2);
        m_vResMGR->a_SubjugateAutoUsePotion(33);
        m_vResMGR->a_iGameSoundVolume(100);
        auto vWindow = Spawn("Prefabs/UI/Common/popup_setting");
        ASSERT_TRUE(vWindow);
        m_vWindow = vWindow;
        m_vSetting = vWindow->GetComponent<JQ_SettingCtrl>();
    }
    void TearDown() override
    {
        // The table is global, so it is cleared here; a test that expects keys to read as
        // themselves must not find it loaded.
        engine::Localization::Clear();
        UiTest::TearDown();
    }

    // Gives null both for a path that is not in the window and for an object without such a
    // component.
    template <class T> Ref<T> Find(const std::string& strPath) const
    {
        auto vObject = m_vWindow->Find(strPath);
        return vObject ? vObject->GetComponent<T>() : nullptr;
    }
    // Looks at the object's own flag only: a widget on a hidden page still counts as shown if it
    // is active itself.
    bool Shown(const std::string& strPath) const { return m_vWindow->Find(strPath)->IsActiveSelf(); }
    std::string Text(const std::string& strPath) const { return Find<engine::Label>(strPath)->Text(); }

    Ref<JQ_ResMGR> m_vResMGR;
    Ref<engine::Object> m_vWindow;
    Ref<JQ_SettingCtrl> m_vSetting;
};

TEST_F(SettingTest, OpeningShowsTheTabsNotHiddenAndTheGameTabFromTheStoredValues)
{
    m_vSetting->InitializationSetting(JQ_UseOption::GameSetting, {JQ_UseOption::LanguageSetting});
    EXPECT_TRUE(Shown("Tabs/Game"));
    EXPECT_FALSE(Shown("Tabs/Language"));
    EXPECT_TRUE(Shown("Tabs/General"));
    EXPECT_TRUE(Shown("Game"));
    EXPECT_FALSE(Shown("General"));
    EXPECT_TRUE(Find<engine::Toggle>("Tabs/Game")->Value());

    // Five steps put levels 0 to 4 at 0, 0.25, 0.5, 0.75 and 1, so level 2 sits at 0.5.
    EXPECT_FLOAT_EQ(Find<engine::Slider>("Game/Quality")->Value(), 0.5f);
    EXPECT_EQ(Text("Game/QualityName"), "Medium");
    EXPECT_EQ(engine::Display::Instance().QualityLevel(), 2);
    // Apply and ApplyOff are a pair of which one is shown. The level on the slider equals the
    // display's here, so there is nothing to apply.
    EXPECT_FALSE(Shown("Game/Apply"));
    EXPECT_TRUE(Shown("Game/ApplyOff"));
    // The full slider stands for 50%, so a stored 33 is at 33 / 50 = 0.66.
    EXPECT_NEAR(Find<engine::Slider>("Game/Potion")->Value(), 0.66f, 1e-6f);
    EXPECT_EQ(Text("Game/PotionLabel"), "33%");
    EXPECT_EQ(Text("Game/VolumeLabel"), "100%");
}

TEST_F(SettingTest, ATabPastTheEndOpensTheGameTabAndTheOpenTabIsNotResetAgain)
{
    // 7 lies beyond the three tabs and is treated as the game tab.
    m_vSetting->InitializationSetting(JQ_UseOption{7}, {});
    EXPECT_EQ(m_vSetting->a_eUseOption(), JQ_UseOption::GameSetting);
    auto vQuality = Find<engine::Slider>("Game/Quality");
    // Moves the slider away from the stored 0.5 without telling the controller. If the next call
    // filled the tab again, the slider would jump back.
    vQuality->SetValueSilently(1.0f);
    m_vSetting->OnGameSetupTab();
    EXPECT_FLOAT_EQ(vQuality->Value(), 1.0f) << "switching to the open tab keeps its widgets";

    m_vSetting->OnGeneralSetupTab();
    EXPECT_FALSE(Shown("Game"));
    EXPECT_TRUE(Shown("General"));
    EXPECT_EQ(Text("General/Version"), JQ_ResMGR::a_strAppVersion());
    // The cache toggle is part of the page but must be hidden when the page opens.
    EXPECT_FALSE(Shown("General/Cache"));
}

TEST_F(SettingTest, GraphicsApplyShowsOnlyWhileTheLevelDiffersAndStoresIt)
{
    m_vSetting->InitializationSetting(JQ_UseOption::GameSetting, {});
    // From level 2 to 3, while the display stays at 2 until the change is applied.
    m_vSetting->GraphicQualityIncrease();
    EXPECT_TRUE(Shown("Game/Apply"));
    EXPECT_FALSE(Shown("Game/ApplyOff"));
    m_vSetting->GraphicQualityDecrease();
    EXPECT_FALSE(Shown("Game/Apply")) << "back on the display's level";

    m_vSetting->GraphicQualityIncrease();
    m_vSetting->GraphicQualityIncrease();
    EXPECT_EQ(Text("Game/QualityName"), "Highest");
    // Two steps up from 2 is level 4. Applying stores it and sets the display, so the two agree
    // again and the button goes.
    m_vSetting->GraphicQualityApply(nullptr);
    EXPECT_EQ(m_vResMGR->a_GraphicQuality(), 4);
    EXPECT_EQ(engine::Display::Instance().QualityLevel(), 4);
    EXPECT_FALSE(Shown("Game/Apply"));
}

TEST_F(SettingTest, PotionThresholdAndVolumeFollowTheirSliders)
{
    m_vSetting->InitializationSetting(JQ_UseOption::GameSetting, {});
    auto vPotion = Find<engine::Slider>("Game/Potion");
    vPotion->SetValueSilently(0.37f);
    m_vSetting->SuppressionAutoUsePotionChange();
    // 0.37 of the 50% range is 18.5, which is cut to 18 rather than rounded to 19.
    EXPECT_EQ(m_vResMGR->a_SubjugateAutoUsePotion(), 18.0);
    EXPECT_EQ(Text("Game/PotionLabel"), "18%");
    vPotion->SetValueSilently(0.95f);
    // A step up from 0.95 would pass the end, so it stops at 1, which is the top of the range, 50.
    m_vSetting->SuppressionAutoUsePotionIncrease();
    EXPECT_FLOAT_EQ(vPotion->Value(), 1.0f);
    EXPECT_EQ(m_vResMGR->a_SubjugateAutoUsePotion(), 50.0);

    Find<engine::Slider>("Game/Volume")->SetValueSilently(0.0f);
    // The same at the lower end: a step down from 0 stays at 0.
    m_vSetting->GameSoundDecrease();
    EXPECT_EQ(m_vResMGR->a_iGameSoundVolume(), 0);
    EXPECT_EQ(Text("Game/VolumeLabel"), "0%");
    Find<engine::Slider>("Game/Volume")->SetValueSilently(0.29f);
    m_vSetting->GameSoundChange();
    // 0.29f is slightly less than 0.29, so cutting its exact product with 100 would give 28; the
    // volume has to come out as 29.
    EXPECT_EQ(m_vResMGR->a_iGameSoundVolume(), 29);
}

TEST_F(SettingTest, SavedOptionsComeBackFromTheSettingsFile)
{
    m_vSetting->InitializationSetting(JQ_UseOption::GameSetting, {});
    m_vSetting->GraphicQualityIncrease();
    m_vSetting->GraphicQualityIncrease();
    m_vSetting->GraphicQualityApply(nullptr);
    // Set also notifies here: the toggle's m_onChange entry calls HelmetHide on the controller,
    // which is how the stored value becomes 1.
    Find<engine::Toggle>("Game/Helmet")->Set(true);
    EXPECT_EQ(m_vResMGR->a_HelmetHide(), 1);
    m_vSetting->Save();

    // The threshold is written at once, without another full save.
    Find<engine::Slider>("Game/Potion")->SetValueSilently(0.37f);
    m_vSetting->SuppressionAutoUsePotionChange();

    // Overwrites the values in memory so that Initialize can only get the expected ones from the
    // file. The potion value was changed after Save, so an 18 at the end shows that it was written
    // by its own change.
    m_vResMGR->a_GraphicQuality(0);
    m_vResMGR->a_HelmetHide(0);
    m_vResMGR->a_SubjugateAutoUsePotion(33);
    m_vResMGR->Initialize();
    EXPECT_EQ(m_vResMGR->a_GraphicQuality(), 4);
    EXPECT_EQ(m_vResMGR->a_HelmetHide(), 1);
    EXPECT_EQ(m_vResMGR->a_SubjugateAutoUsePotion(), 18.0);
}

TEST_F(SettingTest, KeepingTheWebCacheAfterAllTurnsTheOptionBackOn)
{
    const auto strCache = JQ_ResMGR::a_strWebCachePath();
    // The folder must exist beforehand, or its absence at the end would prove nothing.
    ASSERT_TRUE(engine::CreateDirectories(strCache).Ok());
    m_vSetting->InitializationSetting(JQ_UseOption::GeneralSettinge, {});
    auto vCache = Find<engine::Toggle>("General/Cache");
    vCache->Set(false, false);
    // The cache toggle has no change handler in this template, so the method is called directly
    // after the toggle is set.
    m_vSetting->UseCacheChange();
    EXPECT_FALSE(m_vResMGR->a_bUseCache());

    // Declining the deletion undoes the choice: the toggle and the stored option go back on and
    // the folder stays.
    m_vSetting->UseCacheDeleteCheck(false);
    EXPECT_TRUE(vCache->Value());
    EXPECT_TRUE(m_vResMGR->a_bUseCache());
    EXPECT_TRUE(engine::DirectoryExists(strCache));

    m_vSetting->UseCacheDeleteCheck(true);
    EXPECT_FALSE(engine::DirectoryExists(strCache));
}

TEST_F(SettingTest, TabCodesSetOneBitATab)
{
    // Each tab sets the bit at its own index: game 1, language 2, general 4. Game and general
    // together give 1 + 4 = 5.
    EXPECT_EQ(JQ_SettingCtrl::GetTabCode(std::vector<JQ_UseOption>{JQ_UseOption::LanguageSetting}), 2);
    EXPECT_EQ(JQ_SettingCtrl::GetTabCode(
                  std::vector<JQ_UseOption>{JQ_UseOption::GameSetting, JQ_UseOption::GeneralSettinge}),
              5);
    // Values that are not tabs add no bit; 9 must not turn into 1 << 9 = 512.
    EXPECT_EQ(JQ_SettingCtrl::GetTabCode(std::vector<JQ_UseOption>{JQ_UseOption::Count, JQ_UseOption{9}}), 0);
    EXPECT_EQ(JQ_SettingCtrl::GetTabCode(std::vector<JQ_UseOption>{}), 0);
}

} // namespace

namespace {

TEST(SettingLinkTest, TheAccountIDIsPercentEncodedInLinkAddresses)
{
    const std::string strCentre = "https://help.example/?id={0}&type={1}&world={2}";
    // The placeholders are filled in the order of the arguments: {0} is the id, {1} the type, {2}
    // the world. Letters, digits and "-", "_", "." and "~" need no encoding.
    EXPECT_EQ(JQ_GeneralCheck::GetLinkAddress(strCentre, "guest-7F_a.b~c", 1, 12, std::nullopt),
              "https://help.example/?id=guest-7F_a.b~c&type=1&world=12")
        << "ordinary ids come out unchanged";
    // Left as it is, the "&" in the id would start a parameter of its own and the "#" would end
    // the query, so the real type and world would be lost.
    EXPECT_EQ(JQ_GeneralCheck::GetLinkAddress(strCentre, "a b&type=9#x", 0, 3, std::nullopt),
              "https://help.example/?id=a%20b%26type%3D9%23x&type=0&world=3");
    // The optional last argument fills {3}, and placeholders that the address does not use are
    // simply skipped.
    EXPECT_EQ(JQ_GeneralCheck::GetLinkAddress("c?id={0}&p={3}", "u@v", 1, 2, 2), "c?id=u%40v&p=2");
}

} // namespace
