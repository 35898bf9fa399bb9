/*
 * Plans the merging of one grade's spare gear without touching the real items. ResetHoldingList
 * makes working copies of the matching items, and SetTargetITEM and SetPredictionOrganizeResult
 * take turns picking a copy to grow and feeding it the upgrade-1 copies. A tap on the row throws
 * the old plan away and, if the row is now ticked, builds a new one. The result is a map from
 * target GUID to materials plus a gold cost, both read by the popup that owns the row.
 */
#include "game/inventory/JQ_OrganizeObjectItemCtrl.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/NumberText.h"
#include "engine/core/Sort.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGradeData.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_EquipType.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_OrganizeObjectItemCtrl, FIELD(m_vLABELs), FIELD(m_vSelectMark), METHOD(OnSelectObject))

namespace {

using LabelType = JQ_OrganizeObjectItemCtrl::E_LABELs;

// The row's material EXP, and the EXP its next level takes.
std::int64_t MaterialEXP(const Shared<JQ_GearItem>& vITEM)
{
    // Without a core-level row the material gives 0 EXP, yet it is still planned and charged for.
    auto vRow = JQ_CoreLevelData::GetCoreLevelData(vITEM->GetItemCoreLevel(true));
    return vRow ? vRow->a_lMatEXP() : 0;
}

std::int64_t NeedEXP(const Shared<JQ_GearItem>& vITEM)
{
    auto vRow = JQ_CoreLevelData::GetCoreLevelData(vITEM->GetItemCoreLevel(false));
    return vRow ? vRow->a_lTotalEXP() : 0;
}

} // namespace

// Placeholders until ResetCTRL gives the row its grade and tab.
JQ_OrganizeObjectItemCtrl::JQ_OrganizeObjectItemCtrl()
    : m_eGradeType(JQ_ItemGradeType::none), m_eItemTabType(JQ_ItemTabType::count)
{
}

Ref<engine::Label> JQ_OrganizeObjectItemCtrl::GetLabel(E_LABELs eType) const
{
    return At(m_vLABELs, eType);
}

bool JQ_OrganizeObjectItemCtrl::IsCheck() const
{
    // The mark's own active flag is the tick state; there is no separate bool. A row without a
    // mark therefore never counts as ticked and never plans.
    return m_vSelectMark && m_vSelectMark->IsActiveSelf();
}

void JQ_OrganizeObjectItemCtrl::ResetCTRL(JQ_ItemTabType eTabType, JQ_ItemGradeType eGradeType,
                                          int iGuildBuffValue, int iGuildTerrRankValue,
                                          Shared<Callback> vClickEvent)
{
    m_eItemTabType = eTabType;
    m_eGradeType = eGradeType;
    m_fGuildSkillBonus = static_cast<float>(iGuildBuffValue);
    m_iGuildTerriRank = iGuildTerrRankValue;
    m_vClickEvent = std::move(vClickEvent);
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    m_vCharDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    // With no character data there is nothing to list, so the row removes itself from the screen.
    if (!m_vCharDB) {
        if (auto vCurrent = JQ_UIBase::a_vCurrentUI().TryLock()) {
            vCurrent->DestroyUI(GetObject());
        }
        return;
    }
    for (auto eType : {LabelType::grade, LabelType::hoding, LabelType::result, LabelType::empty}) {
        SetActive(GetLabel(eType), false);
    }
    if (auto vGrade = GetLabel(LabelType::grade)) {
        vGrade->GetObject()->SetActive(true);
        const std::string strGrade =
            engine::Format("[{0}]{1}[-]", {JQ_ResMGR::GetRatingColorHex(eGradeType),
                                           engine::Localization::Get(JQ_ResMGR::GetGradeName(eGradeType))});
        ResetFormatKEY(vGrade, "text_key_ui_format_val", {strGrade});
    }
    // ResetHoldingList only appends, so the list has to be emptied first or items would be counted
    // twice.
    m_vHoldingByTabGroup.clear();
    ResetHoldingList();
    ResetLabels();
}

void JQ_OrganizeObjectItemCtrl::OnSelectObject()
{
    // Flipped before anything else, because IsCheck below reads the new state.
    if (m_vSelectMark) {
        m_vSelectMark->SetActive(!m_vSelectMark->IsActiveSelf());
    }
    // The whole plan is dropped on unticking as well, which leaves cost 0 and no targets. The
    // copies are made anew too, since planning changes their EXP and upgrade.
    m_lRequireGrowGold = 0;
    m_iResult = 0;
    m_vTargetITEM = nullptr;
    m_vUseMaterialObj.clear();
    m_vMaterialObject.clear();
    m_vHoldingByTabGroup.clear();
    ResetHoldingList();
    if (IsCheck()) {
        if (!m_vHoldingByTabGroup.empty()) {
            for (const auto& vCopy : m_vHoldingByTabGroup) {
                // Only copies at upgrade 1 are fed to others; higher ones can be targets but are
                // never used up.
                if (vCopy->a_iUpgrade() == 1) {
                    m_vMaterialObject.push_back(vCopy);
                }
            }
            // May take the first material as the target. A lone upgrade-1 item thus leaves the
            // material list empty and nothing is planned, while with two the first is fed the
            // second.
            SetTargetITEM();
            if (!m_vMaterialObject.empty()) {
                // Goes on only while targets fill up. A target that did not fill has taken all
                // remaining materials, so there is nothing left for another.
                while (m_vTargetITEM && SetPredictionOrganizeResult()) {
                    // What the filled target took is gone; the next target feeds on the rest.
                    std::erase_if(m_vMaterialObject, [&](const Shared<JQ_GearItem>& vMaterial) {
                        return std::any_of(
                            m_vUseMaterialObj.begin(), m_vUseMaterialObj.end(), [&](const auto& vPlan) {
                                const auto& vUsed = vPlan.second;
                                return std::find(vUsed.begin(), vUsed.end(), vMaterial) != vUsed.end();
                            });
                    });
                    SetTargetITEM();
                }
            }
        }
    }
    ResetLabels();
    // Comes last, because the popup's handler reads this row's cost and needs the finished plan.
    ExecDelegate(m_vClickEvent);
}

void JQ_OrganizeObjectItemCtrl::ResetHoldingList()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!m_vCharDB || !vChartMGR) {
        return;
    }
    for (const auto& vITEM : m_vCharDB->a_vITEMs()) {
        auto vGear = vITEM.As<JQ_GearItem>();
        // Leaves out gear that is equipped, locked, of another grade or of another tab, so none of
        // it can become a target or a material.
        if (!vGear || !vGear->a_vItemData() || vGear->IsEquipped(m_vCharDB) != JQ_EquipType::none ||
            vGear->a_bLock() || vGear->a_eGrade() != m_eGradeType ||
            vGear->a_vItemData()->a_eTabType() != m_eItemTabType) {
            continue;
        }
        // A working copy: only what the growth needs, so the plan leaves the real item alone.
        auto vCopy = JQ_ItemBase::CreateItem<JQ_GearItem>(
            vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, vGear->a_vItemData()->a_iID()));
        if (!vCopy) {
            return;
        }
        // The GUID ties the copy to the real item: it is the key of the plan and what the growth
        // calls send.
        vCopy->a_lGUID(vGear->a_lGUID());
        vCopy->a_eGrade(vGear->a_eGrade());
        vCopy->a_lEXP(vGear->a_lEXP());
        vCopy->a_iUpgrade(vGear->a_iUpgrade());
        m_vHoldingByTabGroup.push_back(std::move(vCopy));
    }
    // Highest upgrade first, so SetTargetITEM finds the most advanced item first: upgrades 1, 5, 3
    // become 5, 3, 1. Equal upgrades keep the character's item order.
    engine::StableSort(m_vHoldingByTabGroup,
                       [](const Shared<JQ_GearItem>& vA, const Shared<JQ_GearItem>& vB) {
                           return vA->a_iUpgrade() > vB->a_iUpgrade();
                       });
}

void JQ_OrganizeObjectItemCtrl::SetTargetITEM()
{
    // Prefers an item that has already been upgraded, is below its maximum and is not in the plan
    // yet. Failing that, an upgrade-1 item is promoted.
    for (const auto& vCopy : m_vHoldingByTabGroup) {
        if (vCopy->a_iUpgrade() != 1 && vCopy->a_iUpgrade() < vCopy->a_iMaxUpgrade() &&
            m_vUseMaterialObj.find(vCopy->a_lGUID()) == m_vUseMaterialObj.end()) {
            m_vTargetITEM = vCopy;
            return;
        }
    }
    if (!m_vMaterialObject.empty()) {
        m_vTargetITEM = m_vMaterialObject.front();
        // Taken out of the materials so the target is not fed to itself.
        m_vMaterialObject.erase(m_vMaterialObject.begin());
        return;
    }
    m_vTargetITEM = nullptr;
}

bool JQ_OrganizeObjectItemCtrl::SetPredictionOrganizeResult()
{
    const auto& vTarget = m_vTargetITEM;
    std::int64_t lCost = 0;
    bool bFull = false;
    for (const auto& vMaterial : m_vMaterialObject) {
        // The map entry appears with the first material, so a target that is fed nothing gets no
        // entry.
        m_vUseMaterialObj[vTarget->a_lGUID()].push_back(vMaterial);
        // Without a grade row the step costs nothing.
        auto vGrade = JQ_ItemGradeData::GetItemGradeData(vTarget->a_eGrade());
        const float fRate = vMaterial->a_vItemData() ? vMaterial->a_vItemData()->a_fCostRate() : 0.0f;
        // The target's grade sets the base cost and the material its rate: 1000 at rate 0.25 adds
        // 250 gold. Fractions are dropped per material, not on the sum.
        const float fCost = vGrade ? static_cast<float>(vGrade->a_iLevelupCost()) * fRate : 0.0f;
        lCost += engine::TruncToLong(fCost);
        const std::int64_t lMatEXP = MaterialEXP(vMaterial);
        // The two guild bonuses are added and used as a percentage: 200 EXP with 6 and 4 gives 200
        // * 10 / 100 = 20 more. The whole-number division drops the rest, so 15 EXP at 6 gains
        // nothing.
        const float fBonus =
            static_cast<float>(lMatEXP) * (m_fGuildSkillBonus + static_cast<float>(m_iGuildTerriRank));
        const std::int64_t lBonusEXP = engine::TruncToLong(fBonus) / 100;
        vTarget->a_lEXP(vTarget->a_lEXP() + lMatEXP + lBonusEXP);
        // A need below 1 (no core-level row) ends the level-ups, which would never stop.
        std::int64_t lNeed = NeedEXP(vTarget);
        // One material can give several levels, and the need is read again after each. With 250
        // EXP and needs of 100 and then 120, the target rises twice and keeps 30. The upgrade
        // stops at the maximum, though EXP is still taken off while it covers the need.
        while (lNeed >= 1 && vTarget->a_lEXP() >= lNeed) {
            vTarget->a_iUpgrade(std::min(vTarget->a_iUpgrade() + 1, vTarget->a_iMaxUpgrade()));
            vTarget->a_lEXP(vTarget->a_lEXP() - lNeed);
            lNeed = NeedEXP(vTarget);
        }
        if (vTarget->a_iUpgrade() >= vTarget->a_iMaxUpgrade()) {
            // Materials after this one stay unused and go to the next target.
            bFull = true;
            break;
        }
    }
    // Adds to the cost of targets planned earlier in the same tap; OnSelectObject sets it back to
    // 0.
    m_lRequireGrowGold += lCost;
    ++m_iResult;
    return bFull;
}

void JQ_OrganizeObjectItemCtrl::ResetLabels()
{
    // The held count shows before a row is ticked, so the player sees what it would take;
    // a grade with nothing held says so in place of both columns.
    const bool bCheck = IsCheck();
    const bool bHolding = !m_vHoldingByTabGroup.empty();
    auto vHolding = GetLabel(LabelType::hoding);
    auto vResult = GetLabel(LabelType::result);
    SetActive(vHolding, bHolding);
    SetActive(GetLabel(LabelType::empty), !bHolding);
    SetActive(vResult, bHolding);
    if (bHolding) {
        ResetFormatKEY(vHolding, "text_key_ui_format_wealth",
                       {static_cast<int>(m_vHoldingByTabGroup.size())});
        // The result number means something only after planning, so an unticked row shows a dash
        // instead of 0.
        if (bCheck) {
            ResetFormatKEY(vResult, "text_key_ui_format_wealth", {m_iResult});
        } else if (vResult) {
            vResult->SetText("-");
        }
    }
}
