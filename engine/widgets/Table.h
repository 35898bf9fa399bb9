#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Callback;
class Object;

enum class TableDirection : std::uint8_t { Down, Up };

// Places its children in columns, each cell as big as its widgets' bounds, rows as
// tall as their tallest cell. Inactive children are skipped unless asked.
class Table : public Component {
    ENGINE_CLASS(Table, Component)
public:
    using Compare = std::function<bool(const Ref<Object>& a, const Ref<Object>& b)>;

    // 0: one row.
    int Columns() const { return m_columns; }
    void SetColumns(int columns) { m_columns = columns; }
    glm::vec2 Padding() const { return m_padding; }
    void SetPadding(glm::vec2 padding) { m_padding = padding; }
    TableDirection Direction() const { return m_direction; }
    void SetDirection(TableDirection direction) { m_direction = direction; }
    bool Sorted() const { return m_sorted; }
    // Sorts by name (stable) when set.
    void SetSorted(bool sorted) { m_sorted = sorted; }
    void SetCompare(Compare compare) { m_compare = std::move(compare); }
    bool HideInactive() const { return m_hideInactive; }
    void SetHideInactive(bool hide) { m_hideInactive = hide; }

    std::vector<Ref<Object>> GetChildList(bool includeInactive = false) const;
    void Reposition();
    void RepositionLater() { m_repositionNow = true; }
    std::vector<Shared<Callback>>& OnRepositionList() { return m_onReposition; }

protected:
    void OnStart() override;
    void OnLateFrame() override;

private:
    int m_columns = 0;
    glm::vec2 m_padding{0.0f};
    TableDirection m_direction = TableDirection::Down;
    bool m_sorted = false;
    bool m_hideInactive = true;
    bool m_repositionNow = false;
    Compare m_compare;
    std::vector<Shared<Callback>> m_onReposition;
};

} // namespace engine
