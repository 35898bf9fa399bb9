/*
 * Fills the window shown after an option change: the result text, the item view, the outline and a
 * name and value label per option. Init does this in one pass, so a later call can reuse the same
 * window. Both labels of a row share one colour, looked up from the option's rating through
 * GetItemOptionRateColor.
 */
#include "game/inventory/JQ_OptionChangeResultCtrl.h"

#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_ColorCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ItemCtrl.h"

ENGINE_DESCRIBE(JQ_OptionChangeResultCtrl, FIELD(m_vItemCtrl), FIELD(m_vResultLocalize), FIELD(m_vOptionName),
                FIELD(m_vOptionValue), FIELD(m_vOptionColor), FIELD(m_vOutline))

namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The code of a roll that failed: the base kept its options.
constexpr int kFailedRoll = -100;

} // namespace

glm::vec4 JQ_OptionChangeResultCtrl::GetItemOptionRateColor(int iIndex)
{
    auto vColor = At(m_vOptionColor, iIndex);
    return vColor ? vColor->a_vColor() : kWhite;
}

void JQ_OptionChangeResultCtrl::Init(Shared<JQ_GearItem> vITEM, int iResult, int iChangeIndex)
{
    // Without an item the window is neither activated nor changed.
    if (!vITEM) {
        return;
    }
    GetObject()->SetActive(true);
    ResetLocalizeKEY(m_vResultLocalize, iResult == kFailedRoll ? "text_key_ui_option_change_result0"
                                                               : "text_key_ui_option_change_result1");
    if (m_vItemCtrl) {
        m_vItemCtrl->ResetITEM(vITEM, JQ_InventoryIconType::big);
    }
    // Every outline is set on or off, so one left lit by an earlier result goes out. With iResult
    // 0 and iChangeIndex 2 the third outline lights; with -100 none does.
    for (std::size_t i = 0; i < m_vOutline.size(); ++i) {
        SetActive(m_vOutline[i], iResult == 0 && static_cast<int>(i) == iChangeIndex);
    }
    // Clears rows the loop below may not reach, as when the item has fewer options than there are
    // labels.
    for (const auto* pLabels : {&m_vOptionName, &m_vOptionValue}) {
        for (const auto& vLabel : *pLabels) {
            if (vLabel) {
                vLabel->SetText({});
            }
        }
    }
    int iRow = 0;
    for (const auto& [eStat, vOption] : vITEM->a_dicItemOptions()) {
        const float fRating = vOption ? vOption->a_fOptionRating() : 0.0f;
        const glm::vec4 vColor = GetItemOptionRateColor(JQ_FormulaData::GetOptionRATEtoINDEX(fRating));
        if (auto vLabel = At(m_vOptionName, iRow)) {
            vLabel->SetText(engine::Localization::Get(JQ_FormulaData::GetStatTypename(eStat)) + "(" +
                            JQ_FormulaData::GetOptionRATEtoSTR(fRating) + ")");
            vLabel->SetColor(vColor);
        }
        if (auto vLabel = At(m_vOptionValue, iRow)) {
            ResetFormatKEY(vLabel, "text_key_ui_format_wealth", {vOption ? vOption->GetSTAT(eStat) : 0});
            vLabel->SetColor(vColor);
        }
        // Advances even when a label is missing, so names and values stay on the same row.
        ++iRow;
    }
}
