#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class ScrollView;
} // namespace engine

// The body of a selection popup: one row button per text key, for a category, group or
// set choice; a pressed row hands its choice to the current screen and closes the popup.
class JQ_SelectItemAtlasCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SelectItemAtlasCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strAtlasRow = "Prefabs/UI/Common/ui_item_select_atlas";
    static constexpr const char* m_strAncientForceRow = "Prefabs/UI/Common/ui_AncientForce_select_atlas";

    // Builds iCount rows from the keys for the selection type btType (0 category, 1 group,
    // 2 set); bAncientForce takes the ancient force screen's row template.
    void Init(int iCount, std::vector<std::string> strKEYs, std::uint8_t btType, bool bAncientForce);

private:
    std::vector<Ref<engine::Object>> m_vBackBoard;
    std::vector<Ref<engine::ScrollView>> m_vScrollView;
    std::vector<Ref<engine::Grid>> m_vGrid;
};
