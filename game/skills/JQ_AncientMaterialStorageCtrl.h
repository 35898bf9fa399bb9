#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Table;
} // namespace engine

class JQ_AncientForce;
class JQ_AncientSkillLiberateData;

// The popup that moves liberation materials from the account into an ancient group,
// for gold: one row per material, a total price and a confirm box.
class JQ_AncientMaterialStorageCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AncientMaterialStorageCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strPopup = "Prefabs/UI/Common/popup_ancient_material_storage";
    static constexpr const char* m_strItem = "Prefabs/UI/Common/ui_ancient_material_item";

    JQ_AncientMaterialStorageCtrl();

    // Fills the popup for a group; without a liberate row of three materials the popup
    // closes itself.
    void ResetCTRL(int iAncientGroupID);
    // The store button.
    void TryMaterialStorage();
    // The confirm box's OK: the liberate row's id and the amounts.
    void OnSaveAncientResources(int iID, std::vector<std::int64_t> lAmount);
    // The store call succeeded.
    void MaterialStorageResponse();
    // Recomputes the price from the rows' amounts.
    void ResetPriceGold();

    std::int64_t a_lPriceGold() const { return m_lPriceGold; }
    std::int64_t a_lHaveGold() const { return m_lHaveGold; }
    const Shared<JQ_AncientForce>& a_vAncientForce() const { return m_vAncientForce; }
    const Ref<engine::Table>& a_vTable() const { return m_vTable; }

private:
    engine::Routine ResetTable();
    std::string GetMessage(const std::vector<std::string>& strNames, std::int64_t lTotal);
    // The amount of each row that matches its material, 0 for any other; empty when
    // the table does not hold one child per material.
    std::vector<std::int64_t> CollectAmounts(std::vector<std::string>* pNameKeys);

    Shared<JQ_AncientForce> m_vAncientForce;
    Shared<JQ_AncientSkillLiberateData> m_vAncientLiberateDATA;
    std::int64_t m_lPriceGold = 0;
    std::int64_t m_lHaveGold = 0;
    Ref<engine::Table> m_vTable;
    Ref<engine::Label> lPriceGold;
    std::vector<glm::vec4> m_vGoldColor;
};
