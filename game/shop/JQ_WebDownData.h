#pragma once

#include <string>

#include "engine/core/Handle.h"

enum class JQ_WebDownloadType : std::uint8_t;

using engine::Shared;

// One downloadable web asset of the server data.
class JQ_WebDownData {
public:
    // Base name of the file.
    std::string a_strFileName() const;
    JQ_WebDownloadType a_eType() const;
    // The server folder that holds the file.
    std::string a_strURL() const;
    int a_iVersion() const;
};
