#pragma once

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Table;
} // namespace engine

class JQ_LanguageItemCtrl;

// The language list: one row a language of the resource manager; choosing a row
// switches the shown texts, and closing the list saves the settings file.
class JQ_SettingLanguageCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SettingLanguageCtrl, JQ_SimpleComp)
public:
    static constexpr const char* kLanguageItem = "Prefabs/UI/Common/ui_item_language";

    void OnSelectLanguage(Ref<JQ_LanguageItemCtrl> vSelectITEM);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Routine AddLanguageItems();

    std::vector<std::string> m_vEntryLanguages;
    Ref<engine::Table> m_vLanguageTable;
};

// One row of the language list.
class JQ_LanguageItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_LanguageItemCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(const std::string& strItemName, Shared<Callback> vResponseDelegate);
    // Runs the row's callback unless its language is the current one.
    void OnSelectLanguage();

    const Ref<engine::Object>& a_vSelectMark() const { return m_vSelectMark; }
    // The language name, as the row shows it.
    std::string a_strItemName() const;

private:
    Shared<Callback> m_vResponseDelegate;
    Ref<engine::Object> m_vSelectMark;
    Ref<engine::Label> m_vLanguageName;
};
