#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/data/charts/JQ_ChartType.h"

// One chart file to load: its name without extension (possibly under a sub-folder) and
// its sheets with the chart type of each, in load order.
class JQ_ChartFILE {
public:
    JQ_ChartFILE(std::string strFileName, std::vector<std::string> vChartNames,
                 std::vector<JQ_ChartType> vChartTypes)
        : m_strFileName(std::move(strFileName)), m_vChartNames(std::move(vChartNames)),
          m_vChartTypes(std::move(vChartTypes))
    {
    }

    const std::string& a_strFileName() const { return m_strFileName; }
    const std::vector<std::string>& a_vChartNames() const { return m_vChartNames; }
    const std::vector<JQ_ChartType>& a_vChartTypes() const { return m_vChartTypes; }

private:
    std::string m_strFileName;
    std::vector<std::string> m_vChartNames;
    std::vector<JQ_ChartType> m_vChartTypes;
};
