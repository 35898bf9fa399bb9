#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Callback;
class Object;
class Panel;
class ScrollView;

// Endless scrolling with few rows: the children are spaced `itemSize` apart along the
// scroll view's axis, and whichever scrolls out on one side is moved to the other.
// Each moved row is announced with its new real index (0 at the start, growing
// downward or rightward) through the initialise list, whose callbacks get the row's
// object and the index as slots 0 and 1. Between `minIndex` and `maxIndex` (when
// min < max) rows stop wrapping and those outside are hidden.
class WrapList : public Component {
    ENGINE_CLASS(WrapList, Component)
public:
    int ItemSize() const { return m_itemSize; }
    void SetItemSize(int size) { m_itemSize = size; }
    int MinIndex() const { return m_minIndex; }
    int MaxIndex() const { return m_maxIndex; }
    void SetRange(int minIndex, int maxIndex);

    // Orders the children by their position along the axis and places them again.
    void SortBasedOnScrollMovement();
    // Moves the rows that left the window to the other side.
    void WrapContent();
    // The real index of a row, from its position.
    int RealIndex(const Ref<Object>& row) const;

    std::vector<Shared<Callback>>& OnInitializeItemList() { return m_onInitializeItem; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool Horizontal() const;
    void UpdateItem(const Ref<Object>& row);

    int m_itemSize = 100;
    int m_minIndex = 0;
    int m_maxIndex = 0;
    Ref<ScrollView> m_scroll;
    Ref<Panel> m_panel;
    std::vector<Shared<Callback>> m_onInitializeItem;
};

} // namespace engine
