#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/JQ_Components.h"

enum class JQ_ResourceKind : std::uint8_t;

// One material row: name, icon and count of a resource.
class JQ_MaterialBoxItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MaterialBoxItemCtrl, JQ_SimpleComp)
public:
    // A hot-time count other than 0 shows the bonus part of a mineral.
    void ResetITEM(const std::string& strNameKey, const std::string& strIconKey, int iCount,
                   JQ_ResourceKind eKind, bool bMakePixelPerfect, int iHottimeCount);
    // The row as an arena reward.
    void ResetArenaITEM(int iCount);
};
