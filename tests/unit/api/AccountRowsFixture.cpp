/*
 * Describes the recording mission manager to the engine, with no methods listed.
 */
#include "tests/unit/api/AccountRowsFixture.h"

ENGINE_DESCRIBE(solvane::testing::JQ_TestMissionMGR)
