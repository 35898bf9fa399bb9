/*
 * Switches a help panel between five categories and two menus and keeps its one explanatory text
 * in step. The Select handlers drop a touch on the tab already chosen; otherwise they go through
 * UpdateCategory or UpdateMenu, which store the index, renew the text and then show or hide the
 * tab objects by comparing positions with that index. Category and menu are stored apart, so
 * changing one keeps the other.
 */
#include "game/hub/JQ_BattleInfoCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_Helpers.h"

ENGINE_DESCRIBE(JQ_BattleInfoCtrl, FIELD(m_vCategoryEnable), FIELD(m_vCategoryDisable), FIELD(m_vBattleWay),
                FIELD(m_vStateBonus), FIELD(m_vExplainLabel), METHOD(SelectDayDungeonDisable),
                METHOD(SelectTowerOfKayaDisable), METHOD(SelectRaidDisable), METHOD(SelectBattleFieldDisable),
                METHOD(SelectSuppressionDisable), METHOD(SelectBattleWay), METHOD(SelectStatBonus))

JQ_BattleInfoCtrl::JQ_BattleInfoCtrl()
    : m_strBattleInfoExplainKey{
          "text_key_day_dungeon_battleinfo_explain1", "text_key_day_dungeon_battleinfo_explain2",
          "text_key_day_dungeon_battleinfo_explain3", "text_key_day_dungeon_battleinfo_explain4",
          "text_key_day_dungeon_battleinfo_explain5"}
{
}

void JQ_BattleInfoCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    // Both indexes start at 0, so the first text is the day dungeon's. The tab objects are not
    // touched here and keep the state they were laid out with.
    UpdateExplain();
}

void JQ_BattleInfoCtrl::SelectDayDungeonDisable()
{
    if (m_iCurrentCategory != static_cast<int>(JQ_BattleInfo::jq_daydungeon)) {
        UpdateCategory(JQ_BattleInfo::jq_daydungeon);
    }
}

void JQ_BattleInfoCtrl::SelectTowerOfKayaDisable()
{
    if (m_iCurrentCategory != static_cast<int>(JQ_BattleInfo::jq_tower_of_kaya)) {
        UpdateCategory(JQ_BattleInfo::jq_tower_of_kaya);
    }
}

void JQ_BattleInfoCtrl::SelectRaidDisable()
{
    if (m_iCurrentCategory != static_cast<int>(JQ_BattleInfo::jq_raid)) {
        UpdateCategory(JQ_BattleInfo::jq_raid);
    }
}

void JQ_BattleInfoCtrl::SelectBattleFieldDisable()
{
    if (m_iCurrentCategory != static_cast<int>(JQ_BattleInfo::jq_battlefield)) {
        UpdateCategory(JQ_BattleInfo::jq_battlefield);
    }
}

void JQ_BattleInfoCtrl::SelectSuppressionDisable()
{
    if (m_iCurrentCategory != static_cast<int>(JQ_BattleInfo::jq_suppression)) {
        UpdateCategory(JQ_BattleInfo::jq_suppression);
    }
}

void JQ_BattleInfoCtrl::SelectBattleWay()
{
    if (m_iCurrentMenu != static_cast<int>(JQ_BattleInfoList::jq_Battleway)) {
        UpdateMenu(JQ_BattleInfoList::jq_Battleway);
    }
}

void JQ_BattleInfoCtrl::SelectStatBonus()
{
    if (m_iCurrentMenu != static_cast<int>(JQ_BattleInfoList::jq_statbonus)) {
        UpdateMenu(JQ_BattleInfoList::jq_statbonus);
    }
}

void JQ_BattleInfoCtrl::UpdateExplain()
{
    if (!m_vExplainLabel) {
        return;
    }
    // The fallback serves the stat bonus menu in every category, and also a category index outside
    // the key array.
    std::string strKey = "text_key_day_dungeon_statebonus_explain1";
    if (m_iCurrentMenu == static_cast<int>(JQ_BattleInfoList::jq_Battleway) && m_iCurrentCategory >= 0 &&
        m_iCurrentCategory < static_cast<int>(m_strBattleInfoExplainKey.size())) {
        // Keys count from 1 and categories from 0: raid is 2 and takes the key ending in explain3.
        strKey = m_strBattleInfoExplainKey[static_cast<std::size_t>(m_iCurrentCategory)];
    }
    m_vExplainLabel->SetText(engine::Localization::Get(strKey));
}

void JQ_BattleInfoCtrl::UpdateCategory(JQ_BattleInfo eType)
{
    // Stored first, because UpdateExplain and the loop below both read it back.
    m_iCurrentCategory = static_cast<int>(eType);
    UpdateExplain();
    for (std::size_t k = 0; k < m_vCategoryEnable.size(); ++k) {
        const bool bChosen = static_cast<int>(k) == m_iCurrentCategory;
        SetActive(m_vCategoryEnable[k], bChosen);
        // The two lists are paired by index; the check keeps a shorter second list from being read
        // past its end.
        if (k < m_vCategoryDisable.size()) {
            SetActive(m_vCategoryDisable[k], !bChosen);
        }
    }
}

void JQ_BattleInfoCtrl::UpdateMenu(JQ_BattleInfoList eType)
{
    m_iCurrentMenu = static_cast<int>(eType);
    UpdateExplain();
    for (std::size_t k = 0; k < m_vBattleWay.size(); ++k) {
        const bool bChosen = static_cast<int>(k) == m_iCurrentMenu;
        // With two entries in each list, choosing the stat bonus (1) hides m_vBattleWay[0] and
        // shows m_vStateBonus[0], then shows m_vBattleWay[1] and hides m_vStateBonus[1].
        SetActive(m_vBattleWay[k], bChosen);
        if (k < m_vStateBonus.size()) {
            SetActive(m_vStateBonus[k], !bChosen);
        }
    }
}
