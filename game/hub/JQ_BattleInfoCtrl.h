#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

// The categories of the battle help panel.
enum class JQ_BattleInfo : std::uint8_t {
    jq_daydungeon = 0,
    jq_tower_of_kaya = 1,
    jq_raid = 2,
    jq_battlefield = 3,
    jq_suppression = 4,
    count = 5
};
// The menus of the battle help panel.
enum class JQ_BattleInfoList : std::uint8_t { jq_Battleway = 0, jq_statbonus = 1 };

// A help panel explaining the play modes: five category tabs and two menu tabs; the
// label explains the chosen category, or the stat bonus under that menu.
class JQ_BattleInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BattleInfoCtrl, JQ_SimpleComp)
public:
    JQ_BattleInfoCtrl();

    void SelectDayDungeonDisable();
    void SelectTowerOfKayaDisable();
    void SelectRaidDisable();
    void SelectBattleFieldDisable();
    void SelectSuppressionDisable();
    void SelectBattleWay();
    void SelectStatBonus();
    void UpdateCategory(JQ_BattleInfo eType);
    void UpdateMenu(JQ_BattleInfoList eType);
    void UpdateExplain();

    int a_iCurrentCategory() const { return m_iCurrentCategory; }
    int a_iCurrentMenu() const { return m_iCurrentMenu; }

protected:
    void OnCreate() override;

private:
    std::array<std::string, 5> m_strBattleInfoExplainKey;
    int m_iCurrentCategory = 0;
    int m_iCurrentMenu = 0;
    std::vector<Ref<engine::Object>> m_vCategoryEnable;
    std::vector<Ref<engine::Object>> m_vCategoryDisable;
    std::vector<Ref<engine::Object>> m_vBattleWay;
    std::vector<Ref<engine::Object>> m_vStateBonus;
    Ref<engine::Label> m_vExplainLabel;
};
