/*
 * Answers lookups of a resource's name, icon and cap from the resource table. Narrower types such
 * as minerals, boosts and keys are first shifted into the shared resource numbering by Offset,
 * then go through the same lookup by type. Nothing is cached: each lookup collects the rows afresh
 * through AllRows, so it follows the table as it stands.
 */
#include "game/data/charts/JQ_ResourceData.h"

#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace {

// Maps a family's own enum to resource numbers by adding the number of its value 0: with iFirst
// 101, value 2 gives 103. This holds only while both enums keep the same order without gaps.
template <class E> JQ_ResourceType Offset(E eValue, int iFirst)
{
    return static_cast<JQ_ResourceType>(static_cast<int>(eValue) + iFirst);
}

std::vector<Shared<JQ_ResourceData>> AllRows()
{
    std::vector<Shared<JQ_ResourceData>> vRows;
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vDB = vChartMGR ? vChartMGR->GetChartDB(JQ_ChartType::Resource) : nullptr;
    // Without a chart manager or table the list is empty, so the lookups end in their no-row
    // answers instead of failing.
    if (!vDB) {
        return vRows;
    }
    for (const auto& [iID, vRow] : vDB->GetDIC()) {
        // Rows of another class are left out, so callers can use the handles without a check.
        if (auto vResource = vRow.As<JQ_ResourceData>()) {
            vRows.push_back(vResource);
        }
    }
    return vRows;
}

} // namespace

void JQ_ResourceData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    // The fallbacks here are fixed, so a column missing on a reload resets its field.
    m_eKind = static_cast<JQ_ResourceKind>(JQ_JSONCtrl::GetBYTE(vNode, "btKind", 0));
    m_eType = static_cast<JQ_ResourceType>(JQ_JSONCtrl::GetINT(vNode, "iType", 0));
    m_strNameKey = JQ_JSONCtrl::GetData(vNode, "strNameKey").value_or(std::string());
    m_strIconKey = JQ_JSONCtrl::GetData(vNode, "strIconKey").value_or(std::string());
    m_iCountMAX = JQ_JSONCtrl::GetINT(vNode, "iCountMAX", 0);
    m_iChargeTime = JQ_JSONCtrl::GetINT(vNode, "iChargeTime", 0);
    m_iCostCount = JQ_JSONCtrl::GetINT(vNode, "iCostCount", 0);
    m_strSubExplain = JQ_JSONCtrl::GetData(vNode, "strSubExplain").value_or(std::string());
}

Shared<JQ_ResourceData> JQ_ResourceData::GetData(JQ_ResourceType eType)
{
    // A linear scan over a new list of handles; a name and an icon lookup for the same type cost
    // two scans, which matters in code run each frame.
    for (const auto& vRow : AllRows()) {
        if (vRow->a_eType() == eType) {
            return vRow;
        }
    }
    return nullptr;
}

std::string JQ_ResourceData::GetNameKeyData(JQ_ResourceType eType)
{
    auto vRow = GetData(eType);
    return vRow ? vRow->a_strNameKey() : std::string();
}

std::string JQ_ResourceData::GetIconKeyData(JQ_ResourceType eType)
{
    auto vRow = GetData(eType);
    return vRow ? vRow->a_strIconKey() : std::string();
}

int JQ_ResourceData::GetResourcesCountMax(JQ_ResourceType eType)
{
    auto vRow = GetData(eType);
    return vRow ? vRow->a_iCountMAX() : 0;
}

std::string JQ_ResourceData::GetMineralName(JQ_MineralType eType)
{
    // Mineral value 0 is resource number 101.
    return GetNameKeyData(Offset(eType, 101));
}

std::string JQ_ResourceData::GetMineralIcon(JQ_MineralType eType)
{
    return GetIconKeyData(Offset(eType, 101));
}

std::string JQ_ResourceData::GetBoostName(JQ_BoostType eType)
{
    // Boost value 0 is resource number 201.
    return GetNameKeyData(Offset(eType, 201));
}

std::string JQ_ResourceData::GetBoostIcon(JQ_BoostType eType)
{
    return GetIconKeyData(Offset(eType, 201));
}

std::string JQ_ResourceData::GetAncientResourcesName(JQ_AncientResourcesType eType)
{
    // Value 0 of this family is resource number 701, for the name, the icon and the cap alike.
    return GetNameKeyData(Offset(eType, 701));
}

std::string JQ_ResourceData::GetAncientResourcesIcon(JQ_AncientResourcesType eType)
{
    return GetIconKeyData(Offset(eType, 701));
}

int JQ_ResourceData::GetAncientResourcesCountMax(JQ_AncientResourcesType eType)
{
    return GetResourcesCountMax(Offset(eType, 701));
}

std::string JQ_ResourceData::GetContentsKeyName(JQ_KeyType eType)
{
    // Key value 0 is resource number 303, so value 1 gives 304.
    return GetNameKeyData(Offset(eType, 303));
}

std::string JQ_ResourceData::GetContentsKeyIcon(JQ_KeyType eType)
{
    return GetIconKeyData(Offset(eType, 303));
}

std::vector<Shared<JQ_ResourceData>> JQ_ResourceData::GetKindData(JQ_ResourceKind eKind)
{
    auto vRows = AllRows();
    // AllRows returned a list of its own, so erasing here leaves the table untouched, and the
    // remaining rows keep their order.
    std::erase_if(vRows, [eKind](const Shared<JQ_ResourceData>& vRow) { return vRow->a_eKind() != eKind; });
    return vRows;
}

JQ_ResourceType JQ_ResourceData::GetResourceType(JQ_ShopGoodsType eType)
{
    // The header declares the goods enum without its names, so the cases go by number.
    const int iGoods = static_cast<int>(eType);
    switch (iGoods) {
    case 1:
        return JQ_ResourceType::adv_point;
    case 2:
        return JQ_ResourceType::suppress_boost;
    case 3:
        return JQ_ResourceType::gold_boost;
    case 4:
        return JQ_ResourceType::exp_boost;
    case 5:
        return JQ_ResourceType::item_boost;
    case 6:
        return JQ_ResourceType::gold;
    // Goods 7 to 11 map by distance from 7: good 9 gives the value two after fire_halcon. The five
    // stones must therefore stay consecutive in JQ_ResourceType.
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        // The five upgrade stones, fire to dark.
        return static_cast<JQ_ResourceType>(iGoods - 7 + static_cast<int>(JQ_ResourceType::fire_halcon));
    case 12:
        return JQ_ResourceType::hp_potion;
    case 14:
        return JQ_ResourceType::fame;
    case 15:
        return JQ_ResourceType::ziro;
    case 28:
        return JQ_ResourceType::costume_stone;
    case 36:
        return JQ_ResourceType::upgradestone_bundle;
    // Numbers without a case, such as 13 or 16, end here, so callers have to test for count before
    // looking up a row.
    default:
        return JQ_ResourceType::count;
    }
}
