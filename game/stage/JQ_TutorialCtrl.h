#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Components.h"
#include "game/stage/JQ_TutorialTYPE.h"

namespace engine {
class ClickTrigger;
class Label;
class Sprite;
class TweenAlpha;
class TouchCollider;
} // namespace engine

class JQ_AccountCtrl;
class JQ_CharacterDB;
class JQ_CharSkillBase;
class JQ_CoreLevelData;
class JQ_GameObjCtrl;
class JQ_ItemCtrl;
class JQ_RaidDifficultyItemCtrl;
class JQ_RaidFriendItemCtrl;
class JQ_SceneLoader;
class JQ_StageCtrl;
class JQ_TutorialData;

// The overlay guide of one screen tutorial. Each step shows its message pages in the
// screen's message panel and, after the last page, runs the step's ending handler; the
// overlay template binds its buttons to the handlers below by name.
class JQ_TutorialCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TutorialCtrl, JQ_SimpleComp)
public:
    // Highlights of the overlay, by index into m_vExplainObjects.
    enum class JQ_ExplainObject : std::int32_t {
        stage_button = 0,
        stage_prepare_boost = 1,
        stage_clear_time = 2,
        stage_usagefee = 3,
        stage_explore_continuing = 4,
        stage_suppression = 5,
        stage_start = 6,
        MaterialList = 7,
        cloak_equip_slot = 8,
        prepare_reinforce_btn = 9,
        do_reinforce_btn = 10,
        daily_step1 = 11,
        daily_step2 = 12,
        daily_step3 = 13,
        daily_step4 = 14,
        battlefield_step1 = 15,
        battlefield_step2 = 16,
        battlefield_step3 = 17,
        battlefield_step4 = 18,
        arena_step1 = 19,
        arena_step2 = 20,
        arena_step3 = 21,
        arena_step4 = 22,
        raid_step1 = 23,
        raid_step2 = 24,
        raid_step3 = 25,
        raid_step4 = 26,
        raid_step5 = 27,
    };
    enum class JQ_RaidStepClassIcon : std::int32_t {
        step3_icon = 0,
        step4_icon1 = 1,
        step4_icon2 = 2,
        step4_icon3 = 3
    };
    enum class JQ_RaidStepLabel : std::int32_t {
        step3_nickname = 0,
        step3_rating = 1,
        step4_nickname1 = 2,
        step4_nickname2 = 3,
        step4_nickname3 = 4,
        step4_rating1 = 5,
        step4_rating2 = 6,
        step4_rating3 = 7,
    };

    // Starts the guide for a tutorial at its first step.
    void ResetTutorialCtrl(JQ_TutorialTYPE eTutorialType);
    // Advances one step; past the last one the tutorial is done and the overlay closes.
    void OnNextSTEP();

    // Ending handlers.
    void DoTutorialStart();
    void OpenBattleButtons();
    void OpenBattleButtonsSuppression();
    void OpenBattleButtonDaily();
    void OpenBattleButtonBattlefield();
    void OpenBattleButtonArena();
    void OpenBattleButtonRaid();
    void OpenGuildButton();
    void SelectStage();
    void StagePrepare_Boost();
    void StagePrepare_ClearTime();
    void StagePrepare_UsageFee();
    void StagePrepare_ExploreContinuing();
    void StagePrepare_Start();
    void DailyGoStep2();
    void DailyGoStep3();
    void DailyGoStep4();
    void BattlefieldGoStep2();
    void BattlefieldGoStep3();
    void BattlefieldGoStep4();
    void ArenaGoStep2();
    void ArenaGoStep3();
    void ArenaGoStep4();
    void RaidGoStep2();
    void RaidGoStep3();
    void RaidGoStep4();
    void RaidGoStep5();
    void SimpleEnd();
    void DoGotoLobby();

    // Bound in the overlay template.
    void MoveTo();
    void BattleButtonTweenSTOP(Ref<engine::TweenAlpha> vTween);
    void LockBattlebuttonCollider(Ref<engine::TouchCollider> vCollder);

    // ---- The steps' real work (JQ_TutorialCtrl_Actions.cpp) ----
    void InitPrepareStage();
    void DoStartStage();
    void OnAPIComplete();
    void OnCloakSlot();
    void OnGrowCloak();
    void SetMaterialChoice();
    void OnMaterialChoice(Ref<engine::TouchCollider> vCollier);
    void ReadyGrowCloak();
    void StartGrowCloak();
    void DoSkillUp();
    void DoSuppressionStart();
    void DoDailyStart();
    void DoBattleStart();
    void SetTutorialArena();
    void DoTutorialArenaStart();
    void DoRaidStart();
    void OnInviteFriendSlot1();
    void OnInviteFriendFinish1();
    void OnInviteFriendSlot2();
    void OnInviteFriendFinish2();
    // The coloured rating text of a core-level row.
    std::string GetRating(const Shared<JQ_CoreLevelData>& vData);
    // ---- end of the steps' real work ----

    // Lookups that answer none for a missing array or an index outside it.
    Ref<engine::Object> GetExplainObject(JQ_ExplainObject eIndex) const;
    Ref<engine::Sprite> GetRaidClassIcon(JQ_RaidStepClassIcon eIndex) const;
    Ref<engine::Label> GetRaidLabel(JQ_RaidStepLabel eIndex) const;

    JQ_TutorialTYPE a_eCurrnetTutorialType() const { return m_eCurrnetTutorialType; }
    int a_iCurrentSTEP() const { return m_iCurrentSTEP; }
    bool a_bMoveTo() const { return m_bMoveTo; }
    const Shared<JQ_CharSkillBase>& a_vSelectSkill() const { return m_vSelectSkill; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using HandlerList = std::vector<Shared<Callback>>;

    void ResetMsgEndingDelegates();
    // Shows the current step's message; its end runs vHandler.
    void ShowStep(Shared<Callback> vHandler);
    // The handler of step iStep of the running type; none past its list.
    Shared<Callback> GetHandler(int iStep);
    Shared<JQ_TutorialData> CurrentRow() const;
    void ShowOverlay(bool bShow);
    void CloseOverlay();
    void DestroyOverlay();
    void MarkDone();
    void OpenButtonGroup(const std::vector<Ref<engine::Object>>& vButtons);
    // Hides one highlight and shows the next; the main trigger then advances on a tap
    // (bTapAdvances) or waits for the real button. False when either is missing.
    bool ExplainChain(JQ_ExplainObject eHide, JQ_ExplainObject eShow, bool bTapAdvances);
    void SetMainTriggerNext(bool bNext);
    void SetupSkillWidgets();
    void ResetRaidCHARs();
    void FillRaidDifficulty();
    // The class icon, nickname and rating of one raid mock-up character; false when the
    // icon or the nickname label is missing.
    bool ShowRaidChar(int iChar, JQ_RaidStepClassIcon eIcon, JQ_RaidStepLabel eName,
                      JQ_RaidStepLabel eRating);
    int TutorialStageID() const;
    engine::Routine RunStartStage(int iStageID);
    engine::Routine RunSkillUp(Shared<JQ_CharSkillBase> vSkill);

    int m_iCurrentSTEP = 0;
    JQ_TutorialTYPE m_eCurrnetTutorialType = JQ_TutorialTYPE::Count;
    std::vector<Shared<JQ_CharacterDB>> m_vCHARs;
    Ref<JQ_AccountCtrl> m_vAccountCtrl;
    std::vector<Shared<JQ_TutorialData>> m_vTutorialDATA;
    Ref<JQ_GameObjCtrl> m_GameObjCTRL;
    Ref<JQ_SceneLoader> m_vSceneLoader;
    std::vector<Ref<engine::Object>> m_vTutorial;
    Ref<engine::Object> m_vGotoLobbyTutorial;
    std::vector<Ref<engine::Object>> m_vBattleButtons;
    std::vector<Ref<engine::Object>> m_vBattleButtonsSuppression;
    std::vector<Ref<engine::Object>> m_vBattleButtonsDaily;
    std::vector<Ref<engine::Object>> m_vBattleButtonsBattlefield;
    std::vector<Ref<engine::Object>> m_vBattleButtonsArena;
    std::vector<Ref<engine::Object>> m_vBattleButtonsRaid;
    std::vector<Ref<engine::Object>> m_vGuildButton;
    Ref<engine::ClickTrigger> m_vMainTrigger;
    Ref<JQ_StageCtrl> m_vStageCtrl;
    std::vector<Ref<engine::Object>> m_vExplainObjects;
    Ref<JQ_ItemCtrl> m_vPresentItemCTRL;
    std::vector<Ref<engine::Sprite>> m_vSkillICONs;
    std::vector<Ref<engine::Object>> m_vSelectMarks;
    std::vector<Ref<engine::Object>> m_vSkillLock;
    std::vector<Ref<engine::Object>> m_vLearnEffects;
    Ref<engine::Sprite> m_vStatICON;
    std::vector<Ref<engine::Sprite>> m_vRaidClassIcons;
    std::vector<Ref<engine::Label>> m_vRaidLabels;
    Ref<JQ_RaidDifficultyItemCtrl> m_vRaidDifficulty;
    std::vector<Ref<JQ_RaidFriendItemCtrl>> m_vRaidStep4Slot1ITEMs;
    std::vector<Ref<JQ_RaidFriendItemCtrl>> m_vRaidStep4Slot2ITEMs;
    Ref<JQ_StageCtrl> m_vArenaStageCTRL;
    Shared<JQ_CharSkillBase> m_vSelectSkill;
    std::array<HandlerList, static_cast<int>(JQ_TutorialTYPE::Count)> m_vMsgEndingDelegates;
    bool m_bMoveTo = false;
};
