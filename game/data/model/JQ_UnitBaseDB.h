#pragma once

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
    // A new record of kind T made from the row; none for a missing row.
    template <class T> static Shared<T> CreateUnitBaseDB(const Shared<JQ_UnitBaseData>& vData)
    {
        NotBuilt();
        return nullptr;
    }
};
