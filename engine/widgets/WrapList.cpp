/*
 * Keeps a small set of child rows moving under a scroll view so that they look like a long list.
 * The start step finds the scroll view and its panel, sorts the rows and lays them out from the
 * origin; after that, each frame compares the rows with the centre of the panel's clip region and
 * shifts those too far away by one full span. A row's index is not stored but worked out from its
 * position, so positions are the state that everything here shares.
 */
#include "engine/widgets/WrapList.h"

#include <cmath>

#include "engine/core/Sort.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"

ENGINE_DESCRIBE(engine::WrapList, FIELD(m_itemSize), FIELD(m_minIndex), FIELD(m_maxIndex),
                FIELD(m_onInitializeItem), METHOD(SortBasedOnScrollMovement), METHOD(WrapContent))

namespace engine {

void WrapList::SetRange(int minIndex, int maxIndex)
{
    // A minimum that is not below the maximum, such as the default 0 and 0, means no limit in
    // WrapContent.
    m_minIndex = minIndex;
    m_maxIndex = maxIndex;
}

bool WrapList::Horizontal() const
{
    auto scroll = m_scroll.TryLock();
    return scroll && scroll->Movement() == ScrollMovement::Horizontal;
}

int WrapList::RealIndex(const Ref<Object>& row) const
{
    glm::vec3 position = row->LocalPosition();
    // Vertical lists grow toward negative y, so the sign is turned: with a size of 100, a row at y
    // -300 has index 3.
    float along = Horizontal() ? position.x : -position.y;
    return static_cast<int>(std::lround(along / static_cast<float>(std::max(1, m_itemSize))));
}

void WrapList::SortBasedOnScrollMovement()
{
    auto object = GetObject().Lock();
    // Looked up once and kept. WrapContent does nothing until m_panel is set here.
    if (!m_scroll) {
        m_scroll = object->GetComponentInParent<ScrollView>();
        m_panel = m_scroll ? m_scroll->GetPanel() : Ref<Panel>();
    }
    std::vector<Ref<Object>> rows;
    for (const auto& child : object->Children()) {
        if (child->IsActiveSelf()) {
            rows.push_back(child);
        }
    }
    const bool horizontal = Horizontal();
    StableSort(rows, [horizontal](const Ref<Object>& a, const Ref<Object>& b) {
        return horizontal ? a->LocalPosition().x < b->LocalPosition().x
                          : a->LocalPosition().y > b->LocalPosition().y;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) {
        glm::vec3 position = rows[i]->LocalPosition();
        float step = static_cast<float>(m_itemSize) * static_cast<float>(i);
        rows[i]->SetLocalPosition(horizontal ? glm::vec3{step, 0.0f, position.z}
                                             : glm::vec3{0.0f, -step, position.z});
        // The rows were copied into their own list, so changing the sibling order does not disturb
        // this loop.
        rows[i]->SetSiblingIndex(static_cast<int>(i));
        UpdateItem(rows[i]);
    }
}

void WrapList::WrapContent()
{
    auto object = GetObject().Lock();
    auto panel = m_panel.TryLock();
    if (!panel) {
        return;
    }
    auto panelObject = panel->GetObject().Lock();
    glm::vec4 clip = panel->FinalClipRegion();
    // The window's centre in this object's space.
    glm::vec3 center = object->InverseTransformPoint(panelObject->TransformPoint({clip.x, clip.y, 0.0f}));
    std::vector<Ref<Object>> rows;
    for (const auto& child : object->Children()) {
        if (child->IsActiveSelf()) {
            rows.push_back(child);
        }
    }
    const bool horizontal = Horizontal();
    const float extents = static_cast<float>(m_itemSize) * static_cast<float>(rows.size()) * 0.5f;
    const bool limited = m_minIndex < m_maxIndex;
    for (const auto& row : rows) {
        glm::vec3 position = row->LocalPosition();
        float distance = horizontal ? position.x - center.x : position.y - center.y;
        float shift = 0.0f;
        if (distance < -extents) {
            // Five rows of 100 give extents of 250. With the centre at y -300, a row at 0 is 300
            // away, moves by -500 to y -500 and becomes index 5.
            shift = extents * 2.0f;
        } else if (distance > extents) {
            shift = -extents * 2.0f;
        }
        if (shift == 0.0f) {
            continue;
        }
        glm::vec3 moved =
            position + (horizontal ? glm::vec3{shift, 0.0f, 0.0f} : glm::vec3{0.0f, shift, 0.0f});
        float along = horizontal ? moved.x : -moved.y;
        int index = static_cast<int>(std::lround(along / static_cast<float>(std::max(1, m_itemSize))));
        // The target index is tested before the move, so a row that would leave the range stays
        // where it is and is not announced.
        if (limited && (index < m_minIndex || index > m_maxIndex)) {
            continue;
        }
        row->SetLocalPosition(moved);
        UpdateItem(row);
    }
}

void WrapList::UpdateItem(const Ref<Object>& row)
{
    int index = RealIndex(row);
    // Iterates over a copy, so a callback may change the list while it runs.
    for (const auto& callback : std::vector<Shared<Callback>>(m_onInitializeItem)) {
        if (!callback) {
            continue;
        }
        callback->SetSlot(0, Value(row));
        callback->SetSlot(1, Value(index));
        callback->Invoke();
    }
}

void WrapList::OnStart()
{
    SortBasedOnScrollMovement();
}

void WrapList::OnFrame()
{
    WrapContent();
}

} // namespace engine
