#pragma once

#include <cstdint>

// Where the store-review prompt stands.
enum class JQ_FeedbackFlag : std::uint8_t { DontTry = 0, AfterWards = 1, Complete = 2 };
