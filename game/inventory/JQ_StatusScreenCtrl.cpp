/*
 * Builds the grade, level or upgrade dropdown from row prefabs under a grid and tears it down
 * again. ResetStatusScreenCtrl picks the range of values, with CalcGrade narrowing the grades for
 * chemistry packages, and registers each row in the collection screen's status list.
 * DeleteAllStatusItem later empties that same list. The collection screen is found through the
 * current UI on each call, and without it no rows are added or removed.
 */
#include "game/inventory/JQ_StatusScreenCtrl.h"

#include <algorithm>
#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_ChemiGradeLevel.h"
#include "game/inventory/JQ_ChemiPackage.h"
#include "game/inventory/JQ_ItemAtlasUI.h"
#include "game/inventory/JQ_StatusButtonCtrl.h"

ENGINE_DESCRIBE(JQ_StatusScreenCtrl, FIELD(m_vGrid), FIELD(m_vBackGroundUI), FIELD(m_vScrollView),
                METHOD(DeleteAllStatusItem))

namespace {

constexpr int kTopGrade = 8;
constexpr int kTopGradeLevels = 40;
constexpr int kLevels = 20;
constexpr int kBackMargin = 20;

} // namespace

void JQ_StatusScreenCtrl::ResetStatusScreenCtrl(JQ_StatusType eType)
{
    m_eStatusType = eType;
    auto vAtlas = JQ_UIBase::a_vCurrentUI().As<JQ_ItemAtlasUI>();
    if (!vAtlas || !m_vGrid) {
        return;
    }
    // Makes one row and records it on the screen for later removal. A row lacking its button
    // component is destroyed at once and never recorded; the caller gets null and goes on to the
    // next value.
    const auto fAddRow = [&](int iIndex) -> Ref<JQ_StatusButtonCtrl> {
        auto vRow = vAtlas->AddDynamicUI(m_strStatusRow, m_vGrid->GetObject());
        if (!vRow) {
            return nullptr;
        }
        auto vButton = vRow->GetComponent<JQ_StatusButtonCtrl>();
        if (!vButton) {
            vAtlas->DestroyUI(vRow);
            return nullptr;
        }
        vButton->a_eStatusType(eType);
        vButton->a_iIndex(iIndex);
        vAtlas->a_vStatusItem().push_back(vRow);
        return vButton;
    };
    switch (eType) {
    case JQ_StatusType::grade: {
        const bool bPackage = JQ_ItemAtlasUI::a_eAtlasType() == JQ_AtlasType::package;
        // Outside package mode all grades from 8 to 1 pass. In package mode the bounds come from
        // the chart: stored grades 2 to 4 give 3 and 5, so rows 5, 4 and 3 are made.
        const int iLow = bPackage ? CalcGrade(JQ_ChemiGradeLevel::min) : 0;
        const int iHigh = bPackage ? CalcGrade(JQ_ChemiGradeLevel::max) : m_iGradeItemCount;
        if (m_vScrollView) {
            m_vScrollView->SetEnabled(!bPackage);
        }
        for (int g = m_iGradeItemCount; g >= 1; --g) {
            if (g < iLow || g > iHigh) {
                continue;
            }
            if (auto vButton = fAddRow(g)) {
                vButton->ResetLabel("text_key_rarity" + std::to_string(g));
            }
        }
        if (bPackage && m_vBackGroundUI) {
            // Bounds of 9 and 1, the result for a group without packages, would give -7 rows; the
            // clamp makes that 0 and leaves only the margin. Three rows with a cell height of 50
            // give 3 * 50 + 20 = 170.
            const int iRows = std::max(iHigh - iLow + 1, 0);
            const int iCell = static_cast<int>(m_vGrid->CellHeight());
            m_vBackGroundUI->SetHeight(iRows * iCell + kBackMargin);
        }
        break;
    }
    case JQ_StatusType::level:
        // Grade 8 lists 40 levels and the other grades 20. The count is stored for readers of the
        // static getter as well as driving the loop.
        m_iLevelItemCount = vAtlas->a_iCurrentSelectGrade() == kTopGrade ? kTopGradeLevels : kLevels;
        for (int n = m_iLevelItemCount; n >= 1; --n) {
            if (auto vButton = fAddRow(n)) {
                vButton->ResetFormatLabel("text_key_ui_format_level", n);
            }
        }
        break;
    case JQ_StatusType::upgrade:
        // Runs down to 0 inclusive, so the list has eleven rows, from +10 to +0.
        for (int n = m_iUpgradeItemCount; n >= 0; --n) {
            if (auto vButton = fAddRow(n)) {
                vButton->ResetFormatLabel("text_key_ui_format_plus_val", n);
            }
        }
        break;
    default:
        break;
    }
    // Laid out once, after the rows are in place.
    m_vGrid->Reposition();
}

int JQ_StatusScreenCtrl::CalcGrade(JQ_ChemiGradeLevel eType)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vChart = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::ChemiPackage) : nullptr;
    auto vAtlas = JQ_UIBase::a_vCurrentUI().As<JQ_ItemAtlasUI>();
    if (!vChart || !vAtlas) {
        return 0;
    }
    const auto& dicCategory = JQ_ItemGroupData::a_dicCategoryDATA();
    auto vFound = dicCategory.find(vAtlas->a_eCurrentSelectCategory());
    // The selected group is a position within its category's list, not an ID. When no group is
    // found there, ID 0 is searched for instead.
    auto vGroup = vFound != dicCategory.end() ? At(vFound->second, vAtlas->a_iCurrentSelectGroup()) : nullptr;
    const int iGroupID = vGroup ? vGroup->a_iID() : 0;
    // The bounds start crossed, so that a matching package pulls each of them towards its own
    // grade.
    int iMin = m_iGradeItemCount;
    int iMax = 0;
    for (const auto& [iID, vData] : vChart->GetDIC()) {
        auto vPackage = vData.As<JQ_ChemiPackage>();
        if (!vPackage || vPackage->a_iGroupID() != iGroupID) {
            continue;
        }
        iMin = std::min(iMin, vPackage->a_iGrade());
        iMax = std::max(iMax, vPackage->a_iGrade());
    }
    // Chart grades count from 0 and list rows from 1, so a stored grade of 2 is returned as 3.
    return eType == JQ_ChemiGradeLevel::min ? iMin + 1 : iMax + 1;
}

void JQ_StatusScreenCtrl::DeleteAllStatusItem()
{
    auto vAtlas = JQ_UIBase::a_vCurrentUI().As<JQ_ItemAtlasUI>();
    if (!vAtlas) {
        return;
    }
    // Destroying a list destroys its rows; the rows' entries then name nothing.
    const auto vItems = vAtlas->a_vStatusItem();
    // The loop walks a copy and the screen's own list is emptied first, so a change to that list
    // during the destruction cannot upset the iteration.
    vAtlas->a_vStatusItem().clear();
    for (const auto& vItem : vItems) {
        if (vItem) {
            vAtlas->DestroyUI(vItem);
        }
    }
}
