#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Record.h"

class JQ_MissionConditionData;

using engine::Shared;

// One condition of a held mission and what it has counted.
class JQ_MissionConditionBase : public engine::Record {
    ENGINE_CLASS(JQ_MissionConditionBase, engine::Record)
public:
    // A new condition on the row; none for no row.
    static Shared<JQ_MissionConditionBase> CreateCondition(const Shared<JQ_MissionConditionData>& vData);

    // Stores the row; the counts stay as they are.
    virtual void Initialize(const Shared<JQ_MissionConditionData>& vData);

    int a_iProgressValue() const { return m_iProgressValue; }
    void a_iProgressValue(int iValue) { m_iProgressValue = iValue; }
    // Counted but not yet folded into the progress.
    int a_iVirtualValue() const { return m_iVirtualValue; }
    void a_iVirtualValue(int iValue) { m_iVirtualValue = iValue; }
    const Shared<JQ_MissionConditionData>& a_vConditionData() const { return m_vConditionData; }

private:
    int m_iProgressValue = 0;
    int m_iVirtualValue = 0;
    Shared<JQ_MissionConditionData> m_vConditionData;
};
