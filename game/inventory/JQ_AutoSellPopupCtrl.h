#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_CallLocaleType.h"
#include "game/inventory/JQ_SellCondition.h"

namespace engine {
class Label;
class Table;
} // namespace engine

class JQ_AutoSellItemCtrl;
class JQ_IndexCtrl;

// The auto-sell settings: the highest grade that a subjugation run sells, and a limit
// on the options of items of that grade, kept as one code in the local settings.
class JQ_AutoSellPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AutoSellPopupCtrl, JQ_SimpleComp)
public:
    // The stored code: the grade in the low byte and the condition in the next one.
    static JQ_ItemGradeType GradeOfCode(int iCode);
    // Always none when the code sells no grade.
    static JQ_SellCondition ConditionOfCode(int iCode);
    static int MakeCode(JQ_ItemGradeType eGrade, JQ_SellCondition eCondition);

    // Opens on the stored choice; the lists fill over the next frames.
    void ResetCTRL(JQ_CallLocaleType eCallLocaleType, Shared<Callback> vResponse);

    // Bound in the layout: the two list buttons (index 0 grades, 1 conditions), the
    // close of the lists, the confirm and the close buttons.
    void DoListOpen(Ref<JQ_IndexCtrl> vIndexCTRL);
    void DoListClose();
    void DoOK();
    void DoClose();

    // Row callbacks.
    void OnSellGradeSelectResponse(Ref<JQ_AutoSellItemCtrl> vITEM);
    void OnSellConditionSelectByOptionResponse(Ref<JQ_AutoSellItemCtrl> vITEM);

private:
    engine::Routine ResetITEMs();
    engine::Routine ResetGradeList();
    engine::Routine ResetOptionList();
    void ResetINFOs();
    Ref<JQ_AutoSellItemCtrl> AddRow(const Ref<engine::Table>& vTable);

    JQ_ItemGradeType m_eBelowGrade = JQ_ItemGradeType::none;
    JQ_SellCondition m_eCondition = JQ_SellCondition::none;
    JQ_CallLocaleType m_eCallLocaleType = JQ_CallLocaleType::Prepare;
    Shared<Callback> m_vResponse;
    Ref<engine::Object> m_vLock;
    std::vector<Ref<engine::Label>> m_vListTITLEs;
    std::vector<Ref<engine::Object>> m_vLISTs;
    Ref<engine::Table> m_vBelowGradeTable;
    Ref<engine::Table> m_vConditionTable;
};
