#pragma once

#include "game/data/model/JQ_StageDB.h"

// The player's record of a territory stage: a plain stage record.
class JQ_TerritoryDB : public JQ_StageDB {};
