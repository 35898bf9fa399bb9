/*
 * Builds the record object for a stage. CreateStageDB reads the kind from the stage row, lets
 * MakeStageDB choose the matching subclass and then initialises the new record from that same row.
 */
#include "game/stage/JQ_StageRecords.h"

#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_StageType.h"
#include "game/hub/JQ_DayliDungeonDB.h"
#include "game/hub/JQ_KayaTowerDB.h"

namespace {

// A new stage kind needs its own case here, or its stages get no record.
Shared<JQ_StageDB> MakeStageDB(JQ_StageType eType)
{
    switch (eType) {
    case JQ_StageType::mission:
        return Shared<JQ_MissionDB>::Make();
    case JQ_StageType::subjugate:
        return Shared<JQ_ValorDB>::Make();
    case JQ_StageType::battlefield:
        return Shared<JQ_JudgmentDB>::Make();
    case JQ_StageType::daily:
        return Shared<JQ_DayliDungeonDB>::Make();
    case JQ_StageType::kaya:
        return Shared<JQ_KayaTowerDB>::Make();
    case JQ_StageType::raid:
        return Shared<JQ_RaidDB>::Make();
    case JQ_StageType::arena:
        return Shared<JQ_ArenaDB>::Make();
    case JQ_StageType::territory:
        return Shared<JQ_TerritoryDB>::Make();
    case JQ_StageType::plunder:
        return Shared<JQ_PlunderDB>::Make();
    case JQ_StageType::duel:
        return Shared<JQ_DuelDB>::Make();
    case JQ_StageType::realtimeduel:
        return Shared<JQ_RTDuelDB>::Make();
    case JQ_StageType::melee:
        return Shared<JQ_MeleeDB>::Make();
    case JQ_StageType::realtimeraid:
        return Shared<JQ_RealTimeRaidDB>::Make();
    default:
        return nullptr;
    }
}

} // namespace

// Null means either that no row was given or that its kind has no record class, so callers must
// check the result.
Shared<JQ_StageDB> JQ_StageDB::CreateStageDB(const Shared<JQ_StageData>& vData)
{
    if (!vData) {
        return nullptr;
    }
    auto vStageDB = MakeStageDB(vData->a_eType());
    // Init runs on the finished subclass object, and is skipped for kinds without one.
    if (vStageDB) {
        vStageDB->Init(vData);
    }
    return vStageDB;
}
