#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

class JQ_UnitBaseData;

using engine::Ref;
using engine::Shared;

// The record behind a unit.
class JQ_UnitBaseDB {
public:
    std::string a_strModel() const;
    int a_iLevel() const;
    // Experience earned inside the current level, and the span of that level.
    std::int64_t a_lLevelEXP() const;
    std::int64_t a_lMaxEXP() const;
    // A new record of kind T made from the row; none for a missing row.
    template <class T> static Shared<T> CreateUnitBaseDB(const Shared<JQ_UnitBaseData>& vData)
    {
        NotBuilt();
        return nullptr;
    }
};
