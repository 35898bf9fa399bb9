#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionMGR.h"
#include "tests/unit/data/ChartFixture.h"

namespace solvane::testing {

using CT = JQ_MissionConditionType;
using MT = JQ_MissionType;

// The account of these tests: counts the missions-update calls instead of sending.
class JQ_MissionTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_MissionTestAccount, JQ_AccountCtrl)
public:
    engine::Routine DoAPI_MISSIONS_UPDATE(Shared<Callback> vDelegate) override;

    int m_iMissionUpdates = 0;
};

// One condition of a chart row.
struct ConditionRow {
    CT eType;
    int iGoal = 0;
    bool bProgress = false;
};

// One mission chart row with its conditions and any further keys.
struct MissionRow {
    int iID;
    MT eType;
    std::vector<ConditionRow> vConditions;
    ChartRow vExtra = {};
};

// A world with the global charts, the counting account, a character of class 1 in
// slot 0 (selected) and the mission manager. Stage rows 10101-10103 (chapter 1) and
// 10201 (chapter 2) are story stages; 40101 is a daily one.
class MissionWorldTest : public ChartTest {
protected:
    void SetUp() override;

    // Writes the mission chart (and the class and stage charts) and loads them all.
    void LoadCharts(const std::vector<MissionRow>& vMissions, const std::vector<ChartRow>& vResources = {});
    // The server's clock as a login reply sets it; the account is new below 8 days.
    void SetServerNow(engine::DateTime dtNow, int iPassDays = 30);
    // A mission of the chart's row, held in its type's list the way a load holds it.
    Shared<JQ_MissionBase> Hold(int iID);
    Shared<JQ_CharacterDB> Character() const;
    static engine::DateTime Date(int iYear, int iMonth, int iDay, int iHour = 0, int iMinute = 0);
    // Row ids of the type's held missions, in list order.
    std::vector<int> HeldIDs(MT eType);

    Ref<JQ_MissionTestAccount> m_vAccount;
    Ref<JQ_MissionMGR> m_vMissions;
};

} // namespace solvane::testing
