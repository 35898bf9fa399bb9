#include "game/stage/JQ_PlayUI.h"

#include "engine/core/Log.h"

void JQ_PlayUI::OnCS_MONSPAWN_ACK(Shared<CS_MONSPAWN_ACK> vMSG)
{
    NotBuilt();
}
void JQ_PlayUI::SpawnUnit(Shared<JQ_SpawnData> vSpawn, glm::vec3 vHostPOS)
{
    NotBuilt();
}
void JQ_PlayUI::OnCC_UNIT(Shared<CC_UNIT> vMSG, std::int64_t lNetObjID)
{
    NotBuilt();
}
void JQ_PlayUI::DoSpawnUnit(Shared<JQ_SpawnData> vSpawn, Shared<JQ_UnitDB> vUnitDB, glm::vec3 vBasePOS,
                            glm::vec3 vPOS, int iInstID, float fSpawnDELAY, Shared<CC_UNIT_DATA> vMSG)
{
    NotBuilt();
}
bool JQ_PlayUI::RegSpawnDATA(int iInstID, Shared<CC_UNIT_DATA> vMSG)
{
    NotBuilt();
    return false;
}
void JQ_PlayUI::UnRegSpawnDATA(int iInstID)
{
    NotBuilt();
}
bool JQ_PlayUI::ExistsAliveUnit(int iGroupID)
{
    return JQ_UIBaseMMO::ExistsAliveUnit(iGroupID);
}
