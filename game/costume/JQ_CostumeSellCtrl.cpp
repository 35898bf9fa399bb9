/*
 * Drives the costume sell panel: UpdateInfo shows how many costumes are picked and their total
 * price, and the two buttons run the callbacks stored by ResetCTRL.
 */
#include "game/costume/JQ_CostumeSellCtrl.h"

#include <cstdint>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "game/costume/JQ_CostumeItem.h"

ENGINE_DESCRIBE(JQ_CostumeSellCtrl, FIELD(m_vSelectCountLabel), FIELD(m_vTotalPriceLabel), METHOD(DoSell),
                METHOD(DoCancelSell))

void JQ_CostumeSellCtrl::ResetCTRL(Shared<Callback> vSellDelegate, Shared<Callback> vCloseDelegate)
{
    // The two buttons go together: with one of them missing neither does anything.
    if (!vSellDelegate || !vCloseDelegate) {
        // Clearing both also drops callbacks left from an earlier ResetCTRL call.
        m_vSellDelegate = nullptr;
        m_vCloseDelegate = nullptr;
        return;
    }
    m_vSellDelegate = std::move(vSellDelegate);
    m_vCloseDelegate = std::move(vCloseDelegate);
}

void JQ_CostumeSellCtrl::UpdateInfo(const std::vector<Shared<JQ_CostumeItem>>& vSellCostumes)
{
    if (!m_vSelectCountLabel || !m_vTotalPriceLabel) {
        return;
    }
    // The sum is 64 bits wide, so many high prices can add up past the range of int.
    std::int64_t lTotal = 0;
    for (const auto& vCostume : vSellCostumes) {
        if (vCostume) {
            lTotal += vCostume->a_Price();
        }
    }
    ResetWealth(m_vSelectCountLabel, static_cast<std::int64_t>(vSellCostumes.size()));
    ResetWealth(m_vTotalPriceLabel, lTotal);
}

void JQ_CostumeSellCtrl::DoSell()
{
    ExecDelegate(m_vSellDelegate);
}

void JQ_CostumeSellCtrl::DoCancelSell()
{
    if (!m_vCloseDelegate) {
        return;
    }
    // The slot is set just before the call, so the callback receives this panel's object as its
    // first argument.
    m_vCloseDelegate->SetSlot(0, GetObject());
    ExecDelegate(m_vCloseDelegate);
}
