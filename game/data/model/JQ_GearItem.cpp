/*
 * Rebuilds a gear item with its options from a JSON record and tells in which of a character's
 * gear sets an item is worn. Parse uses the option and stat steps of JQ_ItemBase, and a_bEquip
 * passes the account's character on to IsEquipped.
 */
#include "game/data/model/JQ_GearItem.h"

#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_JSONCtrl.h"

void JQ_GearItem::Parse(const engine::Json& vDATA)
{
    // Comes first because the loop needs the option count and the item row.
    ReadValues(vDATA);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    for (int i = 0; vChartMGR && i < m_iOptionCount; ++i) {
        const auto strIndex = std::to_string(i);
        auto vRow = vChartMGR->GetOption(JQ_JSONCtrl::GetINT(vDATA, m_strOptionIDKEY + strIndex, 0));
        // An option ID without a row is skipped, and the remaining options are still read.
        if (!vRow) {
            continue;
        }
        const float fRating = JQ_JSONCtrl::GetFLOAT(vDATA, m_strOptionRateIDKEY + strIndex, 0.0f);
        auto vOption = JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(vRow, m_vItemData, fRating);
        vOption->UpdateSTATs();
        AddOption(vOption);
    }
    // Runs after the options are in place, since this step adds their values to the item's stats.
    UpdateSTATs();
}

JQ_EquipType JQ_GearItem::IsEquipped(const Shared<JQ_CharacterDB>& vDB)
{
    auto vSelf = Shared<JQ_GearItem>(std::dynamic_pointer_cast<JQ_GearItem>(weak_from_this().lock()));
    if (!vDB || !vSelf) {
        return JQ_EquipType::none;
    }
    // The current set is asked first, so an item worn in several sets counts as currentslot.
    const auto eCurrent = vDB->a_eGearSetID();
    if (vDB->IsEquipped(vSelf, eCurrent)) {
        return JQ_EquipType::currentslot;
    }
    for (int iSet = 0; iSet < static_cast<int>(JQ_GearSetType::count); ++iSet) {
        const auto eSet = static_cast<JQ_GearSetType>(iSet);
        if (eSet != eCurrent && vDB->IsEquipped(vSelf, eSet)) {
            return JQ_EquipType::anotherslot;
        }
    }
    return JQ_EquipType::none;
}

JQ_EquipType JQ_GearItem::a_bEquip()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    return IsEquipped(vAccount ? vAccount->GetCharacterDB() : nullptr);
}
