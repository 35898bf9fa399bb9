#pragma once

// The stand-in program's helper is shared with the game-side tests.
#include "tests/support/ServerProcess.h"
