/*
 * Describes the call starter to the engine and names its Done method.
 */
#include "tests/unit/api/AccountRoadFixture.h"

ENGINE_DESCRIBE(JQ_TestCallStarter, METHOD(Done))
