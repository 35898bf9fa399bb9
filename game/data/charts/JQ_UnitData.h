#pragma once

#include "game/data/charts/JQ_UnitBaseData.h"

// One monster of a stage.
class JQ_UnitData : public JQ_UnitBaseData {};
