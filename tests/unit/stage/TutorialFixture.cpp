/*
 * Registers Note by name, so templates' callback lists can call it.
 */
#include "tests/unit/stage/TutorialFixture.h"

ENGINE_DESCRIBE(JQ_CallNoteCtrl, METHOD(Note))
