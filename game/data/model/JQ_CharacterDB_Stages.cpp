/*
 * Keeps the character's stage records, creating them from the stage chart when first asked for,
 * and derives mission progress and star totals from them. The progress queries scan only records
 * already in m_dicSTAGEs and count only mission stages. The daily reward is separate and follows
 * from the date alone.
 */
#include <algorithm>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/shop/JQ_ShopGoodsType.h"

namespace {

Shared<JQ_StageDB> MakeStageDB(int iStageID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vRow = vChartMGR ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, iStageID) : nullptr;
    return vRow ? JQ_StageDB::CreateStageDB(vRow) : nullptr;
}

bool IsCleared(JQ_StageResult eResult)
{
    return eResult == JQ_StageResult::Perfect || eResult == JQ_StageResult::Good ||
           eResult == JQ_StageResult::NotBad;
}

bool IsMission(const Shared<JQ_StageDB>& vStage)
{
    return vStage && vStage->a_vStageData() && vStage->a_vStageData()->a_eType() == JQ_StageType::mission;
}

} // namespace

// A record missing from the dictionary, or present but null, is built here. If the chart has no
// such stage, null is returned and no new entry is added, so a later call tries again.
Shared<JQ_StageDB> JQ_CharacterDB::GetStageDB(int iStageID)
{
    auto vFound = m_dicSTAGEs.find(iStageID);
    if (vFound != m_dicSTAGEs.end()) {
        if (!vFound->second) {
            vFound->second = MakeStageDB(iStageID);
        }
        return vFound->second;
    }
    auto vStage = MakeStageDB(iStageID);
    if (vStage) {
        m_dicSTAGEs.insert(iStageID, vStage);
    }
    return vStage;
}

// Takes the largest ID instead of relying on dictionary order. With 101 and 105 cleared and 110
// failed the result is 105; with nothing cleared it is 0.
int JQ_CharacterDB::GetFinalClearStageID()
{
    int iHighest = 0;
    for (const auto& [iStageID, vStage] : m_dicSTAGEs) {
        if (IsMission(vStage) && IsCleared(vStage->a_eResult())) {
            iHighest = std::max(iHighest, iStageID);
        }
    }
    return iHighest;
}

Shared<JQ_StageDB> JQ_CharacterDB::GetFinalClearStageDB()
{
    return GetStageDB(GetFinalClearStageID());
}

int JQ_CharacterDB::GetChapterTotalStarCnt(int iChapter)
{
    int iStars = 0;
    for (const auto& [iStageID, vStage] : m_dicSTAGEs) {
        // IsMission has already checked that the stage data is not null, so it has to stay first.
        if (IsMission(vStage) && vStage->a_vStageData()->a_iChapter() == iChapter) {
            iStars += vStage->a_iStarCnt();
        }
    }
    return iStars;
}

JQ_ShopGoodsType JQ_CharacterDB::GetTodayReward()
{
    static const auto dtFirstDay =
        engine::DateTime::FromParts(2016, 1, 1).value_or(engine::DateTime::MinValue());
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl().TryLock() : nullptr;
    // Server time is preferred; the device's UTC clock serves only when the account controller
    // cannot be reached.
    const auto dtNow = vAccount ? vAccount->GetServerDateNow() : engine::DateTime::UtcNow();
    const std::int64_t lDays = (dtNow.Ticks() - dtFirstDay.Ticks()) / engine::TimeSpan::TicksPerDay;
    // Days before the first day count backwards through the same rotation.
    const auto iRotation = static_cast<int>(((lDays % 5) + 5) % 5);
    // Needs five consecutive goods types starting at UpgradeStone_fire. On 8 January 2016 seven
    // days have passed, so the rotation is 2 and the result is the type two after it.
    return static_cast<JQ_ShopGoodsType>(iRotation + static_cast<int>(JQ_ShopGoodsType::UpgradeStone_fire));
}
