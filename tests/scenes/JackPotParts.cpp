/*
 * Prepares the resource manager, the sample charts and a sample character, then writes one of two
 * sample drops into a material record on each call of Drop. The record is made last, in
 * OnChartsLoaded, so its presence also tells Drop that the samples are ready.
 */
#include "tests/scenes/JackPotParts.h"

#include "engine/scene/Callback.h"
#include "engine/widgets/Label.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/inventory/JQ_ReinforceMaterialData.h"
#include "tests/scenes/ShowcaseSupport.h"

ENGINE_DESCRIBE(solvane::journeys::JackPotShowcase, FIELD(m_status), METHOD(OnChartsLoaded), METHOD(Drop))

namespace solvane::journeys {

void JackPotShowcase::OnCreate()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->Initialize();
    }
}

void JackPotShowcase::OnStart()
{
    Show("Loading charts");
    LoadSampleCharts(engine::Callback::Make(SelfAs<JackPotShowcase>(), "OnChartsLoaded"));
}

void JackPotShowcase::OnChartsLoaded()
{
    if (!PlaySampleCharacter()) {
        Show("No account");
        return;
    }
    m_vLog = engine::Shared<JQ_ReinforceMaterialData>::Make();
    Show("Samples ready");
}

void JackPotShowcase::Drop(int iSample)
{
    // Calls that come before the charts are loaded, or after the account failed, are ignored.
    if (!m_vLog) {
        return;
    }
    // Sample 0 is three fire halcons; any other number gives 2500000 magic stones.
    const bool bHalcon = iSample == 0;
    const auto eType = bHalcon ? JQ_ResourceType::fire_halcon : JQ_ResourceType::magicstone;
    // The same record is refilled for each drop, so it holds only the latest one.
    m_vLog->ResetData(static_cast<int>(eType), bHalcon ? 3 : 2500000, true);
    Show(bHalcon ? "Fire halcon x3" : "Magic stone x2500000");
}

void JackPotShowcase::Show(const std::string& strText)
{
    if (m_status) {
        m_status->SetText(strText);
    }
}

} // namespace solvane::journeys
