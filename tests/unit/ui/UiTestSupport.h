#pragma once

// The template world of the screen tests now lives with the shared test support.
#include "tests/support/UiTest.h"
