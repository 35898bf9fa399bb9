#pragma once

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/scene/Routine.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ChartMGR.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "tests/support/WorldTest.h"

namespace solvane::testing {

// One row of a sheet: keys with their texts, stored as the packer stores them.
using ChartRow = std::vector<std::pair<std::string, std::string>>;
using ChartSheet = std::pair<std::string, std::vector<ChartRow>>;

// A world with the resource manager (for the chart folders) and the global chart
// manager, and helpers that write patched chart files and run loads to their end.
class ChartTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        ASSERT_TRUE(JQ_ResMGR::a_inst());
        m_vChartMGR = JQ_GlobalChartMGR::a_inst();
        ASSERT_TRUE(m_vChartMGR);
    }

    static std::filesystem::path PatchedPath(const std::string& strFile)
    {
        return JQ_ChartMGR::a_strChartPath() + strFile + JQ_ChartMGR::m_strChartExt;
    }

    // Writes a patched copy of a chart file into the data folder.
    static void WritePatched(const std::string& strFile, const std::vector<ChartSheet>& vSheets)
    {
        auto vRoot = engine::Json::Object();
        for (const auto& [strSheet, vRows] : vSheets) {
            auto vArray = engine::Json::Array();
            for (const auto& vRow : vRows) {
                auto vNode = engine::Json::Object();
                for (const auto& [strKey, strValue] : vRow) {
                    JQ_JSONCtrl::SetData(vNode, strKey, strValue);
                }
                vArray.Add(std::move(vNode));
            }
            vRoot.Set(strSheet, std::move(vArray));
        }
        const auto vPath = PatchedPath(strFile);
        ASSERT_TRUE(engine::CreateDirectories(vPath.parent_path()));
        const auto vSaved = JQ_JSONCtrl::SaveToDataFile(vPath.string(), vRoot);
        ASSERT_TRUE(vSaved) << vSaved.Error();
    }

    // Runs frames until the routine on the manager ends; false when it never does.
    bool RunToEnd(engine::Routine vRoutine)
    {
        auto vHandle = m_vChartMGR->StartRoutine(std::move(vRoutine));
        FramesUntil([&] { return vHandle.IsDone(); });
        return vHandle.IsDone();
    }

    bool LoadAll() { return RunToEnd(m_vChartMGR->Load(Shared<Callback>())); }

    std::vector<int> IdsOf(JQ_ChartType eType)
    {
        auto vDB = m_vChartMGR->GetChartDB(eType);
        return vDB ? vDB->GetDIC().Keys() : std::vector<int>{};
    }

    Ref<JQ_GlobalChartMGR> m_vChartMGR;
};

// Loads one character of class 1 (serial 11) into slot 0 and selects it; false without
// an account or when it refuses either step.
inline bool LoadOneCharacter(const engine::Ref<JQ_AccountCtrl>& vAccount)
{
    auto vCharacters = engine::Json::Array();
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, "Slot Index", "0");
    JQ_JSONCtrl::SetData(vRow, "Class ID", "1");
    JQ_JSONCtrl::SetData(vRow, "Serial No", "11");
    vCharacters.Add(std::move(vRow));
    return vAccount && vAccount->LoadCHARs(vCharacters) && vAccount->ResetSlotIndex(0);
}

} // namespace solvane::testing
