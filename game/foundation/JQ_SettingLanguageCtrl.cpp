/*
 * Fills a table with one row for each language name and switches the language when a row is
 * chosen. A row does not switch anything itself: its click runs the callback given to ResetCTRL,
 * which leads back to the list's OnSelectLanguage with that row as the argument. The list then
 * sets the language and moves the select mark.
 */
#include "game/foundation/JQ_SettingLanguageCtrl.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Table.h"
#include "game/foundation/JQ_OptionAttribute.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_SettingLanguageCtrl, FIELD(m_vLanguageTable), METHOD(OnSelectLanguage))
ENGINE_DESCRIBE(JQ_LanguageItemCtrl, FIELD(m_vSelectMark), FIELD(m_vLanguageName), METHOD(OnSelectLanguage))

void JQ_SettingLanguageCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        // Filled before the routine below starts, since that reads the list. Without a resource
        // manager it stays empty and no rows are made.
        m_vEntryLanguages = vResMGR->a_vENTRYLANGUAGEs();
    }
    StartRoutine(AddLanguageItems());
}

engine::Routine JQ_SettingLanguageCtrl::AddLanguageItems()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (!vCurrent || !m_vLanguageTable) {
        co_return;
    }
    const auto vSelf = SelfAs<JQ_SettingLanguageCtrl>();
    for (const auto& strName : m_vEntryLanguages) {
        auto vRow = vCurrent->AddDynamicUI(kLanguageItem, m_vLanguageTable->GetObject(), {});
        auto vItem = vRow ? vRow->GetComponent<JQ_LanguageItemCtrl>() : nullptr;
        if (!vItem) {
            // A row that could not be made, or that lacks the item component, is skipped and the
            // rest still follow.
            continue;
        }
        // The row is bound into its own callback, which is how the shared handler knows what was
        // chosen.
        vItem->ResetCTRL(strName, ENGINE_CALLBACK(vSelf, JQ_SettingLanguageCtrl, OnSelectLanguage, vItem));
    }
    m_vLanguageTable->Reposition();
    co_await engine::EndOfFrame();
}

void JQ_SettingLanguageCtrl::OnSelectLanguage(Ref<JQ_LanguageItemCtrl> vSelectITEM)
{
    if (!vSelectITEM) {
        return;
    }
    // The language changes before the labels are refreshed, so that they can pick up the new
    // texts.
    engine::Localization::SetLanguage(vSelectITEM->a_strItemName());
    JQ_LanguageSetup::RefreshChannelLabels();
    if (!m_vLanguageTable) {
        return;
    }
    for (const auto& vRow : m_vLanguageTable->GetObject()->Children()) {
        auto vItem = vRow ? vRow->GetComponent<JQ_LanguageItemCtrl>() : nullptr;
        if (vItem && vItem->a_vSelectMark()) {
            // Goes through all rows, not just the chosen one, so the previous row loses its mark.
            vItem->a_vSelectMark()->SetActive(vItem == vSelectITEM);
        }
    }
}

void JQ_SettingLanguageCtrl::OnDestroy()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    }
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (vCurrent && vCurrent->a_vSettingLanguageCTRL()) {
        // Clears the screen's handle, so it does not go on referring to a list that is being
        // destroyed.
        vCurrent->a_vSettingLanguageCTRL(nullptr);
    }
    JQ_SimpleComp::OnDestroy();
}

void JQ_LanguageItemCtrl::ResetCTRL(const std::string& strItemName, Shared<Callback> vResponseDelegate)
{
    if (m_vSelectMark) {
        m_vSelectMark->SetActive(strItemName == engine::Localization::Language());
    }
    m_vResponseDelegate = std::move(vResponseDelegate);
    if (m_vLanguageName) {
        m_vLanguageName->SetText(
            engine::Format(engine::Localization::Get("text_key_ui_format_val"), strItemName));
    }
}

std::string JQ_LanguageItemCtrl::a_strItemName() const
{
    // The label text is also the row's identity, used to set and compare the language. The format
    // text in ResetCTRL must therefore give the name back unchanged. Without a label the name is
    // empty.
    return m_vLanguageName ? m_vLanguageName->Text() : std::string();
}

void JQ_LanguageItemCtrl::OnSelectLanguage()
{
    if (engine::Localization::Language() != a_strItemName()) {
        ExecDelegate(m_vResponseDelegate);
    }
}
