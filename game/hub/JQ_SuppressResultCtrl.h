#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"
#include "game/hub/E_SuppresionButtons.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ProgressBar;
class ScrollView;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_AccountCtrl;
class JQ_CharacterDB;
class JQ_HottimeCtrl;
class JQ_ItemBase;
class JQ_StageDB;
class JQ_StagePrepareCtrl;
class JQ_SuppressionCtrl;

// One row of the sweep result list: one repeat's EXP, gold, merit and item icons.
class JQ_AcquisitionITEM : public JQ_Component {
    ENGINE_CLASS(JQ_AcquisitionITEM, JQ_Component)
public:
    enum class E_ValueLabels : std::uint8_t { RepeatCount = 0, Exp = 1, Gold = 2, Merit = 3, count = 4 };

    virtual void ResetITEM(int iRepeatCount, int iGetExp, int iGetGold, int iGetBoostExp, int iGetBoostGold,
                           std::vector<Shared<JQ_ItemBase>> vITEMs, std::vector<std::int64_t> vSELLs);
    // None when the array is missing or too short.
    Ref<engine::Label> GetValueLabel(E_ValueLabels eTYPE);

private:
    std::vector<Ref<engine::Label>> m_vValues;
    Ref<engine::Panel> m_vListPanel;
    Ref<engine::Grid> m_vListGrid;
    Ref<JQ_HottimeCtrl> m_vHottimeCtrl;
};

// The sweep result window of the preparation window: works out the rewards of every
// repeat, reports the whole sweep in one stage-result call, sells the drops that the
// auto-sell setting names, then shows one row per repeat while the totals count up.
class JQ_SuppressResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SuppressResultCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strAcquisitionITEM = "Prefabs/UI/Common/ui_item_suppress";

    // Opens the window and runs a sweep of iRepeatCount repeats.
    virtual void Enable(int iRepeatCount);
    virtual void ResetSuppressResultWindow();
    void RewardResultToAPI();
    void OnRewardResultAPIComplete();
    void DoAutoSellBySetting();
    engine::Routine ResetAcquisitionITEM();
    engine::Routine AddAcquisitionITEM(int iRepeatCount, std::vector<Shared<JQ_ItemBase>> vITEMs,
                                       std::vector<std::int64_t> vSELLs);
    void UpdateResultInfo(const std::vector<Shared<JQ_ItemBase>>& vITEMs, int iIndex);
    void ResetCharEXP(bool bScale);
    // Clears the window for its next opening.
    void ResetResultLabel();
    void OnSuppressionAutoSellSetting();
    Ref<JQ_SuppressionCtrl> GetSuppresionButton(E_SuppresionButtons eTYPE);
    void ResetSuppressButtons();
    void SuppressButtonsLock();
    void SuppressButtonsUnLock();
    void ResetScrollView();
    void CalcRepositionITEM();

    // Whether an item falls under the auto-sell code: its grade at most the low byte,
    // and the option condition of the high byte for an item of that very grade.
    static bool IsAutoSellTarget(const Shared<JQ_ItemBase>& vITEM, int iCode);

    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;
    // The close button is locked: a sweep is being worked out or shown.
    bool a_bLocked() const;
    const std::vector<std::int64_t>& a_vSELLITEMs() const { return m_vSELLITEMs; }
    std::int64_t a_lTotalGold() const { return m_lTotalGold; }
    std::int64_t a_lTotalExp() const { return m_lTotalExp; }
    std::int64_t a_lAutoSellTotal() const { return m_lAutoSellTotal; }
    const Shared<JQ_CharacterDB>& a_vTempCHAR() const { return m_vTempCHAR; }
    const std::array<int, 8>& a_iGradeCount() const { return m_iGradeCount; }

protected:
    void OnCreate() override;

private:
    // The totals, grade counts and list position of a closed window.
    void ClearResult();

    std::array<std::string, 8> m_strGradeFormat{"text_key_ui_grade_color_00", "text_key_ui_grade_color_01",
                                                "text_key_ui_grade_color_02", "text_key_ui_grade_color_03",
                                                "text_key_ui_grade_color_04", "text_key_ui_grade_color_05",
                                                "text_key_ui_grade_color_06", "text_key_ui_grade_color_07"};
    Shared<JQ_CharacterDB> m_vCHAR;
    Shared<JQ_CharacterDB> m_vTempCHAR;
    Shared<JQ_StageDB> m_vStageDB;
    std::vector<std::int64_t> m_vSELLITEMs;
    int m_iRepeatCount = 0;
    std::array<int, 8> m_iGradeCount{};
    std::int64_t m_lTotalGold = 0;
    std::int64_t m_lTotalExp = 0;
    std::int64_t m_lAutoSellTotal = 0;
    int m_iCurrentMeritPoint = 0;
    std::int64_t m_lOneChanceGainExp = 0;
    std::int64_t m_lCurrentPercent = -1;
    bool m_bGoFlag = true;
    // The stage-result call failed: the window shows no rewards of this sweep.
    bool m_bResultFailed = false;
    glm::vec3 m_vScrollPosition{0.0f};
    glm::vec2 m_vPanelPosition{0.0f};
    float m_fGAP = 150.0f;
    Ref<engine::Object> m_vPopupUI;
    Ref<JQ_StagePrepareCtrl> m_vPrepareWindow;
    std::vector<Ref<JQ_SuppressionCtrl>> m_vSuppressionButtons;
    Ref<engine::Sprite> m_vCloseSprite;
    Ref<engine::TouchCollider> m_vCloseCollider;
    Ref<engine::Label> m_vTicketLabel;
    Ref<engine::Sprite> m_vTicketSprite;
    Ref<engine::TouchCollider> m_vTicketCollider;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    Ref<engine::Panel> m_vViewPanel;
    Ref<engine::Label> m_vResultAutoSell;
    Ref<engine::Label> m_vResultGold;
    Ref<engine::Label> m_vResultExp;
    Ref<engine::Label> m_vResultMerit;
    std::vector<Ref<engine::Label>> m_vResultGradeLabel;
    std::vector<Ref<engine::Object>> m_vResultGradeTransform;
    Ref<engine::Label> m_vLevelLabel;
    Ref<engine::Label> m_vEXPLabel;
    Ref<engine::ProgressBar> m_vLevelBar;
};
