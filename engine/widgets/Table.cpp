/*
 * Lays out an object's children as a grid whose column widths and row heights come from the
 * children's measured bounds. Reposition gathers and orders the children, measures them, finds the
 * largest size per column and row, then moves each child and runs the reposition list. It runs at
 * start and, when a request is pending, in the late frame step. Changing a setting does not move
 * anything by itself; the new value counts from the next Reposition.
 */
#include "engine/widgets/Table.h"

#include <algorithm>

#include "engine/core/Sort.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Widget.h"

ENGINE_DESCRIBE(engine::Table, FIELD(m_columns), FIELD(m_padding), FIELD(m_direction), FIELD(m_sorted),
                FIELD(m_hideInactive), FIELD(m_repositionNow), FIELD(m_onReposition), METHOD(Reposition))

namespace engine {

namespace {

// The bounds of the active widgets of a tree in the space of its root's parent, relative
// to the root's position: x0, y0, x1, y1.
glm::vec4 TreeBounds(const Object& root)
{
    // Without widgets the bounds stay zero, so such a child still takes a cell, one with no size
    // of its own.
    bool any = false;
    glm::vec4 bounds{0.0f};
    auto parent = root.Parent().TryLock();
    for (const auto& widget : root.GetComponentsInChildren<Widget>()) {
        for (glm::vec3 corner : widget->WorldCorners()) {
            glm::vec3 local = parent ? parent->InverseTransformPoint(corner) : corner;
            // Taking off the root's own position makes the result independent of where the child
            // stands now, so repeated layouts give the same cells.
            local -= root.LocalPosition();
            if (!any) {
                bounds = {local.x, local.y, local.x, local.y};
                any = true;
            } else {
                bounds = {std::min(bounds.x, local.x), std::min(bounds.y, local.y),
                          std::max(bounds.z, local.x), std::max(bounds.w, local.y)};
            }
        }
    }
    return bounds;
}

} // namespace

std::vector<Ref<Object>> Table::GetChildList(bool includeInactive) const
{
    std::vector<Ref<Object>> children;
    auto object = GetObject().TryLock();
    if (!object) {
        return children;
    }
    for (const auto& child : object->Children()) {
        if (includeInactive || !m_hideInactive || child->IsActiveSelf()) {
            children.push_back(child);
        }
    }
    // A custom comparison takes precedence over sorting by name; with neither, the children keep
    // the object's own order.
    if (m_compare) {
        StableSort(children, m_compare);
    } else if (m_sorted) {
        StableSort(children,
                   [](const Ref<Object>& a, const Ref<Object>& b) { return a->Name() < b->Name(); });
    }
    return children;
}

void Table::Reposition()
{
    // Cleared before the work, so a RepositionLater call made from a callback below stays pending
    // for a later frame.
    m_repositionNow = false;
    auto children = GetChildList();
    const int count = static_cast<int>(children.size());
    // At least one column, even with no children, because the column count is a divisor below.
    const int columns = m_columns > 0 ? m_columns : std::max(1, count);
    std::vector<glm::vec4> bounds;
    bounds.reserve(children.size());
    for (const auto& child : children) {
        bounds.push_back(TreeBounds(*child.Lock()));
    }
    std::vector<float> widths(static_cast<std::size_t>(columns), 0.0f);
    // Rounds up to whole rows: 7 children in 3 columns give (7 + 2) / 3 = 3. No children give no
    // rows, and the callbacks still run.
    std::vector<float> heights(static_cast<std::size_t>((count + columns - 1) / columns), 0.0f);
    for (int i = 0; i < count; ++i) {
        auto& b = bounds[static_cast<std::size_t>(i)];
        auto column = static_cast<std::size_t>(i % columns);
        auto row = static_cast<std::size_t>(i / columns);
        widths[column] = std::max(widths[column], b.z - b.x);
        heights[row] = std::max(heights[row], b.w - b.y);
    }
    float y = 0.0f;
    for (std::size_t row = 0; row < heights.size(); ++row) {
        float x = 0.0f;
        for (std::size_t column = 0; column < widths.size(); ++column) {
            std::size_t i = row * widths.size() + column;
            // The last row may be partly filled.
            if (i >= children.size()) {
                break;
            }
            const auto& b = bounds[i];
            auto child = children[i].Lock();
            glm::vec3 position = child->LocalPosition();
            // Put the cell's top-left (bottom-left when growing up) at the pen.
            float cellX = x + m_padding.x - b.x;
            // Subtracting the bounds' edge makes up for a pivot that is not at the corner. With
            // bounds -20, -10, 20, 10, padding 2 and the pen at 0, growing down, the child goes to
            // 22, -12, so its top-left is at 2, -2.
            float cellY = m_direction == TableDirection::Down ? y - m_padding.y - b.w : y + m_padding.y - b.y;
            child->SetLocalPosition({cellX, cellY, position.z});
            x += widths[column] + m_padding.x * 2.0f;
        }
        // Padding applies on both sides of a cell: a row 20 high with padding 2 moves the pen by
        // 24.
        float step = heights[row] + m_padding.y * 2.0f;
        y += m_direction == TableDirection::Down ? -step : step;
    }
    Callback::InvokeAll(m_onReposition);
}

void Table::OnStart()
{
    Reposition();
}

void Table::OnLateFrame()
{
    if (m_repositionNow) {
        Reposition();
    }
}

} // namespace engine
