#pragma once

#include "game/data/model/JQ_StageDB.h"

// The stage record of each stage kind; the factory JQ_StageDB::CreateStageDB picks the
// class from the stage row. None adds anything to the base record. The day-dungeon
// and tower records stand with the play modes of the hub.

// Story missions.
class JQ_MissionDB : public JQ_StageDB {};
// Subjugation fields.
class JQ_ValorDB : public JQ_StageDB {};
// Battlefields.
class JQ_JudgmentDB : public JQ_StageDB {};
class JQ_RaidDB : public JQ_StageDB {};
class JQ_ArenaDB : public JQ_StageDB {};
class JQ_TerritoryDB : public JQ_StageDB {};
class JQ_PlunderDB : public JQ_StageDB {};
class JQ_DuelDB : public JQ_StageDB {};
// Real-time duels.
class JQ_RTDuelDB : public JQ_StageDB {};
class JQ_MeleeDB : public JQ_StageDB {};
class JQ_RealTimeRaidDB : public JQ_StageDB {};
