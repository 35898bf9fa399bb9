/*
 * Loads item groups and draws a member from them. Load treats one reserved row apart: its values
 * go into a static array shared by the class, while other rows fill their own fields. PickITEM
 * works on the member list, which is set from outside, and on the item link of each member, so
 * both must be in place before a draw.
 */
#include "game/data/charts/JQ_ItemGroupData.h"

#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemExtData.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Util.h"

namespace {

std::string Text(const engine::Json& vNode, const char* strKey)
{
    return JQ_JSONCtrl::GetData(vNode, strKey).value_or(std::string());
}

JQ_StatType ReadStat(const engine::Json& vNode, const char* strKey, JQ_StatType eCurrent)
{
    const auto btStat = JQ_JSONCtrl::GetBYTE(vNode, strKey, static_cast<std::uint8_t>(eCurrent));
    // The column holds the stat + 1, so 1 gives stat 0 and 4 gives stat 3. A 0 wraps round to 255
    // through the byte cast.
    return static_cast<JQ_StatType>(static_cast<std::uint8_t>(btStat - 1));
}

} // namespace

void JQ_ItemGroupData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // The id is known only after the base Load above, so this test cannot move ahead of it.
    if (a_iID() == m_iOptionBasicID) {
        for (std::size_t i = 0; i < m_vOptionBasicSTATs.size(); ++i) {
            m_vOptionBasicSTATs[i] =
                JQ_JSONCtrl::GetFLOAT(vNode, "fStat" + std::to_string(i), m_vOptionBasicSTATs[i]);
        }
        // The reserved row stops here, and its group fields keep their defaults.
        return;
    }
    m_strIconSprite = Text(vNode, "strIconSprite");
    m_strNameNormalKey = Text(vNode, "strName1");
    m_strNamerarityKey = Text(vNode, "strName2");
    m_strNameSetKey = Text(vNode, "strName3");
    m_eCategoryID = static_cast<JQ_InfluenceType>(JQ_JSONCtrl::GetBYTE(vNode, "btCategoryID", 0));
    m_iClassCode = JQ_JSONCtrl::GetINT(vNode, "iClass", m_iClassCode);
    m_eSetStat1 = ReadStat(vNode, "btSetStat1", m_eSetStat1);
    m_eSetStat2 = ReadStat(vNode, "btSetStat2", m_eSetStat2);
    // Fire, not the constructor's None, when the column is missing. The int column
    // keeps its low byte, the enum's own width.
    m_eElement =
        static_cast<JQ_ElementType>(static_cast<std::uint8_t>(JQ_JSONCtrl::GetINT(vNode, "iElement", 0)));
    m_strCategoryKey = Text(vNode, "strCategoryKey");
    m_strGroupKey = Text(vNode, "strGroupKey");
    m_strSetKey1 = Text(vNode, "strSetKey1");
    m_strSetKey2 = Text(vNode, "strSetKey2");
    m_strSetElementKey1 = Text(vNode, "strSetElementKey1");
    m_strSetElementKey2 = Text(vNode, "strSetElementKey2");
    for (std::size_t i = 0; i < m_vSTATs.size(); ++i) {
        // Same column names as in the reserved row, but stored in this group only.
        m_vSTATs[i] = JQ_JSONCtrl::GetFLOAT(vNode, "fStat" + std::to_string(i), m_vSTATs[i]);
    }
    m_eIconType = static_cast<JQ_IconType>(
        JQ_JSONCtrl::GetBYTE(vNode, "btIconType", static_cast<std::uint8_t>(m_eIconType)));
}

Shared<JQ_ItemData> JQ_ItemGroupData::PickITEM(const Shared<JQ_ClassData>& vClassData)
{
    // The two lists run in parallel: the weight at index i belongs to the candidate at index i, so
    // they must grow together.
    std::vector<Shared<JQ_ItemData>> vCandidates;
    std::vector<int> vRates;
    for (const auto& vExt : m_vItemExtData) {
        if (!vExt) {
            continue;
        }
        auto vItem = vExt->a_vItemData();
        // A member whose item link is missing is passed over. Without a class row the class test
        // is left out.
        if (!vItem || (vClassData && !vClassData->CheckClassCode(vItem->a_iClassCode()))) {
            continue;
        }
        vCandidates.push_back(vItem);
        vRates.push_back(vExt->a_iRate());
    }
    if (vCandidates.empty()) {
        return nullptr;
    }
    // The drawn index counts candidates, not members. If the first of three members is skipped and
    // the others weigh 30 and 70, index 1 means the third member.
    const auto vPicked = JQ_Util::Pick(vRates, 1);
    if (vPicked.empty()) {
        return nullptr;
    }
    const auto iIndex = static_cast<std::size_t>(vPicked.front());
    // A negative index would become a huge number in the cast above and fail this test as well.
    return iIndex < vCandidates.size() ? vCandidates[iIndex] : nullptr;
}

engine::OrderedMap<JQ_InfluenceType, std::vector<Shared<JQ_ItemGroupData>>>&
JQ_ItemGroupData::a_dicCategoryDATA()
{
    static engine::OrderedMap<JQ_InfluenceType, std::vector<Shared<JQ_ItemGroupData>>> dicCategoryDATA;
    return dicCategoryDATA;
}
