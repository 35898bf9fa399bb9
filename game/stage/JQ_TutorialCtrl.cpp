/*
 * Walks a tutorial's overlay guide through its steps. ResetTutorialCtrl picks the rows of one
 * tutorial type, builds the handler lists and shows step 0; ShowStep then gives the row's message
 * and the handler of the same step number to the screen's message panel. The overlay is hidden
 * while a message is read, and most handlers bring it back with a guide, a button group or the
 * next highlight. OnNextSTEP, called by a tap or by a button's action, shows the next step or,
 * past the last row, closes the overlay and saves the tutorial as done.
 */
#include "game/stage/JQ_TutorialCtrl.h"

#include "engine/scene/Object.h"
#include "engine/widgets/ClickTrigger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/pvp/JQ_RaidDifficultyItemCtrl.h"
#include "game/pvp/JQ_RaidFriendItemCtrl.h"
#include "game/stage/JQ_MessageCtrl.h"
#include "game/stage/JQ_TutorialData.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_AnimatableUnit.h"

// Every method that this class passes to CreateEventDelegate as a string is listed here as a
// METHOD. The compiler does not check those strings, so a renamed or new handler has to be changed
// here, in the handler table and in the overlay template together. Running state such as
// m_iCurrentSTEP is not listed.
ENGINE_DESCRIBE(
    JQ_TutorialCtrl, FIELD(m_GameObjCTRL), FIELD(m_vSceneLoader), FIELD(m_vTutorial),
    FIELD(m_vGotoLobbyTutorial), FIELD(m_vBattleButtons), FIELD(m_vBattleButtonsSuppression),
    FIELD(m_vBattleButtonsDaily), FIELD(m_vBattleButtonsBattlefield), FIELD(m_vBattleButtonsArena),
    FIELD(m_vBattleButtonsRaid), FIELD(m_vGuildButton), FIELD(m_vMainTrigger), FIELD(m_vStageCtrl),
    FIELD(m_vExplainObjects), FIELD(m_vPresentItemCTRL), FIELD(m_vSkillICONs), FIELD(m_vSelectMarks),
    FIELD(m_vSkillLock), FIELD(m_vLearnEffects), FIELD(m_vStatICON), FIELD(m_vRaidClassIcons),
    FIELD(m_vRaidLabels), FIELD(m_vRaidDifficulty), FIELD(m_vRaidStep4Slot1ITEMs),
    FIELD(m_vRaidStep4Slot2ITEMs), FIELD(m_vArenaStageCTRL), METHOD(OnNextSTEP), METHOD(DoTutorialStart),
    METHOD(OpenBattleButtons), METHOD(OpenBattleButtonsSuppression), METHOD(OpenBattleButtonDaily),
    METHOD(OpenBattleButtonBattlefield), METHOD(OpenBattleButtonArena), METHOD(OpenBattleButtonRaid),
    METHOD(OpenGuildButton), METHOD(SelectStage), METHOD(StagePrepare_Boost), METHOD(StagePrepare_ClearTime),
    METHOD(StagePrepare_UsageFee), METHOD(StagePrepare_ExploreContinuing), METHOD(StagePrepare_Start),
    METHOD(DailyGoStep2), METHOD(DailyGoStep3), METHOD(DailyGoStep4), METHOD(BattlefieldGoStep2),
    METHOD(BattlefieldGoStep3), METHOD(BattlefieldGoStep4), METHOD(ArenaGoStep2), METHOD(ArenaGoStep3),
    METHOD(ArenaGoStep4), METHOD(RaidGoStep2), METHOD(RaidGoStep3), METHOD(RaidGoStep4), METHOD(RaidGoStep5),
    METHOD(SimpleEnd), METHOD(DoGotoLobby), METHOD(MoveTo), METHOD(BattleButtonTweenSTOP),
    METHOD(LockBattlebuttonCollider), METHOD(InitPrepareStage), METHOD(DoStartStage), METHOD(OnAPIComplete),
    METHOD(OnCloakSlot), METHOD(OnGrowCloak), METHOD(SetMaterialChoice), METHOD(OnMaterialChoice),
    METHOD(ReadyGrowCloak), METHOD(StartGrowCloak), METHOD(DoSkillUp), METHOD(DoSuppressionStart),
    METHOD(DoDailyStart), METHOD(DoBattleStart), METHOD(SetTutorialArena), METHOD(DoTutorialArenaStart),
    METHOD(DoRaidStart), METHOD(OnInviteFriendSlot1), METHOD(OnInviteFriendFinish1),
    METHOD(OnInviteFriendSlot2), METHOD(OnInviteFriendFinish2))

namespace {

using T = JQ_TutorialTYPE;

// The ending handlers of each tutorial's steps, by method name.
const std::vector<std::pair<JQ_TutorialTYPE, std::vector<const char*>>>& HandlerTable()
{
    // The position in a list is the step number: for PrepareStage, step 0 runs DoTutorialStart and
    // step 6 runs StagePrepare_Start. Inserting a name shifts all later handlers against the
    // tutorial's rows, so both must change together. The table is built once, on the first call.
    static const std::vector<std::pair<JQ_TutorialTYPE, std::vector<const char*>>> vTable{
        {T::JoinStage, {"DoTutorialStart", "OpenBattleButtons"}},
        {T::PrepareStage,
         {"DoTutorialStart", "SelectStage", "StagePrepare_Boost", "StagePrepare_ClearTime",
          "StagePrepare_UsageFee", "StagePrepare_ExploreContinuing", "StagePrepare_Start"}},
        {T::PrepareReinforce, {"DoTutorialStart"}},
        {T::StartReinforce, {"DoTutorialStart", "SetMaterialChoice", "ReadyGrowCloak", "OnNextSTEP"}},
        {T::PrepareSkillup, {"DoTutorialStart"}},
        {T::StartSkillup, {"DoTutorialStart", "SimpleEnd"}},
        {T::GotoNPC_Suppression, {"DoTutorialStart", "OpenBattleButtonsSuppression"}},
        {T::Prepare_Suppression, {"DoTutorialStart"}},
        {T::GotoNPC_Daily, {"DoTutorialStart", "OpenBattleButtonDaily"}},
        {T::Prepare_Daily, {"DoTutorialStart", "DailyGoStep2", "DailyGoStep3", "DailyGoStep4"}},
        {T::GotoNPC_Raid, {"DoTutorialStart", "OpenBattleButtonRaid"}},
        {T::Prepare_Raid, {"DoTutorialStart", "RaidGoStep2", "RaidGoStep3", "RaidGoStep4", "OnNextSTEP"}},
        {T::GotoNPC_Arena, {"DoTutorialStart", "OpenBattleButtonArena"}},
        {T::Prepare_Arena, {"DoTutorialStart", "ArenaGoStep2", "ArenaGoStep3", "ArenaGoStep4"}},
        {T::GotoNPC_Battlefield, {"DoTutorialStart", "OpenBattleButtonBattlefield"}},
        {T::Prepare_Battlefield,
         {"DoTutorialStart", "BattlefieldGoStep2", "BattlefieldGoStep3", "BattlefieldGoStep4"}},
        {T::GotoNPC_Guild, {"DoTutorialStart", "OpenGuildButton"}},
        {T::Prepare_Guild, {"OnNextSTEP"}},
    };
    return vTable;
}

// Windows whose first highlight is already left by a tap on the main trigger. DoTutorialStart does
// not touch that trigger, so ResetTutorialCtrl has to arm it for these types. PrepareStage is not
// one of them: its trigger is first armed by SelectStage.
bool IsPrepareWindow(JQ_TutorialTYPE eType)
{
    return eType == T::Prepare_Daily || eType == T::Prepare_Raid || eType == T::Prepare_Arena ||
           eType == T::Prepare_Battlefield || eType == T::Prepare_Guild;
}

} // namespace

// The account is looked up once and kept. It stays empty when there is no chart manager, so code
// that uses m_vAccountCtrl has to cope with none.
void JQ_TutorialCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    if (auto vChartMGR = JQ_GlobalChartMGR::a_inst()) {
        m_vAccountCtrl = vChartMGR->a_vAccountCtrl();
    }
}

void JQ_TutorialCtrl::OnDestroy()
{
    auto vMGR = JQ_TutorialMGR::a_inst();
    // Only this guide's own registration is removed. If another guide has registered itself
    // meanwhile, clearing the entry without the check would lose that one.
    if (vMGR && vMGR->a_vTutorialCTRL() == SelfAs<JQ_TutorialCtrl>()) {
        vMGR->a_vTutorialCTRL(nullptr);
    }
    JQ_SimpleComp::OnDestroy();
}

// Rebuilds the lists from the table, with delegates bound to this component. The lists are emptied
// first, otherwise a second ResetTutorialCtrl would append the same handlers again behind the old
// ones. Types that are not in the table end up with an empty list.
void JQ_TutorialCtrl::ResetMsgEndingDelegates()
{
    for (auto& vList : m_vMsgEndingDelegates) {
        vList.clear();
    }
    for (const auto& [eType, vNames] : HandlerTable()) {
        auto& vList = m_vMsgEndingDelegates[static_cast<int>(eType)];
        for (const char* strName : vNames) {
            vList.push_back(CreateEventDelegate(Self(), strName));
        }
    }
}

Shared<Callback> JQ_TutorialCtrl::GetHandler(int iStep)
{
    // GotoLobby has no entry in the handler table; its single step is answered here.
    if (m_eCurrnetTutorialType == T::GotoLobby) {
        return iStep == 0 ? CreateEventDelegate(Self(), "DoGotoLobby") : nullptr;
    }
    const int iType = static_cast<int>(m_eCurrnetTutorialType);
    // The type starts as Count, which equals the size of the array, so asking before a tutorial
    // was set gives none instead of reading past the end.
    if (iType < 0 || iType >= static_cast<int>(m_vMsgEndingDelegates.size())) {
        return nullptr;
    }
    return At(m_vMsgEndingDelegates[iType], iStep);
}

// None once OnNextSTEP has moved past the last row, or when the tutorial type has no rows at all.
Shared<JQ_TutorialData> JQ_TutorialCtrl::CurrentRow() const
{
    return At(m_vTutorialDATA, m_iCurrentSTEP);
}

// The order matters: the rows, the handler lists and step 0 must be in place before GetHandler and
// ShowStep read them.
void JQ_TutorialCtrl::ResetTutorialCtrl(JQ_TutorialTYPE eTutorialType)
{
    m_eCurrnetTutorialType = eTutorialType;
    const auto& dicTutorial = JQ_TutorialData::a_dicTutorial();
    const auto vFound = dicTutorial.find(eTutorialType);
    m_vTutorialDATA = vFound != dicTutorial.end() ? vFound->second : std::vector<Shared<JQ_TutorialData>>{};
    ResetMsgEndingDelegates();
    m_iCurrentSTEP = 0;
    auto vHandler = GetHandler(0);
    if (IsPrepareWindow(eTutorialType)) {
        SetMainTriggerNext(true);
    }
    // Cleared before ShowStep, because an already read message runs its handler at once. That can
    // reach the end of the tutorial inside this call, where OnNextSTEP passes the flag on to the
    // screen.
    m_bMoveTo = false;
    ShowStep(vHandler);
    if (eTutorialType == T::StartSkillup) {
        SetupSkillWidgets();
    }
}

// Has three outcomes: without a valid message ID the guide opens directly, a message that can't be
// shown runs the handler at once, and otherwise the panel runs the handler when the message ends.
// Without a screen or a message panel nothing happens and the step stays where it is.
void JQ_TutorialCtrl::ShowStep(Shared<Callback> vHandler)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vPanel = vUI ? vUI->CheckMsgCtrl() : nullptr;
    if (!vPanel) {
        return;
    }
    auto vRow = CurrentRow();
    // A missing row counts as -1, the same as a row without a message.
    const int iMsgID = vRow ? vRow->a_iMsgID() : -1;
    if (iMsgID < 0) {
        vUI->CloseUI(vPanel->GetObject());
        DoTutorialStart();
        return;
    }
    if (!JQ_MessageCtrl::CanShowGroup(iMsgID)) {
        // A missing or already read message would leave the guide hidden for good: the
        // step goes on as if its message had been read.
        vUI->CloseUI(vPanel->GetObject());
        // The handler may itself be OnNextSTEP, as for Prepare_Guild, so several steps can pass
        // within one call.
        ExecDelegate(vHandler);
        return;
    }
    vPanel->EntryEndingEvents({vHandler});
    vPanel->InitMessage(iMsgID);
    // Hidden while the message is read. A handler that wants the overlay back has to call
    // ShowOverlay(true), as DoTutorialStart, OpenButtonGroup and ExplainChain do.
    ShowOverlay(false);
}

void JQ_TutorialCtrl::OnNextSTEP()
{
    const int iCount = static_cast<int>(m_vTutorialDATA.size());
    // Capped at the number of rows: with 4 rows, step 3 becomes 4, which is no longer a valid step
    // and ends the tutorial. A further call stays at 4 instead of counting on.
    m_iCurrentSTEP = std::min(iCount, m_iCurrentSTEP + 1);
    if (m_iCurrentSTEP < iCount) {
        ShowStep(GetHandler(m_iCurrentSTEP));
        return;
    }
    CloseOverlay();
    MarkDone();
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        // Tells the screen whether MoveTo sent the character walking during this tutorial.
        vUI->a_isMoveTutorial(m_bMoveTo);
    }
}

// Saves by the type given to ResetTutorialCtrl, not by the current row, so it still works after
// the last step, when CurrentRow gives none.
void JQ_TutorialCtrl::MarkDone()
{
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->SaveTutorial(m_eCurrnetTutorialType);
    }
}

// Goes through m_GameObjCTRL when the template has one; otherwise the overlay's own object is
// switched, this component's object included.
void JQ_TutorialCtrl::ShowOverlay(bool bShow)
{
    if (m_GameObjCTRL) {
        m_GameObjCTRL->EnableObject(bShow);
    } else {
        GetObject()->SetActive(bShow);
    }
}

// Unregisters from the manager before the object goes, so that a_vTutorialCTRL doesn't keep
// pointing at a guide that is closing. The screen closes the object when there is one; without a
// screen it is destroyed directly. Nothing is saved here: that is left to MarkDone.
void JQ_TutorialCtrl::CloseOverlay()
{
    auto vMGR = JQ_TutorialMGR::a_inst();
    if (vMGR && vMGR->a_vTutorialCTRL() == SelfAs<JQ_TutorialCtrl>()) {
        vMGR->a_vTutorialCTRL(nullptr);
    }
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->CloseUI(GetObject());
    } else {
        engine::Object::Destroy(GetObject());
    }
}

void JQ_TutorialCtrl::DestroyOverlay()
{
    CloseOverlay();
}

void JQ_TutorialCtrl::DoTutorialStart()
{
    auto vRow = CurrentRow();
    // The row's tutorial type is the index into m_vTutorial, so the template's array has to follow
    // the order of the enum. Without a guide object the overlay closes and the tutorial is not
    // saved as done.
    auto vGuide = vRow ? At(m_vTutorial, static_cast<int>(vRow->a_eTutorialType())) : nullptr;
    if (!vGuide) {
        DestroyOverlay();
        return;
    }
    ShowOverlay(true);
    vGuide->SetActive(true);
}

void JQ_TutorialCtrl::DoGotoLobby()
{
    if (!m_vGotoLobbyTutorial) {
        DestroyOverlay();
        return;
    }
    ShowOverlay(true);
    m_vGotoLobbyTutorial->SetActive(true);
}

// Ends the tutorial at once, whatever steps remain. Unlike the end in OnNextSTEP, it doesn't
// report m_bMoveTo to the screen.
void JQ_TutorialCtrl::SimpleEnd()
{
    CloseOverlay();
    MarkDone();
}

// Sends the player's character to the NPC of the current row. It needs that row, so it must run
// before the OnNextSTEP that ends the tutorial; afterwards CurrentRow gives none and nothing
// moves.
void JQ_TutorialCtrl::MoveTo()
{
    auto vRow = CurrentRow();
    auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    // An NPC ID below 1 means that the step has no target.
    if (!vRow || vRow->a_iTargetNpcID() < 1 || !vUI) {
        return;
    }
    auto vNPC = vUI->FindUnit<JQ_AnimatableUnit>(vRow->a_iTargetNpcID());
    if (!vNPC) {
        return;
    }
    // Reached only when the NPC was found, so a failed search leaves the UI camera and m_bMoveTo
    // as they were.
    vUI->OnDisableUICamera();
    m_bMoveTo = true;
    vUI->MoveMAIN(vNPC);
}

// Shows the overlay and plays all tweens of each button, as one button can carry several. Empty
// entries in the template's array are skipped.
void JQ_TutorialCtrl::OpenButtonGroup(const std::vector<Ref<engine::Object>>& vButtons)
{
    ShowOverlay(true);
    for (const auto& vButton : vButtons) {
        if (!vButton) {
            continue;
        }
        for (auto& vTween : vButton->GetComponents<engine::Tween>()) {
            vTween->PlayForward();
        }
    }
}

void JQ_TutorialCtrl::OpenBattleButtons()
{
    OpenButtonGroup(m_vBattleButtons);
}

void JQ_TutorialCtrl::OpenBattleButtonsSuppression()
{
    OpenButtonGroup(m_vBattleButtonsSuppression);
}

void JQ_TutorialCtrl::OpenBattleButtonDaily()
{
    OpenButtonGroup(m_vBattleButtonsDaily);
}

void JQ_TutorialCtrl::OpenBattleButtonBattlefield()
{
    OpenButtonGroup(m_vBattleButtonsBattlefield);
}

void JQ_TutorialCtrl::OpenBattleButtonArena()
{
    OpenButtonGroup(m_vBattleButtonsArena);
}

void JQ_TutorialCtrl::OpenBattleButtonRaid()
{
    OpenButtonGroup(m_vBattleButtonsRaid);
}

void JQ_TutorialCtrl::OpenGuildButton()
{
    OpenButtonGroup(m_vGuildButton);
}

void JQ_TutorialCtrl::BattleButtonTweenSTOP(Ref<engine::TweenAlpha> vTween)
{
    if (!vTween) {
        return;
    }
    // The end value is set before sampling at 1.0, the end of the tween. The button then rests at
    // full alpha; switching the tween off alone would leave it at whatever alpha it had just
    // reached.
    vTween->SetTo(1.0f);
    vTween->Sample(1.0f, false);
    vTween->SetEnabled(false);
}

void JQ_TutorialCtrl::LockBattlebuttonCollider(Ref<engine::TouchCollider> vCollder)
{
    if (vCollder) {
        vCollder->SetEnabled(false);
    }
}

void JQ_TutorialCtrl::SetMainTriggerNext(bool bNext)
{
    if (!m_vMainTrigger) {
        return;
    }
    // Emptied first in both cases. Appending to a trigger that already holds OnNextSTEP would
    // advance two steps on one tap.
    m_vMainTrigger->Clear();
    if (bNext) {
        m_vMainTrigger->Append(CreateEventDelegate(Self(), "OnNextSTEP"));
    }
}

bool JQ_TutorialCtrl::ExplainChain(JQ_ExplainObject eHide, JQ_ExplainObject eShow, bool bTapAdvances)
{
    // The overlay comes back even when a highlight is missing. In that case the highlights and the
    // main trigger keep their previous state.
    ShowOverlay(true);
    auto vHide = GetExplainObject(eHide);
    auto vShow = GetExplainObject(eShow);
    if (!vHide || !vShow) {
        return false;
    }
    vHide->SetActive(false);
    vShow->SetActive(true);
    SetMainTriggerNext(bTapAdvances);
    return true;
}

void JQ_TutorialCtrl::SelectStage()
{
    ExplainChain(JQ_ExplainObject::stage_button, JQ_ExplainObject::stage_prepare_boost, true);
}

void JQ_TutorialCtrl::StagePrepare_Boost()
{
    ExplainChain(JQ_ExplainObject::stage_prepare_boost, JQ_ExplainObject::stage_clear_time, true);
}

void JQ_TutorialCtrl::StagePrepare_ClearTime()
{
    ExplainChain(JQ_ExplainObject::stage_clear_time, JQ_ExplainObject::stage_usagefee, true);
}

void JQ_TutorialCtrl::StagePrepare_UsageFee()
{
    ExplainChain(JQ_ExplainObject::stage_usagefee, JQ_ExplainObject::stage_explore_continuing, true);
}

void JQ_TutorialCtrl::StagePrepare_ExploreContinuing()
{
    ExplainChain(JQ_ExplainObject::stage_explore_continuing, JQ_ExplainObject::stage_suppression, true);
}

// Last of the stage highlights. The main trigger is emptied, so a tap beside the start button no
// longer advances the guide.
void JQ_TutorialCtrl::StagePrepare_Start()
{
    ExplainChain(JQ_ExplainObject::stage_suppression, JQ_ExplainObject::stage_start, false);
}

void JQ_TutorialCtrl::DailyGoStep2()
{
    ExplainChain(JQ_ExplainObject::daily_step1, JQ_ExplainObject::daily_step2, true);
}

void JQ_TutorialCtrl::DailyGoStep3()
{
    ExplainChain(JQ_ExplainObject::daily_step2, JQ_ExplainObject::daily_step3, true);
}

void JQ_TutorialCtrl::DailyGoStep4()
{
    ExplainChain(JQ_ExplainObject::daily_step3, JQ_ExplainObject::daily_step4, false);
}

void JQ_TutorialCtrl::BattlefieldGoStep2()
{
    ExplainChain(JQ_ExplainObject::battlefield_step1, JQ_ExplainObject::battlefield_step2, true);
}

void JQ_TutorialCtrl::BattlefieldGoStep3()
{
    ExplainChain(JQ_ExplainObject::battlefield_step2, JQ_ExplainObject::battlefield_step3, true);
}

void JQ_TutorialCtrl::BattlefieldGoStep4()
{
    ExplainChain(JQ_ExplainObject::battlefield_step3, JQ_ExplainObject::battlefield_step4, true);
}

void JQ_TutorialCtrl::ArenaGoStep2()
{
    ExplainChain(JQ_ExplainObject::arena_step1, JQ_ExplainObject::arena_step2, true);
}

void JQ_TutorialCtrl::ArenaGoStep3()
{
    ExplainChain(JQ_ExplainObject::arena_step2, JQ_ExplainObject::arena_step3, true);
}

void JQ_TutorialCtrl::ArenaGoStep4()
{
    ExplainChain(JQ_ExplainObject::arena_step3, JQ_ExplainObject::arena_step4, false);
}

void JQ_TutorialCtrl::RaidGoStep2()
{
    // The character list filled here is what RaidGoStep3, RaidGoStep4 and the invite handlers read
    // by index. While it is empty, they leave the mock-up's icons and texts unchanged.
    if (ExplainChain(JQ_ExplainObject::raid_step1, JQ_ExplainObject::raid_step2, true)) {
        ResetRaidCHARs();
        FillRaidDifficulty();
    }
}

void JQ_TutorialCtrl::RaidGoStep3()
{
    if (ExplainChain(JQ_ExplainObject::raid_step2, JQ_ExplainObject::raid_step3, true)) {
        ShowRaidChar(0, JQ_RaidStepClassIcon::step3_icon, JQ_RaidStepLabel::step3_nickname,
                     JQ_RaidStepLabel::step3_rating);
    }
}

void JQ_TutorialCtrl::RaidGoStep4()
{
    if (!ExplainChain(JQ_ExplainObject::raid_step3, JQ_ExplainObject::raid_step4, false)) {
        return;
    }
    ShowRaidChar(0, JQ_RaidStepClassIcon::step4_icon1, JQ_RaidStepLabel::step4_nickname1,
                 JQ_RaidStepLabel::step4_rating1);
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->a_bCheckTutorialProceeding(false);
    }
}

// No step ending runs this: the list of Prepare_Raid goes from RaidGoStep4 to OnNextSTEP. It can
// be reached through its METHOD name.
void JQ_TutorialCtrl::RaidGoStep5()
{
    ExplainChain(JQ_ExplainObject::raid_step4, JQ_ExplainObject::raid_step5, false);
}

// The enum value is the position in the template's array: stage_start is 6, so it is the seventh
// entry. Reordering either side makes the guide highlight the wrong object.
Ref<engine::Object> JQ_TutorialCtrl::GetExplainObject(JQ_ExplainObject eIndex) const
{
    return At(m_vExplainObjects, static_cast<int>(eIndex));
}

Ref<engine::Sprite> JQ_TutorialCtrl::GetRaidClassIcon(JQ_RaidStepClassIcon eIndex) const
{
    return At(m_vRaidClassIcons, static_cast<int>(eIndex));
}

Ref<engine::Label> JQ_TutorialCtrl::GetRaidLabel(JQ_RaidStepLabel eIndex) const
{
    return At(m_vRaidLabels, static_cast<int>(eIndex));
}
