#include "engine/widgets/Grid.h"

#include "engine/core/Sort.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"

ENGINE_DESCRIBE(engine::Grid, FIELD(m_arrangement), FIELD(m_cellWidth), FIELD(m_cellHeight),
                FIELD(m_maxPerLine), FIELD(m_sorting), FIELD(m_hideInactive), FIELD(m_repositionNow),
                FIELD(m_onReposition), METHOD(Reposition))

namespace engine {

void Grid::SetCellSize(float width, float height)
{
    m_cellWidth = width;
    m_cellHeight = height;
}

void Grid::SetCompare(Compare compare)
{
    m_compare = std::move(compare);
    m_sorting = GridSorting::Custom;
}

std::vector<Ref<Object>> Grid::GetChildList(bool includeInactive) const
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
    switch (m_sorting) {
    case GridSorting::None:
        break;
    case GridSorting::Alphabetic:
        StableSort(children,
                   [](const Ref<Object>& a, const Ref<Object>& b) { return a->Name() < b->Name(); });
        break;
    case GridSorting::Horizontal:
        StableSort(children, [](const Ref<Object>& a, const Ref<Object>& b) {
            return a->LocalPosition().x < b->LocalPosition().x;
        });
        break;
    case GridSorting::Vertical:
        StableSort(children, [](const Ref<Object>& a, const Ref<Object>& b) {
            return a->LocalPosition().y > b->LocalPosition().y;
        });
        break;
    case GridSorting::Custom:
        if (m_compare) {
            StableSort(children, m_compare);
        }
        break;
    }
    return children;
}

void Grid::Reposition()
{
    m_repositionNow = false;
    int index = 0;
    for (const auto& child : GetChildList()) {
        int line = m_maxPerLine > 0 ? index / m_maxPerLine : 0;
        int cell = m_maxPerLine > 0 ? index % m_maxPerLine : index;
        float x = 0.0f;
        float y = 0.0f;
        if (m_arrangement == GridArrangement::Horizontal) {
            x = m_cellWidth * static_cast<float>(cell);
            y = -m_cellHeight * static_cast<float>(line);
        } else {
            x = m_cellWidth * static_cast<float>(line);
            y = -m_cellHeight * static_cast<float>(cell);
        }
        glm::vec3 position = child->LocalPosition();
        child->SetLocalPosition({x, y, position.z});
        ++index;
    }
    Callback::InvokeAll(m_onReposition);
}

void Grid::OnStart()
{
    Reposition();
}

void Grid::OnLateFrame()
{
    if (m_repositionNow) {
        Reposition();
    }
}

} // namespace engine
