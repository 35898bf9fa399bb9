#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class ScrollView;
} // namespace engine

// The popup list of the run's latest material jackpots, oldest first.
class JQ_ReinforceGainListCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ReinforceGainListCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strGainDropUI = "Prefabs/UI/Common/ui_item_reinforce_gain_drop";

    // Rebuilds the list from the play scene's material log.
    void ResetDATA();
    void ClearGrid();

protected:
    void OnCreate() override;

private:
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
};
