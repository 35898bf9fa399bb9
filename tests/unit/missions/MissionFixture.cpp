/*
 * Sets up the world the mission tests share and gives them short ways to fill it. SetUp puts a
 * counting account and the chart manager on one scene object, and LoadCharts turns compact test
 * rows into chart files, loads them and gives the account its character. SetServerNow then feeds a
 * login reply to the account, and Hold places a mission in the manager's list for its type. A test
 * calls LoadCharts first, since Hold reads the loaded charts.
 */
#include "tests/unit/missions/MissionFixture.h"

#include <cmath>

#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_MissionData.h"

ENGINE_DESCRIBE(solvane::testing::JQ_MissionTestAccount)

namespace solvane::testing {

engine::Routine JQ_MissionTestAccount::DoAPI_MISSIONS_UPDATE(Shared<Callback> vDelegate)
{
    // The count rises when the routine's body runs. The delegate is not called, so a caller that
    // relies on it gets no answer here.
    ++m_iMissionUpdates;
    co_return;
}

void MissionWorldTest::SetUp()
{
    // The account must be in place before the chart manager looks for one.
    WorldTest::SetUp();
    ASSERT_TRUE(JQ_ResMGR::a_inst());
    auto vGlobal = engine::Object::Create("Global");
    m_vAccount = vGlobal->AddComponent<JQ_MissionTestAccount>();
    vGlobal->AddComponent<JQ_GlobalChartMGR>();
    m_vChartMGR = JQ_GlobalChartMGR::a_inst();
    ASSERT_TRUE(m_vChartMGR);
    // The tests move the clock and read the counter on m_vAccount, so the chart manager must have
    // found this very component.
    ASSERT_EQ(m_vChartMGR->a_vAccountCtrl(), m_vAccount.As<JQ_AccountCtrl>());
    m_vMissions = JQ_MissionMGR::a_inst();
    ASSERT_TRUE(m_vMissions);
}

void MissionWorldTest::LoadCharts(const std::vector<MissionRow>& vMissions,
                                  const std::vector<ChartRow>& vResources)
{
    std::vector<ChartRow> vMissionRows;
    std::vector<ChartRow> vConditionRows;
    for (const auto& vMission : vMissions) {
        ChartRow vRow = {{"iID", std::to_string(vMission.iID)},
                         {"btType", std::to_string(static_cast<int>(vMission.eType))}};
        vRow.insert(vRow.end(), vMission.vExtra.begin(), vMission.vExtra.end());
        vMissionRows.push_back(vRow);
        for (const auto& vCondition : vMission.vConditions) {
            // Condition ids run on across the whole chart, while iMissionID ties a condition to
            // its mission. Two missions with two and one conditions give ids 1 and 2 for the first
            // and 3 for the second.
            vConditionRows.push_back({{"iID", std::to_string(vConditionRows.size() + 1)},
                                      {"iMissionID", std::to_string(vMission.iID)},
                                      {"btConditionType", std::to_string(static_cast<int>(vCondition.eType))},
                                      {"lGoalCount", std::to_string(vCondition.iGoal)},
                                      {"btProgress", vCondition.bProgress ? "1" : "0"}});
        }
    }
    WritePatched("jq_mission_chart",
                 {{"JQ_MISSION_CHART", vMissionRows}, {"JQ_CONDITION_CHART", vConditionRows}});
    WritePatched("jq_class_chart",
                 {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}},
                  {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}}}}});
    WritePatched("jq_stage_chart",
                 {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}, {{"iID", "2"}}}},
                  {"JQ_STAGE_CHART",
                   {{{"iID", "10101"}, {"btType", "0"}, {"iChapter", "1"}, {"iDropGradeMAX", "5"}},
                    {{"iID", "10102"}, {"btType", "0"}, {"iChapter", "1"}, {"iDropGradeMAX", "8"}},
                    {{"iID", "10103"}, {"btType", "0"}, {"iChapter", "1"}},
                    {{"iID", "10201"}, {"btType", "0"}, {"iChapter", "2"}},
                    {{"iID", "40101"}, {"btType", "3"}, {"iChapter", "1"}}}}});
    if (!vResources.empty()) {
        WritePatched("jq_item_chart", {{"JQ_RESOURCE_ITEM_CHART", vResources}});
    }
    ASSERT_TRUE(LoadAll());

    ASSERT_TRUE(LoadOneCharacter(m_vAccount));
    ASSERT_TRUE(Character());
}

void MissionWorldTest::SetServerNow(engine::DateTime dtNow, int iPassDays)
{
    // The reply mirrors a login answer: one row under table0, with numbers and the date written as
    // strings.
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "Game DB", "1");
    JQ_JSONCtrl::SetData(vRow, "Serial No", "7");
    JQ_JSONCtrl::SetData(vRow, "Now", dtNow.ToString());
    JQ_JSONCtrl::SetData(vRow, "PassDays", std::to_string(iPassDays));
    auto vRows = engine::Json::Array();
    vRows.Add(std::move(vRow));
    auto vReply = engine::Json::Object();
    JQ_JSONCtrl::SetData(vReply, "result", "0");
    vReply.Set("table0", std::move(vRows));
    m_vAccount->OnAPI_LOGIN(Shared<engine::Json>::Make(std::move(vReply)), false, "");
    // The login time is kept as a float, so the clock may be off by a fraction of a
    // millisecond.
    const auto vOff = m_vAccount->GetServerDateNow() - dtNow;
    ASSERT_LT(std::abs(vOff.TotalMilliseconds()), 1.0);
}

Shared<JQ_MissionBase> MissionWorldTest::Hold(int iID)
{
    auto vData = m_vChartMGR->GetData<JQ_MissionData>(JQ_ChartType::Mission, iID);
    // The returned mission is the same object the manager holds, so what a test sets on it is what
    // the manager's checks see. A second call for one id adds a second mission.
    auto vMission = JQ_MissionBase::CreateMission(vData);
    if (!vMission) {
        // A fatal assertion needs a void function, so the failure is recorded and null goes back
        // to the test, which carries on.
        ADD_FAILURE() << "no mission row " << iID;
        return nullptr;
    }
    vMission->SetConditionData(vData->a_vCondition());
    m_vMissions->a_dicMission()[vData->a_eMissionType()].push_back(vMission);
    return vMission;
}

Shared<JQ_CharacterDB> MissionWorldTest::Character() const
{
    return m_vAccount->GetCharacterDB();
}

engine::DateTime MissionWorldTest::Date(int iYear, int iMonth, int iDay, int iHour, int iMinute)
{
    return engine::DateTime::FromParts(iYear, iMonth, iDay, iHour, iMinute).value();
}

std::vector<int> MissionWorldTest::HeldIDs(MT eType)
{
    // List order is kept, because the tests also compare the order in which a set was filled.
    std::vector<int> vIDs;
    for (const auto& vMission : m_vMissions->GetMissionBase(eType)) {
        vIDs.push_back(vMission->a_vMissionData()->a_iID());
    }
    return vIDs;
}

} // namespace solvane::testing
