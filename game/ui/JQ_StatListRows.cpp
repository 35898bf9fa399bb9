/*
 * Turns a costume selection and a character record into the data of stat rows. The methods are
 * static and share no state, so they can be called in any order.
 */
#include "game/ui/JQ_StatListRows.h"

#include <algorithm>

#include "game/costume/JQ_CostumeItem.h"

glm::vec4 JQ_StatListRows::ArrowColor(const std::vector<glm::vec4>& vColors, JQ_UserUpDownColorType eType)
{
    const auto iIndex = static_cast<std::size_t>(eType);
    return iIndex < vColors.size() ? vColors[iIndex] : glm::vec4(1.0f);
}

JQ_StatListRows::CostumeTotals JQ_StatListRows::SumCostumeStats(const JQ_CharacterDB::SelectMap& dicSelect)
{
    CostumeTotals dicSums;
    for (const auto& [lID, vCostume] : dicSelect) {
        if (!vCostume) {
            continue;
        }
        // The count is capped by the list's size to keep the loop inside it: a count of 4 over 3
        // listed stats visits 3.
        const int iUsed =
            std::min<int>(vCostume->a_iUseSTATs(), static_cast<int>(vCostume->a_vUseSTATs().size()));
        for (int s = 0; s < iUsed; ++s) {
            const auto eStat = vCostume->a_vUseSTATs()[s];
            auto vFound = dicSums.find(eStat);
            // The first costume with this stat creates the entry and sets its ceiling; later ones
            // add to the total alone.
            if (vFound == dicSums.end()) {
                vFound =
                    dicSums.insert_or_assign(eStat, JQ_CostumeMaxStat(vCostume->GetMaxCoreStat(eStat))).first;
            }
            vFound->second.a_iTotalSTAT(vFound->second.a_iTotalSTAT() + vCostume->GetSTAT(eStat));
        }
    }
    return dicSums;
}

std::vector<std::pair<JQ_StatType, int>> JQ_StatListRows::ListChemiSetStats(const JQ_CharacterDB& vDB)
{
    std::vector<std::pair<JQ_StatType, int>> vSetStats;
    const auto& dicSet = vDB.a_dicChemiSetSTATs();
    // Walking the enum instead of the map is what gives the stat-type order.
    for (int t = 0; t < static_cast<int>(JQ_StatType::Count); ++t) {
        const auto vFound = dicSet.find(static_cast<JQ_StatType>(t));
        if (vFound != dicSet.end()) {
            vSetStats.emplace_back(vFound->first, vFound->second);
        }
    }
    return vSetStats;
}
