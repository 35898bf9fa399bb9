#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/foundation/JQ_Managers.h"

class JQ_ChartFILE;

// Owns the tables of one contiguous range of chart types and loads chart files into
// them. The global chart manager and the stage manager each give it their range.
class JQ_ChartMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_ChartMGR, JQ_SimpleMGR)
public:
    // The type's table, made empty on first request and refilled in place by later
    // loads; none outside the manager's range.
    virtual Shared<JQ_ChartDB> GetChartDB(JQ_ChartType eChartType);
    // Sets the range; false for a manager without tables.
    virtual bool InitChartRange();
    // Loads one chart file into the tables of its sheets, one sheet a frame. A file
    // that cannot be read leaves those tables as they were.
    virtual engine::Routine Load(JQ_ChartFILE vFILE);

    // The row as T; none without a table or row, or when the row is another class.
    template <class T> Shared<T> GetData(JQ_ChartType eChartType, int iID)
    {
        auto vDB = GetChartDB(eChartType);
        return vDB ? vDB->GetData<T>(iID) : nullptr;
    }
    template <class T> Shared<T> GetDic(JQ_ChartType eChartType) { return GetChartDB(eChartType); }

    static const std::string m_strCHART_PATH;
    static const std::string m_strChartExt;
    // The packaged copies, the patched ones (as an address) and the patched ones' folder.
    static const std::string& a_strBaseChartURL();
    static const std::string& a_strChartURL();
    static const std::string& a_strChartPath();
    // The address a file is read from: the patched copy when there is one.
    static std::string GetChartAddress(const std::string& strFileName);

protected:
    void OnCreate() override;

    JQ_ChartType m_eMIN = JQ_ChartType::GlobalStart;
    JQ_ChartType m_eMAX = JQ_ChartType::GlobalStart;

private:
    // One slot per type of the range; empty for a manager without tables.
    std::vector<Shared<JQ_ChartDB>> m_vDBs;
    bool m_bHasRange = false;
};
