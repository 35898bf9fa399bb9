#include "engine/core/Handle.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <cxxabi.h>

namespace engine {

namespace {

std::string ReadableName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

NullHandleError::NullHandleError(const std::type_info& type)
    : std::logic_error("empty handle of " + ReadableName(type))
{
}

void ThrowNullHandle(const std::type_info& type)
{
    throw NullHandleError(type);
}

std::atomic<long>& detail::RecordCounter()
{
    static std::atomic<long> counter{0};
    return counter;
}

long RecordCount()
{
    return detail::RecordCounter().load(std::memory_order_relaxed);
}

} // namespace engine
