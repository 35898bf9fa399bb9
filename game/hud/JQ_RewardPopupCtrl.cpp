#include "game/hud/JQ_RewardPopupCtrl.h"

#include "engine/core/Log.h"
#include "game/shop/JQ_ShopData.h"

ENGINE_DESCRIBE(JQ_RewardPopupCtrl)

void JQ_RewardPopupCtrl::ResetMissionReward(const std::string& strIcon, const std::string& strName,
                                            const std::string& strSubKey, int iCount,
                                            JQ_MissionRewardType eType)
{
    NotBuilt();
}
void JQ_RewardPopupCtrl::ResetIcon(JQ_RewardIconType eType)
{
    NotBuilt();
}
void JQ_RewardPopupCtrl::ResetLetterReward(const std::string& strIcon, const std::string& strName, int iCount,
                                           JQ_ResourceType eType)
{
    NotBuilt();
}
void JQ_RewardPopupCtrl::ResetBuffIconReward(JQ_BuffType eBuffType, Shared<JQ_ShopData> vDATA,
                                             float fTimeLeft)
{
    NotBuilt();
}
JQ_RewardPopupCtrl::JQ_RewardIconType JQ_RewardPopupCtrl::GetIconType(JQ_MissionRewardType eType)
{
    NotBuilt();
    return JQ_RewardIconType::shop_type;
}
JQ_MissionRewardType JQ_RewardPopupCtrl::GetMissionRewardType(JQ_ResourceType eType)
{
    NotBuilt();
    return {};
}
void JQ_RewardPopupCtrl::OnFrame() {}
void JQ_RewardPopupCtrl::ResetTimeLabel() {}
void JQ_RewardPopupCtrl::Close() {}
