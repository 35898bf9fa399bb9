#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

class JQ_ItemBase;
class JQ_MissionBase;

enum class JQ_MissionConditionType : std::uint8_t;

// The missions the player holds, a list per mission type, and the server time the last
// reset check saw.
class JQ_MissionMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_MissionMGR, JQ_Manager)
public:
    using MissionList = std::vector<Shared<JQ_MissionBase>>;

    static Ref<JQ_MissionMGR> a_inst();
    void CheckCompleteArchive();

    // Pending counts: one condition, a set of conditions met together, a gained item.
    virtual void AddMissionValue(JQ_MissionConditionType eType, int iValue);
    virtual void AddMissionValue(const engine::OrderedMap<JQ_MissionConditionType, int>& vValues);
    virtual void AddMissionValue(const Shared<JQ_ItemBase>& vItem);
    // Folds the pending counts into the missions' progress.
    virtual void ProgressMission();
    // Rebuilds every mission from saved rows; false only for a missing node.
    virtual bool LoadMISSIONs(const engine::Json& vDATA);

    // The first mission of the type on that row; none when none is held.
    Shared<JQ_MissionBase> GetMission(JQ_MissionType eType, int iID) const;
    // The first mission with that GUID in any type's list.
    Shared<JQ_MissionBase> GetMission(std::int64_t lGUID) const;
    // The advloop-style mission of a stage and character slot.
    Shared<JQ_MissionBase> GetMission(JQ_MissionType eType, int iSlotIndex, int iStageID) const;

    engine::OrderedMap<JQ_MissionType, MissionList>& a_dicMission() { return m_dicMission; }
    engine::DateTime a_vDateTime() const { return m_vDateTime; }
    void a_vDateTime(engine::DateTime vValue) { m_vDateTime = vValue; }

private:
    static inline JQ_SingletonOBJ<JQ_MissionMGR> m_vInstance;

    engine::OrderedMap<JQ_MissionType, MissionList> m_dicMission;
    engine::DateTime m_vDateTime = engine::DateTime::MinValue();
};
