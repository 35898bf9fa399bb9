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

bool JQ_CharacterDB::CheckNewSkillAtOnce(int iBeforeLevel)
{
    NotBuilt();
    return false;
}

bool JQ_CharacterDB::CheckNewSkill()
{
    NotBuilt();
    return false;
}

const std::vector<Shared<JQ_CostumeItem>>& JQ_CharacterDB::a_vCOSTUMEITEMs() const
{
    NotBuilt();
    static const std::vector<Shared<JQ_CostumeItem>> kNone;
    return kNone;
}

JQ_GearSetType JQ_CharacterDB::a_eGearSetID() const
{
    NotBuilt();
    return JQ_GearSetType::none;
}

void JQ_CharacterDB::EquipCOSTUME(Shared<JQ_CostumeItem> vCOSTUME)
{
    NotBuilt();
}

void JQ_CharacterDB::ReleaseCOSTUME(JQ_CostumePart ePart)
{
    NotBuilt();
}
