/*
 * Turns a grade or a sell condition into the text of one list row, and passes a click on to the
 * delegate that its owner supplied. Each ResetCTRL overload stores only its own kind of choice, so
 * the owner must read back the getter that matches the overload it used. GradeText is static
 * because the popup also uses it for its title.
 */
#include "game/inventory/JQ_AutoSellItemCtrl.h"

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_ResMGR.h"

ENGINE_DESCRIBE(JQ_AutoSellItemCtrl, FIELD(m_vItemName), METHOD(OnItemClick))

std::string JQ_AutoSellItemCtrl::GradeText(JQ_ItemGradeType eGrade)
{
    if (eGrade == JQ_ItemGradeType::none) {
        return engine::Localization::Get("text_key_ui_key_no_use");
    }
    return engine::Format(engine::Localization::Get("text_key_ui_format_color_val_under"),
                          JQ_ResMGR::GetRatingColorHex(eGrade),
                          engine::Localization::Get(JQ_ResMGR::GetGradeName(eGrade)));
}

// Replaces any earlier delegate; the condition field keeps its value.
void JQ_AutoSellItemCtrl::ResetCTRL(JQ_ItemGradeType eGrade, Shared<Callback> vClickDelegate)
{
    m_eGradeType = eGrade;
    m_eClickDelegate = std::move(vClickDelegate);
    ResetName(GradeText(eGrade));
}

void JQ_AutoSellItemCtrl::ResetCTRL(JQ_SellCondition eCondition, Shared<Callback> vClickDelegate)
{
    m_eConditionType = eCondition;
    m_eClickDelegate = std::move(vClickDelegate);
    ResetName(JQ_ResMGR::GetSellConditionName(eCondition));
}

void JQ_AutoSellItemCtrl::ResetName(const std::string& strName)
{
    ResetFormatKEY(m_vItemName, "text_key_ui_format_val", {strName});
}

void JQ_AutoSellItemCtrl::OnItemClick()
{
    ExecDelegate(m_eClickDelegate);
}
