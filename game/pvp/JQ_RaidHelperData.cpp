/*
 * Turns a helper row into a companion with a name, gear and skills. The constructor sets up the
 * name keys per class, Load reads experience, gear ids and grades and draws one of those keys, and
 * UpdateINFO later builds the real skills and gear from the global tables. Load has to run before
 * UpdateINFO, which takes the helper's level and class and its part lists from what Load stored.
 */
#include "game/pvp/JQ_RaidHelperData.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_CharSkillLevelData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace {

// The engine's own generator: the name draw must not move the shared sequence.
engine::Random& NameRandom()
{
    // One generator serves the draws of every row and is made at the first of them, so a later row
    // continues the sequence.
    static engine::Random vRandom;
    return vRandom;
}

// iCount keys of the pattern, numbered from 0.
std::vector<std::string> NameKeys(const char* strPattern, int iCount)
{
    std::vector<std::string> vKeys;
    for (int i = 0; i < iCount; ++i) {
        vKeys.push_back(engine::Format(strPattern, i));
    }
    return vKeys;
}

// The highest level the helper's own level allows, 1 when even the first needs more,
// written into every stat the skill uses.
void SetSkillLevel(JQ_CharSkillBase& vSkill, const std::vector<Shared<JQ_CharSkillLevelData>>& vLevels,
                   int iHelperLevel)
{
    // The walk stops at the first row that asks too much, so the rows must come in rising order of
    // needed level. With needs of 1, 10 and 20 and a helper of level 15, the second row's level is
    // taken.
    int iSkillLevel = 1;
    for (const auto& vLevel : vLevels) {
        if (vLevel->a_iNeedCharLevel() > iHelperLevel) {
            break;
        }
        iSkillLevel = vLevel->a_iLevel();
    }
    // The list is edited as a copy and handed back through the setter below; without that call the
    // skill would keep its old levels.
    auto vStatLevels = vSkill.a_iSkillLevel();
    const int iUseStatCount = vSkill.a_vCharSkillData()->a_iUseStatCount();
    // Both limits count: entries past the number of stats the skill uses keep their value, and a
    // short list isn't overrun.
    for (int i = 0; i < iUseStatCount && static_cast<std::size_t>(i) < vStatLevels.size(); ++i) {
        vStatLevels[static_cast<std::size_t>(i)] = iSkillLevel;
    }
    vSkill.a_iSkillLevel(std::move(vStatLevels));
}

} // namespace

JQ_RaidHelperData::JQ_RaidHelperData()
{
    // Classes 1 and 3 draw from the same eight keys and class 2 from four of another pattern.
    // Index 0 stays empty, so that a class value indexes the array without an offset.
    const auto vEight = NameKeys("text_key_raid_bot_name_{0:D2}", 8);
    m_strNameKEYs[1] = vEight;
    m_strNameKEYs[2] = NameKeys("text_key_raid_bot_name_{0:D3}", 4);
    m_strNameKEYs[3] = vEight;
}

void JQ_RaidHelperData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // Only the classes 1 to 3 have names; other rows keep none.
    const int iClass = a_iID();
    if (iClass >= 0 && static_cast<std::size_t>(iClass) < m_strNameKEYs.size()) {
        const auto& vKeys = m_strNameKEYs[static_cast<std::size_t>(iClass)];
        if (!vKeys.empty()) {
            const int iPick = NameRandom().Next(static_cast<int>(vKeys.size()));
            m_strNickNameKEY = vKeys[static_cast<std::size_t>(iPick)];
        }
    }
    m_lExp = JQ_JSONCtrl::GetLONG(vNode, "lExp", 0);
    // Both lists start afresh, since a second Load of the row would otherwise append ten more
    // parts.
    m_iGEARIDs.clear();
    m_eGEARGRADEs.clear();
    // Each part adds an entry to both lists, even one without gear, so an index means the same
    // part in either. The fields read are iPart0 to iPart9 and btGrade0 to btGrade9.
    for (int iPart = 0; iPart < iPartCount; ++iPart) {
        const auto strPart = std::to_string(iPart);
        m_iGEARIDs.push_back(JQ_JSONCtrl::GetINT(vNode, "iPart" + strPart, 0));
        m_eGEARGRADEs.push_back(
            static_cast<JQ_ItemGradeType>(JQ_JSONCtrl::GetBYTE(vNode, "btGrade" + strPart, 0)));
    }
}

void JQ_RaidHelperData::UpdateINFO(const engine::OrderedMap<int, Shared<JQ_ChartData>>& dicCharSkill)
{
    const auto vLevel = JQ_LevelData::ExpToLevelData(m_lExp);
    const int iHelperLevel = vLevel ? vLevel->a_iLevel() : 0;
    const auto vClass = JQ_ClassData::GetClassData(static_cast<JQ_ClassType>(a_iID()));
    // Cleared before anything can return early, so a rebuild never mixes old and new entries.
    // Without the chart manager the skills are still built and the gear stays empty.
    m_vSKILLs.clear();
    m_vITEMs.clear();

    for (const auto& [iID, vRow] : dicCharSkill) {
        auto vSkillData = vRow.As<JQ_CharSkillData>();
        // A helper whose class has no row fails this test for every skill and ends up with none.
        if (!vSkillData || !vClass || !vClass->CheckClassCode(vSkillData->a_iClassCode())) {
            continue;
        }
        auto vSkill = JQ_CharSkillBase::CreateSkill<JQ_CharSkillBase>(vSkillData);
        if (!vSkill || !vSkill->a_vCharSkillData() || !vSkill->a_IsLearning()) {
            continue;
        }
        const auto& vLevels = vSkillData->a_vSkillLevelData();
        if (!vLevels.empty()) {
            SetSkillLevel(*vSkill, vLevels, iHelperLevel);
        }
        // Comes after the levels are written, so that the stats are worked out from them.
        vSkill->UpdateSTATs();
        m_vSKILLs.push_back(vSkill);
    }

    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return;
    }
    for (std::size_t iPart = 0; iPart < m_iGEARIDs.size() && iPart < m_eGEARGRADEs.size(); ++iPart) {
        // Parts without an item are dropped here, so a position in the built gear list is no
        // longer the part number.
        if (m_iGEARIDs[iPart] <= 0) {
            continue;
        }
        auto vItemData = vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, m_iGEARIDs[iPart]);
        auto vGear = vItemData ? JQ_ItemBase::CreateItem<JQ_GearItem>(vItemData) : nullptr;
        if (!vGear) {
            continue;
        }
        // The grade goes in first so that the stats are worked out with it.
        vGear->a_eGrade(m_eGEARGRADEs[iPart]);
        vGear->UpdateSTATs();
        m_vITEMs.push_back(vGear);
    }
}

std::optional<std::vector<Shared<JQ_GearItem>>> JQ_RaidHelperData::a_vITEMs() const
{
    if (m_vITEMs.empty()) {
        return std::nullopt;
    }
    return m_vITEMs;
}

std::optional<std::vector<Shared<JQ_CharSkillBase>>> JQ_RaidHelperData::a_vSKILLs() const
{
    if (m_vSKILLs.empty()) {
        return std::nullopt;
    }
    return m_vSKILLs;
}
