/*
 * Holds the out-of-line class descriptions of the fixture's two test components.
 */
#include "tests/unit/skills/AncientFixture.h"

ENGINE_DESCRIBE(JQ_AncientTestAccount)
ENGINE_DESCRIBE(JQ_AncientTestScreen)
