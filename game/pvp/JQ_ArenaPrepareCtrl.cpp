#include "game/pvp/JQ_ArenaPrepareCtrl.h"

#include "engine/core/Log.h"

ENGINE_DESCRIBE(JQ_ArenaPrepareCtrl)

void JQ_ArenaPrepareCtrl::InitRequestArenaDATA(Ref<JQ_CharacterCtrl> vMainChar, Shared<Callback> vClose)
{
    NotBuilt();
}

void JQ_ArenaPrepareCtrl::OnClose()
{
    NotBuilt();
}

engine::Routine JQ_ArenaPrepareCtrl::ArenaPayment()
{
    NotBuilt();
    co_return;
}

void JQ_ArenaPrepareCtrl::ShowDetailInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                                         std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                         std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                         std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                                         JQ_GearSetType eGearSet, JQ_ClassType eClassType,
                                         std::string strGuildName, int iGuildSymbol)
{
    NotBuilt();
}
