#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class ScrollView;
} // namespace engine

enum class JQ_StageType : std::uint8_t;

// The hub's content list: one row per play content whose entry resource the player
// holds, each leading to the content's character in the town.
class JQ_ContentsMoveCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ContentsMoveCtrl, JQ_SimpleComp)
public:
    void Init();
    // One row, when the content's entry resource passes.
    void CreateContentsItem(JQ_StageType eType);

protected:
    void OnCreate() override;

private:
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
};
