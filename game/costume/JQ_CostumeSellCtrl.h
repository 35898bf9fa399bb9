#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

class JQ_CostumeItem;

// The costume sale summary: count and total price of the picked costumes, and the two
// buttons that sell them or leave the sale mode. The host owns the picks and the call.
class JQ_CostumeSellCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeSellCtrl, JQ_SimpleComp)
public:
    // Keeps both callbacks, or neither when one is missing.
    void ResetCTRL(Shared<Callback> vSellDelegate, Shared<Callback> vCloseDelegate);
    // Shows the picked costumes; an empty list resets the summary to nothing picked.
    void UpdateInfo(const std::vector<Shared<JQ_CostumeItem>>& vSellCostumes);

    // Buttons. The cancel passes the popup's own object in slot 0.
    void DoSell();
    void DoCancelSell();

    const Shared<Callback>& a_vSellDelegate() const { return m_vSellDelegate; }
    void a_vSellDelegate(Shared<Callback> vDelegate) { m_vSellDelegate = std::move(vDelegate); }
    const Shared<Callback>& a_vCloseDelegate() const { return m_vCloseDelegate; }
    void a_vCloseDelegate(Shared<Callback> vDelegate) { m_vCloseDelegate = std::move(vDelegate); }

private:
    Shared<Callback> m_vCloseDelegate;
    Shared<Callback> m_vSellDelegate;
    Ref<engine::Label> m_vSelectCountLabel;
    Ref<engine::Label> m_vTotalPriceLabel;
};
