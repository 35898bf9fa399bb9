#include "game/hud/JQ_BuffMGR.h"

#include "engine/core/Log.h"
#include "game/hud/JQ_BuffMgrCtrl.h"

ENGINE_DESCRIBE(JQ_BuffMGR)

Ref<JQ_BuffMGR> JQ_BuffMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

bool JQ_BuffMGR::IsUseBuff(JQ_BuffType eTYPE)
{
    NotBuilt();
    return false;
}

Ref<JQ_BuffMgrCtrl> JQ_BuffMGR::a_vMGRCTRL() const
{
    NotBuilt();
    return nullptr;
}

void JQ_BuffMGR::BuffMgrClear()
{
    NotBuilt();
}

engine::Routine JQ_BuffMGR::BuffMgr(std::vector<JQ_BuffType> eTYPE, int iAction, std::vector<int> iSecond)
{
    NotBuilt();
    co_return;
}

void JQ_BuffMGR::Init(Ref<engine::Object> vParent)
{
    NotBuilt();
}

void JQ_BuffMGR::OnPauseTimeCorrection()
{
    NotBuilt();
}

int JQ_BuffMGR::CalcDamageBuff(int iDamage)
{
    NotBuilt();
    return iDamage;
}
