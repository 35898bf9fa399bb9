#pragma once

#include "game/data/model/JQ_StageDB.h"

// The stage record of a day-dungeon stage; nothing beyond the base record.
class JQ_DayliDungeonDB : public JQ_StageDB {};
