#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "engine/scene/Routine.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartMGR.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "tests/unit/api/ApiTestSupport.h"

// Runs a call as a screen does and keeps what the screen can read afterwards: 1 when
// the account is in step with the server and the call did not fail, else 0.
class JQ_TestCallStarter : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TestCallStarter, JQ_SimpleComp)
public:
    engine::Routine Run(engine::Routine vCall, Ref<JQ_AccountCtrl> vAccount)
    {
        co_await std::move(vCall);
        m_iOutcome = vAccount->a_bDBSync() && !vAccount->a_bAPIResultFail() ? 1 : 0;
    }
    void Done() { ++m_iDone; }
    int m_iOutcome = -1;
    int m_iDone = 0;
};

namespace solvane::testing {

using TextFields = std::vector<std::pair<std::string, std::string>>;

// Rows as the server stores them: every value Base64.
inline engine::Json StoredRows(const std::vector<TextFields>& vRows)
{
    auto vArray = engine::Json::Array();
    for (const auto& vFields : vRows) {
        auto vNode = engine::Json::Object();
        for (const auto& [strKey, strValue] : vFields) {
            JQ_JSONCtrl::SetData(vNode, strKey, strValue);
        }
        vArray.Add(std::move(vNode));
    }
    return vArray;
}

// The value of a query parameter of a request target, undecoded; empty when missing.
inline std::string QueryValue(const std::string& strTarget, const std::string& strName)
{
    const auto iQuery = strTarget.find('?');
    if (iQuery == std::string::npos) {
        return {};
    }
    for (const auto& strPair : engine::Split(strTarget.substr(iQuery + 1), '&')) {
        const auto iEquals = strPair.find('=');
        if (iEquals != std::string::npos && strPair.substr(0, iEquals) == strName) {
            return strPair.substr(iEquals + 1);
        }
    }
    return {};
}

// A reply whose "result" is 0 and whose tables follow in order.
inline std::string Reply(const std::vector<std::pair<std::string, engine::Json>>& vTables)
{
    auto vRoot = engine::Json::Object();
    vRoot.Set("result", engine::Json(B64(0)));
    for (const auto& [strName, vRows] : vTables) {
        vRoot.Set(strName, vRows);
    }
    return vRoot.ToText();
}

inline engine::Json ResultRow(int iResult)
{
    return StoredRows({{{"Result", std::to_string(iResult)}}});
}

// The upload table a request carried in "DATA".
inline engine::Json UploadTable(const std::string& strTarget)
{
    const auto strText = engine::UrlDecode(QueryValue(strTarget, "DATA"));
    auto vParsed = engine::Json::Parse(strText.value_or(std::string()));
    return vParsed.Ok() ? vParsed.tree : engine::Json();
}

// The account as the login leaves it: game database 7 and its serial number.
inline void LogIn(const Ref<JQ_AccountCtrl>& vAccount, std::int64_t lAccNo)
{
    auto vLogin = engine::Json::Parse(
        Reply({{"table0",
                StoredRows({{{"Result", "0"}, {"Game DB", "7"}, {"Serial No", std::to_string(lAccNo)}}})}}));
    ASSERT_TRUE(vLogin.Ok());
    vAccount->OnAPI_LOGIN(Shared<engine::Json>::Make(vLogin.tree), false, "");
}

// One character of class 1 in slot 0, the current one.
inline void SeatCharacter(const Ref<JQ_AccountCtrl>& vAccount, std::int64_t lCharNo)
{
    ASSERT_TRUE(vAccount->LoadCHARs(
        StoredRows({{{"Slot Index", "0"}, {"Class ID", "1"}, {"Serial No", std::to_string(lCharNo)}}})));
    ASSERT_TRUE(vAccount->ResetSlotIndex(0));
}

constexpr int iWeaponID = 100;
constexpr int iFirstSkillID = 3000003;
constexpr int iSecondSkillID = 3000004;

// The API test world with global charts: three classes, a weapon, two
// skills, two stages and the daily key's resource row.
class AccountRoadTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
        WriteChart("jq_class_chart",
                   {{"JQ_CLASS_CHART", {{{"iID", "1"}}, {{"iID", "2"}}, {{"iID", "3"}}}},
                    {"JQ_LEVEL_CHART", {{{"iID", "1"}, {"lEXP", "100"}, {"iCoreLevel", "1"}}}}});
        WriteChart("jq_item_chart",
                   {{"JQ_ITEM_CHART", {WeaponRow()}},
                    {"JQ_RESOURCE_ITEM_CHART", {{{"iID", "1"}, {"iType", "303"}, {"iCountMAX", "5"}}}}});
        WriteChart("jq_skill_chart", {{"JQ_CHARSKILL_CHART", {Skill(iFirstSkillID), Skill(iSecondSkillID)}}});
        WriteChart("jq_stage_chart", {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}},
                                      {"JQ_STAGE_CHART",
                                       {{{"iID", "10101"}, {"btType", "0"}, {"iChapter", "1"}},
                                        {{"iID", "10102"}, {"btType", "0"}, {"iChapter", "1"}}}}});
        ASSERT_NO_FATAL_FAILURE(ReloadCharts());
    }

    // Loads the charts again, as written by now.
    void ReloadCharts()
    {
        auto vLoad = m_vChartMGR->StartRoutine(m_vChartMGR->Load(nullptr));
        ASSERT_TRUE(RunUntil([&] { return vLoad.IsDone(); }));
    }

    // The item chart of the weapon and two option rows, 901 (stat 2) and 902 (stat 3),
    // loaded with the other charts.
    void LoadOptionCharts()
    {
        WriteChart("jq_item_chart",
                   {{"JQ_ITEM_CHART", {WeaponRow()}},
                    {"JQ_ITEM_OPTION_CHART",
                     {{{"iID", "901"}, {"btStatID", "2"}}, {{"iID", "902"}, {"btStatID", "3"}}}}});
        ASSERT_NO_FATAL_FAILURE(ReloadCharts());
    }

    // Starts the call on the starter and runs until it has ended or a box opens.
    void RunCall(const Ref<JQ_TestCallStarter>& vStarter, engine::Routine vCall,
                 const Ref<JQ_AccountCtrl>& vAccount)
    {
        vStarter->m_iOutcome = -1;
        vStarter->StartRoutine(vStarter->Run(std::move(vCall), vAccount));
        RunUntil([&] { return vStarter->m_iOutcome != -1 || !OpenBoxes().empty(); });
    }

    static TextFields WeaponRow()
    {
        return {{"iID", std::to_string(iWeaponID)},
                {"btType", "0"},
                {"btEquipPartID", "0"},
                {"btTabType", "0"},
                {"btUseStat0", "1"},
                {"iClass", "7"}};
    }

    static std::vector<std::pair<std::string, std::string>> Skill(int iID)
    {
        return {{"iID", std::to_string(iID)}, {"btType", "1"}, {"btGroupType", "1"}, {"IsLearning", "1"}};
    }

    static void WriteChart(const std::string& strFile,
                           const std::vector<std::pair<std::string, std::vector<TextFields>>>& vSheets)
    {
        auto vRoot = engine::Json::Object();
        for (const auto& [strSheet, vRows] : vSheets) {
            vRoot.Set(strSheet, StoredRows(vRows));
        }
        const std::string strPath = JQ_ChartMGR::a_strChartPath() + strFile + JQ_ChartMGR::m_strChartExt;
        ASSERT_TRUE(engine::CreateDirectories(std::filesystem::path(strPath).parent_path()));
        const auto vSaved = JQ_JSONCtrl::SaveToDataFile(strPath, vRoot);
        ASSERT_TRUE(vSaved) << vSaved.Error();
    }

    Ref<JQ_GlobalChartMGR> m_vChartMGR;
};

} // namespace solvane::testing
