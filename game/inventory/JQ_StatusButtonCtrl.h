#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_StatusType.h"

namespace engine {
class Label;
} // namespace engine

// One row button of a status list or of a selection popup: it remembers what it stands
// for and which popup made it.
class JQ_StatusButtonCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StatusButtonCtrl, JQ_SimpleComp)
public:
    int a_iIndex() const { return m_iButtonIndex; }
    void a_iIndex(int iIndex) { m_iButtonIndex = iIndex; }
    JQ_StatusType a_eStatusType() const { return m_eStatusType; }
    void a_eStatusType(JQ_StatusType eType) { m_eStatusType = eType; }
    // For a selection row: 0 category, 1 group, 2 set.
    std::uint8_t a_btType() const { return m_btType; }
    void a_btType(std::uint8_t btType) { m_btType = btType; }
    const Ref<engine::Object>& a_vParent() const { return m_vParent; }
    void a_vParent(Ref<engine::Object> vParent) { m_vParent = std::move(vParent); }

    // The row's text becomes the localized text of the key.
    void ResetText(const std::string& strKey);
    void ResetLabel(const std::string& strFormat);
    // The localized format of the key with iIndex as its only argument.
    void ResetFormatLabel(const std::string& strFormat, int iIndex);

    // A status row's press: the collection screen takes the value and refreshes its titles.
    void Onclick();
    // A selection row's press: hands the choice to the collection screen, then closes the
    // popup that made the row. On another screen nothing happens.
    void OnClickCategoryGroupSet();
    // The same for the ancient force screen.
    void OnClickAncientForceCategoryGroupSet();

private:
    JQ_StatusType m_eStatusType = JQ_StatusType::count;
    int m_iButtonIndex = 0;
    std::uint8_t m_btType = 0;
    Ref<engine::Object> m_vParent;
    Ref<engine::Label> m_vLabel;
};
