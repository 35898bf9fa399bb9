#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/charts/JQ_ClassType.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/foundation/JQ_Components.h"
#include "game/pvp/JQ_RaidRewardKindType.h"
#include "game/pvp/JQ_RaidSlotInfo.h"
#include "game/pvp/JQ_RaidStageDifficulty.h"

namespace engine {
class Grid;
class Localize;
} // namespace engine

class JQ_AncientForce;
class JQ_CharSkillBase;
class JQ_CostumeItem;
class JQ_GearItem;
class JQ_RaidAlong;
class JQ_RaidDifficultyItemCtrl;
class JQ_RaidInviteFriendCtrl;
class JQ_RaidInviteSlotCtrl;
class JQ_RaidRewardSlotCtrl;
class JQ_StageCtrl;

// The raid preparation window of the hub: a difficulty, two companions and a reward
// kind, then the start with a raid key. The choices of the last start come back from
// the stored raid set-up.
class JQ_RaidPrepareCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidPrepareCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strInfoKEY = "text_key_url_raid_explanation_global";
    static constexpr int kAlongCount = 2;

    // Fills the popup; vClose runs when it closes.
    void ResetScreen(Shared<Callback> vClose);
    // Closes a pending request box, else runs the close callback and hides the popup.
    void DoCloseRaidPrepare();

    // Bound to the window's controls.
    void TryStartRaid();
    void OnClick_RaidInfo();
    void DoTryNextExplainStep();
    void DoPopupFriendList(Ref<JQ_RaidInviteSlotCtrl> vSlot);

    // Callbacks by name.
    void SelectDifficultyResponse(JQ_RaidStageDifficulty eDifficulty);
    void SelectRewardResponse(Ref<JQ_RaidRewardSlotCtrl> vSlot, JQ_RaidRewardKindType eKind);
    void OnStartRaid();

    // The companion list's choice for the waiting slot.
    void SettingBotInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                        std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                        std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                        std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                        JQ_ClassType eClass, std::string strName, std::string strGuildName, int iGuildSymbol,
                        JQ_GearSetType eGearSet);

    void InitRaidDifficulty();
    void InitSLOT();
    void InitRewards();
    void CalcSlot(JQ_RaidSlotInfo eSlot);
    void DoStartRaid();
    // Hands the companions to the stage as bots and stores the set-up; false when the
    // stage has no bot rows.
    bool CreateBots();

    const std::array<Shared<JQ_RaidAlong>, kAlongCount>& a_vAlongFriends() const { return m_vAlongFriends; }
    const Ref<JQ_RaidDifficultyItemCtrl>& a_vDifficultyItemCTRL() const { return m_vSelectITEM; }
    const Ref<JQ_RaidRewardSlotCtrl>& a_vSelectReward() const { return m_vSelectReward; }
    const Ref<engine::Object>& a_vRequestMsgUI() const { return m_vRequestMsgUI; }
    Ref<JQ_RaidInviteSlotCtrl> GetSlot(JQ_RaidSlotInfo eSlot) const;

private:
    // A one-button box with that text, kept as the open box.
    void ShowRequestBox(const std::string& strText);
    void OpenRaidInfoPage();

    Ref<engine::Object> m_vRequestMsgUI;
    Shared<Callback> m_vCloseFunc;
    int m_iCurrentRaidExplainSTEP = 0;
    Ref<JQ_RaidDifficultyItemCtrl> m_vSelectITEM;
    Ref<JQ_RaidInviteSlotCtrl> m_vSelectSLOT;
    Ref<JQ_RaidRewardSlotCtrl> m_vSelectReward;
    std::array<Shared<JQ_RaidAlong>, kAlongCount> m_vAlongFriends{};
    Ref<engine::Grid> m_vRaidDifficultyGrid;
    Ref<engine::Grid> m_vRaidRewardGrid;
    std::vector<std::string> m_strRaidExplainKEYs;
    Ref<engine::Localize> m_vRaidExplainLocalize;
    Ref<engine::Object> m_vRaidExplainNextCursor;
    Ref<JQ_StageCtrl> m_vStageCTRL;
    Ref<JQ_RaidInviteFriendCtrl> m_vFriendListCTRL;
    std::vector<Ref<JQ_RaidInviteSlotCtrl>> m_vSLOTs;
};
