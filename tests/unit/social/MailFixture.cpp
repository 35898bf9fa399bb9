/*
 * Registers both test classes for reflection in one source file.
 */
#include "tests/unit/social/MailFixture.h"

ENGINE_DESCRIBE(JQ_MailTestAccount)
ENGINE_DESCRIBE(JQ_MailTestUI)
