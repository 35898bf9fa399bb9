/*
 * Turns an object or a C++ type into the class name that a log line carries.
 */
#include "game/foundation/JQ_Log.h"

#include <cstdlib>

#include <cxxabi.h>

std::string JQ_Log::GetTypeString(const engine::Component* vObject)
{
    return vObject ? vObject->GetClass().Name() : m_strUnknown;
}

std::string JQ_Log::GetTypeString(const engine::Record* vObject)
{
    return vObject ? vObject->GetClass().Name() : m_strUnknown;
}

std::string JQ_Log::TypeName(const std::type_info& vType)
{
    int iStatus = 0;
    char* strName = abi::__cxa_demangle(vType.name(), nullptr, nullptr, &iStatus);
    // A status other than 0 means demangling failed, and the raw name is used instead.
    std::string strResult = iStatus == 0 && strName ? strName : vType.name();
    // __cxa_demangle allocates its result with malloc, so it has to be freed here, after the copy
    // into strResult; freeing null does nothing.
    std::free(strName);
    return strResult;
}
