#pragma once

#include <cstdint>
#include <vector>

#include "game/net/JQ_UIBaseMMO.h"

class JQ_ChampionSculptureCtrl;
class CS_PVP_ACK;
class CS_RTDUEL_INVITE_ACK;

// The town hub.
enum class JQ_NpcPrepareMenu : std::int32_t;

class JQ_SquareUI : public JQ_UIBaseMMO {
    ENGINE_CLASS(JQ_SquareUI, JQ_UIBaseMMO)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    // The challenge widget shows the first challenge not yet collected.
    void ResetChallengeUI();
    // The champion statue of the hub; none without one.
    Ref<JQ_ChampionSculptureCtrl> a_vChampionCTRL() const;
    // The preparation windows of the play modes.
    void RaidPrepareBegin();
    void SubjugatePrepareBegin();
    void BattlefieldPrepareBegin();
    void DayDungeonPrepareBegin();
    void KayaPrepareBegin();
    void ArenaPrepareBegin();
    // Switches the mark that a guildmate asks for plunder help.
    void OnPlunderOutlune(bool bActive);
    // Refreshes the plunder shortcut after a territory state change.
    void UpdatePlunderShortCut();
    // The player id of the current real-time duel invitation.
    std::int64_t a_lRTDuelTartgetID() const;
    void a_lRTDuelTartgetID(std::int64_t lTargetID);
    // The top menu shows the duel invitation.
    bool GetStateRTDuelMessage();
    // Withdraws the duel invitation and tells the player it was refused.
    void ActiveRTDuelInviteMSG();
    // Answers a duel invitation through the game room.
    void AcceptRTDuelInvite(std::uint8_t btResult, std::int64_t lInvitorID, int iMapID);
    void ShowRTDuelInviteMsg(Shared<CS_RTDUEL_INVITE_ACK> vMSG);
    void CompleteRTDuel_ANSWER_MSG(std::uint8_t btResult);
    void ArenaMatchingResult(Shared<CS_PVP_ACK> vMSG);
    // The hub finished its first start.
    bool a_bLobbyfirstStarted() const;
    // After an accepted invitation: starts the invited stage.
    void StartInvitedScene(int iMapID);
    // The hub for 0, the real-time raid room for 1 or 2, else the stage.
    void OnCompleteScene(int iStageID);
    // The invitation boxes, shown one at a time in arrival order.
    std::vector<UIObject>& a_vInviteMessage() { return m_vInviteMessage; }
    // An invitation box's answers (called by name).
    void AcceptInvite(int nGroupID, int nMapID, std::int64_t lTargetID);
    void ShowNextInviteMessage();
    // Tells the players around the guild's league (to one player with lTargetID above 0).
    void SendCC_GUILD_LEAGUE(std::int64_t lTargetID);
    // The NPC preparation popup of that menu; none out of range.
    UIObject GetPopupMenu(JQ_NpcPrepareMenu eMenu);

private:
    std::vector<UIObject> m_vInviteMessage;
};
