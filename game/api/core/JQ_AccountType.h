#pragma once

#include <cstdint>

// How the account signs in; device is the guest account.
enum class JQ_AccountType : std::int32_t { device = 0, google = 1, apple = 2, kakao = 3, count = 4 };
