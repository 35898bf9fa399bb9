/*
 * Finds chart files, loads them and hands each sheet to the table of its chart type. OnCreate asks
 * InitChartRange for the range and sizes one slot per type; until then GetChartDB gives no table.
 * Load fetches a file, parses it, then fills the tables one by one while reporting progress.
 */
#include "game/data/charts/JQ_ChartMGR.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "engine/io/Files.h"
#include "game/data/charts/JQ_ChartFILE.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_Progress.h"
#include "game/foundation/JQ_ProgressValue.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_WWW.h"

namespace {

// The data folder of the resource manager, or the settings' own before that manager is
// made: charts read that early must not resolve to a folder at the filesystem root.
std::string DataFolderPath()
{
    const auto& strPath = JQ_ResMGR::a_strDataPath();
    return strPath.empty() ? engine::Settings::DataFolder().string() : strPath;
}

} // namespace

const std::string JQ_ChartMGR::m_strCHART_PATH = "/Charts/";
const std::string JQ_ChartMGR::m_strChartExt = ".vorp";

const std::string& JQ_ChartMGR::a_strBaseChartURL()
{
    static const std::string strURL = JQ_ResMGR::a_strStreamingAssetsURL() + m_strCHART_PATH;
    return strURL;
}

const std::string& JQ_ChartMGR::a_strChartURL()
{
    // Built on the first call and kept for the whole run, so a data folder that changes later is
    // not seen here.
    static const std::string strURL = "file:///" + DataFolderPath() + m_strCHART_PATH;
    return strURL;
}

const std::string& JQ_ChartMGR::a_strChartPath()
{
    static const std::string strPath = DataFolderPath() + m_strCHART_PATH;
    return strPath;
}

std::string JQ_ChartMGR::GetChartAddress(const std::string& strFileName)
{
    const auto strName = strFileName + m_strChartExt;
    // Checked on each call, through the folder path rather than the address, so a patched copy
    // that arrives between two loads is picked up by the second.
    if (!engine::FileExists(a_strChartPath() + strName)) {
        return a_strBaseChartURL() + strName;
    }
    return a_strChartURL() + strName;
}

void JQ_ChartMGR::OnCreate()
{
    JQ_SimpleMGR::OnCreate();
    // Must run before the sizing below, since the override sets m_eMIN and m_eMAX.
    m_bHasRange = InitChartRange();
    if (m_bHasRange) {
        // The maximum is exclusive: a range from 10 to 13 gives 3 slots, for types 10, 11 and 12.
        const auto iCount = static_cast<int>(m_eMAX) - static_cast<int>(m_eMIN);
        m_vDBs.assign(static_cast<std::size_t>(std::max(iCount, 0)), nullptr);
    }
}

bool JQ_ChartMGR::InitChartRange()
{
    return false;
}

Shared<JQ_ChartDB> JQ_ChartMGR::GetChartDB(JQ_ChartType eChartType)
{
    // Subtracting in 64 bits keeps an extreme type value from overflowing before the bounds check.
    const auto iIndex = static_cast<std::int64_t>(eChartType) - static_cast<std::int64_t>(m_eMIN);
    if (!m_bHasRange || iIndex < 0 || iIndex >= static_cast<std::int64_t>(m_vDBs.size())) {
        return nullptr;
    }
    auto& vDB = m_vDBs[static_cast<std::size_t>(iIndex)];
    if (!vDB) {
        vDB = Shared<JQ_ChartDB>::Make();
    }
    return vDB;
}

engine::Routine JQ_ChartMGR::Load(JQ_ChartFILE vFILE)
{
    auto vWWW = Shared<JQ_WWW>::Make(GetChartAddress(vFILE.a_strFileName()));
    auto vProgress = JQ_Progress::a_inst();
    vProgress->Add(vWWW);
    co_await vWWW->WaitForWWW();

    // A failed request surfaces here as a file that does not open.
    auto vDocument = JQ_JSONCtrl::LoadFromWWW(vWWW);
    // Released before the error check, so both outcomes free the request.
    vWWW->Dispose();
    if (!vDocument) {
        engine::Log::Warning("JQ_ChartMGR", vFILE.a_strFileName() + ": " + vDocument.Error());
        co_return;
    }

    auto vValue = Shared<JQ_ProgressValue>::Make();
    vValue->a_fValue(0.5f);
    vProgress->Add(vValue);
    const auto& vNames = vFILE.a_vChartNames();
    const auto& vTypes = vFILE.a_vChartTypes();
    // Pairs names with types by position; the shorter list decides. With no pairs the loop is
    // skipped, so the division by iCount never meets 0.
    const auto iCount = std::min(vNames.size(), vTypes.size());
    for (std::size_t i = 0; i < iCount; ++i) {
        if (auto vDB = GetChartDB(vTypes[i])) {
            vDB->Load(vDocument.Value()[vNames[i]], vTypes[i]);
        }
        // Filling the tables covers the second half: with 4 sheets the value goes 0.625, 0.75,
        // 0.875, 1.
        vValue->a_fValue(0.5f + 0.5f * static_cast<float>(i + 1) / static_cast<float>(iCount));
        co_await engine::NextFrame();
    }
}

ENGINE_DESCRIBE(JQ_ChartMGR)
