#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Callback;
class Object;

enum class GridArrangement : std::uint8_t { Horizontal, Vertical };

enum class GridSorting : std::uint8_t { None, Alphabetic, Horizontal, Vertical, Custom };

// Places its children in cells, row by row (or column by column), from its own
// position down and to the right. The order is the children's, or a stable sort by
// name, position or a custom comparison. Inactive children are skipped unless asked.
class Grid : public Component {
    ENGINE_CLASS(Grid, Component)
public:
    // True when `a` goes before `b`; a loose comparison is safe (the sort is stable).
    using Compare = std::function<bool(const Ref<Object>& a, const Ref<Object>& b)>;

    GridArrangement Arrangement() const { return m_arrangement; }
    void SetArrangement(GridArrangement arrangement) { m_arrangement = arrangement; }
    float CellWidth() const { return m_cellWidth; }
    float CellHeight() const { return m_cellHeight; }
    void SetCellSize(float width, float height);
    void SetCellHeight(float height) { m_cellHeight = height; }
    void SetCellWidth(float width) { m_cellWidth = width; }
    // Cells in a line before the next line starts; 0: one line.
    int MaxPerLine() const { return m_maxPerLine; }
    void SetMaxPerLine(int count) { m_maxPerLine = count; }
    GridSorting Sorting() const { return m_sorting; }
    void SetSorting(GridSorting sorting) { m_sorting = sorting; }
    // Sets the comparison and the sorting to Custom.
    void SetCompare(Compare compare);
    bool HideInactive() const { return m_hideInactive; }
    void SetHideInactive(bool hide) { m_hideInactive = hide; }

    // The children in layout order (the inactive ones too when asked).
    std::vector<Ref<Object>> GetChildList(bool includeInactive = false) const;
    // Lays the children out now.
    void Reposition();
    // Lays them out at the next layout pass.
    void RepositionLater() { m_repositionNow = true; }
    // Drops a layout asked for with RepositionLater that has not run yet.
    void CancelReposition() { m_repositionNow = false; }
    bool IsRepositionPending() const { return m_repositionNow; }

    std::vector<Shared<Callback>>& OnRepositionList() { return m_onReposition; }

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    GridArrangement m_arrangement = GridArrangement::Horizontal;
    float m_cellWidth = 200.0f;
    float m_cellHeight = 200.0f;
    int m_maxPerLine = 0;
    GridSorting m_sorting = GridSorting::None;
    bool m_hideInactive = true;
    bool m_repositionNow = false;
    Compare m_compare;
    std::vector<Shared<Callback>> m_onReposition;
};

} // namespace engine
