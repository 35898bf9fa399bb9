#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

class JQ_AccountCtrl;
class JQ_CharacterDB;
class JQ_ItemBase;
class JQ_MissionBase;
class JQ_MissionData;

enum class JQ_MissionConditionType : std::uint8_t;
enum class JQ_StageType : std::uint8_t;

// The missions the player holds, a list per mission type, and the one place where
// the game's events become mission progress. It also draws the periodic sets and
// renews them when the server day turns. Times are on the server's clock.
class JQ_MissionMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_MissionMGR, JQ_Manager)
public:
    using MissionList = std::vector<Shared<JQ_MissionBase>>;
    using ValueSet = engine::OrderedMap<JQ_MissionConditionType, int>;

    static constexpr const char* m_strMissionIDKEY = "Mission ID";
    static constexpr const char* m_strTableTypeKEY = "Table Type";
    static constexpr const char* m_strValuesKEY = "Values";
    static constexpr const char* m_strTablePrefix = "table";
    static constexpr int m_iMAX_MISSION = 5;
    static constexpr int m_iSTART_CHALLENGE_MISSION_ID = 20001;
    static constexpr int m_iSTART_DAILY_GUID = 100;
    static constexpr int m_iSTART_WEEKLY_GUID = 200;
    static constexpr int m_iSTART_MONTHLY_GUID = 300;
    static constexpr int m_iDIV_ADVLOOP_GUID_ID = 10;
    static constexpr int m_iCHALLENGE_CHAPTER_MAX = 6;
    static constexpr int m_iCHALLENGE_MISSION_COUNT = 8;
    static constexpr int m_iCHAPTER_DIV_COUNT = 100;
    static constexpr int m_iCHALLENGE_DIV_COUNT = 10;
    static constexpr int m_iATTEND_START_ID = 50001;
    static constexpr int m_iATTEND_END_ID = 50028;
    static constexpr int m_iNEWBIE_ATTEND_START_ID = 60001;
    static constexpr int m_iNEWBIE_ATTEND_END_ID = 60007;
    static constexpr float m_fResetDay = 1.0f;
    static constexpr float m_fResetWeek = 7.0f;
    static constexpr float m_fResetMonth = 28.0f;

    static Ref<JQ_MissionMGR> a_inst();

    // A copy of the type's list; empty when the type has no mission.
    MissionList GetMissionBase(JQ_MissionType eType) const;
    // The first mission of the type on that row; none when none is held.
    Shared<JQ_MissionBase> GetMission(JQ_MissionType eType, int iID) const;
    // The first mission with that GUID in any type's list.
    Shared<JQ_MissionBase> GetMission(std::int64_t lGUID) const;
    // The stage-loop mission of a stage and character slot.
    Shared<JQ_MissionBase> GetMission(JQ_MissionType eType, int iSlotIndex, int iStageID) const;
    // The mission of the type whose row waits for the row iID: its successor.
    Shared<JQ_MissionBase> GetNextMission(JQ_MissionType eType, int iID) const;
    // The first challenge not yet rewarded, or the last one when all are; sorts the
    // challenge list by row id.
    int GetLastChallengeMissionID();
    int a_iLastChallegeMissionID() const { return m_iLastChallegeMissionID; }
    void a_iLastChallegeMissionID(int iValue) { m_iLastChallegeMissionID = iValue; }
    int a_iChallengeIndex() const { return GetChallengeIndex(m_iLastChallegeMissionID); }
    int a_iChallengeChapter() const { return GetChallengeChapter(m_iLastChallegeMissionID); }
    static int GetChallengeIndex(int iID);
    static int GetChallengeChapter(int iID);
    int a_iStageStartPrevCharLv() const { return m_iStageStartPrevCharLv; }
    void a_iStageStartPrevCharLv(int iValue) { m_iStageStartPrevCharLv = iValue; }

    // Pending counts: one condition type, a set of values met together, a gained item
    // (with the stage type of the stage that dropped it).
    virtual void AddMissionValue(JQ_MissionConditionType eType, int iValue);
    virtual void AddMissionValue(const ValueSet& vValues);
    virtual void AddMissionValue(const Shared<JQ_ItemBase>& vItem);
    void AddMissionValue(const Shared<JQ_ItemBase>& vItem, JQ_StageType eStageType);
    void AddMissionValue(const std::vector<Shared<JQ_ItemBase>>& vItems, JQ_StageType eStageType);
    // Folds the pending counts into progress, completes what reached its goal and
    // sets the archive mark.
    virtual void ProgressMission();

    // Whether the type holds a reward the player can collect now.
    bool IsCompleteArchive(JQ_MissionType eType) const;
    // Sets the account's archive mark from every type.
    void SetCompleteArchive();
    void CheckCompleteArchive();
    // Whether the attendance list of the account holds a day to collect.
    bool CheckAttendReward() const;

    // Stage-loop missions of the stage preparation window.
    void AddStageLoopMission(int iSlotIndex, int iStageID);
    // Re-draws the mission after its reward, keeping its progress, and sends it.
    void ResetStageLoopMission(const Shared<JQ_MissionBase>& vMission);
    // Re-draws the mission's row, keeping its GUID.
    void ResetStageLoopMissionData(const Shared<JQ_MissionBase>& vMission);

    // Creation and periodic reset.
    void CheckMissionResetTime();
    // Whether the type is due; the attendance types also move their days on.
    bool CheckMissionResetTime(JQ_MissionType eType);
    // A new set of the daily, weekly or monthly type in place of the old one.
    void ResetMission(JQ_MissionType eType);
    // One mission per chart row of the type in place of the old list.
    void CreateMission(JQ_MissionType eType);
    // A mission of the row appended to the type's list; none without a usable row.
    Shared<JQ_MissionBase> AddMission(JQ_MissionType eType, const Shared<JQ_MissionData>& vData);
    // Period start of a new mission of the type; 0 for the types without one.
    std::int64_t ResetTicks(JQ_MissionType eType) const;
    // At login: makes the types the account lacks and sends them.
    engine::Routine CreateArchive();

    // The mission table of the account data: dirty missions under "table" + index.
    virtual void SaveMISSIONs(engine::Json& vNode, int iTableIndex);
    // Rebuilds every mission from saved rows; false only for a missing node.
    virtual bool LoadMISSIONs(const engine::Json& vDATA);

    engine::OrderedMap<JQ_MissionType, MissionList>& a_dicMission() { return m_dicMission; }
    engine::DateTime a_vDateTime() const { return m_vDateTime; }
    void a_vDateTime(engine::DateTime vValue) { m_vDateTime = vValue; }

protected:
    // The day-change watch.
    void OnFrame() override;

private:
    static inline JQ_SingletonOBJ<JQ_MissionMGR> m_vInstance;

    // The account once the chart manager has made it; never made from here.
    Ref<JQ_AccountCtrl> Account() const;
    Shared<JQ_CharacterDB> SelectedCharacter() const;
    // Starts the missions-update call of the account.
    engine::RoutineHandle SendMissions();
    // Weighted draw of one stage-loop row; none when no row can be drawn.
    Shared<JQ_MissionData> PickStageLoopRow(int iStageID) const;

    int m_iLastChallegeMissionID = m_iSTART_CHALLENGE_MISSION_ID;
    int m_iStageStartPrevCharLv = 0;
    engine::OrderedMap<JQ_MissionType, MissionList> m_dicMission;
    engine::DateTime m_vDateTime = engine::DateTime::MinValue();
    mutable Ref<JQ_AccountCtrl> m_vAccountCtrl;
};
