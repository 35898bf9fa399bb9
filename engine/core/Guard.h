#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// The net at the edge of every hook, callback and routine: what escapes `body` is
// logged as an error under `source` and `what`, and the caller goes on.
// Returns whether the body finished.
template <class Body> bool RunGuarded(std::string_view source, std::string_view what, Body&& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& failure) {
        Log::Error(source, std::string(what) + ": " + failure.what());
    } catch (...) {
        Log::Error(source, std::string(what) + ": unknown error");
    }
    return false;
}

} // namespace engine
