#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/scene/Record.h"

class JQ_MissionConditionBase;
class JQ_MissionConditionData;
class JQ_MissionData;

using engine::Shared;

// One mission the player holds: its row, its state, the start of its period and the
// conditions that count towards its goal. Times are 100 ns ticks since year 1 on the
// server's clock.
class JQ_MissionBase : public engine::Record {
    ENGINE_CLASS(JQ_MissionBase, engine::Record)
public:
    static constexpr int m_iDIV_ADVLOOP_GUID_ID = 10;

    static constexpr const char* m_strGUIDKEY = "GUID";
    static constexpr const char* m_strCompleteKEY = "Complete";
    static constexpr const char* m_strRewardedKEY = "Rewarded";
    static constexpr const char* m_strCreateTickKEY = "CreateTick";
    static constexpr const char* m_strProgressKEY = "Progress";

    // A new mission on the row, without conditions; none for no row or a type outside
    // the eight mission types.
    static Shared<JQ_MissionBase> CreateMission(const Shared<JQ_MissionData>& vData);

    // Overwrites the state from a mission record; an empty node changes nothing.
    virtual void FromJSON(const engine::Json& vNode);
    // The mission record (Base64 values); empty without a row.
    virtual engine::Json ToJSON() const;
    // The entry of the missions-update call (plain text values); empty without a row.
    virtual engine::Json ToAPI() const;
    // Starts over on the row: no conditions, the row id as GUID.
    virtual void Initialize(const Shared<JQ_MissionData>& vData);
    // Appends one condition per row; the last flagged row counts the progress.
    virtual void SetConditionData(const std::vector<Shared<JQ_MissionConditionData>>& vRows);

    std::int64_t a_lGUID() const { return m_lGUID; }
    void a_lGUID(std::int64_t lValue) { m_lGUID = lValue; }
    std::int64_t a_lVersion() const { return m_lVersion; }
    void a_lVersion(std::int64_t lValue) { m_lVersion = lValue; }
    bool a_bComplete() const { return m_bComplete; }
    void a_bComplete(bool bValue) { m_bComplete = bValue; }
    bool a_bRewarded() const { return m_bRewarded; }
    void a_bRewarded(bool bValue) { m_bRewarded = bValue; }
    std::int64_t a_lCreateTick() const { return m_lCreateTick; }
    void a_lCreateTick(std::int64_t lValue) { m_lCreateTick = lValue; }
    // Changed here and not yet confirmed by the server.
    bool a_bUpdate() const { return m_bUpdate; }
    void a_bUpdate(bool bValue) { m_bUpdate = bValue; }
    const Shared<JQ_MissionData>& a_vMissionData() const { return m_vMissionData; }
    const std::vector<Shared<JQ_MissionConditionBase>>& a_vCondition() const { return m_vCondition; }

    // The flagged condition, else the first one, else none.
    Shared<JQ_MissionConditionBase> a_vProgressCondition() const;
    int a_iProgressValue() const;
    // The stage of an advloop mission.
    int a_iStageID() const;
    // The reward, scaled by the stage's reward rate where the row asks for it.
    int a_iRewardValue() const;
    // Whether the mission this one waits for is done (or there is none).
    bool a_bLinkRewarded() const;

private:
    std::int64_t m_lGUID = 0;
    std::int64_t m_lVersion = 0;
    bool m_bComplete = false;
    bool m_bRewarded = false;
    std::int64_t m_lCreateTick = 0;
    bool m_bUpdate = false;
    Shared<JQ_MissionData> m_vMissionData;
    Shared<JQ_MissionConditionBase> m_vProgressCondition;
    std::vector<Shared<JQ_MissionConditionBase>> m_vCondition;
};
