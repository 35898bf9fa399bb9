#include "game/data/model/JQ_CharacterDB.h"

#include "engine/core/Log.h"

Shared<JQ_StageDB> JQ_CharacterDB::GetStageDB(int iStageID)
{
    NotBuilt();
    return nullptr;
}

Shared<JQ_AncientForce> JQ_CharacterDB::a_vAncientForce() const
{
    NotBuilt();
    return nullptr;
}

void JQ_CharacterDB::UpdateSTATs()
{
    NotBuilt();
}

bool JQ_CharacterDB::a_bNewItem() const
{
    NotBuilt();
    return false;
}
