#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"
#include "game/hub/E_ExploreButtonType.h"
#include "game/hub/E_SuppresionButtons.h"

namespace engine {
class Grid;
class Label;
class Localize;
class ScrollView;
class Sprite;
class TweenAlpha;
class TweenScale;
} // namespace engine

class JQ_BoostCtrl;
class JQ_CharacterDB;
class JQ_ConsumItemCtrl;
class JQ_ExploreButtonCtrl;
class JQ_HottimeCtrl;
class JQ_IndexCtrl;
class JQ_MissionCtrl;
class JQ_StageDB;
class JQ_SuppressionCtrl;
class JQ_SuppressResultCtrl;
class JQ_TopMenuCtrl;

// The window that prepares a stage before it starts: what the stage asks and gives,
// the boosts and consumables to take, the neighbouring stages, the sweep and explore
// buttons.
class JQ_StagePrepareCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_StagePrepareCtrl, JQ_Component)
public:
    enum class E_StageCtrlButton : std::uint8_t { StagePrev_Button = 0, StageNext_Button = 1 };
    enum class E_PrepareWIndowFormatLabels : std::uint8_t {
        ClearCondition = 0,
        Maximum_Gold = 1,
        Maximum_Exp = 2,
        Recommend_AP = 3,
        Recommend_DP = 4,
        Recommend_HP = 5,
        Revival_limit = 6,
        PerfectClearCondition = 7,
        GoodClearCondition = 8,
        Mission_contents = 9,
        Mission_reward_gold = 10,
        Continuing = 11,
        Explore = 12,
        Suppression_count = 13,
        ConsumMessage = 14,
        Recommend_Rating = 15,
        Recommend_Rating_Title = 16,
        My_Rating = 17,
    };
    enum class E_RankLevel : std::uint8_t { Perfect = 0, Good = 1, NotBad = 2 };
    enum class E_ConsumItems : std::uint8_t { HP = 0, AP = 1, DP = 2 };
    enum class E_BoostItem : std::uint8_t { Gold = 0, Exp = 1, Item = 2 };
    enum class E_RatingCompareColor : std::uint8_t { Fit = 0, Hard = 1, easy = 2 };
    enum class E_RecommendedTYPE : std::uint8_t { Rating = 0, AP = 1, DP = 2, HP = 3 };

    // Opens the window on a stage, or closes it (releasing every reservation).
    void Enable(bool bEnable, Shared<JQ_CharacterDB> vCHAR, Shared<JQ_StageDB> vStageDB);
    // Re-reserves the boosts saved in the settings; nothing when bActive.
    void SetBoostItem(bool bActive);
    // Shows the stage's story message, if it has one.
    void SetStageMsgBox();
    void ResetLabels();
    // The top bar's currency labels.
    void UpdateResource();
    void ResetExploreMission();
    // The most gold and experience labels; a boost slot calls it when it changes.
    void ResetMaximumInfo();
    // Moves the window to the previous or next stage.
    void DoPrevStage();
    void DoNextStage();
    void DoStageChangeEffectEnd();
    // The text of one of the three topics of the link popup.
    void OnClickLinkButton(Ref<JQ_IndexCtrl> vCtrl);
    void OnClickShopPackage();
    // Closes the link popup when it is open; false when it was not.
    bool SetLinkPopupActiveState();
    // The stage row has a previous stage, and it was cleared.
    bool CheckPrevStage();

    // None when the array is missing or shorter than the index.
    Ref<JQ_ConsumItemCtrl> GetConsumItem(E_ConsumItems eType);
    Ref<JQ_BoostCtrl> GetBoostItem(E_BoostItem eType);
    Ref<engine::Label> GetPrepareWindowFormatLabel(E_PrepareWIndowFormatLabels eType);
    Ref<engine::Object> GetRankingMark(E_RankLevel eType);
    Ref<JQ_SuppressionCtrl> GetSuppresionButton(E_SuppresionButtons eType);
    Ref<JQ_ExploreButtonCtrl> GetExploreButton(E_ExploreButtonType eType);
    Ref<engine::Object> GetStageCtrlButton(E_StageCtrlButton eType);

    const Ref<JQ_SuppressResultCtrl>& a_vSuppressResult() const { return m_vSuppressResult; }
    const Ref<engine::Object>& a_vLinkPopup() const { return m_vLinkPopup; }

protected:
    void OnCreate() override;

private:
    void ResetPrepareWindow();
    void ReleasePrepareSetting();
    void ResetRanking();
    void ResetConsumItems();
    void ResetObtainList();
    void ResetSuppressionCondition();
    void ResetBoostItem();
    void ResetExploreButton();
    void DoStageChangeEffectPlay();
    void ResetStageImage();
    void ResetEvent();
    void CheckNextStage();
    void WarningTweensSTOP();
    void WarningTweenPLAY(E_RecommendedTYPE eType);
    // Moves to a neighbouring stage; bNext picks the direction.
    void MoveStage(bool bNext);
    glm::vec4 CompareColor(E_RatingCompareColor eType) const;

    std::array<std::string, 11> m_strNPCSprite{"npc_001",         "npc_002",         "npc_003",
                                               "npc_004",         "npc_005",         "npc_portrait_01",
                                               "npc_portrait_02", "npc_portrait_03", "npc_portrait_04",
                                               "npc_portrait_05", "npc_portrait_06"};
    Shared<JQ_CharacterDB> m_vCHAR;
    Shared<JQ_StageDB> m_vStageDB;
    std::vector<Ref<engine::Object>> m_vObtainList;
    Ref<engine::Object> m_vPopupUI;
    Ref<JQ_TopMenuCtrl> m_vTopMenuCtrl;
    Ref<engine::Localize> m_vStageName;
    std::vector<Ref<engine::Object>> m_vStageCtrlButton;
    Ref<JQ_SuppressResultCtrl> m_vSuppressResult;
    std::vector<Ref<engine::Label>> m_vPrepareWindowLabels;
    std::vector<Ref<engine::Object>> m_vClearRankingMark;
    std::vector<Ref<JQ_ConsumItemCtrl>> m_vConsumItems;
    Ref<engine::ScrollView> m_vObtainScrollView;
    Ref<engine::Grid> m_vObtainListGrid;
    std::vector<Ref<JQ_BoostCtrl>> m_vBoostItems;
    Ref<engine::TweenScale> m_vStageChangeEffect;
    std::vector<Ref<JQ_SuppressionCtrl>> m_vSuppressionButtons;
    std::vector<Ref<JQ_ExploreButtonCtrl>> m_vExploreButtons;
    Ref<JQ_MissionCtrl> m_vExploreMission;
    Ref<engine::Sprite> m_vStageImage;
    std::vector<glm::vec4> m_vRatingCompareColors;
    std::vector<Ref<engine::TweenAlpha>> m_vWarningTweens;
    Ref<JQ_HottimeCtrl> m_vHottimeCtrl;
    std::vector<Ref<engine::Object>> m_vStageStartLock;
    Ref<engine::Sprite> m_vRewardSprite;
    Ref<engine::Label> m_vRewardGrade;
    Ref<engine::Localize> m_vExplainLabel;
    std::vector<Ref<engine::Object>> m_vNPCSprite;
    Ref<engine::Object> m_vLinkPopup;
    Ref<engine::Object> m_vLinkbutton;
    Ref<engine::Localize> m_vLinkExplain;
};
