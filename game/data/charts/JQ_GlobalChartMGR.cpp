#include "game/data/charts/JQ_GlobalChartMGR.h"

#include "engine/core/Log.h"

Ref<JQ_GlobalChartMGR> JQ_GlobalChartMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

Ref<JQ_AccountCtrl> JQ_GlobalChartMGR::a_vAccountCtrl() const
{
    NotBuilt();
    return nullptr;
}

engine::Routine JQ_GlobalChartMGR::WarmingUP(float fMIN, float fRANGE)
{
    NotBuilt();
    co_return;
}

void JQ_GlobalChartMGR::EquipStartPartsItem(Shared<JQ_CharacterDB> vCHAR)
{
    NotBuilt();
}

void JQ_GlobalChartMGR::AddAllSkill(Shared<JQ_CharacterDB> vCHAR)
{
    NotBuilt();
}
