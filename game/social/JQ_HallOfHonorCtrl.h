#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_Components.h"
#include "game/social/JQ_HallOfHonorCategoryType.h"

namespace engine {
class Grid;
class Label;
class Localize;
class Panel;
class ScrollView;
class Sprite;
} // namespace engine

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_HallOfHonorData;

// One champion's row of the hall of honor: place, class, level, nickname and time.
class JQ_HallOfHonorItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_HallOfHonorItemCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(JQ_HallOfHonorCategoryType eCategory, Shared<JQ_HallOfHonorData> vDATA);
    // The row's tap: loads that champion's character.
    void OnDetailInfo();
    void OnDetailResponse(std::vector<Shared<JQ_GearItem>> vITEMs,
                          std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                          std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                          std::vector<Shared<JQ_AncientForce>> vANCIENT, std::string strGuildName,
                          int iGuildSymbolID, JQ_GearSetType eGearSet);

    // A reign as days, hours, minutes and seconds from the largest part present.
    static std::string FormatReign(int iSeconds);

private:
    void ResetCategory();
    void ResetRanking();
    void ResetClassIcon();
    void ResetInfoLabel();

    JQ_HallOfHonorCategoryType m_eCategory = JQ_HallOfHonorCategoryType::count;
    Shared<JQ_HallOfHonorData> m_vDATA;
    Ref<engine::Sprite> m_vRankTop3Icon;
    Ref<engine::Label> m_vRankLessThan3Label;
    Ref<engine::Sprite> m_vClassIcon;
    Ref<engine::Label> m_vLevelLabel;
    Ref<engine::Label> m_vNameLabel;
    Ref<engine::Localize> m_vRankInfoByCategory;
    Ref<engine::Label> m_vTimeLabel;
    std::array<std::string, 2> m_strRankInfoByCategoryKEYs{"text_key_ui_hall_of_honor_for_accumulate_top1",
                                                           "text_key_ui_hall_of_honor_for_continuity_top1"};
};

// The hall of honor panel of the statue's popup: two categories of champions' reigns,
// the own standing on top and the ranked champions below.
class JQ_HallOfHonorCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_HallOfHonorCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strItemUI = "Prefabs/UI/Common/ui_item_hall_of_honor";

    // Opens the panel on the summed reigns.
    void ResetCTRL();
    // Either category button: 0 steps back, 1 steps on, in a cycle.
    void DoCategoryChange(Ref<engine::Object> vButton);
    void DoRequestHallOfHonorList();
    void OnHallOfHonorListResponse(Shared<JQ_HallOfHonorData> vMyDATA,
                                   std::vector<Shared<JQ_HallOfHonorData>> vDATA);
    // Refills the list without touching the own row.
    void OnResponseHallOfHonorList(std::vector<Shared<JQ_HallOfHonorData>> vDATAs);
    void ClearList();
    void ResetList();

    JQ_HallOfHonorCategoryType a_eCurrCategory() const { return m_eCurrCategory; }

private:
    engine::Routine EntryList(std::vector<Shared<JQ_HallOfHonorData>> vDATAs);
    void ResetCategoryLabels();

    JQ_HallOfHonorCategoryType m_eCurrCategory = JQ_HallOfHonorCategoryType::count;
    std::vector<Ref<engine::Object>> m_vCategoryButtons;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    Ref<engine::Localize> m_vCategoryName;
    Ref<JQ_HallOfHonorItemCtrl> m_vMyInfo;
    Ref<engine::Localize> m_vCategoryExplain;
    std::array<std::string, 2> m_strCategoryKEYs{"text_key_ui_hall_of_honor_category001",
                                                 "text_key_ui_hall_of_honor_category002"};
    std::array<std::string, 2> m_strRankingCategoryExplainKEYs{"text_key_ui_hall_of_honor_for_accumulate_ex",
                                                               "text_key_ui_hall_of_honor_for_continuity_ex"};
};
