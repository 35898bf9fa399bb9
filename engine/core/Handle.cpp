#include "engine/core/Handle.h"

#include <string>

namespace engine {

NullHandleError::NullHandleError(const std::type_info& type)
    : std::logic_error(std::string("empty handle of ") + type.name())
{
}

void ThrowNullHandle(const std::type_info& type)
{
    throw NullHandleError(type);
}

} // namespace engine
