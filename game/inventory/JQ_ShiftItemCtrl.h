#pragma once

#include <vector>

#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/model/JQ_StatType.h"
#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_ShiftItemMGR.h"

namespace engine {
class Localize;
}

class JQ_ItemBase;
class JQ_ItemCtrl;

// The better-item prompt: walks the equip parts in order and offers each part's
// candidate next to the worn gear, to equip with one button or to skip.
class JQ_ShiftItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShiftItemCtrl, JQ_SimpleComp)
public:
    // The manager's own cache array, shared.
    void a_vShiftCache(Shared<JQ_ShiftItemMGR::ShiftCache> vCache) { m_vShiftITEMs = std::move(vCache); }
    JQ_EquipPart a_eCurrentPart() const { return m_eCurrentPart; }
    JQ_StatType a_eMainStatType() const { return m_eMainStatType; }

    // Starts the walk at ePart; vFinish runs when no part is left.
    void ResetShiftCtrl(JQ_EquipPart ePart, Shared<Callback> vFinish);
    // Finishes the part on show, recording its candidate as equipped when bEquip, and
    // moves to the next part with a candidate or closes the prompt.
    void DoNextStep(bool bEquip);
    // The equip button: asks the server to wear the candidate; the next step follows
    // once it has.
    void OnShiftITEM();

    void ResetMainStatValue();
    void ResetEquipITEM();
    void ResetShiftITEM();
    // The rows are drawn by ResetMainStatValue; kept for layouts that bind it.
    void ResetMainStat(Shared<JQ_ItemBase> vEquip, Shared<JQ_ItemBase> vGain);
    // Tells the hub's room of the gear equipped here; runs as the prompt goes.
    void OnCheckChangeITEM();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Shared<JQ_GearItem> Candidate() const;
    Shared<JQ_GearItem> WornGear() const;
    // Shows the part and draws its three views.
    void ShowPart(JQ_EquipPart ePart);

    JQ_EquipPart m_eCurrentPart = JQ_EquipPart::weapon;
    JQ_StatType m_eMainStatType = JQ_StatType::None;
    Shared<Callback> m_vFinish;
    Shared<JQ_ShiftItemMGR::ShiftCache> m_vShiftITEMs;
    Ref<JQ_ItemCtrl> m_vEquipItem;
    Ref<JQ_ItemCtrl> m_vGainItem;
    Ref<engine::Localize> m_vMainStatTitle;
    // 0: the main-stat gain row; 1: the row naming the candidate's best option rating.
    std::vector<Ref<engine::Object>> m_vOption;
};
