/*
 * Reads a class row and later links it to other tables. Load keeps only ids for parts, skills and
 * start groups, because the rows they name may not be loaded yet; ArrangeData then turns parts
 * into gear items and skill ids into rows. Start groups are looked up only when one is drawn.
 */
#include "game/data/charts/JQ_ClassData.h"

#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Util.h"

namespace {

std::string Indexed(const char* strPrefix, std::size_t iIndex)
{
    return std::string(strPrefix) + std::to_string(iIndex);
}

} // namespace

JQ_ClassData::JQ_ClassData()
{
    // The array has no initializer of its own, and Load reads each entry as the fallback for a
    // missing grade.
    m_vStartGrades.fill(JQ_ItemGradeType::normal);
}

void JQ_ClassData::Load(const engine::Json& vNode)
{
    JQ_UnitBaseData::Load(vNode);
    const int iSkillCount = JQ_JSONCtrl::GetINT(vNode, "iSkillCount", 0);
    m_iClassCode = 1;
    m_vSkillIDs.clear();
    // The test also stops a negative count from becoming a huge size in the cast.
    if (iSkillCount >= 1) {
        m_vSkillIDs.resize(static_cast<std::size_t>(iSkillCount));
        for (std::size_t i = 0; i < m_vSkillIDs.size(); ++i) {
            m_vSkillIDs[i] = JQ_JSONCtrl::GetINT(vNode, Indexed("iSkill", i), 0);
        }
    }
    for (std::size_t i = 0; i < m_vSTATs.size(); ++i) {
        m_vSTATs[i] = JQ_JSONCtrl::GetFLOAT(vNode, Indexed("fStat", i), m_vSTATs[i]);
    }
    for (std::size_t i = 0; i < m_vParts.size(); ++i) {
        m_vParts[i] = JQ_JSONCtrl::GetINT(vNode, Indexed("iPart", i), m_vParts[i]);
    }
    for (std::size_t i = 0; i < m_vStartGrades.size(); ++i) {
        const auto btGrade = static_cast<std::uint8_t>(m_vStartGrades[i]);
        m_vStartGrades[i] =
            static_cast<JQ_ItemGradeType>(JQ_JSONCtrl::GetBYTE(vNode, Indexed("btGrade", i), btGrade));
    }
    for (std::size_t i = 0; i < m_vStartItemGroups.size(); ++i) {
        m_vStartItemGroups[i] = JQ_JSONCtrl::GetINT(vNode, Indexed("iGroup", i), m_vStartItemGroups[i]);
    }
    // One bit per class; ids beyond the bits of an int keep the first bit.
    if (a_iID() >= 2 && a_iID() <= 31) {
        // Id 2 gives 1 << 1 = 2 and id 3 gives 4; id 1 keeps the 1 set above.
        m_iClassCode = 1 << (a_iID() - 1);
    }
    m_fLowHP = JQ_JSONCtrl::GetFLOAT(vNode, "fLowHP", 0.0f);
}

void JQ_ClassData::ArrangeData()
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR) {
        return;
    }
    for (std::size_t p = 0; p < m_vGEARs.size(); ++p) {
        auto vItemRow = vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, m_vParts[p]);
        // A part without an item row gets an empty slot, so positions still match m_vParts.
        m_vGEARs[p] = vItemRow ? JQ_ItemBase::CreateItem<JQ_GearItem>(vItemRow) : nullptr;
    }
    if (m_vSkillIDs.empty()) {
        return;
    }
    m_vSKILLs.clear();
    for (int iSkillID : m_vSkillIDs) {
        // Ids without a row are skipped, so a position in m_vSKILLs need not match the same
        // position in m_vSkillIDs.
        if (auto vSkill = vChartMGR->GetData<JQ_CharSkillData>(JQ_ChartType::CharSkill, iSkillID)) {
            m_vSKILLs.push_back(vSkill);
        }
    }
}

Shared<JQ_ItemGroupData> JQ_ClassData::PickStartItemGroupData()
{
    // The draw comes before the checks, so the shared generator moves on even when the result is
    // none.
    const auto iIndex = static_cast<std::size_t>(JQ_Util::Random(m_iStartItemGroupCount));
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vChartMGR || iIndex >= m_vStartItemGroups.size()) {
        return nullptr;
    }
    return vChartMGR->GetData<JQ_ItemGroupData>(JQ_ChartType::ItemGroup, m_vStartItemGroups[iIndex]);
}

bool JQ_ClassData::CheckClassCode(int iClassCode) const
{
    // For class id 3 the code is 4: mask 6 (2 + 4) contains it and passes, mask 3 (1 + 2) does
    // not.
    return (iClassCode & m_iClassCode) == m_iClassCode;
}

Shared<JQ_ClassData> JQ_ClassData::GetClassData(JQ_ClassType eClass)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->GetData<JQ_ClassData>(JQ_ChartType::Class, static_cast<int>(eClass))
                     : nullptr;
}
