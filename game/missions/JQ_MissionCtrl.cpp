#include "game/missions/JQ_MissionCtrl.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionInfoCtrl.h"
#include "game/ui/JQ_GaugeCtrl.h"

ENGINE_DESCRIBE(JQ_MissionCtrl, FIELD(m_vCategoryIMG), FIELD(m_vTitle), FIELD(m_vContents), FIELD(m_vRemain),
                FIELD(m_vAttendDay), FIELD(m_vAdvLoopTitle), FIELD(m_vProgress), FIELD(m_vProgressBar),
                FIELD(m_vRewardIMG), FIELD(m_vRewardVALUE), FIELD(m_vMoveBTN), FIELD(m_vReceiveBTN),
                FIELD(m_vCompleteBTN), FIELD(m_vQuestionIMG), FIELD(m_vTodayIMG), FIELD(m_vCollider),
                FIELD(m_vButtonLocalize), METHOD(OnReceiveButtonClick), METHOD(ShowRewardPopup),
                METHOD(OnMoveButtonClick), METHOD(OnGetRewardResultMessageBox))

const std::vector<std::string>& JQ_MissionCtrl::m_strElementIconName()
{
    static const std::vector<std::string> vNames = {"It@Element_Stone_Red", "It@Element_Stone_Gray",
                                                    "It@Element_Stone_Blue", "It@Element_Stone_Green",
                                                    "It@Element_Stone_Puple"};
    return vNames;
}

void JQ_MissionCtrl::ResetMISSION(Shared<JQ_MissionBase> vMission)
{
    m_vMission = std::move(vMission);
    NotBuilt();
}
void JQ_MissionCtrl::EnableCompleteBTN()
{
    NotBuilt();
}
void JQ_MissionCtrl::EnableCompleteBTNTween()
{
    NotBuilt();
}
void JQ_MissionCtrl::EnableTodayIMG()
{
    NotBuilt();
}
void JQ_MissionCtrl::OnReceiveButtonClick(Ref<engine::Object> vTouched)
{
    NotBuilt();
}
void JQ_MissionCtrl::ReceiveReward()
{
    NotBuilt();
}
void JQ_MissionCtrl::OnAPI_MISSION_GETREWARD_COMPLETE(Shared<JQ_MissionBase> vMission)
{
    NotBuilt();
}
void JQ_MissionCtrl::RewardProgress()
{
    NotBuilt();
}
void JQ_MissionCtrl::GetRewardResultMessageBox()
{
    NotBuilt();
}
void JQ_MissionCtrl::OnGetRewardResultMessageBox(std::string strMessage)
{
    NotBuilt();
}
void JQ_MissionCtrl::ResetUI()
{
    NotBuilt();
}
void JQ_MissionCtrl::ShowRewardPopup()
{
    NotBuilt();
}
void JQ_MissionCtrl::OnMoveButtonClick(Ref<engine::Object> vTouched)
{
    NotBuilt();
}
std::string JQ_MissionCtrl::RemainText(JQ_MissionType eType, std::int64_t lCreateTick, engine::DateTime vNow)
{
    NotBuilt();
    return {};
}
void JQ_MissionCtrl::ResetCategory() {}
void JQ_MissionCtrl::ResetRemain() {}
void JQ_MissionCtrl::ResetProgress() {}
void JQ_MissionCtrl::ResetReward() {}
void JQ_MissionCtrl::ResetRewardIcon() {}
void JQ_MissionCtrl::ResetControls() {}
void JQ_MissionCtrl::ResetLock() {}
