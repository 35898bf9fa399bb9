#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/OrderedMap.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class Localize;
class PlayTween;
class ScrollView;
class Slider;
class Sprite;
class TouchCollider;
class TweenScale;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CutsceneCtrl;
class JQ_GameObjCtrl;
class JQ_HottimeCtrl;
class JQ_IndexCtrl;
class JQ_ItemBase;
class JQ_ItemCtrl;
class JQ_PlayUI;
class JQ_ResultGuideCtrl;
class JQ_ResultMenuCtrl;
class JQ_SceneLoader;
class JQ_StageCtrl;
class JQ_StageData;

enum class JQ_ArenaLeagueType : std::uint8_t;
enum class JQ_ResourceType : std::int32_t;
enum class JQ_StageType : std::uint8_t;

// The result window of every stage type: success, death, fail and pause views, the
// arena and duel views, the reward lists and boards, the revival and return timers of
// a dead character, the countdown to the next consecutive exploration, and the ways out.
// The play scene creates it when play ends or stops and fills it through the reset
// operations; the template binds its groups, labels and buttons.
class JQ_ResultCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ResultCtrl, JQ_Component)
public:
    // Indexes of the template's view arrays; each count equals its array's length.
    enum class eSuccessGroups : std::int32_t {
        btt_go_lobby = 0,
        btt_retry_stage = 1,
        btt_next_stage_enable = 2,
        btt_next_stage_disable = 3,
        perfect = 4,
        good = 5,
        notbad = 6,
        magnification = 7,
        btt_next_stage = 8,
        btt_retry_kaya = 9,
        btt_retry_raid = 10,
        count = 11,
    };
    enum class eDeathGroups : std::int32_t {
        death_label = 0,
        btt_revival_enable = 1,
        btt_revival_disable = 2,
        exit = 3,
        btt_give_up = 4,
        btt_free_rivival = 5,
        death_msg_label = 6,
        count = 7,
    };
    enum class eFailGroups : std::int32_t {
        btt_go_lobby = 0,
        btt_retry_stage = 1,
        btt_prev_stage_enable = 2,
        btt_prev_stage_disable = 3,
        btt_go_skill = 4,
        btt_go_shop = 5,
        btt_go_inven = 6,
        fail = 7,
        btt_retry_raid = 8,
        btt_retry_kaya = 9,
        rtr_cant_revival = 10,
        rtr_cant_revival_label = 11,
        count = 12,
    };
    enum class ePauseGroups : std::int32_t {
        btt_exit = 0,
        btt_device_setup = 1,
        btt_resume = 2,
        count = 3,
    };
    enum class eArenaGroups : std::int32_t {
        tier_bronze = 0,
        tier_silver = 1,
        tier_gold = 2,
        tier_diamond = 3,
        tier_platinum = 4,
        tier_legend = 5,
        tier_master = 6,
        btt_continue_successive_win_disable = 7,
        btt_continue_successive_win_enable = 8,
        total_get_point_title = 9,
        total_get_point_value = 10,
        successive_win_score_title = 11,
        successive_win_score_value = 12,
        total_point_title = 13,
        total_point_value = 14,
        successive_bundle = 15,
        successive_value = 16,
        running_time_title = 17,
        runing_time_value = 18,
        btt_exit = 19,
        btt_retry_arena_enable = 20,
        btt_retry_arena_disable = 21,
        title_set = 22,
        title_label = 23,
        retry_price_icon_ziro = 24,
        retry_price_icon_key = 25,
        retry_price_value = 26,
        successive_win_point_title = 27,
        successive_win_point_label = 28,
        win_text = 29,
        lose_text = 30,
        reward_honor_point_title = 31,
        reward_honor_value = 32,
        successive_ing_title = 33,
        successive_break_title = 34,
        successive_restore_title = 35,
        count = 36,
    };
    enum class eArenaInActiveGroup : std::int32_t {
        level_progress = 0,
        item_group_box = 1,
        result_item_list = 2,
        rank_group = 3,
        labels_group = 4,
        count = 5,
    };
    enum class eLabelGroups : std::int32_t {
        Title = 0,
        playtime = 1,
        level = 2,
        currentexp = 3,
        exp = 4,
        gold = 5,
        merit = 6,
        death_title = 7,
        death_ask = 8,
        death_counter = 9,
        death_caution = 10,
        fail = 11,
        revival_cost_enable = 12,
        revival_cost_disable = 13,
        exp_title = 14,
        gold_title = 15,
        magnification = 16,
        death_pve = 17,
        current_timer = 18,
        merit_title = 19,
        retry_item = 20,
        plunder_score_title = 21,
        personal_terri_point_title = 22,
        plunder_score_value = 23,
        personal_terri_point_value = 24,
        reward_label = 25,
        battlefield_explain = 26,
        plunder_notice = 27,
        count = 28,
    };
    // The steps of a guild territory run; rows of the reward list past the step show
    // their sub part.
    enum class JQ_TerritoryStepType : std::int32_t {
        nothing = 0,
        first = 1,
        second = 2,
        clear = 3,
        count = 4,
    };

    const Ref<engine::Object>& a_vPopupMSG() const { return m_vPopupMSG; }
    void a_vPopupMSG(Ref<engine::Object> vPopupMSG) { m_vPopupMSG = std::move(vPopupMSG); }
    bool a_bDieUI() const { return m_bDieUI; }
    void a_bDieUI(bool bDieUI) { m_bDieUI = bDieUI; }
    // True while the window saves the stage gains itself; the panel holds its own save.
    bool a_bDoSaveRES() const { return m_bDoSaveRES; }
    void a_bDoSaveRES(bool bDoSaveRES) { m_bDoSaveRES = bDoSaveRES; }

    // Read access for the play scene and the views' neighbours.
    JQ_StageResult a_eResult() const { return m_eResult; }
    bool a_bSuccess() const { return m_bSuccess; }
    const Ref<JQ_CharacterCtrl>& a_vMainChar() const { return m_vMainChar; }
    const Shared<JQ_StageData>& a_vStageData() const { return m_vStageData; }
    float a_fRemain() const { return m_fRemain; }
    float a_fGotoSquareRemainTime() const { return m_fGotoSquareRemainTime; }
    float a_fConsecutivelyTime() const { return m_fConsecutivelyTime; }
    int a_iRevivalCostZiro() const { return m_iRevivalCostZiro; }
    int a_iArenaSuccessiveWinCount() const { return m_iArenaSuccessiveWinCount; }
    int a_iSaveRewardPoint() const { return m_iSaveRewardPoint; }
    bool a_bSaveRewardPointCheck() const { return m_bSaveRewardPointCheck; }
    // A battlefield whose boss the other team downed ends without a grade.
    void a_bBattleFieldLost(bool bLost) { m_bBattleFieldLost = bLost; }
    // The battlefield's boss has fallen: the battle is over for both teams.
    void a_bBattleOver(bool bOver) { m_bBattleOver = bOver; }
    int a_iMaxGrade() const { return m_iMaxGrade; }
    const std::vector<Ref<JQ_ItemCtrl>>& a_vItemList() const { return m_vItemList; }

    // Reward lists. The rows are added through the current screen.
    virtual void ClearITEMs(bool bReposition);
    // One row per item of the stage, sorted by grade and flashed in turn; nothing for none.
    virtual void ResetITEMs(const std::optional<std::vector<Shared<JQ_ItemBase>>>& vITEMs);
    virtual void AddITEM(Shared<JQ_ItemBase> vITEM, bool bReposition, int iIndex);
    // The upgrade-stone row of a daily dungeon, a guild territory or a plunder.
    virtual void AddMeterialITEM();
    // The floor rewards of the kaya tower, or the contribution board of a raid.
    virtual void AddPveRewardITEM();
    void SortResultItemList();
    // Higher grades first; 0 when either row has no item.
    int CompareItemGrade(const Ref<engine::Object>& vTr1, const Ref<engine::Object>& vTr2);
    // One resource row per entry, in the map's order.
    void AddResourceItem(const engine::OrderedMap<JQ_ResourceType, int>& vDic);
    // The card-opening popup of daily, kaya and raid rewards.
    void ShowRewardCard(const std::vector<Shared<JQ_ItemBase>>& vITEMs);

    // Arena and duel results. The arena view is built when the server's verdict arrives.
    virtual void ResetArenaResult(Ref<JQ_CharacterCtrl> vMainChar, bool bSuccess);
    virtual void ResetDuelResult(bool bWin, bool bPause);
    void ArenaRequestReset(std::uint8_t bWin);
    void ArenaResult(JQ_ArenaLeagueType eLeagueType, int iWinCount, int iGainPoint, int iGainTotalPoint,
                     int iPoint, bool bArenaResultWin);
    void ActiveArenaUI(bool bSuccess, JQ_ArenaLeagueType eLeagueType, int iWinCount, int iGainPoint,
                       int iGainTotalPoint, int iPoint);
    // Pays to keep a broken win streak; the points of this fight count once per window.
    void OnSuccessiveWinMaintain();
    void OnWinMaintainOK();

    // Fills the window for every stage type but arena, duel and real-time duel.
    virtual void ResetStageResult(JQ_StageResult eResult, bool bSuccess, Ref<JQ_CharacterCtrl> vMainChar);
    virtual void ResetAllGroups();
    void TurnOffUIs(const std::vector<Ref<engine::Object>>& vUI);
    void PlayTween(JQ_StageResult eRealResult);

    // Gain labels.
    virtual void ResetExpRate(std::int64_t lExp, std::int64_t lTotal);
    virtual void ResetLevel(int iLevel);
    virtual void ResetExp(std::int64_t lExp, std::int64_t lBoostExp);
    virtual void ResetGold(std::int64_t lGold, std::int64_t lBoostGold);
    virtual void ResetPlayerPoint(bool bSuccess, std::int64_t lPoint, std::int64_t lPlunderPoint,
                                  std::int64_t lBattlePoint, Ref<JQ_CharacterCtrl> vCharCtrl);
    virtual void ResetPlayerPoint();
    virtual void ResetTimeExp(std::int64_t lExp);
    virtual void ResetTimeGold(std::int64_t lGold);
    virtual void ResetMerit(std::int64_t lMerit);
    void ResetDefaultGainLabel(bool bActive);
    void DisableResourceLabel(bool bActive);
    void UpdateGoldExpEffect(std::int64_t lGold, std::int64_t lExp);
    // Called at the end of a gain label's tween.
    void UpdateExpGoldLabelColor(Ref<JQ_IndexCtrl> vCtrl);

    // Death, revival and the ways out.
    virtual void MMORevival();
    // Turns the death view into the fail view; the stage's drops are lost.
    virtual void DeathToFail();
    virtual void TerritoryOrPlunderExit();
    virtual void NotMissionStageExit();
    virtual void MissionStageExit();
    void OnRevival();
    void OnFreeRevival();
    // Revives the player in the play scene, paid or not, then plays the window's cutscene.
    void OnResurrection(bool isPay);
    // The player was voted out of the game room: no revival is offered or sold there.
    static bool IsVotedOut();
    void OnGiveUp(Ref<engine::Object> vObj);
    void DoNext(Ref<JQ_SceneLoader> vSceneLoader);
    void DoPrev(Ref<JQ_SceneLoader> vSceneLoader);
    void ResetSceneLoader(Ref<JQ_SceneLoader> vSceneLoader);
    // The stage again: the result is reported, then the stage starts through the server
    // as from the stage map, and the loader takes the player in once the start is paid.
    void RetryStage(Ref<JQ_SceneLoader> vSceneLoader);
    void DoRetryStage(Ref<JQ_SceneLoader> vSceneLoader);
    void OnRetryStageStarted(Ref<JQ_SceneLoader> vSceneLoader);
    void OnTryKayaNextFloor();
    void OnReTryKayaCurrentFloor();
    void OnReTryRaidCurrentFloor();
    void DoTryKayaNextFloor(Ref<JQ_SceneLoader> vLoader);
    void DoTryKayaCurrentFloor(Ref<JQ_SceneLoader> vLoader);
    void DoTryRaidCurrentFloor(Ref<JQ_SceneLoader> vLoader);
    void DoSelectFloor(Ref<JQ_StageCtrl> vStageCtrl, bool bNext);
    void RetryArena(Ref<JQ_StageCtrl> vStageCtrl, Ref<engine::TouchCollider> vCollider);
    void CancelArenaMatch(Ref<engine::Object> vArenaRetryButton);
    void OnMatchingCancel(Ref<engine::Object> vArenaRetryButton);
    void ShowWaiting();
    // Closes the arena match wait mark of the window.
    void DestroyWaitUI();
    void OnFinishGuildTerritory();
    void OnRetryGuildTerritory();
    void OnTerritoryToScene(Ref<JQ_SceneLoader> vSceneLoader);
    void OnTerritoryOrPlunderExit(Ref<JQ_SceneLoader> vSceneLoader);
    void ResetPlunderEnd();
    void OnMissionStageExitComplete(Ref<JQ_SceneLoader> vSceneLoader);
    void ReturnTown();
    void GotoStartUI();
    void CloseReslutWindow();
    void Resume();
    void ClosePopupMSG();
    void PopupDeviceSetup();
    // The window's look after the connection was lost.
    void UnconnectState();
    void AskCancelConsecutivelyExplore();
    void CancelConsecutivelyExplore();

    // The stage-result report and its continuations.
    void OnAPIStageResult(bool bExit, std::string strFunc, Ref<JQ_SceneLoader> vSceneLoader);
    void OnFinishStageComplete(Ref<JQ_SceneLoader> vSceneLoader);
    // The report was answered: later buttons of this window go on without a second one.
    void OnStageReported(std::string strFunc, Ref<JQ_SceneLoader> vSceneLoader);
    void SaveCheckResource(Ref<JQ_SceneLoader> vSceneLoader);
    void DoAPI_SaveCheck_Result(Ref<JQ_SceneLoader> vSceneLoader);
    void ResetSaveState(bool bEnable);
    bool CheckStageClearHistory();
    void ResetEvent(JQ_StageType eType);
    // Finishes the stage through the stage-result report.
    void OnFinishStage(Ref<JQ_SceneLoader> vSceneLoader);
    // The exit buttons: routed by stage type.
    void OnExit();

    // Guide and menu.
    void ShowGuideCtrl(bool bPause);
    void ShowResultMenuCtrl(bool bPause);

    // Views.
    void ActiveSuccessUI(JQ_StageResult eResult);
    void ActivePauseUI();
    void ActiveFailUI();
    void ActiveDeathUI();
    void FailNetWorkUI(JQ_StageType eType);
    void ResetResultLineColor(glm::vec4 clr);
    void ResetMagnification(JQ_StageResult eResult);
    void ShowRetryNeedItem(bool bClear);
    void ShowBuffExplain();

    // Contribution boards and the real-time raid's balance and reward.
    void ShowContribution();
    void ShowContributionRTRaid();
    void ResetRealTimeRaidResource(bool isPause);
    void ResetRealTimeRaidReward();

    // The labels the per-frame work keeps current, filled at once: a window opened during
    // a frame starts only with the next one, and must not show itself blank until then.
    void RefreshLiveLabels();

    // Parts of the per-frame work.
    void ConsecutivelyExplore();
    void CalcRevivalCounter();
    void ResetPlayTime();
    void ResetGoldExp();

    // Group accessors: none when the array is missing or the index is out of range.
    virtual Ref<engine::Object> GetSuccessUI(eSuccessGroups eType);
    virtual Ref<engine::Object> GetDeathUI(eDeathGroups eType);
    virtual Ref<engine::Object> GetFailUI(eFailGroups eType);
    virtual Ref<engine::Object> GetPauseUI(ePauseGroups eType);
    virtual Ref<engine::Label> GetLabels(eLabelGroups eType);
    virtual Ref<engine::Object> GetArenaUI(eArenaGroups eType);
    virtual Ref<engine::Object> GetArenaInActiveUI(eArenaInActiveGroup eType);
    virtual glm::vec4 GetResultColor(JQ_StageResult eResult);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // The death timers of a dead character, by stage type.
    void UpdateDeathTimers();
    // Whether the death timers of a dead character run this frame.
    bool CountsDownDeath() const;
    // The play time, live gains and reward note, and the revival count when it runs.
    void ShowLiveLabels(bool bDeathCount);
    // The stage type of the window's stage; count without stage data.
    JQ_StageType GetStageType() const;
    // The title: the stage's name, localized when the table knows it.
    void ResetTitle();
    // The odin price of the arena's next fight, and whether it is paid in odin.
    void ResetArenaRetryPrice();
    // One board row: name (none keeps it), level and class icon.
    void ResetBoardRow(int iRow, const std::string& strName, std::int64_t lExp, const std::string& strIcon);
    void SetBoardShare(int iRow, float fShare);
    // Every scale tween of the gold and experience labels plays.
    void EnableGoldExpTweens();
    void EmptyMagnification();
    void DestroyRewardRows();
    // The note of an empty reward column follows the rows it holds.
    void ResetEmptyRewardNote();
    // Hides or shows the two level labels, the two gain label pairs and the decorations.
    void ShowLevelLabels(bool bShow);
    void ShowGainLabels(bool bShow);
    void ShowGoldLabels(bool bShow);
    void ShowExpBar(bool bShow);
    void ShowDecorations(bool bShow);
    // Entry 0 of a count label array shows that count.
    void ResetCountLabel(const std::vector<Ref<engine::Label>>& vLabels, int iCount, bool bShow);
    void ShowFailRtrLabel(const std::string& strKey, int iSeconds);
    // What the real-time raid's return line says while the character lies dead.
    std::string RtrDeathKey();

    // ---- Report, gains, revival and exits ----
    // Plunder: the main unit's points go into the record once per window.
    void AddPlunderPoints();
    bool GetPlunderSuccess() const;
    // The current screen waits for a forced client update.
    static bool IsForcedUpdatePending();
    // The floor continuations: key check, then the floor's start call.
    void TryFloor(bool bRaid, bool bNext, eSuccessGroups eButton);
    // ---- end ----
    static Ref<JQ_PlayUI> GetPlayUI();
    static Shared<JQ_StageData> FindCurrentStageData();
    static void ShowObject(const Ref<engine::Object>& vObject, bool bShow);
    static void ShowLabel(const Ref<engine::Label>& vLabel, bool bShow);

    Ref<engine::Object> m_vPopupMSG;
    bool m_bDieUI = false;
    bool m_bDoSaveRES = false;
    // The stage's result was reported and paid: a later way out reports it no more.
    bool m_bStageReported = false;
    int m_iRevivalCostZiro = 0;
    Ref<JQ_CharacterCtrl> m_vMainChar;
    JQ_StageResult m_eResult = JQ_StageResult::None;
    bool m_bSuccess = true;
    float m_fRemain = 0.0f;
    int m_iArenaSuccessiveWinCount = 0;
    Shared<JQ_StageData> m_vStageData;
    float m_fConsecutivelyTime = 0.0f;
    int m_iSaveRewardPoint = 0;
    bool m_bSaveRewardPointCheck = false;
    bool m_bBattleFieldLost = false;
    bool m_bBattleOver = false;
    std::vector<Ref<JQ_ItemCtrl>> m_vItemList;
    int m_iMaxGrade = 0;
    float m_fGotoSquareRemainTime = 0.0f;
    // The fail view finishes the stage for a waiting update once per window.
    bool m_bFailFinishDone = false;
    // The plunder points of this stage were added to the record.
    bool m_bPlunderPointAdded = false;

    // Set on the template.
    Ref<JQ_CutsceneCtrl> m_vCutsceneCtrl;
    std::vector<Ref<engine::Object>> m_vSuccessGroups;
    std::vector<Ref<engine::Object>> m_vDeathGroups;
    std::vector<Ref<engine::Object>> m_vFailGroups;
    std::vector<Ref<engine::Object>> m_vPauseGroups;
    std::vector<Ref<engine::Object>> m_vDuelPauseGroups;
    std::vector<Ref<engine::Object>> m_vArenaGroups;
    std::vector<Ref<engine::Object>> m_vArenaInActiveGroups;
    std::vector<Ref<engine::Label>> m_vLabels;
    Ref<engine::Grid> m_vItemGrid;
    Ref<engine::ScrollView> m_vGetItemView;
    Ref<engine::Slider> m_vCurrentExp;
    std::vector<Shared<Callback>> m_vMMOModeDeathTrigger;
    Ref<JQ_SceneLoader> m_vExitSceneLoader;
    Ref<JQ_SceneLoader> m_vNotMissionExitSceneLoader;
    glm::vec4 m_vResultPerfectColors{1.0f};
    glm::vec4 m_vResultGoodColors{1.0f};
    glm::vec4 m_vResultNotbadColors{1.0f};
    Ref<engine::PlayTween> m_vTweenPlayerMagnification;
    Ref<engine::PlayTween> m_vTweenPlayerResultLine;
    std::vector<Ref<engine::PlayTween>> m_vRankPerTweenPlayer;
    Ref<engine::PlayTween> m_vFixedTweenPlayer;
    std::vector<Shared<Callback>> m_vRetryArenaEventTrigger;
    Ref<JQ_StageCtrl> m_vRetryArenaStageCtrl;
    std::vector<Ref<engine::Object>> m_vRealTimeRaidContributions;
    Ref<engine::Object> m_vRaidContributionObject;
    std::vector<Ref<engine::Sprite>> m_vRaidCharClassIcon;
    std::vector<Ref<engine::Label>> m_vRaidCharLevelLabel;
    std::vector<Ref<engine::Label>> m_vRaidCharNickNameLabel;
    std::vector<Ref<engine::Label>> m_vRaidContributionLabel;
    std::vector<Ref<engine::Slider>> m_vRaidSlider;
    Ref<engine::Object> m_vConsecutivelyObject;
    Ref<engine::Label> m_vConsecutivelyTimeLabel;
    Ref<engine::Localize> m_vRetryStageLocalize;
    Ref<engine::Object> m_vBottomLine;
    std::vector<Ref<engine::Object>> m_vSuccessFailTitle;
    Ref<engine::Object> m_vTopDecoBack;
    Ref<engine::Object> m_vDecoBack;
    Ref<engine::Object> m_vRankDecoBack;
    std::vector<Ref<engine::Label>> m_vBattleFieldCountLabel;
    std::vector<Ref<engine::Label>> m_vSubjugateCountLabel;
    Ref<engine::Object> m_vBuffIcon;
    Ref<JQ_HottimeCtrl> m_vHottimeCtrl;
    std::vector<Ref<engine::TweenScale>> m_vGoldExpTweenScale;
    // Authored as four floats from 0 to 1.
    glm::vec4 m_vGoldExpLabelFinishColor{0.0f};
    Ref<engine::Object> m_vArenaMatchWait;
    Ref<JQ_ResultGuideCtrl> m_vResultGuideCtrl;
    Ref<JQ_ResultMenuCtrl> m_vResultMenuCtrl;
    Ref<engine::Sprite> m_vRetryItemSprite;
    Ref<JQ_GameObjCtrl> m_vParentWidget;
    Ref<engine::Object> m_vRealTimeRaidRewardICON;
    Ref<engine::Label> m_vRealTimeRaidRewardVALUE;
    Ref<engine::Object> m_vRealTimeRaidResource;
    Ref<engine::Label> m_vRealTimeRaidResourceVALUE;
    // Shown over the reward column while it holds no row.
    Ref<engine::Object> m_vEmptyRewardNote;
    // Stands in the grade's box for the battlefield team that lost.
    Ref<engine::Object> m_vBattleFieldLoseMark;
    // The pause view's line that a field played with others does not stop meanwhile.
    Ref<engine::Object> m_vLiveFightNote;
};
