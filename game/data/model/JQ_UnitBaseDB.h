#pragma once

#include <string>

#include "engine/core/Handle.h"

using engine::Ref;
using engine::Shared;

// The record behind a unit.
class JQ_UnitBaseDB {
public:
    std::string a_strModel() const;
};
