/*
 * Defines the engine class descriptions of the two probe components.
 */
#include "tests/unit/units/UnitBaseFixture.h"

ENGINE_DESCRIBE(JQ_ProbeUnit)
ENGINE_DESCRIBE(JQ_ProbeScreen)
