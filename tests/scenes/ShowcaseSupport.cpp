/*
 * Samples are written as text into JSON nodes under the game's keys and handed to the game's own
 * readers, so gear and character take the path of a server reply. Loading the charts comes first:
 * MakeGear looks up the item's row in them and gives null without it. LoadSampleCharts reports
 * through its callback, so work that needs the charts belongs there.
 */
#include "tests/scenes/ShowcaseSupport.h"

#include <cstddef>
#include <string>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"

namespace solvane::journeys {

engine::Shared<JQ_GearItem> MakeGear(const SampleGear& vSample, std::int64_t lGUID)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vData = vChartMGR ? vChartMGR->GetData<JQ_ItemData>(JQ_ChartType::Item, vSample.iItemID) : nullptr;
    // A missing chart manager or row both arrive here as null data, and the one check on the
    // created gear covers them.
    auto vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(vData);
    if (!vGear) {
        return nullptr;
    }
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strGUIDKEY, std::to_string(lGUID));
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strGradeKEY, std::to_string(vSample.iGrade));
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strUpgradeKEY, std::to_string(vSample.iUpgrade));
    JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strTranscendenceKEY, std::to_string(vSample.iTranscend));
    // The slot number is appended to both keys, which ties an id to its rating. Options {11, 0.8}
    // and {31, 0.55} become "11" and "0.800000" under suffix 0, and "31" and "0.550000" under
    // suffix 1.
    for (std::size_t i = 0; i < vSample.vOptions.size(); ++i) {
        JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strOptionIDKEY + std::to_string(i),
                             std::to_string(vSample.vOptions[i].first));
        JQ_JSONCtrl::SetData(vNode, JQ_ItemBase::m_strOptionRateIDKEY + std::to_string(i),
                             std::to_string(vSample.vOptions[i].second));
    }
    vGear->Parse(vNode);
    return vGear;
}

void LoadSampleCharts(engine::Shared<engine::Callback> vLoaded)
{
    // The resource manager tells the chart manager where the packaged charts lie.
    JQ_ResMGR::a_inst();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    vChartMGR->StartRoutine(vChartMGR->Load(std::move(vLoaded)));
}

bool PlaySampleCharacter()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vCharacters = engine::Json::Array();
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
    JQ_JSONCtrl::SetData(vRow, "Class ID", "1");
    JQ_JSONCtrl::SetData(vRow, "Serial No", "11");
    vCharacters.Add(std::move(vRow));
    // The order matters: the row for slot 0 has to be accepted before slot 0 is selected, and the
    // first failure skips the rest.
    return vAccount && vAccount->LoadCHARs(vCharacters) && vAccount->ResetSlotIndex(0);
}

} // namespace solvane::journeys
