#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class ScrollView;
} // namespace engine

// The announcement box: one server announcement at a time, picked at random.
class JQ_BMInfoMessageCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BMInfoMessageCtrl, JQ_SimpleComp)
public:
    // Clears the box and shows another announcement, or none when there is none.
    void ResetMessageBox();
    void DeleteGridItem();
    void AddGridItem();

private:
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
};
