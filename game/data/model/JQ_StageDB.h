#pragma once

#include <array>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "game/data/model/JQ_StageResult.h"

class JQ_StageData;

using engine::Ref;
using engine::Shared;

// A character's record of one stage: clears per grade, failures, the last clear and
// the best result. The server counts the plays; the record only carries its counts.
// One subclass per stage kind; the factory picks it from the row.
class JQ_StageDB {
public:
    static constexpr std::string_view m_strStageFailedCount = "Failed";
    static constexpr std::string_view m_strStageIDKEY = "Stage ID";
    static constexpr std::string_view m_strLastClearKEY = "Last Clear";

    virtual ~JQ_StageDB() = default;

    // A new record of the class of the row's stage kind, with Init run; none for a
    // none row or a kind without a record class. Defined with the record classes.
    static Shared<JQ_StageDB> CreateStageDB(const Shared<JQ_StageData>& vData);

    // Keeps the row and zeroes the clear counts; failures, result and last clear stay.
    virtual void Init(const Shared<JQ_StageData>& vData);
    // Perfect before Good before NotBad; never cleared: Failed after a failure, else None.
    virtual JQ_StageResult GetBestRank() const;
    // Reads the counts and the last clear of a server or local record; a none record
    // changes nothing. "Stage ID" is left to the caller.
    virtual void FromJSON(const engine::Json& vDATA);
    // The record in the encoded form of the account copy; none without a row.
    virtual engine::Json ToJSON() const;
    // The record in the plain form of the stage save call; none without a row.
    virtual engine::Json ToAPI() const;

    JQ_StageResult a_eResult() const { return m_eResult; }
    void a_eResult(JQ_StageResult eResult) { m_eResult = eResult; }
    const std::array<int, 3>& a_iSucceeded() const { return m_iSucceeded; }
    void a_iSucceeded(const std::array<int, 3>& iSucceeded) { m_iSucceeded = iSucceeded; }
    int a_iFailed() const { return m_iFailed; }
    void a_iFailed(int iFailed) { m_iFailed = iFailed; }
    engine::DateTime a_timeLastClear() const { return m_timeLastClear; }
    void a_timeLastClear(engine::DateTime timeLastClear) { m_timeLastClear = timeLastClear; }
    const Shared<JQ_StageData>& a_vStageData() const { return m_vStageData; }
    // 3 for Perfect, 2 for Good, 1 for NotBad, else 0.
    int a_iStarCnt() const;

private:
    JQ_StageResult m_eResult = JQ_StageResult::None;
    std::array<int, 3> m_iSucceeded{};
    int m_iFailed = 0;
    engine::DateTime m_timeLastClear = engine::DateTime::MinValue();
    Shared<JQ_StageData> m_vStageData;
};
