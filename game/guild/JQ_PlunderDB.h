#pragma once

#include "game/data/model/JQ_StageDB.h"

// The player's record of a plunder stage: a plain stage record.
class JQ_PlunderDB : public JQ_StageDB {};
