/*
 * Finds the announcement template that fits an event. Rows are loaded one by one and put by Add
 * into a shared table of lists, indexed by type and then kind, and Find searches the one list an
 * event points to. How the value is compared depends on the type and kind. Add only appends, so a
 * reload needs ClearShowOffData first or the rows would be in the table twice.
 */
#include "game/data/charts/JQ_ShowoffData.h"

#include <vector>

#include "game/foundation/JQ_JSONCtrl.h"

namespace {

// Count closes each enum, so these are the table's dimensions and the bounds Add checks against.
constexpr std::size_t kTypeCount = static_cast<std::size_t>(SHOW_TYPE::Count);
constexpr std::size_t kKindCount = static_cast<std::size_t>(SHOW_KIND::Count);

using RowList = std::vector<Shared<JQ_ShowoffData>>;

// Type by kind; empty until the first Add.
std::vector<std::vector<RowList>>& ShowoffTable()
{
    static std::vector<std::vector<RowList>> vTable;
    return vTable;
}

// The list of a type and kind; none when either has no place or the table is not made.
const RowList* FindList(SHOW_TYPE eType, SHOW_KIND eKind)
{
    const auto iType = static_cast<std::size_t>(eType);
    const auto iKind = static_cast<std::size_t>(eKind);
    const auto& vTable = ShowoffTable();
    // Checking against the real sizes also covers the empty table before the first Add, where no
    // type is in range.
    if (iType >= vTable.size() || iKind >= vTable[iType].size()) {
        return nullptr;
    }
    return &vTable[iType][iKind];
}

// Item levels pack a grade and a level: value / 1000 and value % 1000.
Shared<JQ_ShowoffData> FindItemLevel(const RowList& vRows, int nValue)
{
    Shared<JQ_ShowoffData> vBest;
    for (const auto& vRow : vRows) {
        const int iValue = vRow->a_iValue();
        // Grade and level must each be within the event's: for 3050, row 2050 qualifies, row 2060
        // fails on level and row 4010 on grade.
        if (iValue / 1000 > nValue / 1000 || iValue % 1000 > nValue % 1000) {
            continue;
        }
        // The highest packed value wins, so grade outweighs level: for 3050, row 3010 beats row
        // 2050.
        if (!vBest || iValue > vBest->a_iValue()) {
            vBest = vRow;
        }
    }
    return vBest;
}

} // namespace

void JQ_ShowoffData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eType =
        static_cast<SHOW_TYPE>(JQ_JSONCtrl::GetBYTE(vNode, "btType", static_cast<std::uint8_t>(m_eType)));
    m_eKind =
        static_cast<SHOW_KIND>(JQ_JSONCtrl::GetBYTE(vNode, "btKind", static_cast<std::uint8_t>(m_eKind)));
    m_iValue = JQ_JSONCtrl::GetINT(vNode, "iValue", m_iValue);
    m_eGroup =
        static_cast<GROUP_TYPE>(JQ_JSONCtrl::GetBYTE(vNode, "btGroup", static_cast<std::uint8_t>(m_eGroup)));
    m_strTextKEY = JQ_JSONCtrl::GetData(vNode, "strTextKEY").value_or(std::string());
    m_btNotifyToGuild = JQ_JSONCtrl::GetBYTE(vNode, "btNotifyToGuild", m_btNotifyToGuild);
}

void JQ_ShowoffData::ClearShowOffData()
{
    ShowoffTable().clear();
}

void JQ_ShowoffData::Add(const Shared<JQ_ShowoffData>& vData)
{
    auto& vTable = ShowoffTable();
    if (vTable.empty()) {
        vTable.assign(kTypeCount, std::vector<RowList>(kKindCount));
    }
    // Tested after the table is made, so even an empty handle leaves a full-sized table behind.
    if (!vData) {
        return;
    }
    const auto iType = static_cast<std::size_t>(vData->a_eType());
    const auto iKind = static_cast<std::size_t>(vData->a_eKind());
    if (iType < kTypeCount && iKind < kKindCount) {
        vTable[iType][iKind].push_back(vData);
    }
}

Shared<JQ_ShowoffData> JQ_ShowoffData::Find(SHOW_TYPE eType, SHOW_KIND eKind, int nValue)
{
    const auto* vRows = FindList(eType, eKind);
    if (!vRows || vRows->empty()) {
        return nullptr;
    }
    if (eType == SHOW_TYPE::Item && eKind == SHOW_KIND::Level) {
        return FindItemLevel(*vRows, nValue);
    }
    // The value plays no part for resources; the first row added for the kind is the answer.
    if (eType == SHOW_TYPE::Resource) {
        return vRows->front();
    }
    for (const auto& vRow : *vRows) {
        // Other item kinds take the first row at or below the value, so the order of adding
        // decides: rows 5, 3, 1 in that order give row 3 for value 4. The remaining types need an
        // exact match.
        const bool bMatch =
            eType == SHOW_TYPE::Item ? vRow->a_iValue() <= nValue : vRow->a_iValue() == nValue;
        if (bMatch) {
            return vRow;
        }
    }
    return nullptr;
}
