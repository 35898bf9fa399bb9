#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/scene/Record.h"

enum class JQ_ChartType : std::int32_t;
enum class JQ_TriggerType : std::uint8_t;

class JQ_ChartDB;
class JQ_TriggerData;

using engine::Ref;
using engine::Shared;

// Base of every chart row: rows are keyed by "iID" and shared by every table, registry
// and record that refers to them; as records they can travel in a callback.
class JQ_ChartData : public engine::Record {
    ENGINE_CLASS(JQ_ChartData, engine::Record)
public:
    using TriggerList = std::vector<Shared<JQ_TriggerData>>;

    ~JQ_ChartData() override = default;

    // A new, empty row of the class that the chart type holds; none for the types
    // without rows (MonSpawn, the range markers, unknown values).
    static Shared<JQ_ChartData> CreateChartData(JQ_ChartType eChartType);

    // Stores the row in the table when its id is above 0; others are dropped.
    virtual void RegData(JQ_ChartDB& vDB);
    // Reads the row from one element of its sheet; overrides read the base first.
    virtual void Load(const engine::Json& vNode);

    // The stage triggers of one kind attached to this row; empty when none are.
    TriggerList GetTriggers(JQ_TriggerType eType) const;

    int a_iID() const { return m_iID; }
    // Indexed by trigger kind; empty until the stage manager attaches triggers.
    const std::vector<TriggerList>& a_vTriggers() const { return m_vTriggers; }
    void a_vTriggers(std::vector<TriggerList> vTriggers) { m_vTriggers = std::move(vTriggers); }

private:
    std::vector<TriggerList> m_vTriggers;
    int m_iID = 0;
};
