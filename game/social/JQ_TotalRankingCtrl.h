#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/foundation/JQ_Components.h"
#include "game/social/tagRANKINGINFO.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
} // namespace engine

class JQ_GuildRankingDATA;
class JQ_IndexCtrl;
class JQ_TotalRankingItemCtrl;

enum class JQ_TotalRankMainCategory : std::int32_t {
    Character = 0,
    Equipment = 1,
    Guild = 2,
    Count = 3,
};

// The ranking popup: one page of the character, equipment or guild ranking, the
// player's own row above it and the countdown to the server's next refresh.
class JQ_TotalRankingCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_TotalRankingCtrl, JQ_Component)
public:
    static constexpr int MAIN_CATEGORY_COUNT = 3;
    static constexpr int MAXIMUM_ITEM_COUNT = 20;
    static constexpr int SUB_CATEGORY_CLASS_COUNT = 4;
    static constexpr int SUB_CATEGORY_EQUIPMENT_COUNT = 10;
    static constexpr const char* m_strRankingItemUI = "Prefabs/UI/Common/ui_item_total_ranking";
    static constexpr const char* m_strSelectTabUI = "Prefabs/UI/Common/popup_select_ranking_tab";

    JQ_TotalRankingCtrl();

    void InitRanking();
    // Bound in the template.
    void OnChangeMainCategory(Ref<engine::Object> vButton);
    void OnSubCategoryOnOff();
    void OnSubCategoryItemSelect(Ref<engine::Object> vSelectITEM);
    void OnChangePage(Ref<engine::Object> vButton);
    void OnClickCategoryTab(Ref<engine::Object> vBtn);
    void OnCloseRanking();
    // The tab popup's pick; the category shown already does nothing.
    void ChangeCategoryTab(JQ_TotalRankMainCategory eType);
    // Reloads the guild ranking page when the guild category is shown.
    void TryResetGuildRanking();
    // A character ranking page: the own entry, the seconds to the next refresh, the rows.
    void RankCharacterResult(tagRANKINGINFO vMyRankInfo, float fRefreshTime,
                             std::vector<tagRANKINGINFO> vRankList);
    // An equipment ranking page, likewise; the own entry has no item.
    void RankEquipmentResult(tagRANKINGINFO vMyRankInfo, float fRefreshTime,
                             std::vector<tagRANKINGINFO> vRankList);
    // The guild ranking call's reply.
    void ResetGuildRankInfo(std::vector<Shared<JQ_GuildRankingDATA>> vRankDATA, int iGuildRank,
                            int iGuildHonor, int iMyHonor, int iSecond, int iMemberCount);

    // The page shown, 0 for the first.
    int a_iCurrentPage() const { return m_iCurrentPage; }
    JQ_TotalRankMainCategory a_eMainCategory() const { return m_eMainCategoryIndex; }
    int a_iSubCategory(JQ_TotalRankMainCategory eCategory) const;
    float a_fRankingRefreshTime() const { return m_fRankingRefreshTime; }

protected:
    void OnFrame() override;

private:
    void ResetBrowsing();
    void ShowMainCategory();
    void ResetMainCategoryLabel();
    void ResetSubCategoryLabel();
    void ResetSubCategoryList();
    void ResetRankList();
    void ResetMyRankRow(const tagRANKINGINFO& vINFO);
    void ClearRankingPanel();
    void RepositionRankingList(engine::Grid& vGrid);
    void ResetRankingList(const std::vector<tagRANKINGINFO>& vRankList);
    void RankBox(const std::string& strKEY);
    void ShowPageState(bool bEmpty);
    const std::vector<Ref<engine::Object>>* CurrentSubCategoryITEMs() const;
    int& CurrentSubCategory();

    JQ_TotalRankMainCategory m_eMainCategoryIndex = JQ_TotalRankMainCategory::Character;
    std::array<int, MAIN_CATEGORY_COUNT> m_iSubCategoryIndex{};
    int m_iCurrentPage = 0;
    float m_fRankingRefreshTime = 0.0f;
    Ref<engine::Label> m_vMainCategoryLabel;
    Ref<engine::Label> m_vSubCategoryLabel;
    Ref<engine::Label> m_vRankingRefreshTimerLabel;
    std::vector<Ref<engine::Object>> m_vPageChangeButtons;
    std::vector<Ref<engine::Object>> m_vMainCategoryChangeButtons;
    Ref<engine::Object> m_vSubCategoryBtn;
    Ref<engine::Object> m_vSubCategoryClassList;
    Ref<engine::Object> m_vSubCategoryEquipmentList;
    std::vector<Ref<engine::Object>> m_vSubCategoryClassITEMs;
    std::vector<Ref<engine::Object>> m_vSubCategoryEquipmentITEMs;
    Ref<JQ_TotalRankingItemCtrl> m_vMyRankInfo;
    Ref<engine::Panel> m_vRankingPanel;
    Ref<engine::ScrollView> m_vRankingScrollView;
    Ref<engine::Grid> m_vRankingGrid;
    // The line an empty page shows once its load has answered.
    Ref<engine::Object> m_vEmptyNote;
    // The countdown shows only once a reply has said how long is left.
    bool m_bRefreshTimeKnown = false;
    std::vector<std::string> m_strMainCategotyKEYs;
    std::vector<std::string> m_strSubCategotyClassKEYs;
    std::vector<std::string> m_strSubCategotyEquipmentKEYs;
};

// The small popup of main-category tabs, each carrying its category as an index.
class JQ_SelectRankingTabCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_SelectRankingTabCtrl, JQ_Component)
public:
    void OnClickTab(Ref<JQ_IndexCtrl> vCtrl);

private:
    Ref<engine::Object> m_vScrollView;
    Ref<engine::Object> m_vGrid;
};
