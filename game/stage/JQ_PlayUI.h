#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"
#include "game/net/JQ_UIBaseMMO.h"

class JQ_GamePanelCtrl;
class JQ_ResultCtrl;
class JQ_StageDB;
class JQ_StageData;
class JQ_BattleFieldDefine;
class JQ_ReinforceMaterialData;
class JQ_PlunderIntruderFlag;
class JQ_SpawnData;
class JQ_UnitDB;
class JQ_CharSkillBase;
class JQ_BOT;
class CC_UNIT;
class CC_UNIT_DATA;
class CC_CHAR_TRIGGER;
class CC_CHAR_ACTION;
class CC_CHAR_UNIT;

enum class JQ_BuffType : std::uint8_t;
enum class JQ_ResourceType : std::int32_t;
// Stage action handlers.
class JQ_ActionTutorial;
class JQ_ActionExit;
class JQ_ActionCutscene;
class JQ_ActionUnit;
class JQ_ActionDamageRate;
class JQ_ActionUI;
enum class JQ_TutorialStageType : std::uint8_t;
enum class JQ_TutorialTYPE : std::uint8_t;
enum class JQ_StageResult : std::uint8_t;

// The play scene of a stage: one controller runs every stage kind, and every
// difference between the kinds is a test of the stage type in here.
class JQ_PlayUI : public JQ_UIBaseMMO {
    ENGINE_CLASS(JQ_PlayUI, JQ_UIBaseMMO)
public:
    JQ_PlayUI();
    ~JQ_PlayUI() override;

    // ---- Stage kind and derived values (JQ_PlayUI.cpp) ----
    // The stage row's type; count without a stage record.
    JQ_StageType a_eStageType() override;
    // Networked when the row says so, no bots play and the network was not closed.
    bool a_bUseNET() override;
    float a_fDR() override;
    // The intro stage before its clear is recorded: skills in tutorial mode, no auto play.
    bool IsTutorialGate() const;
    // Everybody in the stage fights at the row's core level when it gives one.
    void RevCoreLevel(Shared<JQ_CharacterDB> vDB) override;
    // ---- end of stage kind ----

    // ---- Set-up and start (JQ_PlayUI_Start.cpp) ----
    void InitSTAGE();
    void InitCam3D();
    void InitMGRs();
    void InitGamePanel();
    void InitChatPreView();
    void InitReinforceMaterialData(JQ_StageType eType);
    // Binds the record's active slot skills to the stick's skill buttons.
    void ResetSkillButton(Shared<JQ_CharacterDB> vCharDB, bool bCheckTutorial, bool bRevival);
    // Starts play once; the argument is not used.
    void StartGame(bool bUseNET);
    // Battlefield, arena, plunder, duel and realtimeduel keep a target routine.
    static bool IsTargetRoutineStage(JQ_StageType eType);
    // The stage types whose ancient-force skills start with their first cool time.
    static bool IsAncientSkillStage(JQ_StageType eType);
    // ---- end of set-up and start ----

    // ---- Frame and local rules (JQ_PlayUI_Frame.cpp) ----
    // Whether play may go on this frame; may remove a stale result window.
    bool CanPlay();
    void ShowGameUIs(bool bShow) override;
    void UpdateMissionTimer();
    // Reports the whole minutes of mission time once five or more have passed;
    // whether it reported.
    bool AddMissionWartime();
    // The plunder camping kick-out and the battlefield idle counters.
    void UpdateAbusingCheck();
    // Any key went down this frame or a touch is on the screen.
    bool UserInputCheck();
    void OnTouchBackButton() override;
    void OnAddDropITEM(Shared<JQ_UnitBaseDB> vHostDB, Shared<JQ_ItemBase> vITEM) override;
    void OnAddGold(Shared<JQ_UnitBaseDB> vHostDB, std::int64_t lGold) override;
    void AddMissionValue(Shared<JQ_UnitBaseDB> vHostDB, JQ_MissionConditionType eType, int iValue) override;
    // Refreshes the panel's gold display about once a second.
    engine::Routine UpdateGoldLabel();
    // ---- end of frame and local rules ----

    // ---- Game room: login, team placement, relayed bodies (JQ_PlayUI_Room.cpp) ----
    bool OnSessionLogin(Shared<JQ_Session> vHOST) override;
    bool OnSessionLoginError(int nError) override;
    void OnCS_OBJACT_LIST_ACK(Shared<JQ_Session> vHOST, Shared<CS_OBJACT_LIST_ACK> vMSG) override;
    void OnCS_LEAVE_ACK(Shared<JQ_Session> vHOST, Shared<CS_LEAVE_ACK> vMSG) override;
    void OnOBJACTION_MSG(Shared<CS_OBJACTION> vMSG, CC_PROTOCOL eMSG, JQ_NetOBJType eNetObjTYPE,
                         std::int64_t lNetObjID) override;
    void OnSESSION_MSG(Shared<CS_BROADCASTING> vMSG, CC_PROTOCOL eMSG) override;
    void OnCC_ENTER(Shared<CC_ENTER> vMSG) override;
    using JQ_UIBaseMMO::OnCC_ACTION;
    using JQ_UIBaseMMO::OnCC_TRIGGER;
    virtual void OnCC_TRIGGER(Shared<CC_TRIGGER> vMSG, std::int64_t lNetObjID);
    virtual void OnCC_ACTION(Shared<CC_ACTION> vMSG, std::int64_t lNetObjID);
    virtual void OnCC_CHAR_TRIGGER(Shared<CC_CHAR_TRIGGER> vMSG);
    virtual void OnCC_CHAR_ACTION(Shared<CC_CHAR_ACTION> vMSG);
    virtual void OnCC_CHAR_UNIT(Shared<CC_CHAR_UNIT> vMSG);
    // Relation, start place, gauge colours and camera side of the player's team.
    void ResetTeamProperty(std::uint8_t btTEAM);
    // Hides the black cover at the end of the frame.
    engine::Routine OffBattleFieldStartScreen();
    // ---- end of game room ----

    // ---- Result window hand-off (JQ_PlayUI_Result.cpp) ----
    void ResetResultWindow(bool bNetworkFail, bool bSuccess, bool bPause, bool bDieUI);
    // Leaves the stage through its exit result window; bKick: this player was voted out.
    void ShowExitResultWindow(bool bKick);
    void BeginAutoUpdate(JQ_AutoExitType eTYPE) override;
    // ---- end of result window hand-off ----

    // ---- Hit reports, kills, drops, real-time raid rewards (JQ_PlayUI_Hits.cpp) ----
    void OnCS_DEFEND_ACK(Shared<JQ_Session> vHOST, Shared<CS_DEFEND_ACK> vMSG) override;
    void OnCS_MONITEMDROP_ACK(Shared<CS_MONITEMDROP_ACK> vMSG) override;
    // The kill rule of the raid reward table for a boss unit id.
    void CalcRealTimeRaidReward(std::int64_t lDefenderNo);
    // The spawn rule of the raid reward table for a boss unit id.
    void ApplyRealTimeRaidSpawn(int iUnitID);
    // A peer's raid step from its entry snapshot; false for a step outside the table.
    bool ApplyRealTimeRaidEntryStep(int iStep);
    // The reward always, then step and buff only when the scene's step is below it.
    void ApplyRealTimeRaidStep(JQ_RealTimeRaidStep eStep, JQ_RealTimeRaidRewardType eReward,
                               JQ_BuffType eBuff);
    // ---- end of hit reports ----

    // ---- Spawns and the spawn registry (JQ_PlayUI_Spawns.cpp) ----
    void OnCS_MONSPAWN_ACK(Shared<CS_MONSPAWN_ACK> vMSG) override;
    // One spawn row around a host position; a row has at most one unit at a time.
    void SpawnUnit(Shared<JQ_SpawnData> vSpawn, glm::vec3 vHostPOS);
    virtual void OnCC_UNIT(Shared<CC_UNIT> vMSG, std::int64_t lNetObjID);
    void DoSpawnUnit(Shared<JQ_SpawnData> vSpawn, Shared<JQ_UnitDB> vUnitDB, glm::vec3 vBasePOS,
                     glm::vec3 vPOS, int iInstID, float fSpawnDELAY, Shared<CC_UNIT_DATA> vMSG);
    // True when the id was new, false when an entry was replaced.
    bool RegSpawnDATA(int iInstID, Shared<CC_UNIT_DATA> vMSG);
    void UnRegSpawnDATA(int iInstID);
    // Waiting spawns count as alive, so a group is not wiped out before it is placed.
    bool ExistsAliveUnit(int iGroupID) override;
    engine::OrderedMap<int, Shared<CC_UNIT_DATA>>& a_dicSpawnDATA() { return m_dicSpawnDATA; }
    // ---- end of spawns ----

    // ---- Bots and auto targets (JQ_PlayUI_Bots.cpp) ----
    virtual void InitBOTs();
    // Raid bots pick an auto target around one of the scene's own units.
    void MoveTo();
    void UpdateBots();
    void BotResetPOS(glm::vec3 vPOS);
    void BotPickAutoTarget(glm::vec3 vPOS);
    engine::Routine SetTarget(JQ_StageType eType);
    engine::Routine SetUseNetTarget(JQ_StageType eType);
    // ---- end of bots ----

    // ---- Stage action handlers (JQ_PlayUI_Actions.cpp) ----
    // Every action of the stage script that is not local ends here.
    bool OnACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost) override;
    virtual void OnACTION_TUTORIAL(Shared<JQ_ActionTutorial> vAction, Ref<JQ_OBJBase> vHost);
    virtual void OnACTION_EXIT(Shared<JQ_ActionExit> vAction, Ref<JQ_OBJBase> vHost);
    virtual void OnACTION_CUTSCENE(Shared<JQ_ActionCutscene> vAction, Ref<JQ_OBJBase> vHost);
    virtual void OnACTION_UNIT(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost);
    virtual void OnACTION_DAMAGE_RATE(Shared<JQ_ActionDamageRate> vAction, Ref<JQ_OBJBase> vHost);
    virtual void OnACTION_UI(Shared<JQ_ActionUI> vAction, Ref<JQ_OBJBase> vHost);
    // Removes the units of the action's spawn groups; without groups every unit but
    // those of relation none.
    void RemoveUNITs(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost);
    void RemoveUNITs(JQ_RelationType eType, Shared<JQ_UnitExcept> dicEXCEPT,
                     Shared<JQ_GrabBlends> dicGrabBlends, int iGroupID, int iCountMAX,
                     bool bExceptRelationNone);
    // Spawns the picked rows of the action's spawn groups around the host.
    void SpawnUnit(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost);
    void ChangeAI(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost);
    void ExecSkill(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost);
    void AutoHunt(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost);
    void TargetMove(Shared<JQ_ActionUnit> vAction, Ref<JQ_OBJBase> vHost);
    // Places the static props of the action's spawn groups around the host.
    void ExecCutscene(Shared<JQ_ActionCutscene> vAction, Ref<JQ_OBJBase> vHost);
    void ExecCutscene(Shared<JQ_SpawnData> vSpawn, glm::vec3 vHostPOS);
    void LockMainCharCutscene();
    void UnlockMainCharCutscene();
    // One monster made now; none when the scene cannot make it.
    Ref<JQ_UnitBase> SpawnUNIT(Shared<JQ_SpawnData> vSpawn, Shared<JQ_UnitDB> vUnitDB, glm::vec3 vBasePOS,
                               glm::vec3 vPOS, int iInstID, Shared<CC_UNIT_DATA> vMSG);
    // The same after a delay of play time, while its snapshot stays registered.
    engine::Routine SpawnUNIT(Shared<JQ_SpawnData> vSpawn, Shared<JQ_UnitDB> vUnitDB, glm::vec3 vBasePOS,
                              glm::vec3 vPOS, int iInstID, float fSpawnDELAY);
    // Starts a tutorial step: the message panel and the stick's tutorial pads.
    void ResetTutorialStage(int iMessageGroupID, JQ_TutorialStageType eType);
    void ResetTutorialPad(JQ_TutorialStageType type, Shared<JQ_CharacterDB> vCharDB);
    void ResetTutorialPad(JQ_TutorialStageType type, const std::vector<Shared<JQ_CharSkillBase>>& vSKILLs);
    // ---- end of stage action handlers ----

    // ---- Properties ----
    Ref<JQ_GamePanelCtrl> a_vGamePanel() const { return m_vGamePanel; }
    const Shared<JQ_StageDB>& a_vStageDB() const { return m_vStageDB; }
    // The result window while one is open; none otherwise.
    Ref<JQ_ResultCtrl> a_vResultUI() const { return m_vResultUI; }
    int a_iRevivalLimitCount() const { return m_iRevivalLimitCount; }
    void a_iRevivalLimitCount(int iValue) { m_iRevivalLimitCount = iValue; }
    // The stage has started (after its room login in networked play).
    bool a_bGameStarted() const { return m_bGameStarted; }
    bool a_bOBJReady() const { return m_bOBJReady; }
    bool a_isTutorialPreceeding() const { return m_isTutorialPreceeding; }
    bool a_AlreadyTutorialStageClear() const { return m_AlreadyTutorialStageClear; }
    const Shared<JQ_ReinforceMaterialData>& a_vReinforceMaterialData() const
    {
        return m_vReinforceMaterialData;
    }
    // The player won the one-against-one fight.
    bool a_bPvpWinFlag() const { return m_bPvpWinFlag; }
    void a_bPvpWinFlag(bool bWin) { m_bPvpWinFlag = bWin; }
    // The boss of a battlefield fell to the other team's hand.
    bool IsBattleFieldLost();
    int a_iTerritoryStage() const { return m_iTerritoryStage; }
    void a_iTerritoryStage(int iValue) { m_iTerritoryStage = iValue; }
    // Points reported during a plunder: x territory points, y battle points.
    glm::vec2 a_vPlunderPointData() const { return m_vPlunderPointData; }
    void a_vPlunderPointData(glm::vec2 vValue) { m_vPlunderPointData = vValue; }
    bool a_bPaused() const { return m_bPaused; }
    // A mission try has been counted in this run; later result windows count none.
    bool a_bMissionTryCounted() const { return m_bMissionTryCounted; }
    void a_bMissionTryCounted(bool bValue) { m_bMissionTryCounted = bValue; }
    // ---- end of properties ----

    // ---- Stage end, death and revival (JQ_PlayUI_End.cpp) ----
    // The stage-end routine of the exit action: enemies die, props go up, the result
    // window comes once play is possible and the last enemy is gone.
    engine::Routine ExitMission(Shared<JQ_ActionExit> vAction, Ref<JQ_OBJBase> vHost);
    // False once the main character's death has been handled or a revival is pending.
    bool CheckMainCharDeath();
    // The result window's free or paid revival.
    virtual void Revival(bool isPay);
    void ResetSkillCooltime(Shared<JQ_CharacterDB> vCharDB);
    // Binds skill i to pad i: five pads, or the first four on a revival, which leaves
    // the ancient-force pad and its cool time alone.
    void ResetSkillButton(const std::vector<Shared<JQ_CharSkillBase>>& vSKILLs, bool bCheckTutorial,
                          bool bRevival);
    void RemoveResultWindow();
    // The result window again in its network-failure form.
    void ReShowDisableResultWindow();
    engine::Routine Unconnect();
    void HideMenu(bool bActive);
    void SetGamePause(bool bPause, bool bRTRReadyOperation);
    // The game room is lost for good: the rest of the scene plays locally.
    void OnNetworkClose();
    // ---- end of stage end ----

    // ---- Stage clear bookkeeping (JQ_PlayUI_Clear.cpp) ----
    // The clear-history flag of a stage id; slot 0 for an id outside the table.
    bool CheckClearHistory(int iSTATEID);
    void CheckTutorialConfig(int iStageID);
    // Whether the stage-clear tutorial is still to come (true) or has just been settled.
    bool CheckTutorialConfig(JQ_TutorialTYPE eTYPE, int iStageID);
    void ProgressMission(bool bSuccess);
    void OnFinishSTATE(JQ_StageResult eResult, bool bSuccess);
    // ---- end of stage clear bookkeeping ----

    // ---- Plunder and guild core (JQ_PlayUI_Plunder.cpp) ----
    void DoPlunderCutscene(bool bStart, bool bEnd);
    // The main character died in a plunder: an intruder reports its failure, a defender
    // stands up again where it lies.
    void PlunderDeath();
    void OnOpenGuildTerritory();
    void EntryIntruder(std::int64_t lAccNo);
    void UpdateIntruder(std::int64_t lAccNo, bool IntruderHIT, bool IntruderKILL);
    // An intruder leaves: its hit and kill points go to the main character.
    void RemoveIntruder(std::int64_t lAccNo);
    // The battle points of the intruders still recorded; isFinish clears the record.
    std::int64_t GetBattlePoint(bool isFinish);
    // Restarts the damage-rate timer with the seconds the territory state gave.
    void PlunderBuffTimer(int iGenSecond);
    engine::Routine ExecPlunderBuffTimer(int iGenSecond);
    // The plunder's settle time came while the war is no longer a plunder.
    void OnPlunderSettleTime();
    void AllyGuildCoreTimer(int iSecond);
    engine::Routine ExecAllyGuildCoreTimer(int iSecond);
    // ---- end of plunder and guild core ----

    // ---- Battlefield, raid, arena and room rules (JQ_PlayUI_Battlefield.cpp) ----
    void ResetBattleFieldStatus(Shared<CS_BATTLEFIELDSTATUS_ACK> vMSG) override;
    engine::Routine BattleFieldFury();
    void OnCS_BOSSSPAWN_ACK(Shared<CS_BOSSSPAWN_ACK> vMSG) override;
    void CalcLevelOfContribution(int iDamage, Ref<JQ_UnitBase> vATTACKER) override;
    void AddKillMessage(Ref<JQ_CharacterCtrl> vChar);
    Ref<JQ_CharacterCtrl> GetArenaReadyChar(std::int64_t lMyID);
    void StartKickVote();
    engine::Routine CountingKickVote();
    void DoUpdateChannelLabel();
    // ---- end of battlefield, raid, arena and room rules ----

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void OnFrame() override;
    // The application went to the background (true) or came back.
    void OnPause(bool bPauseStatus) override;

    // ---- Scene state, in declaration order ----
    glm::vec2 m_vPlunderPointData{0.0f, 0.0f};
    Shared<JQ_BattleFieldDefine> m_vBattleFieldDefineDATA;
    engine::RoutineHandle m_vBattleFieldFuryCoroutine;
    bool m_bCanCoroutine = true;
    engine::RoutineHandle m_vCoroutineMyGuildCore;
    engine::RoutineHandle m_vDamageRateCoroutine;
    Ref<engine::Object> m_vRealTimeRaidStartWaitUI;
    Shared<JQ_ReinforceMaterialData> m_vReinforceMaterialData;
    Ref<JQ_GamePanelCtrl> m_vGamePanel;
    Shared<JQ_StageDB> m_vStageDB;
    Ref<JQ_ResultCtrl> m_vResultUI;
    Ref<engine::Object> m_vArenaReadyPopupUI;
    int m_iRevivalLimitCount = 255;
    bool m_bGameStarted = false;
    bool m_bOBJReady = false;
    bool m_isTutorialPreceeding = false;
    bool m_AlreadyTutorialStageClear = false;
    bool m_bPvpWinFlag = false;
    // The team whose member downed the battlefield's boss; none until one falls.
    std::optional<std::uint8_t> m_btBattleFieldBossTeam;
    bool m_bCannotUseNetOnExitMission = false;
    bool m_bPaused = false;
    bool m_bRealTimePlunderFlag = true;
    int m_iTerritoryStage = 0;
    engine::OrderedMap<std::int64_t, Shared<JQ_PlunderIntruderFlag>> m_dicPlunderIntruderFlag;
    engine::OrderedMap<int, Shared<CC_UNIT_DATA>> m_dicSpawnDATA;
    float m_fDR = 1.0f;
    float m_fMissionTimer = 0.0f;
    float m_fBattleFieldBossGenTime = 0.0f;
    bool m_bMissionTryCounted = false;
    // ---- end of scene state ----

    // ---- State of the stage end and the room rules ----
    // The kick vote this scene still has to answer by default.
    engine::RoutineHandle m_vKickVoteCoroutine;
    // ---- end of state of the stage end and the room rules ----

private:
    // The stage's chart row; none without a stage record.
    Shared<JQ_StageData> StageRow() const;
    // A start place of the stage's bot rows; the row's start place when the entry is missing.
    void StartPlace(int iEntry, glm::vec3& vPOS, glm::vec3& vROT) const;
    bool HasBots() const;
    // The first frame's timer, gain labels and ready screens of the stage type.
    void ShowStageLabels(JQ_StageType eType);
    // Steps of the back key; each closes the first open popup of its kind.
    bool CloseFirstGuildPopup();
    bool CloseFirstMessageBox();
    void BackOnResultWindow();
    // The start screens of the first game-room login.
    void ShowStartScreens(JQ_StageType eType);
    // The player's raid slot in the raid configuration; -1 when it is not listed.
    int RealTimeRaidSlot() const;
    // The real-time raid ready popup while a raid start is pending; false when it
    // could not be shown, which skips the sender's raid step.
    bool ShowRealTimeRaidWait();
    // Steps of the result hand-off.
    void GrantClearRewards(JQ_StageResult eGrade, float fRate, std::int64_t lGold, std::int64_t lEXP);
    void FillResultWindow(JQ_StageType eType, JQ_StageResult eGrade, bool bSuccess, bool bPause, bool bDieUI);
    // The mission counters of a story run and the continuous-exploration totals.
    void CountMissionRun(bool bSuccess);
    // The player's record: the main character's, else the selected character's.
    Shared<JQ_CharacterDB> PlayerDB() const;
    // Steps of a hit report: the hit itself, a character's death, a monster's death.
    void OnDefendHit(const Shared<JQ_Session>& vHOST, const Shared<CS_DEFEND_ACK>& vPacket,
                     Ref<JQ_UnitBase> vTarget);
    void OnCharacterKilled(Ref<JQ_UnitBase> vDead, Ref<JQ_CharacterCtrl> vAttacker, bool bByChar);
    void OnMonsterKilled(const Shared<JQ_Session>& vHOST, Ref<JQ_UnitBase> vDead,
                         Ref<JQ_CharacterCtrl> vAttacker);
    // The chat caution for a drop that gained nothing.
    void AddGainCautionLine(JQ_ResourceType eType);
    // One bot from its description into slot iIndex; the slot stays empty when the
    // bot cannot be made.
    void MakeBot(const JQ_BOT& vDesc, int iIndex);
    bool IsTerritoryWithBots();
};
