#pragma once

#include <vector>

#include "game/foundation/JQ_Managers.h"

class JQ_GearItem;
class JQ_ShiftItemCtrl;

// Keeps the open gear-set shift flow.
class JQ_ShiftItemMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_ShiftItemMGR, JQ_SimpleMGR)
public:
    static Ref<JQ_ShiftItemMGR> a_inst();
    Ref<JQ_ShiftItemCtrl> a_vCtrl() const;
    // Empties the better-item candidate of every equip part.
    void ClearCache();
    // Keeps the item as its part's candidate when it is better than the one kept.
    void AddShiftITEM(const Shared<JQ_GearItem>& vITEM);
    // Opens the better-item prompt when better gear is waiting; vFinish may be none.
    void DoOpenShiftCtrl(Shared<Callback> vFinish);
    // Gear changed on the shift screen and not yet announced to the room.
    std::vector<Shared<JQ_GearItem>>& a_vChangeDATA() { return m_vChangeItemDATA; }

private:
    std::vector<Shared<JQ_GearItem>> m_vChangeItemDATA;
};
