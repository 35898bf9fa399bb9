#pragma once

#include "game/foundation/JQ_Components.h"

enum class JQ_HotTimeType : std::uint8_t;
enum class JQ_StageType : std::uint8_t;

// A hot-time banner of a panel: the running event of a stage type.
class JQ_HottimeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_HottimeCtrl, JQ_SimpleComp)
public:
    JQ_HotTimeType a_eHotTimeType() const;
    // Shows the event text of that stage type, or hides the banner without one.
    void ResetEvent(JQ_StageType eType, bool bStageUI);
};
