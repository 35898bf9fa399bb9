#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"

enum class JQ_GuildBasicType : std::int32_t;

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

// What every guild list does alike: rows are rebuilt, never patched.

// Destroys every row under the grid through the current screen.
void ClearGuildGrid(const engine::Ref<engine::Grid>& vGrid);

// Puts the list back at its origin (scroll view at zero, panel clip offset at zero,
// scroll position reset) and lays the rows out now.
void ResetGuildListPosition(const engine::Ref<engine::Panel>& vPanel,
                            const engine::Ref<engine::ScrollView>& vScrollView,
                            const engine::Ref<engine::Grid>& vGrid);

// A copy of the row template under the grid, named by its index; none without a grid
// or a current screen. The caller destroys a row that lacks its component.
engine::Ref<engine::Object> AddGuildRow(const std::string& strTemplate,
                                        const engine::Ref<engine::Grid>& vGrid, std::size_t iIndex);

// The same, answering the row's component of kind T; a copy without one is destroyed.
template <class T>
engine::Ref<T> AddGuildRowCtrl(const std::string& strTemplate, const engine::Ref<engine::Grid>& vGrid,
                               std::size_t iIndex);

// A value of the guild tables' basic sheet; iDefault when the sheet lacks it.
int GuildBasicValue(JQ_GuildBasicType eType, int iDefault = 0);

// Destroys an object through the current screen, when there is one.
void DestroyGuildUI(const engine::Ref<engine::Object>& vObject);

template <class T>
engine::Ref<T> AddGuildRowCtrl(const std::string& strTemplate, const engine::Ref<engine::Grid>& vGrid,
                               std::size_t iIndex)
{
    auto vRow = AddGuildRow(strTemplate, vGrid, iIndex);
    if (!vRow) {
        return nullptr;
    }
    auto vCtrl = vRow->template GetComponent<T>();
    if (!vCtrl) {
        DestroyGuildUI(vRow);
    }
    return vCtrl;
}
