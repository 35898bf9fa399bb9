#pragma once

#include <cstdint>

// The kinds of web assets; each keeps its own version.
enum class JQ_WebDownloadType : std::uint8_t {
    banner = 0,
    package = 1,
    button_img = 2,
    town_popup = 3,
    town_package = 4,
    vip_url = 5,
    normal_url = 6,
    localization = 101,
    count = 102,
};
