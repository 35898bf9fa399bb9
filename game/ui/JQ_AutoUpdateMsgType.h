#pragma once

#include <cstdint>

// Mode of the pending auto-update notice of a screen.
enum class JQ_AutoUpdateMsgType : std::uint8_t {
    After_Completion_Progress = 0,
    After_5Sec_ForcedProgress = 1,
    General = 2,
    None = 3,
};
