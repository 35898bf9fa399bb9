/*
 * Builds the rows of a selection popup. Init uses btType to pick the board, scroll view and grid,
 * adds one row per key under that grid, and gives each row's button its text, index, type and this
 * object as parent, which is what the button needs to report a choice.
 */
#include "game/inventory/JQ_SelectItemAtlasCtrl.h"

#include <algorithm>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/inventory/JQ_StatusButtonCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_SelectItemAtlasCtrl, FIELD(m_vBackBoard), FIELD(m_vScrollView), FIELD(m_vGrid))

void JQ_SelectItemAtlasCtrl::Init(int iCount, std::vector<std::string> strKEYs, std::uint8_t btType,
                                  bool bAncientForce)
{
    SetActive(At(m_vBackBoard, btType), true);
    if (auto vScrollView = At(m_vScrollView, btType)) {
        vScrollView->SetEnabled(false);
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vGrid = At(m_vGrid, btType);
    if (!vUI || !vGrid) {
        return;
    }
    // A key list shorter than the count ends the list where the keys end.
    const int iRows = std::min(iCount, static_cast<int>(strKEYs.size()));
    // A count of 5 with 3 keys builds three rows; a count of zero or less builds none.
    for (int i = 0; i < iRows; ++i) {
        auto vRow =
            vUI->AddDynamicUI(bAncientForce ? m_strAncientForceRow : m_strAtlasRow, vGrid->GetObject());
        if (!vRow) {
            return;
        }
        auto vButton = vRow->GetComponent<JQ_StatusButtonCtrl>();
        if (!vButton) {
            // A row without its button could not carry a choice, so it is removed again and
            // building stops; the rows before it stay.
            vUI->DestroyUI(vRow);
            return;
        }
        vButton->ResetText(strKEYs[static_cast<std::size_t>(i)]);
        vButton->a_iIndex(i);
        vButton->a_btType(btType);
        vButton->a_vParent(GetObject());
    }
}
