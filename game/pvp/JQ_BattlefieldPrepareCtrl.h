#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_Difficulty.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
class TweenAlpha;
} // namespace engine

class JQ_HottimeCtrl;
class JQ_StageCtrl;
class JQ_StageData;

// The labels of the battlefield window, by index. GainRange and RewardExp are laid out
// but not written.
enum class JQ_BattlefieldPrepareLabel : std::int32_t {
    Magnification = 0,
    GainRange = 1,
    RewardExp = 2,
    RewardGold = 3,
    LimitRating = 4,
    MyRating = 5,
    RemainBossCount = 6,
    Count = 7,
};

// The battlefield window of the hub: the difficulties open to the player, the one his
// rating suits, the entry band, his rating, the bosses left and the gold reward. The
// start button shows only while the battlefield runs; otherwise the next opening hour
// does.
class JQ_BattlefieldPrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BattlefieldPrepareCtrl, JQ_SimpleComp)
public:
    static constexpr int kDifficultyCount = 3;
    static constexpr const char* m_strInfoKEY = "text_key_url_battlefield_explanation_global";

    // Fills the popup; vClose runs when it closes.
    void ResetBattlefieldPrepare(Shared<Callback> vClose);
    // Closes a pending request box, else the popup.
    void CloseBattlefieldPrepare();
    // The start button; also the tutorial's battle start.
    void OnStartBattlefield();
    void OnAPIComplete();
    void OnSelectDifficulty(Ref<engine::Object> vButton);
    void OnDifficultyLockNotice(Ref<engine::Object> vLock);
    void NextNpcTalk();
    void OnClick_BattlefieldInfo();
    void SetAllowInvite(Ref<engine::Object> vClicked);

    void InitBattlefieldStage();
    void ResetDifficultyButtons();
    void OnSelectDifficultys();
    void ResetPreview();
    void ResetContents();
    void ResetNpcTalk();
    void ResetStartButton();
    // A new battlefield status: the start button or the opening hour, and the bosses.
    void ResetStatus();
    void RatingWarningTweenPLAY();
    void RatingWarningTweenSTOP();
    // None when out of range.
    Ref<engine::Label> GetLabel(JQ_BattlefieldPrepareLabel eLABEL);

    // The next opening at or after the server's now, in server time: the hours whose
    // parity is iStart open for iDuration seconds.
    static engine::DateTime CalcOpeningHour(const engine::DateTime& vServerNow, int iStart, int iDuration);
    // The reward the window shows: the gold of the stage raised by the gold boost.
    static std::int64_t CalcRewardGold(std::int64_t lGoldInfo, int iGoldBoostPercent);
    // What the window shows for that stage now, and what a won battle of it pays.
    static std::int64_t RewardGoldOf(const JQ_StageData& vStage);

    JQ_Difficulty a_eCurrentDifficulty() const { return m_eCurrentDifficulty; }
    const Ref<engine::Object>& a_vRequestMsgUI() const { return m_vRequestMsgUI; }
    const engine::OrderedMap<JQ_Difficulty, Shared<JQ_StageData>>& a_dicStageDATA() const
    {
        return m_dicStageDATA;
    }

protected:
    void OnCreate() override;

private:
    Shared<JQ_StageData> CurrentStage() const;
    void ShowMessage(const std::string& strText);
    void PaintDifficultyButtons(const Ref<engine::Object>& vChosen);

    Ref<engine::Object> m_vRequestMsgUI;
    Shared<Callback> m_vCloseDelegate;
    int m_iCurrentNpcTalkIndex = 0;
    // Count (3) until a difficulty is chosen.
    JQ_Difficulty m_eCurrentDifficulty = static_cast<JQ_Difficulty>(kDifficultyCount);
    engine::OrderedMap<JQ_Difficulty, Shared<JQ_StageData>> m_dicStageDATA;
    std::vector<Ref<engine::Label>> m_vLabels;
    Ref<engine::Label> m_vNpcTalkLabel;
    std::vector<std::string> m_vNpcTalks;
    Ref<engine::Object> m_vNpcTalkCursor;
    std::vector<Ref<engine::Object>> m_vDifficultyOPENs;
    std::vector<Ref<engine::Object>> m_vDifficultyLOCKs;
    Ref<JQ_StageCtrl> m_vStageCtrl;
    Ref<engine::TweenAlpha> m_vRatingWarningTween;
    Ref<engine::Sprite> m_vStagePreviewIMG;
    // [0] shown while invitations are accepted, [1] while they are refused.
    std::vector<Ref<engine::Object>> m_vInviteAllow;
    Ref<JQ_HottimeCtrl> m_vHottimeCtrl;
    // [0] the chosen difficulty's button, [1] the others.
    std::vector<glm::vec4> m_vColor;
    // Shown while the battlefield is not running; its label names the next opening.
    Ref<engine::Object> m_vCloseNotice;
};
