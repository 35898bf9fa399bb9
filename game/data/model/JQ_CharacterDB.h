#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_UnitBaseDB.h"

class JQ_StageDB;
class JQ_AncientForce;
class JQ_CostumeItem;

enum class JQ_CostumePart : std::uint8_t;

using engine::Ref;
using engine::Shared;

// One character of the account.
class JQ_CharacterDB : public JQ_UnitBaseDB {
public:
    Shared<JQ_StageDB> GetStageDB(int iStageID);
    Shared<JQ_AncientForce> a_vAncientForce() const;
    void UpdateSTATs();
    // Items came in that the inventory has not shown yet.
    bool a_bNewItem() const;
    // A skill to learn or raise came with the levels since iBeforeLevel.
    bool CheckNewSkillAtOnce(int iBeforeLevel);
    // A skill can be learned or raised now.
    bool CheckNewSkill();
    const std::vector<Shared<JQ_CostumeItem>>& a_vCOSTUMEITEMs() const;
    JQ_GearSetType a_eGearSetID() const;
    void EquipCOSTUME(Shared<JQ_CostumeItem> vCOSTUME);
    void ReleaseCOSTUME(JQ_CostumePart ePart);
};
