#pragma once

#include "game/data/charts/JQ_UnitBaseData.h"

// The row of a character class.
class JQ_ClassData : public JQ_UnitBaseData {};
