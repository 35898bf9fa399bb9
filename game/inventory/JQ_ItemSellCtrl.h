#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_InventoryUI;
class JQ_ItemBase;
class JQ_ItemCtrl;

enum class JQ_ItemGradeType : std::uint8_t;

// The sell-all panel of the inventory screen: grade check boxes pick whole grades of
// the listed gear, single taps add or drop one slot, and the panel shows the count and
// the total price of what is picked.
class JQ_ItemSellCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ItemSellCtrl, JQ_SimpleComp)
public:
    // The sale price of one gear item: the core level's sale price times the row's
    // cost rate, in single precision and cut to an integer; none without a row.
    static std::optional<int> GetSalePrice(const Shared<JQ_ItemBase>& vITEM);

    virtual Ref<engine::Object> GetCheckBox(JQ_ItemGradeType eGrade);
    virtual Ref<engine::Sprite> GetCheckMark(JQ_ItemGradeType eGrade);
    virtual Ref<engine::Label> GetCheckBoxLabel(JQ_ItemGradeType eGrade);

    // Bound in the panel: a grade box passing itself, the sell and the cancel buttons.
    void OnCheckBoxClick(Ref<engine::Object> vBox);
    void OnSellAllItem();
    void OnSellItemCancel();

    // Empties the list, then picks every sellable slot of the ticked grades.
    void OnTabChanged();
    // Recounts the total and the count labels.
    void ResetCtrl();
    // Drops the first listed slot whose gear has that serial number.
    void RemoveSellItemList(std::int64_t lGUID);

    // The picked slots of the inventory grid, in the order they were picked.
    std::vector<Ref<JQ_ItemCtrl>>& a_vSellItemList() { return m_vSellItemList; }
    int a_iTotalPrice() const { return m_iTotalPrice; }

protected:
    void OnCreate() override;

private:
    bool IsGradeTicked(JQ_ItemGradeType eGrade);
    // Picks the slot when its gear is neither worn nor locked nor picked yet.
    void TryPick(const Ref<JQ_ItemCtrl>& vSlot);

    std::vector<Ref<engine::Object>> m_vCheckBoxs;
    std::vector<Ref<engine::Label>> m_vCheckBoxLabels;
    std::vector<Ref<engine::Sprite>> m_vCheckMarks;
    Ref<engine::Label> m_vTotalPrice;
    Ref<engine::Label> m_vSellItemCount;
    int m_iTotalPrice = 0;
    std::vector<Ref<JQ_ItemCtrl>> m_vSellItemList;
};
