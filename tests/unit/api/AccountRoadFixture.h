#pragma once

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartMGR.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "tests/unit/api/ApiTestSupport.h"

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

// The upload table a request carried in "DATA".
inline engine::Json UploadTable(const std::string& strTarget)
{
    const auto strText = engine::UrlDecode(QueryValue(strTarget, "DATA"));
    auto vParsed = engine::Json::Parse(strText.value_or(std::string()));
    return vParsed.Ok() ? vParsed.tree : engine::Json();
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
                   {{"JQ_ITEM_CHART",
                     {{{"iID", std::to_string(iWeaponID)},
                       {"btType", "0"},
                       {"btEquipPartID", "0"},
                       {"btTabType", "0"},
                       {"btUseStat0", "1"},
                       {"iClass", "7"}}}},
                    {"JQ_RESOURCE_ITEM_CHART", {{{"iID", "1"}, {"iType", "303"}, {"iCountMAX", "5"}}}}});
        WriteChart("jq_skill_chart", {{"JQ_CHARSKILL_CHART", {Skill(iFirstSkillID), Skill(iSecondSkillID)}}});
        WriteChart("jq_stage_chart", {{"JQ_CHAPTER_CHART", {{{"iID", "1"}}}},
                                      {"JQ_STAGE_CHART",
                                       {{{"iID", "10101"}, {"btType", "0"}, {"iChapter", "1"}},
                                        {{"iID", "10102"}, {"btType", "0"}, {"iChapter", "1"}}}}});
        auto vLoad = m_vChartMGR->StartRoutine(m_vChartMGR->Load(nullptr));
        ASSERT_TRUE(RunUntil([&] { return vLoad.IsDone(); }));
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
