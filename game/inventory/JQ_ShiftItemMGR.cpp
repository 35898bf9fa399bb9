/*
 * Ranks gained gear against what the current character wears and keeps at most one better
 * candidate per equip part. AddShiftITEM filters items through Inspection and CompareITEM into a
 * shared array; DoOpenShiftCtrl later prunes that array and hands it to a new prompt.
 * ShownSTATChange stands apart from this flow: it measures a stat change by really equipping the
 * gear on the record and then putting everything back.
 */
#include "game/inventory/JQ_ShiftItemMGR.h"

#include <algorithm>
#include <array>

#include "engine/core/NumberText.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_Constant.h"
#include "game/inventory/JQ_ShiftItemCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_ShiftItemMGR, METHOD(DoOpenShiftCtrl))

namespace {

constexpr int kTierCount = 4;

// Options by rating tier, the top tier first.
std::array<int, kTierCount> TierCounts(const JQ_GearItem& vItem)
{
    std::array<int, kTierCount> vCounts{};
    for (const auto& [eStat, vOption] : vItem.a_dicItemOptions()) {
        if (!vOption) {
            continue;
        }
        // The index is clamped to 0..3 and then flipped, so rating index 3 is counted in slot 0
        // and index 0 in slot 3. An index beyond either end counts as the nearest tier.
        const int iTier =
            std::clamp(JQ_FormulaData::GetOptionRATEtoINDEX(vOption->a_fOptionRating()), 0, kTierCount - 1);
        ++vCounts[kTierCount - 1 - iTier];
    }
    return vCounts;
}

} // namespace

Ref<JQ_ShiftItemMGR> JQ_ShiftItemMGR::a_inst()
{
    return m_vInstance.a_inst();
}

// Neither item is checked for null, so callers must pass real ones. With equal main stats, counts
// of {1,0,0,2} beat {0,4,0,0}: the first tier that differs decides and the lower ones are not
// looked at.
int JQ_ShiftItemMGR::CompareITEM(const Shared<JQ_GearItem>& vItem1, const Shared<JQ_GearItem>& vItem2)
{
    if (vItem1->a_iPureMainSTAT() != vItem2->a_iPureMainSTAT()) {
        return vItem1->a_iPureMainSTAT() > vItem2->a_iPureMainSTAT() ? 1 : -1;
    }
    const auto vCounts1 = TierCounts(*vItem1);
    const auto vCounts2 = TierCounts(*vItem2);
    for (int i = 0; i < kTierCount; ++i) {
        if (vCounts1[i] != vCounts2[i]) {
            return vCounts1[i] > vCounts2[i] ? 1 : -1;
        }
    }
    return 0;
}

int JQ_ShiftItemMGR::ShownSTATChange(const Shared<JQ_CharacterDB>& vCHAR, const Shared<JQ_GearItem>& vGear,
                                     JQ_StatType eStat)
{
    if (!vCHAR || !vGear || !vGear->a_vItemData()) {
        return 0;
    }
    const JQ_EquipPart ePart = vGear->a_vItemData()->a_eEquipPartID();
    // Holds the worn piece across the swap. Null means the part was empty, which is restored by
    // releasing it instead of equipping something.
    auto vWorn = vCHAR->GetGearItem(ePart);
    vCHAR->UpdateSTATs();
    const int iBefore = vCHAR->GetShownSTAT(eStat);
    // Worn for the count only: the whole stat pass runs, chemistry and set bonuses
    // included, and the worn piece goes back before anything else reads the record.
    vCHAR->EquipGEAR(vGear);
    vCHAR->UpdateSTATs();
    const int iAfter = vCHAR->GetShownSTAT(eStat);
    if (vWorn) {
        vCHAR->EquipGEAR(vWorn);
    } else {
        vCHAR->ReleaseGEAR(ePart);
    }
    // Brings the stats back in line with the restored gear; without this pass the record would go
    // on showing figures that count vGear.
    vCHAR->UpdateSTATs();
    return engine::WrapSub(iAfter, iBefore);
}

void JQ_ShiftItemMGR::ClearCache()
{
    // Emptied in place, not replaced, because an open prompt shares this very array.
    m_vShiftItemCache->fill(nullptr);
}

bool JQ_ShiftItemMGR::Inspection(const Shared<JQ_GearItem>& vGear, JQ_EquipPart ePart)
{
    auto vCHAR = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vCHAR) {
        return false;
    }
    auto vWorn = vCHAR->GetGearItem(ePart);
    // An empty part lets any gear through, while a tie with the worn piece does not.
    return !vWorn || CompareITEM(vWorn, vGear) == -1;
}

bool JQ_ShiftItemMGR::Inspection(const Shared<JQ_GearItem>& vItem1, const Shared<JQ_GearItem>& vItem2)
{
    return CompareITEM(vItem1, vItem2) < 0;
}

void JQ_ShiftItemMGR::AddShiftITEM(const Shared<JQ_GearItem>& vITEM)
{
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    const JQ_EquipPart ePart = vITEM->a_vItemData()->a_eEquipPartID();
    const auto iPart = static_cast<std::size_t>(ePart);
    // The range check must hold before the part is used as an index into the array below.
    if (iPart >= m_iPartCount || !Inspection(vITEM, ePart)) {
        return;
    }
    auto& vCandidate = (*m_vShiftItemCache)[iPart];
    if (vCandidate && CompareITEM(vCandidate, vITEM) != -1) {
        return;
    }
    vCandidate = vITEM;
}

void JQ_ShiftItemMGR::DoOpenShiftCtrl(Shared<Callback> vFinish)
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock();
    // An earlier prompt is closed before a new one opens, and its handle is dropped even when
    // there is no current screen to close it.
    if (auto vOpen = m_vCtrl.TryLock()) {
        if (vCurrent) {
            vCurrent->CloseUI(vOpen->GetObject());
        }
        m_vCtrl = nullptr;
    }
    auto vCHAR = JQ_GlobalChartMGR::CurrentCharacter();
    if (!vCHAR) {
        return;
    }
    // Gear sold, consumed or put on since it was gained is no longer offered.
    const auto& vITEMs = vCHAR->a_vITEMs();
    for (std::size_t iPart = 0; iPart < m_iPartCount; ++iPart) {
        auto& vCandidate = (*m_vShiftItemCache)[iPart];
        if (!vCandidate) {
            continue;
        }
        const bool bWorn = vCHAR->GetGearItem(static_cast<JQ_EquipPart>(iPart)) == vCandidate;
        const bool bOwned = std::any_of(vITEMs.begin(), vITEMs.end(), [&](const Shared<JQ_ItemBase>& vItem) {
            // Compares identity, not content: both sides are brought to the base pointer, so an
            // equal-looking copy does not count as owned.
            return vItem.Get() == static_cast<const JQ_ItemBase*>(vCandidate.Get());
        });
        if (bWorn || !bOwned) {
            vCandidate = nullptr;
        }
    }
    // Checked only after the pruning, so the stale candidates are gone even if no prompt can be
    // shown.
    if (!vCurrent) {
        return;
    }
    auto vUI = vCurrent->AddDynamicUI(JQ_Constant::m_strShiftItem, vCurrent->a_vPopupUIs());
    if (!vUI) {
        return;
    }
    auto vCtrl = vUI->GetComponent<JQ_ShiftItemCtrl>();
    if (!vCtrl) {
        // A prompt without its controller is taken down again, since nothing could drive it.
        vCurrent->CloseUI(vUI);
        return;
    }
    m_vCtrl = vCtrl;
    vCtrl->a_vShiftCache(m_vShiftItemCache);
    vCtrl->ResetShiftCtrl(JQ_EquipPart::weapon, std::move(vFinish));
}
