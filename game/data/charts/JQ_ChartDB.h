#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"

enum class JQ_ChartType : std::int32_t;

using engine::Shared;

// One table: rows by id, enumerated in the order their ids first arrived.
class JQ_ChartDB {
public:
    // Refills the table from one sheet (an array of row objects); anything else, or a
    // missing sheet, leaves it empty.
    void Load(const engine::Json& vNode, JQ_ChartType eChartType);
    void ClearData();
    // Stores the row under its id; a row of an id already present takes its place.
    void PushData(const Shared<JQ_ChartData>& vData);

    const engine::OrderedMap<int, Shared<JQ_ChartData>>& GetDIC() const { return m_dicDATA; }
    // The row as T; none when absent or of another class.
    template <class T> Shared<T> GetData(int iID) const
    {
        auto vFound = m_dicDATA.find(iID);
        return vFound == m_dicDATA.end() ? nullptr : vFound->second.template As<T>();
    }

private:
    engine::OrderedMap<int, Shared<JQ_ChartData>> m_dicDATA;
};
