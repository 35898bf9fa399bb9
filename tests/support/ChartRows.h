#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace solvane::testing {

// A chart row's keys and texts, as the charts store them.
using ChartFields = std::vector<std::pair<std::string, std::string>>;

// A chart row read from its fields as the chart loader reads it.
template <class T> Shared<T> ReadChartRow(const ChartFields& vFields)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vFields) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    auto vRow = Shared<T>::Make();
    vRow->Load(vNode);
    return vRow;
}

inline void PushChartRow(JQ_ChartType eType, const Shared<JQ_ChartData>& vRow)
{
    JQ_GlobalChartMGR::a_inst()->GetChartDB(eType)->PushData(vRow);
}

// The game's own text table in English, so screens show what a player reads.
inline void LoadGameTexts()
{
    const char* strSource = std::getenv("SOLVANE_SOURCE_DIR");
    ASSERT_TRUE(strSource);
    std::ifstream vFile(std::string(strSource) + "/content/text/JQ_LOCALIZATION.csv");
    std::stringstream vText;
    vText << vFile.rdbuf();
    ASSERT_TRUE(engine::Localization::Load(vText.str()).Ok());
    engine::Localization::SetLanguage("English");
}

} // namespace solvane::testing
