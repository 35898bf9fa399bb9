#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Table;
} // namespace engine

class JQ_TopMenuCtrl;
enum class JQ_ItemTabType : std::uint8_t;

// The material-organising popup: merges the spare gear of one item tab in bulk, one
// growth call per planned target.
class JQ_OrganizeMaterialsCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_OrganizeMaterialsCtrl, JQ_SimpleComp)
public:
    // Sets the popup up for the tab; vCloseDelegate runs when the popup is destroyed.
    void ResetCTRL(JQ_ItemTabType eTabType, Ref<JQ_TopMenuCtrl> vTopMenu, Shared<Callback> vCloseDelegate);
    // The start button: checks the gold and starts the run.
    void TryOrganizeMaterials();
    engine::Routine DoOrganizeMaterials();
    // A row was ticked or unticked: recounts the total gold.
    void OnClickEvent();
    // The finish box's OK.
    void DoClosePopup();
    // Whether the run of growth calls is going on.
    bool IsWorking() const { return m_isWorking; }

    void ResetBuffInfo(JQ_ItemTabType eTabType);
    engine::Routine ResetObjectView(JQ_ItemTabType eTabType);

    int a_iGuildSkillBuffValue() const { return m_iGuildSkillBuffValue; }
    int a_iGuildTerritoryRankBuffValue() const { return m_iGuildTerritoryRankBuffValue; }
    std::int64_t a_lTotalCost() const { return m_lTotalCost; }

protected:
    void OnDestroy() override;

private:
    int m_iGuildSkillBuffValue = 0;
    int m_iGuildTerritoryRankBuffValue = 0;
    std::int64_t m_lTotalCost = 0;
    bool m_isWorking = false;
    Ref<engine::Object> m_vWaitUI;
    Ref<JQ_TopMenuCtrl> m_vTopMenu;
    Ref<engine::Table> m_vObjectTable;
    std::vector<Ref<engine::Object>> m_vTabIMGs;
    Ref<engine::Label> m_vBuffInfoLabel;
    Ref<engine::Label> m_vTotalCostByGrade;
    Shared<Callback> m_vCloseDelegate;
    std::string m_strObjectITEM = "Prefabs/UI/Common/ui_organize_object_item";
};
