#pragma once

#include "engine/core/Handle.h"

class JQ_StageDB;
class JQ_AncientForce;

using engine::Ref;
using engine::Shared;

// One character of the account.
class JQ_CharacterDB {
public:
    Shared<JQ_StageDB> GetStageDB(int iStageID);
    Shared<JQ_AncientForce> a_vAncientForce() const;
    void UpdateSTATs();
};
