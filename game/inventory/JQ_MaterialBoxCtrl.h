#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_MaterialType.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

enum class JQ_ResourceKind : std::uint8_t;
enum class JQ_ResourceType : std::int32_t;

// The material box popup: every material, boost, key, ancient-force material and ticket
// the player holds, in one grid filtered by five tabs. It keeps no counts of its own.
class JQ_MaterialBoxCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MaterialBoxCtrl, JQ_SimpleComp)
public:
    // Selects the tab "all" and refills the grid.
    void InitCtrl();
    // The tab buttons pass their own object; the tab already selected changes nothing.
    void RestTabs(Ref<engine::Object> vObj);
    // Refills the grid for the current tab.
    void ResetCtrl();
    void OnCloseMaterialBox();

    virtual Ref<engine::Object> GetTabObj(JQ_MaterialType eType);
    virtual Ref<engine::Object> GetTabSelectObj(JQ_MaterialType eType);
    virtual Ref<engine::Object> GetNewObj(JQ_MaterialType eType);

    JQ_MaterialType a_eType() const { return m_eType; }

private:
    // The current tab is "all" or eTab.
    bool ShowsTab(JQ_MaterialType eTab) const;
    // A new row under the grid; none when the template cannot be made.
    Ref<engine::Object> AddRow();
    void AddTypedRow(JQ_ResourceType eType, int iCount, JQ_ResourceKind eKind);
    void AddResourceRow(JQ_ResourceType eType);

    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    std::vector<Ref<engine::Object>> m_vTabObjs;
    std::vector<Ref<engine::Object>> m_vTabSelectObjs;
    std::vector<Ref<engine::Object>> m_vTabNewObjs;
    // The line that says the current tab holds nothing; shown while the grid is empty.
    Ref<engine::Object> m_vEmpty;
    JQ_MaterialType m_eType = JQ_MaterialType::all;
    // Rows the last refill added.
    int m_iRowCount = 0;
};
