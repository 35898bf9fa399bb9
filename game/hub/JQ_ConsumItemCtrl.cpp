/*
 * Keeps a consumable slot's reservation solely in the active state of the mark's object.
 * ResetConsum has to bind a window first, since Reserve does nothing without one. Gold is compared
 * with the price here but not deducted.
 */
#include "game/hub/JQ_ConsumItemCtrl.h"

#include <string>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/hub/JQ_StagePrepareCtrl.h"

ENGINE_DESCRIBE(JQ_ConsumItemCtrl, FIELD(m_eUseConsum), FIELD(m_vPay), FIELD(m_iPay), FIELD(m_vSelectMark),
                FIELD(m_vButton), FIELD(m_vCollider), METHOD(Reserve))

namespace {

// Without a chart manager or account the gold counts as 0, so a slot with a positive price stays
// refused.
std::int64_t AccountGold()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    return vAccount ? vAccount->a_lGold() : 0;
}

} // namespace

void JQ_ConsumItemCtrl::ResetConsum(Ref<JQ_StagePrepareCtrl> vParent)
{
    m_vParent = std::move(vParent);
    if (auto vPay = m_vPay.TryLock()) {
        vPay->SetText(InsertComma(std::to_string(m_iPay)));
    }
    isUse(false);
    if (auto vCollider = m_vCollider.TryLock()) {
        vCollider->SetEnabled(AccountGold() >= m_iPay);
    }
}

void JQ_ConsumItemCtrl::Reserve()
{
    // Checked again because the collider reflects the gold at the last reset; with price 500, 499
    // is refused and 500 passes.
    if (!m_vParent || AccountGold() < m_iPay) {
        return;
    }
    isUse(!isUse());
}

void JQ_ConsumItemCtrl::Release()
{
    isUse(false);
}

bool JQ_ConsumItemCtrl::isUse() const
{
    auto vMark = m_vSelectMark.TryLock();
    return vMark && vMark->GetObject()->IsActiveSelf();
}

void JQ_ConsumItemCtrl::isUse(bool bUse)
{
    if (auto vMark = m_vSelectMark.TryLock()) {
        vMark->GetObject()->SetActive(bUse);
    }
}
