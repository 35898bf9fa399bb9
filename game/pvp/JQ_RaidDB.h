#pragma once

#include "game/data/model/JQ_StageDB.h"

// The player's record of a raid stage: a plain stage record.
class JQ_RaidDB : public JQ_StageDB {};
