/*
 * Keeps one stage's clear and failure counts and moves them between the record and its two JSON
 * forms. The counts are indexed by result value, which ties the key table, the best rank and both
 * writers to the same order. FromJSON derives the stored result from the loaded counts, and the
 * stars are read from that result.
 */
#include "game/data/model/JQ_StageDB.h"

#include <string>

#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace {

// The record keys of the three clear counts, by result value.
constexpr std::array<std::string_view, 3> kSucceededKEYs = {"Perfect", "Good", "NotBad"};

} // namespace

void JQ_StageDB::Init(const Shared<JQ_StageData>& vData)
{
    m_vStageData = vData;
    m_iSucceeded = {};
}

// Scans from the best grade down, so the first count above zero decides: counts of 0, 2 and 5 give
// index 1, which is Good.
JQ_StageResult JQ_StageDB::GetBestRank() const
{
    for (std::size_t i = 0; i < m_iSucceeded.size(); ++i) {
        if (m_iSucceeded[i] > 0) {
            return static_cast<JQ_StageResult>(i);
        }
    }
    return m_iFailed >= 1 ? JQ_StageResult::Failed : JQ_StageResult::None;
}

void JQ_StageDB::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    for (std::size_t i = 0; i < m_iSucceeded.size(); ++i) {
        m_iSucceeded[i] = JQ_JSONCtrl::GetINT(vDATA, kSucceededKEYs[i], 0);
    }
    m_iFailed = JQ_JSONCtrl::GetINT(vDATA, m_strStageFailedCount, 0);
    m_timeLastClear = JQ_JSONCtrl::GetDateTime(vDATA, m_strLastClearKEY, false);
    // Must come last, since it reads the counts and failures loaded above.
    m_eResult = GetBestRank();
}

engine::Json JQ_StageDB::ToJSON() const
{
    if (!m_vStageData) {
        return {};
    }
    auto vDATA = engine::Json::Object();
    JQ_JSONCtrl::Set(vDATA, m_strStageIDKEY, std::to_string(m_vStageData->a_iID()));
    JQ_JSONCtrl::Set(vDATA, m_strStageFailedCount, std::to_string(m_iFailed));
    for (std::size_t i = 0; i < m_iSucceeded.size(); ++i) {
        JQ_JSONCtrl::Set(vDATA, kSucceededKEYs[i], std::to_string(m_iSucceeded[i]));
    }
    JQ_JSONCtrl::Set(vDATA, m_strLastClearKEY, m_timeLastClear.ToString());
    return vDATA;
}

engine::Json JQ_StageDB::ToAPI() const
{
    // The stage id comes from the row, so a record without one can't be written.
    if (!m_vStageData) {
        return {};
    }
    // The save call's positional order: the failures come before the clear counts.
    auto vDATA = engine::Json::Object();
    JQ_JSONCtrl::SetString(vDATA, "v5", std::to_string(m_vStageData->a_iID()));
    JQ_JSONCtrl::SetString(vDATA, "v9", std::to_string(m_iFailed));
    JQ_JSONCtrl::SetString(vDATA, "v6", std::to_string(m_iSucceeded[0]));
    JQ_JSONCtrl::SetString(vDATA, "v7", std::to_string(m_iSucceeded[1]));
    JQ_JSONCtrl::SetString(vDATA, "v8", std::to_string(m_iSucceeded[2]));
    return vDATA;
}

int JQ_StageDB::a_iStarCnt() const
{
    // Follows the stored result, not the counts: setting the counts alone leaves the stars as they
    // were.
    switch (m_eResult) {
    case JQ_StageResult::Perfect:
        return 3;
    case JQ_StageResult::Good:
        return 2;
    case JQ_StageResult::NotBad:
        return 1;
    default:
        return 0;
    }
}
