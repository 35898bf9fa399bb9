#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

enum class JQ_ResourceType : std::int32_t;
enum class JQ_StageType : std::uint8_t;

// The popup that tells where to get more of a resource: a list of play modes.
class JQ_WantResourcePopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_WantResourcePopupCtrl, JQ_SimpleComp)
public:
    // Lists the kaya tower, whatever the resource.
    void Activate(JQ_ResourceType eType);
    // Adds the mode's row, unless the account lacks the mode's entry cost.
    void CreateContentsItem(JQ_StageType eType);

private:
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
};

// The resource a play mode takes to enter; count for none.
JQ_ResourceType StageEntryResource(JQ_StageType eType);
