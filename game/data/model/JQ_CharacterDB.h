#pragma once

#include "engine/core/Handle.h"
#include "game/data/model/JQ_UnitBaseDB.h"

class JQ_StageDB;
class JQ_AncientForce;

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
};
