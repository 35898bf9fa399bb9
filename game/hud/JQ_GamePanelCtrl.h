#pragma once

#include <cstdint>

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Components.h"
#include "game/hud/JQ_SendResourceType.h"

class JQ_PotionCtrl;
class JQ_BattleFieldTeamGaugeCtrl;
class JQ_KickVoteCtrl;
class JQ_BattlefieldPlayerListCtrl;
class CS_KICKVOTESTART_ACK;
class JQ_CharacterCtrl;
class JQ_CoreLevelData;

enum class JQ_NotifyType : std::uint8_t;

// The in-stage panel.
class JQ_GamePanelCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_GamePanelCtrl, JQ_Component)
public:
    Ref<JQ_PotionCtrl> a_vPotionCtrl() const;
    // Seconds played in the stage.
    float a_fTimer() const;
    // Gains of the stage not yet sent to the server.
    std::int64_t GetNotSavedExp();
    std::int64_t GetNotSavedGold();
    // Switches the mark that a guildmate asks for plunder help.
    void OnPlunderOutlune(bool bActive);
    // Refreshes the plunder shortcut after a territory state change.
    void UpdatePlunderShortCut();
    Ref<JQ_BattleFieldTeamGaugeCtrl> a_vBattleFieldTeamGaugeCtrl() const;
    // The panel's reaction to gold gained.
    void AddGold(bool bGet);
    // The kick-vote popup; none while it is not there.
    Ref<JQ_KickVoteCtrl> a_vKickVoteCtrl() const;
    void StartKickVote(Shared<CS_KICKVOTESTART_ACK> vMSG);
    void KickFailMessage(std::int64_t lTarget);
    // Loads the stage of that map through the panel's stage control (called by name).
    void DoChangeChannel(int iMapID);
    // The save requests the server has not answered yet, by request index.
    engine::OrderedMap<int, JQ_SendResourceType>& a_dicSavePacket() { return m_vDicSaveResource; }
    // The stage experience and gold the server holds as saved.
    void SetSavedResource(std::int64_t lExp, std::int64_t lGold);
    void ResetPlunderScoreboard(int iGuildRank, int iGuildPoint);
    // The battlefield player list; none outside a battlefield.
    Ref<JQ_BattlefieldPlayerListCtrl> a_vBattlefieldPlayerListCtrl() const;
    // A player joined, quit or changed (lUnitID is the user id).
    void Notify(JQ_NotifyType eTYPE, std::int64_t lUnitID);
    // Shows the character in bot slot iIndex.
    void ResetBotUI(Ref<JQ_CharacterCtrl> vBOT, int iIndex);
    void InitArenaSetting(Shared<JQ_CoreLevelData> vRating);

private:
    engine::OrderedMap<int, JQ_SendResourceType> m_vDicSaveResource;
    std::int64_t m_lSavedExp = 0;
    std::int64_t m_lSavedGold = 0;
};
