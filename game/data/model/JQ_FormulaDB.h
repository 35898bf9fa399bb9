#pragma once

#include <array>

#include "engine/core/Handle.h"
#include "game/data/model/JQ_StatType.h"

class JQ_FormulaData;

using engine::Shared;

// Base of every record with computed stats: the 40 stored values and the steps that
// compute them. Records replace the hooks (basic value, rate, core level) and, where
// their Parts say so, the steps themselves.
class JQ_FormulaDB {
public:
    virtual ~JQ_FormulaDB() = default;

    virtual float GetStatRate(const Shared<JQ_FormulaData>& vFormula);
    virtual float GetBASIC(JQ_StatType eType);
    virtual int GetCoreLevel();
    // 0 for types above 39 and for a stat without a formula row.
    virtual int CalcSTAT(JQ_StatType eType, int iCoreLevel);
    virtual int CalcSTAT(JQ_StatType eType);
    // Stores the computed value; types above 39 are ignored.
    virtual void UpdateSTAT(JQ_StatType eType);
    virtual void UpdateSTATs();
    // The value stored by the last update; 0 for types above 39.
    virtual int GetSTAT(JQ_StatType eType);
    // The health a unit of this record fights with: HP and ExtraHP together.
    int GetMaxHP();
    // A stat as screens show it: HP is the health above, so that no screen reads a
    // figure other than the stage's bar; every other stat is its stored value.
    int GetShownSTAT(JQ_StatType eType);

protected:
    std::array<int, 40> m_vSTAT{};
};
