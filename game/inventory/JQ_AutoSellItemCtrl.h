#pragma once

#include <string>

#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_SellCondition.h"

namespace engine {
class Label;
}

// One row of the auto-sell lists: a grade or a condition.
class JQ_AutoSellItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AutoSellItemCtrl, JQ_SimpleComp)
public:
    // The text of a grade: "not used" for none, else the grade's name in its colour.
    static std::string GradeText(JQ_ItemGradeType eGrade);

    void ResetCTRL(JQ_ItemGradeType eGrade, Shared<Callback> vClickDelegate);
    void ResetCTRL(JQ_SellCondition eCondition, Shared<Callback> vClickDelegate);
    void ResetName(const std::string& strName);
    // Bound in the layout.
    void OnItemClick();

    JQ_ItemGradeType a_eSelectGrade() const { return m_eGradeType; }
    JQ_SellCondition a_eSelectOption() const { return m_eConditionType; }

private:
    JQ_ItemGradeType m_eGradeType = JQ_ItemGradeType::none;
    JQ_SellCondition m_eConditionType = JQ_SellCondition::none;
    Shared<Callback> m_eClickDelegate;
    Ref<engine::Label> m_vItemName;
};
