#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_MissionType.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
class TouchCollider;
} // namespace engine

class JQ_GaugeCtrl;
class JQ_MissionBase;
class JQ_MissionInfoCtrl;

// One mission row of the mission screens: draws one mission and starts the claim of
// its reward, whose routine calls the row back to redraw, count, tell and refresh.
class JQ_MissionCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MissionCtrl, JQ_SimpleComp)
public:
    // The item GUIDs that the last reward claim gave, shared by every row.
    static std::vector<std::int64_t>& a_vLIST() { return m_vLIST; }
    // The element stone icons, by element.
    static const std::vector<std::string>& m_strElementIconName();

    const Shared<JQ_MissionBase>& a_vMission() const { return m_vMission; }
    void a_vMission(Shared<JQ_MissionBase> vMission) { ResetMISSION(std::move(vMission)); }
    const Ref<engine::Object>& a_vCompleteBTN() const { return m_vCompleteBTN; }
    const std::string& a_strRewardNameKey() const { return m_strRewardNameKey; }
    const std::string& a_strRewardIconKey() const { return m_strRewardIconKey; }
    int a_iRewardCount() const { return m_iRewardCount; }
    JQ_ResourceType a_eType() const { return m_eType; }

    // Keeps the mission and draws it; nothing without the mission or its row.
    void ResetMISSION(Shared<JQ_MissionBase> vMission);
    void SetMissionInfoCtrl(Ref<JQ_MissionInfoCtrl> vCtrl) { m_vCtrl = std::move(vCtrl); }
    // The complete mark without and with its scale tween.
    void EnableCompleteBTN();
    void EnableCompleteBTNTween();
    void EnableTodayIMG();

    // The receive button.
    void OnReceiveButtonClick(Ref<engine::Object> vTouched);
    // Starts the claim of the mission's reward.
    void ReceiveReward();
    // The claim's reply has arrived: draws the mission again and counts the reward.
    void OnAPI_MISSION_GETREWARD_COMPLETE(Shared<JQ_MissionBase> vMission);
    // Counts the collected reward towards other missions.
    void RewardProgress();
    // The message that tells what the claim gave.
    void GetRewardResultMessageBox();
    void OnGetRewardResultMessageBox(std::string strMessage);
    // Refreshes what depends on the collected reward.
    void ResetUI();
    // The reward detail popup.
    void ShowRewardPopup();
    // The go-there button: leads to where the mission of the touched row is played.
    void OnMoveButtonClick(Ref<engine::Object> vTouched);

    // The remaining-time text of a periodic mission created at lCreateTick.
    static std::string RemainText(JQ_MissionType eType, std::int64_t lCreateTick, engine::DateTime vNow);

private:
    void ResetCategory();
    void ResetRemain();
    void ResetProgress();
    void ResetReward();
    void ResetRewardIcon();
    void ResetControls();
    void ResetLock();

    static inline std::vector<std::int64_t> m_vLIST;

    Ref<engine::Sprite> m_vCategoryIMG;
    Ref<engine::Localize> m_vTitle;
    Ref<engine::Localize> m_vContents;
    Ref<engine::Label> m_vRemain;
    Ref<engine::Label> m_vAttendDay;
    Ref<engine::Label> m_vAdvLoopTitle;
    Ref<engine::Label> m_vProgress;
    Ref<JQ_GaugeCtrl> m_vProgressBar;
    // 0 plain, 1 element stone, 2 currency and item.
    std::vector<Ref<engine::Sprite>> m_vRewardIMG;
    Ref<engine::Label> m_vRewardVALUE;
    Ref<engine::Sprite> m_vMoveBTN;
    Ref<engine::Object> m_vReceiveBTN;
    Ref<engine::Object> m_vCompleteBTN;
    Ref<engine::Object> m_vQuestionIMG;
    Ref<engine::Object> m_vTodayIMG;
    std::vector<Ref<engine::TouchCollider>> m_vCollider;
    Ref<engine::Localize> m_vButtonLocalize;
    Shared<JQ_MissionBase> m_vMission;
    Ref<JQ_MissionInfoCtrl> m_vCtrl;
    std::string m_strRewardNameKey;
    std::string m_strRewardIconKey;
    int m_iRewardCount = 0;
    JQ_ResourceType m_eType = JQ_ResourceType::count;
};
