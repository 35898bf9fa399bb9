#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"
#include "game/missions/JQ_HotTimeType.h"

namespace engine {
class Label;
}

enum class JQ_StageType : std::uint8_t;

// A hot-time label of a panel: the running events of a stage type.
class JQ_HottimeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_HottimeCtrl, JQ_SimpleComp)
public:
    JQ_HotTimeType a_eHotTimeType() const { return m_eHotTimeType; }
    // Shows the hot-time text of that stage type, or hides the label without one.
    void ResetEvent(JQ_StageType eType, bool bStageUI);

private:
    Ref<engine::Label> m_vHottimeLabel;
    JQ_HotTimeType m_eHotTimeType = JQ_HotTimeType::Stage;
};
