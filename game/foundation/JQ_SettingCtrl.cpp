/*
 * Switches between the tabs of the settings window and runs its account buttons.
 * InitializationSetting hides some tab buttons and then, like the three tab handlers, ends in
 * AttributeChange, the one place that changes m_eUseOption. The lists of tweens, buttons and pages
 * are parallel, with the option's number as the index into each. The account actions look up the
 * shared managers and the current screen at the moment of the click and skip what they cannot
 * reach.
 */
#include "game/foundation/JQ_SettingCtrl.h"

#include "engine/device/Clipboard.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Toggle.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/shop/JQ_IAPPurchaseMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_SettingCtrl, FIELD(m_vTabTweens), FIELD(m_vTabButtons), FIELD(m_vTabPages),
                METHOD(OnGameSetupTab), METHOD(OnLanguageSetupTab), METHOD(OnGeneralSetupTab),
                METHOD(OnCloseSetting), METHOD(Save), METHOD(LeaveGame), METHOD(DeleteAccount),
                METHOD(CopyAccountID), METHOD(OnProcessReceipt))

namespace {

// Count doubles as the number of tabs and as the value of m_eUseOption before any tab is open.
constexpr int kTabCount = static_cast<int>(JQ_UseOption::Count);

} // namespace

void JQ_SettingCtrl::OnCreate()
{
    JQ_SettingBase::OnCreate();
    m_vGameSetup.ShowNaverCafeOption();
}

int JQ_SettingCtrl::GetTabCode(JQ_UseOption eOption)
{
    // Option number 2 gives 1 << 2 = 4. Count and anything above it give 0, so they add nothing to
    // a mask.
    const int iTab = static_cast<int>(eOption);
    return iTab < kTabCount ? 1 << iTab : 0;
}

int JQ_SettingCtrl::GetTabCode(const std::vector<JQ_UseOption>& vOptions)
{
    // Options 0 and 2 give 1 | 4 = 5. A repeated option changes nothing, and an empty list gives
    // 0, which hides no button.
    int iMask = 0;
    for (const auto eOption : vOptions) {
        iMask |= GetTabCode(eOption);
    }
    return iMask;
}

void JQ_SettingCtrl::InitializationSetting(JQ_UseOption eActive, std::vector<JQ_UseOption> vHIDEs)
{
    const int iMask = GetTabCode(vHIDEs);
    for (int i = 0; i < kTabCount; ++i) {
        if (auto vButton = At(m_vTabButtons, i)) {
            // Set both ways, so a button hidden by an earlier call comes back when its option is
            // no longer in the list.
            vButton->GetObject()->SetActive((iMask & (1 << i)) == 0);
        }
    }
    // Only buttons are hidden: eActive opens its page even if its own button is in vHIDEs.
    AttributeChange(static_cast<int>(eActive) < kTabCount ? eActive : JQ_UseOption::GameSetting);
}

void JQ_SettingCtrl::AttributeChange(JQ_UseOption eOption)
{
    // Choosing the open tab again leaves its group as it is, without a reset. The starting value
    // Count matches no real tab, so the first opening always gets past this test.
    if (eOption == m_eUseOption) {
        return;
    }
    const int iOpen = static_cast<int>(eOption);
    for (int i = 0; i < kTabCount; ++i) {
        const bool bOpen = i == iOpen;
        if (auto vTween = At(m_vTabTweens, i)) {
            vTween->SetEnabled(!bOpen);
        }
        // Silently: the toggles only show which tab is open.
        if (auto vButton = At(m_vTabButtons, i)) {
            vButton->Set(bOpen, false);
        }
        if (auto vPage = At(m_vTabPages, i)) {
            vPage->SetActive(bOpen);
        }
    }
    // Only the group being opened is reset, and only after its page has been made active.
    switch (eOption) {
    case JQ_UseOption::GameSetting:
        m_vGameSetup.Reset();
        break;
    case JQ_UseOption::LanguageSetting:
        m_vLanguageSetup.Reset();
        break;
    case JQ_UseOption::GeneralSettinge:
        m_vGeneralCheckup.Reset();
        break;
    default:
        break;
    }
    m_eUseOption = eOption;
}

void JQ_SettingCtrl::OnGameSetupTab()
{
    AttributeChange(JQ_UseOption::GameSetting);
}

void JQ_SettingCtrl::OnLanguageSetupTab()
{
    AttributeChange(JQ_UseOption::LanguageSetting);
}

void JQ_SettingCtrl::OnGeneralSetupTab()
{
    AttributeChange(JQ_UseOption::GeneralSettinge);
}

void JQ_SettingCtrl::OnCloseSetting()
{
    // The window does not remove itself: the current screen opened it and is asked to close it.
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI()) {
        vCurrent->OnCloseOptionSetting();
    }
}

void JQ_SettingCtrl::Save()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    }
}

void JQ_SettingCtrl::LeaveGame()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (!vCurrent) {
        return;
    }
    // Labels and callbacks pair up by position: "continue" runs DeleteAccount, while "cancel" has
    // an empty callback. Keep both lists in the same order.
    vCurrent->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_confirm_leave_game"),
                         {"text_key_ui_continue", "text_key_ui_cancel"},
                         {{ENGINE_CALLBACK(SelfAs<JQ_SettingCtrl>(), JQ_SettingCtrl, DeleteAccount)}, {}},
                         false);
}

void JQ_SettingCtrl::DeleteAccount()
{
    // Started on the chart manager, which outlives this window and its scene.
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    // Without a chart manager the account is null too, so the one test below covers both.
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (vAccount) {
        vChartMGR->StartRoutine(vAccount->DoAPI_DELETE_ACCOUNT());
    }
}

void JQ_SettingCtrl::CopyAccountID()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    // The copy is made before a screen is looked for, so it happens even when no box can be shown.
    engine::Clipboard::Instance().SetText(vAccount->a_strAccountID());
    // The copy is otherwise invisible: a short box confirms it.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_account_id_copied"),
                        {"text_key_ui_ok"}, {{}}, true);
    }
}

void JQ_SettingCtrl::OnProcessReceipt()
{
    auto vPurchaseMGR = JQ_IAPPurchaseMGR::a_inst();
    // The screen is only tested for, not passed on: with none present, the receipt is not loaded.
    if (vPurchaseMGR && JQ_UIBase::a_vCurrentUI()) {
        vPurchaseMGR->LoadLocalReceipt(true);
    }
}
