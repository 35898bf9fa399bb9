/*
 * Reads weekly arena reward rows and files them by league in one table shared by the whole class.
 * A row has to be loaded before it is entered, since its league is the key, and sorting follows
 * once the rows are in.
 */
#include "game/data/charts/JQ_1vs1ArenaRewardData.h"

#include "engine/core/Sort.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/pvp/RewardSort.h"

// The table is built on first use, so it exists however early another static object asks for it.
engine::OrderedMap<JQ_ArenaLeagueType, std::vector<Shared<JQ_1vs1ArenaRewardData>>>&
JQ_1vs1ArenaRewardData::a_dicArenaWeeklyRewarDATA()
{
    static engine::OrderedMap<JQ_ArenaLeagueType, std::vector<Shared<JQ_1vs1ArenaRewardData>>> dicData;
    return dicData;
}

void JQ_1vs1ArenaRewardData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    m_eArenaLeagueType = static_cast<JQ_ArenaLeagueType>(JQ_JSONCtrl::GetBYTE(vNode, "btLeague", 0));
    m_btGrade = JQ_JSONCtrl::GetBYTE(vNode, "btGrade", 0);
    m_btType = JQ_JSONCtrl::GetBYTE(vNode, "btType", 0);
    m_iValue = JQ_JSONCtrl::GetINT(vNode, "iValue", 0);
    m_iRewardGold = JQ_JSONCtrl::GetINT(vNode, "iRewardGold", 0);
    m_iRewardZiro = JQ_JSONCtrl::GetINT(vNode, "iRewardZiro", 0);
    m_eRewardType = static_cast<JQ_ArenaRewardType>(JQ_JSONCtrl::GetBYTE(vNode, "btRewardType", 0));
}

void JQ_1vs1ArenaRewardData::EntryDATA(const Shared<JQ_1vs1ArenaRewardData>& vData)
{
    if (vData) {
        a_dicArenaWeeklyRewarDATA()[vData->a_eLeagueType()].push_back(vData);
    }
}

void JQ_1vs1ArenaRewardData::Sort()
{
    for (auto& [eLeague, vRows] : a_dicArenaWeeklyRewarDATA()) {
        // The stable sort leaves rows that compare equal in the order they were entered.
        engine::StableSort(vRows, RewardSort());
    }
}

std::vector<Shared<JQ_1vs1ArenaRewardData>> JQ_1vs1ArenaRewardData::GetDATA(JQ_ArenaLeagueType eLeague)
{
    const auto& dicData = a_dicArenaWeeklyRewarDATA();
    // Uses find rather than the index operator, so asking for an unknown league adds no empty list
    // to the table.
    const auto vFound = dicData.find(eLeague);
    return vFound == dicData.end() ? std::vector<Shared<JQ_1vs1ArenaRewardData>>{} : vFound->second;
}
