/*
 * Holds the engine class descriptions for the two shared test components.
 */
#include "tests/unit/units/AnimatableFixture.h"

ENGINE_DESCRIBE(solvane::testing::JQ_TestUnitScreen)
ENGINE_DESCRIBE(solvane::testing::JQ_TestAnimatable)
