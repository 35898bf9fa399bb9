/*
 * Builds game records from the rows of a reply and packs them into values for callbacks. Gear,
 * skills and costumes share one path: the row's id finds a chart entry, the entry creates the
 * record, the row fills it in, and UpdateSTATs runs last. A failed lookup normally leaves an empty
 * slot, so positions in a list still match the rows of its table. Each read replaces what the
 * previous one stored, and the value methods only pack what is there, so the reads have to come
 * first.
 */
#include "game/api/calls/JQ_CharacterRows.h"

#include <array>
#include <utility>

#include "engine/core/Json.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemOptionData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemOptionBase.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/skills/JQ_AncientForce.h"

namespace {

// An option and its rate are paired by index, so this array and the next must keep the same order
// and length.
constexpr std::array<const char*, 3> kOptionKEYs = {"OPTION 1", "OPTION 2", "OPTION 3"};
constexpr std::array<const char*, 3> kOptionRateKEYs = {"OPTION RATE 1", "OPTION RATE 2", "OPTION RATE 3"};
constexpr std::array<const char*, 3> kSkillLevelKEYs = {"SKILL LEVEL 0", "SKILL LEVEL 1", "SKILL LEVEL 2"};

// An empty record becomes an empty value instead of being dropped, which keeps every later record
// at its index.
template <class T> engine::Value ToList(const std::vector<engine::Shared<T>>& vRecords)
{
    auto vList = engine::Shared<engine::Value::List>::Make();
    for (const auto& vRecord : vRecords) {
        vList->push_back(vRecord ? engine::Value(vRecord) : engine::Value());
    }
    return engine::Value(vList);
}

} // namespace

// A missing guild symbol reads as -1, which keeps it distinct from a row that carries 0.
void JQ_CharacterRows::ReadHead(const engine::Json& vRow)
{
    lExp = JQ_JSONCtrl::GetLONG(vRow, m_strExpKEY, 0);
    eClass = JQ_ClassType{JQ_JSONCtrl::GetBYTE(vRow, m_strClassKEY, 0)};
    strGuildName = JQ_JSONCtrl::Get(vRow, m_strGuildNameKEY);
    iGuildSymbol = JQ_JSONCtrl::GetINT(vRow, m_strGuildSymbolKEY, -1);
    eGearSet = JQ_GearSetType{JQ_JSONCtrl::GetBYTE(vRow, m_strGearSetKEY, 0)};
}

engine::Shared<JQ_GearItem> JQ_CharacterRows::MakeGear(const engine::Json& vRow, bool bGrowth)
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    if (!vCharts) {
        return nullptr;
    }
    // The item's chart entry is used twice: to create the gear here and to copy each of its
    // options below.
    auto vItemData =
        vCharts->GetData<JQ_ItemData>(JQ_ChartType::Item, JQ_JSONCtrl::GetINT(vRow, "ITEM ID", 0));
    auto vGear = vItemData ? JQ_ItemBase::CreateItem<JQ_GearItem>(vItemData) : nullptr;
    if (!vGear) {
        return nullptr;
    }
    vGear->a_eGrade(JQ_ItemGradeType{JQ_JSONCtrl::GetBYTE(vRow, "ITEM GRADE", 0)});
    vGear->a_iUpgrade(JQ_JSONCtrl::GetBYTE(vRow, "ITEM LEVEL", 0));
    // Without bGrowth the two keys are not read, and the item keeps the values it was created
    // with.
    if (bGrowth) {
        vGear->a_iReinforce(JQ_JSONCtrl::GetBYTE(vRow, "Reinforce", 0));
        vGear->a_iTranscendence(JQ_JSONCtrl::GetBYTE(vRow, "Transcendence", 0));
    }
    // With options for stats A, B and A, the first two are stored and the third is dropped, even
    // if its rate is higher. An option id without a chart entry is skipped and the next one is
    // still tried.
    for (std::size_t i = 0; i < kOptionKEYs.size(); ++i) {
        auto vOptionData = vCharts->GetOption(JQ_JSONCtrl::GetINT(vRow, kOptionKEYs[i], 0));
        if (!vOptionData) {
            continue;
        }
        const float fRate = JQ_JSONCtrl::GetFLOAT(vRow, kOptionRateKEYs[i], 0.0f);
        auto vOption = JQ_ItemOptionBase::CopyOption<JQ_ItemOptionBase>(vOptionData, vItemData, fRate);
        // The first option of a stat is the one the item keeps.
        auto& dicOptions = vGear->a_dicItemOptions();
        if (vOption && dicOptions.find(vOptionData->a_eStatType()) == dicOptions.end()) {
            vOption->UpdateSTATs();
            dicOptions.insert_or_assign(vOptionData->a_eStatType(), vOption);
        }
    }
    // Runs after grade, levels and options are all set, so that the item's stats are worked out
    // from the finished item.
    vGear->UpdateSTATs();
    return vGear;
}

void JQ_CharacterRows::ReadGear(const engine::Json& vTable, const JQ_CharacterRowForm& vForm)
{
    vGEARs.clear();
    for (const auto& vRow : vTable.Items()) {
        vGEARs.push_back(MakeGear(vRow, vForm.bGearGrowth));
    }
}

void JQ_CharacterRows::ReadSkills(const engine::Json& vTable, const JQ_CharacterRowForm& vForm)
{
    vSKILLs.clear();
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    for (const auto& vRow : vTable.Items()) {
        auto vData = vCharts ? vCharts->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill,
                                                                  JQ_JSONCtrl::GetINT(vRow, "SKILL ID", 0))
                             : nullptr;
        auto vSkill = vData ? JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vData) : nullptr;
        if (!vSkill) {
            // For a known, an unknown and another known skill, the default gives three slots with
            // the middle one empty; with bSkipUnknownSkill the list has two, and positions no
            // longer match the rows.
            if (!vForm.bSkipUnknownSkill) {
                vSKILLs.push_back(nullptr);
            }
            continue;
        }
        // A longer level list keeps its initial values past the three the row carries.
        auto vLevels = vSkill->a_iSkillLevel();
        // Bounded by the shorter side: a skill with two levels ignores "SKILL LEVEL 2".
        for (std::size_t i = 0; i < kSkillLevelKEYs.size() && i < vLevels.size(); ++i) {
            vLevels[i] = JQ_JSONCtrl::GetBYTE(vRow, kSkillLevelKEYs[i], 0);
        }
        vSkill->a_iSkillLevel(std::move(vLevels));
        // The two flags are only ever raised; when the form leaves one out, the skill keeps its
        // initial state.
        if (vForm.bSkillEquipped) {
            vSkill->a_IsEquip(true);
        }
        if (vForm.bSkillLearned) {
            vSkill->a_IsLearning(true);
        }
        vSkill->UpdateSTATs();
        vSKILLs.push_back(std::move(vSkill));
    }
}

void JQ_CharacterRows::ReadCostumes(const engine::Json& vTable)
{
    // Reset before the empty check, so that costumes from an earlier read do not survive an empty
    // table.
    vCOSTUMEs.reset();
    if (vTable.Count() == 0) {
        return;
    }
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    // From here on the list exists, even if every row fails its lookup and it holds nothing but
    // empty slots.
    vCOSTUMEs.emplace();
    for (const auto& vRow : vTable.Items()) {
        auto vData = vCharts ? vCharts->GetData<JQ_CostumeItemData>(JQ_ChartType::CostumeItem,
                                                                    JQ_JSONCtrl::GetINT(vRow, "ITEM ID", 0))
                             : nullptr;
        auto vCostume = vData ? JQ_CostumeItem::CreateCostume<JQ_CostumeItem>(vData) : nullptr;
        if (vCostume) {
            vCostume->Parse(vRow);
            vCostume->UpdateSTATs();
        }
        vCOSTUMEs->push_back(std::move(vCostume));
    }
}

// Needs no chart lookup, so each row yields a record.
void JQ_CharacterRows::ReadAncients(const engine::Json& vTable)
{
    vANCIENTs.reset();
    if (vTable.Count() == 0) {
        return;
    }
    vANCIENTs.emplace();
    for (const auto& vRow : vTable.Items()) {
        // Only exactly 1 counts as set; a missing key or a 2 reads as false.
        const bool bApplying = JQ_JSONCtrl::GetBYTE(vRow, JQ_AncientForce::m_strApplyingKEY, 0) == 1;
        const bool bLiberate = JQ_JSONCtrl::GetINT(vRow, JQ_AncientForce::m_strLiberateKEY, 0) == 1;
        vANCIENTs->push_back(engine::Shared<JQ_AncientForce>::Make(
            JQ_JSONCtrl::GetINT(vRow, JQ_AncientForce::m_strGroupIDKEY, 0), bApplying, bLiberate));
    }
}

engine::Value JQ_CharacterRows::GearValue() const
{
    return ToList(vGEARs);
}

// Only a list without slots counts as empty: one unknown skill kept as an empty slot still gives a
// list.
engine::Value JQ_CharacterRows::SkillValue(bool bNoneWhenEmpty) const
{
    return bNoneWhenEmpty && vSKILLs.empty() ? engine::Value() : ToList(vSKILLs);
}

engine::Value JQ_CharacterRows::CostumeValue() const
{
    return vCOSTUMEs ? ToList(*vCOSTUMEs) : engine::Value();
}

engine::Value JQ_CharacterRows::AncientValue() const
{
    return vANCIENTs ? ToList(*vANCIENTs) : engine::Value();
}
